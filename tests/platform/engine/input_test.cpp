/*
 * Plays scripted key, mouse and touch events into the input system and checks what scripts would
 * read from it in each frame. Events queue on the scripted source; an update takes one frame's
 * batch, works out edges, touches and axes, and the queries answer from that state until the next
 * update. Most tests call the update directly, while one lets the host's input phase do it. Input,
 * project settings and host are static state, so tests put back what they change.
 */
#include "platform/engine/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        source_ = std::make_shared<ScriptedInputSource>();
        Input::Source(source_);
        Input::Reset();
    }
    void TearDown() override {
        // Takes the source away and clears held keys and touches, so that nothing pressed in one
        // test is still down in the next.
        Input::Source(nullptr);
        Input::Reset();
    }
    // Runs one frame; the events pushed since the last frame arrive in it.
    void Frame(float dt = 0.1f) { Input::Update(dt); }

    std::shared_ptr<ScriptedInputSource> source_;
};

TEST_F(InputTest, DownAndUpHoldForExactlyTheirFrame) {
    source_->PressKey(KeyCode::Space).PressMouse(1, {10, 20});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_EQ(Input::MousePosition(), Vector3(10, 20, 0));

    Frame();  // nothing new: still held, no longer "down"
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());

    // Released and pressed again within one frame: both edges show.
    source_->ReleaseKey(KeyCode::Space).PressKey(KeyCode::Space).ReleaseMouse(1, {10, 20});
    // The last event decides the held state: the key ends pressed, while the mouse button, only
    // released, ends up.
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

TEST_F(InputTest, ScriptedFramesArriveOnePerUpdate) {
    // NextFrame closes a batch: the press is in the first, the second is empty and the release is
    // in the third, hence three pending.
    source_->PressKey(KeyCode::A).NextFrame().NextFrame().ReleaseKey(KeyCode::A);
    EXPECT_EQ(source_->PendingFrames(), 3u);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_EQ(source_->PendingFrames(), 0u);
}

TEST_F(InputTest, RepeatedPressWithoutReleaseIsOnePress) {
    source_->PressKey(KeyCode::A);
    Frame();
    // The key is already held, so a second press changes nothing and makes no new edge.
    source_->PressKey(KeyCode::A);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, TouchPhasesAndThePrimaryPointer) {
    // 3 is the finger's id, not its place in the list, so the touch is read back with GetTouch(0).
    // The first finger also drives the pointer and mouse button 0.
    source_->BeginTouch(3, {100, 200});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Moves within one frame add up from the last frame's position: (140, 230) - (100, 200) = (40,
    // 30).
    source_->MoveTouch(3, {140, 200}).MoveTouch(3, {140, 230});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(40, 30));
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(140, 230));

    source_->EndTouch(3, {140, 230});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(0, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // An ended touch stays listed for the one frame that reports Ended; after that index 0 is out
    // of range.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
}

