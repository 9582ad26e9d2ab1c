/*
 * Checks how drags, clicks and releases reach the engine as mouse input. The driver queues pointer
 * events in a scripted source, the engine reads them as the host steps, and the tests look at the
 * button and position the game would see after each frame. What the driver reports through Held
 * changes at once, while the engine's view follows on later frames.
 */
#include "app/pointer_driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/input.h"

namespace {

using Engine::Input;
using Engine::Vector2;

// What the drag control sees each frame: the primary button's state and the pointer.
struct Seen {
    bool Down = false, Held = false, Up = false;
    Vector2 Position;
};

class PointerDriverTest : public ::testing::Test {
protected:
    // The resets clear what an earlier test left in the engine's shared state. The source is in
    // place before the host starts, so the first step already reads from it.
    void SetUp() override {
        Engine::Host::Reset();
        Input::Reset();
        source = std::make_shared<Engine::ScriptedInputSource>();
        Input::Source(source);
        Engine::Host::Start();
    }
    void TearDown() override {
        // The input lets go of this test's source, which the next test replaces with its own.
        Input::Source(nullptr);
        Input::Reset();
        Engine::Host::Reset();
    }
    // Steps first and reads after, so the result is the input state of the frame just run. The
    // down and up flags belong to that frame alone, so it must be called once for each frame to
    // see them.
    Seen Frame() {
        Engine::Host::Step(1.0f / 60.0f);
        const Engine::Vector3 p = Input::MousePosition();
        return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Vector2(p.X, p.Y)};
    }

    std::shared_ptr<Engine::ScriptedInputSource> source;
};

TEST_F(PointerDriverTest, ADragPressesAtTheAnchorThenHoldsThePointerTowardsTheDirection) {
    VekoApp::PointerDriver pointer(source);
    pointer.Anchor(Vector2(500, 600));
    pointer.Drag(Vector2(3, 4));
    EXPECT_TRUE(pointer.Held());

    // The press frame reads the anchor, so the control anchors there.
    Seen press = Frame();
    EXPECT_TRUE(press.Down);
    EXPECT_EQ(press.Position, Vector2(500, 600));
    Seen held = Frame();
    EXPECT_TRUE(held.Held);
    EXPECT_FALSE(held.Down);
    // (3, 4) has length 5, so it becomes (0.6, 0.8): only the direction counts, and the pointer
    // sits DragDistance away from the anchor.
    EXPECT_FLOAT_EQ(held.Position.X, 500 + 0.6f * VekoApp::PointerDriver::DragDistance);
    EXPECT_FLOAT_EQ(held.Position.Y, 600 + 0.8f * VekoApp::PointerDriver::DragDistance);

    // Turning keeps the button held, with no new press.
    pointer.Drag(Vector2(-1, 0));
    Seen turned = Frame();
    EXPECT_TRUE(turned.Held);
    EXPECT_FALSE(turned.Down);
    EXPECT_EQ(turned.Position, Vector2(500 - VekoApp::PointerDriver::DragDistance, 600));
    // A zero direction holds at the anchor.
    pointer.Drag(Vector2());
    EXPECT_EQ(Frame().Position, Vector2(500, 600));

    pointer.Release();
    // Held is already false here, though the engine sees the button go up only on the next step.
    EXPECT_FALSE(pointer.Held());
    Seen up = Frame();
    EXPECT_TRUE(up.Up);
    EXPECT_FALSE(up.Held);
}

TEST_F(PointerDriverTest, AClickReleasesADragThenPressesAndReleasesOnConsecutiveFrames) {
    VekoApp::PointerDriver pointer(source);
    pointer.Anchor(Vector2(100, 100));
    pointer.Drag(Vector2(1, 0));
    pointer.Click(Vector2(40, 900));
    EXPECT_FALSE(pointer.Held());

    std::vector<Seen> frames;
    while (source->PendingFrames() > 0) frames.push_back(Frame());
    int downs = 0, ups = 0;
    Seen clickDown, clickUp;
    for (const Seen& f : frames) {
        // The first press and release belong to the drag and the second to the click. The counter
        // moves only when the flag is set, because && stops before it otherwise.
        if (f.Down && ++downs == 2) clickDown = f;
        if (f.Up && ++ups == 2) clickUp = f;
        EXPECT_FALSE(f.Down && f.Up) << "a press and its release never share a frame";
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(clickDown.Position, Vector2(40, 900));
    EXPECT_EQ(clickUp.Position, Vector2(40, 900));
}

// The missing source is refused on construction and not at the first drag.
TEST(PointerDriver, NeedsASource) { EXPECT_ANY_THROW(VekoApp::PointerDriver(nullptr)); }

}  // namespace