TEST_F(InputTest, TapWithinOneFrameLosesNeitherEdge) {
    source_->BeginTouch(0, {5, 5}).EndTouch(0, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    // A touch has a single phase per frame, so Ended is held back to the second frame, although
    // the button already showed both edges in the first and must not repeat the release.
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TapCountGrowsForQuickNearbyTaps) {
    struct Step {
        Vector2 at;
        float pause;
        int32_t expected;
    } steps[] = {{{0, 0}, 0.1f, 1}, {{10, 0}, 0.1f, 2}, {{10, 10}, 0.1f, 3}, {{300, 0}, 0.1f, 1}, {{300, 0}, 0.6f, 1}};
    // Taps one to three land 10 apart with about 0.3 s between a release and the next touch, so
    // the count grows. The fourth is 290 to the side and the fifth comes after 0.8 s, so both
    // start again at 1.
    for (const auto& step : steps) {
        Frame(step.pause);
        source_->BeginTouch(0, step.at);
        Frame();
        EXPECT_EQ(Input::GetTouch(0).TapCount, step.expected);
        source_->EndTouch(0, step.at);
        Frame();
        Frame();
    }
}

TEST_F(InputTest, SecondFingerDoesNotDriveThePointerAndMultiTouchCanBeOff) {
    source_->BeginTouch(0, {1, 1}).BeginTouch(1, {50, 50});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::MousePosition(), Vector3(1, 1, 0));
    source_->EndTouch(1, {50, 50});
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Finger 0 was never lifted; the reset forgets it so that the same id can begin again.
    Input::Reset();
    Input::MultiTouchEnabled(false);
    source_->BeginTouch(0, {1, 1}).BeginTouch(1, {50, 50});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, ButtonAxesMoveBySensitivityAndFallByGravity) {
    // "Horizontal": right/left and d/a, sensitivity 3, gravity 3, snap.
    source_->PressKey(KeyCode::RightArrow);
    Frame(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Five more frames at 3 per second would give 1.8; the axis stops at 1.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    source_->ReleaseKey(KeyCode::RightArrow);
    Frame(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    source_->PressKey(KeyCode::A);  // the opposite way snaps through 0
    // Snap first drops 0.7 to 0, then 0.1 s at 3 per second gives -0.3; without it the axis would
    // read 0.4.
    Frame(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);

    // This also drops the held key, although no release event came.
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, MouseAxesFollowThePointerAndWheel) {
    source_->MoveMouse({100, 100});
    Frame();
    source_->MoveMouse({130, 80}).Scroll({0, 2});
    Frame();
    // The axes are a tenth of the raw movement: 30, -20 and a wheel of 2 give 3, -2 and 0.2.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -2.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-5f);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, UnknownNamesAndButtonsAreErrors) {
    EXPECT_THROW(Input::GetButton("Fly"), ArgumentException);
    EXPECT_THROW(Input::GetAxis("Fly"), ArgumentException);
    EXPECT_THROW(Input::GetKey("hyper"), ArgumentException);
    EXPECT_THROW(Input::GetMouseButton(7), ArgumentException);
    EXPECT_THROW(source_->PressMouse(-1, {}), ArgumentOutOfRangeException);
}

TEST_F(InputTest, AxesFollowReplacedSettings) {
    const ProjectSettings saved = ProjectSettings::Current();
    ProjectSettings changed = saved;
    InputAxisSetting fire;
    fire.Name = "Boost";
    fire.PositiveButton = "left shift";
    // 0.1 s at 1000 per second is far past 1, so the axis is full within a single frame.
    fire.Sensitivity = 1000;
    fire.Gravity = 1000;
    // Replaces the whole list, so the name Jump is unknown until the saved settings return.
    changed.InputAxes = {fire};
    ProjectSettings::Current(changed);
    source_->PressKey(KeyCode::LeftShift);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Boost"));
    EXPECT_EQ(Input::GetAxis("Boost"), 1.0f);
    EXPECT_THROW(Input::GetButton("Jump"), ArgumentException);
    ProjectSettings::Current(saved);
    EXPECT_NO_THROW(Input::GetButton("Jump"));
}

// Records, in each Update, whether the primary pointer went down or up in that frame.
class PointerWatcher : public ScriptComponent {
public:
    std::vector<std::string> Seen;
    void Update() override {
        std::string frame;
        // The pieces add up, so the trailing spaces are part of the expected strings, as in "down
        // held ".
        if (Input::GetMouseButtonDown(0)) frame += "down ";
        if (Input::GetMouseButton(0)) frame += "held ";
        if (Input::GetMouseButtonUp(0)) frame += "up";
        Seen.push_back(frame);
    }
};

TEST_F(InputTest, TheHostsInputPhaseMakesDownAndUpLastOneFrame) {
    Host::Reset();
    auto watcher = SceneObject::Create("Watcher")->AddComponent<PointerWatcher>();
    Host::Step(0.02f);  // Start runs
    source_->BeginTouch(0, {10, 10});
    Host::Step(0.02f);
    Host::Step(0.02f);
    source_->EndTouch(0, {12, 10});
    Host::Step(0.02f);
    Host::Step(0.02f);
    EXPECT_THAT(watcher->Seen, ::testing::ElementsAre("", "down held ", "held ", "up", ""));
    Host::Reset();
}

TEST(KeyNamesTest, NamesRoundTrip) {
    struct Case {
        KeyCode key;
        const char* name;
    } cases[] = {{KeyCode::A, "a"},          {KeyCode::Alpha7, "7"},         {KeyCode::Space, "space"},
                 {KeyCode::LeftShift, "left shift"}, {KeyCode::Keypad3, "[3]"}, {KeyCode::UpArrow, "up"},
                 {KeyCode::F12, "f12"},      {KeyCode::Mouse2, "mouse 2"},    {KeyCode::KeypadEnter, "enter"},
                 {KeyCode::Return, "return"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyNames::NameOf(c.key), String(c.name));
        // Reset for each case to a key that is not in the table, so a match must come from the
        // parse.
        KeyCode parsed = KeyCode::None;
        ASSERT_TRUE(KeyNames::TryParse(c.name, parsed));
        EXPECT_EQ(parsed, c.key);
    }
    KeyCode parsed = KeyCode::None;
    // Parsing ignores case, while NameOf gives the lower-case form.
    EXPECT_TRUE(KeyNames::TryParse("Left Shift", parsed));
    EXPECT_FALSE(KeyNames::TryParse("", parsed));
    EXPECT_FALSE(KeyNames::TryParse(String(), parsed));
}

}  // namespace
}  // namespace Engine
