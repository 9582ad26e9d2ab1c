/*
 * Checks the finish effects of a track: a stack of chips that is unloaded, piled up and dumped
 * along the track, and a rainbow whose stripes flash as the last chip passes. A run starts with
 * StartAnimation, which spawns one chip per list element and reports it, then plays the player's
 * clip, slides the chips, spawns the win effect and finally calls onDone. The rainbow's dummy
 * follows the last chip, and OnRainbow tells which stripe was reached. The rainbow has to exist
 * before the stack's Init, which looks it up. Time advances in fixed frames, so moments are
 * compared within a few frames, while positions are compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/particle/particle_spawner.h"
#include "framework/runtime/util/rand_util.h"
#include "game/world/track/endless_rainbow.h"
#include "game/world/track/stack_down_animation.h"
#include "platform/engine/asset_loader.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "tests/game/player/player_fixture.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

// Small enough to give whole frames: half of a 0.4 s flash is 0.2 s, which is four frames, and the
// 0.1 s delay between chips is two.
constexpr float kFrame = 0.05f;

class TrackEffectsTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since spawning the player relies on it.
        PlayerFixture::SetUp();
        player = SpawnPlayer();
        chipTemplate = Engine::SceneObject::CreateTemplate("Chip")->AddComponent<EmptyEntity>();
        winFx = Engine::SceneObject::CreateTemplate("WinFx");
        flash = Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Standard"));
        // Neither 0 nor 1, the two ends of the flash used below, so a tween that ended by writing
        // to the shared material would be noticed.
        flash->SetFloat("_Flash", 0.25f);
    }
    void TearDown() override {
        // The random seed is global. The scatter test fixes it, and without this reset the
        // following tests would continue that sequence.
        Veko::Util::RandUtil::ResetRandSeed();
        PlayerFixture::TearDown();
    }

    // A rainbow under the level: StartPos at the origin, the dummy at (2, 1, 9), stripes along +Z
    // at z 1, 2, ... (one renderer each, sharing one material), cached.
    Ref<EndlessRainbow> AddRainbow(int stripes = 5) {
        auto root = Make("Rainbow", CurrentLevel()->SceneObject());
        auto rainbow = root->AddComponent<EndlessRainbow>();
        rainbow->StartPos = Child(root, "StartPos", Vector3())->Transform();
        // Placed at z = 9, away from StartPos, so it can be seen whether a stack's Init moved the
        // dummy or left it alone.
        rainbow->FollowDummy = Child(root, "Dummy", Vector3(2, 1, 9))->Transform();
        auto renderers = Child(root, "Stripes", Vector3());
        rainbow->RendererTrans = renderers->Transform();
        for (int i = 0; i < stripes; ++i) {
            auto stripe = Child(renderers, "Stripe", Vector3(0, 0, 1.0f + static_cast<float>(i)));
            stripe->AddComponent<Engine::MeshRenderer>()->SharedMaterial(flash);
        }
        rainbow->MaterialProperty = "_Flash";
        rainbow->MaterialValue = Engine::Vector2(0, 1);
        rainbow->Duration = 0.4f;
        // Cache builds RainbowList from the renderers under RendererTrans, so the stripes and the
        // value settings have to be in place first.
        rainbow->Cache();
        return rainbow;
    }

    // Call AddRainbow first if the stack should find one, because Init at the end does the lookup.
    // A wanted rainbow that is missing leaves Rainbow empty and logs a warning.
    Ref<StackDownAnimation> AddStackDown(bool withRainbow) {
        auto stack = Make("StackDown", CurrentLevel()->SceneObject())->AddComponent<StackDownAnimation>();
        // Far from the rainbow's StartPos at the origin, so the chips' positions show which of the
        // two places they were stacked at.
        stack->Position(Vector3(10, 0, -10));
        stack->PlayerAnimation = "Cheer";
        stack->PlayerAnimationDuration = 0.3f;
        stack->Height = 0.5f;
        stack->Scale = 0.8f;
        stack->SpawnInterval = 1.0f;
        stack->DumpDistance = 2.0f;
        stack->DumpCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        // A constant 0 switches the random scatter off, which lets the end positions be compared
        // exactly. The scatter test replaces it with a constant 1.
        stack->OffsetCurve = Engine::AnimationCurve::Constant(0, 1, 0);
        stack->DumpSpeed = 10.0f;
        stack->Delay = 0.1f;
        stack->WinFx = winFx;
        stack->WaitForWin = 0.5f;
        stack->WithRainbow = withRainbow;
        stack->Init();
        return stack;
    }

    // Spawned chips are children of the current level. The returned order matches the order of
    // spawning, which the position checks by index rely on.
    std::vector<Ref<EmptyEntity>> Chips() const {
        return CurrentLevel()->SceneObject()->GetComponentsInChildren<EmptyEntity>();
    }
    int WinFxCount() { return GameEntity<>::EffectPool().Item(winFx).AllPrefabsCount(); }
    // Reads the renderer's own property block rather than its material, because the flash is
    // written there. A stripe that never flashed reads 0.
    static float FlashOf(const Ref<Engine::Renderer>& renderer) {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block, 0);
        return block.GetFloat("_Flash");
    }

    // What one run of the routine showed, frame by frame.
    struct Run {
        std::vector<int> Elements;
        std::vector<float> OverlayTimes;
        std::vector<size_t> ChipsAtOverlay;
        std::vector<int> Flashes;
        // Times are seconds since the start of the run, and -1 means that the event has not
        // happened. The frame loop also uses the negative value to record only the first
        // occurrence.
        float DoneTime = -1;
        int DoneCalls = 0;
        bool RunningAfterDone = false;
        // Starts as true so that only a handle that has really stopped can turn it to false.
        bool RunningLater = true;
        float FxTime = -1;
        Vector3 FxAt;
        float PlayerClipTime = -1;
        std::vector<Vector3> Stacked;
        std::vector<Vector3> StackedScale;
        bool ListEmptyWhenStacked = false;
    };

    // Starts one unloading of five elements and steps frame by frame until the routine ends,
    // noting when each stage first shows. Pass a null rainbow to skip recording the flashes; this
    // does not change which rainbow the stack itself uses.
    Run Unload(const Ref<StackDownAnimation>& stack, const Ref<EndlessRainbow>& rainbow) {
        Run run;
        if (rainbow) rainbow->OnRainbow.AddListener([&run](RainbowData data) { run.Flashes.push_back(data.Index); });
        // The list is shared with the routine, which empties it as it spawns the chips. Holding a
        // pointer here lets the run check that.
        auto list = std::make_shared<std::vector<int>>(std::vector<int>{10, 11, 12, 13, 14});
        // Taken before the start, because the first element is reported without waiting and its
        // time is expected to be exactly 0.
        const float t0 = Engine::Time::Time();
        auto handle = stack->StartAnimation<EmptyEntity, int>(
            chipTemplate, list,
            [this, &run, t0](int element) {
                run.Elements.push_back(element);
                run.OverlayTimes.push_back(Engine::Time::Time() - t0);
                // Counted inside the callback to prove the order: the chip of an element has to
                // exist by the time the element is reported.
                run.ChipsAtOverlay.push_back(Chips().size());
            },
            [&run, t0] {
                ++run.DoneCalls;
                run.DoneTime = Engine::Time::Time() - t0;
            });
        // The limit of 400 frames, or 20 seconds, ends the loop if the routine never finishes.
        // RunningLater is then still true and the test fails instead of hanging.
        for (int frame = 0; frame < 400 && handle.IsRunning(); ++frame) {
            // Remembered before the step, so that the handle is looked at only in the very frame
            // in which onDone was first called.
            const bool doneBefore = run.DoneCalls > 0;
            Step(1, kFrame);
            // The clip starts once all chips are stacked and before they slide, so this frame is
            // the moment to record the pile. With an empty clip name it never comes, and the
            // stacked lists stay empty.
            if (run.PlayerClipTime < 0 && player->CurrentClip == Engine::String("Cheer")) {
                run.PlayerClipTime = Engine::Time::Time() - t0;
                for (const auto& chip : Chips()) {
                    run.Stacked.push_back(chip->Position());
                    run.StackedScale.push_back(chip->LocalScale());
                }
                run.ListEmptyWhenStacked = list->empty();
            }
            if (run.FxTime < 0 && WinFxCount() > 0) {
                run.FxTime = Engine::Time::Time() - t0;
                // The effect is held by a particle spawner under the level. Its position is read
                // in the frame the effect appears, before it could change or go.
                auto holders = CurrentLevel()->SceneObject()->GetComponentsInChildren<Veko::Particle::ParticleSpawner>();
                if (!holders.empty()) run.FxAt = holders.front()->Transform()->Position();
            }
            if (!doneBefore && run.DoneCalls > 0) run.RunningAfterDone = handle.IsRunning();
        }
        run.RunningLater = handle.IsRunning();
        return run;
    }

    Ref<Player> player;
    Ref<EmptyEntity> chipTemplate;
    Ref<Engine::SceneObject> winFx;
    Ref<Engine::Material> flash;
};

TEST_F(TrackEffectsTest, StackDownSpawnsTwoPerIntervalDumpsAlongTheTrackAndFlashesThePassedStripesInOrder) {
    // Created before the stack so that the stack's Init finds it. Init then moves the dummy from z
    // = 9 to z = 0, keeping its x and y.
    auto rainbow = AddRainbow();
    auto stack = AddStackDown(true);
    ASSERT_EQ(stack->Rainbow, rainbow);
    EXPECT_EQ(rainbow->FollowDummy->Position(), Vector3(2, 1, 0)) << "Init puts the dummy level with StartPos";

    const Run run = Unload(stack, rainbow);

    EXPECT_EQ(run.Elements, (std::vector<int>{10, 11, 12, 13, 14}));
    ASSERT_EQ(run.OverlayTimes.size(), 5u);
    EXPECT_FLOAT_EQ(run.OverlayTimes[0], 0.0f) << "the first chip at once";
    // With an interval of 1 s the five chips come out as one at 0 s, two at 1 s and two at 2 s.
    // The tolerance grows from 1.5 to 2.5 frames because each wait can end a little late and the
    // delays add up.
    EXPECT_NEAR(run.OverlayTimes[1], 1.0f, kFrame * 1.5f);
    EXPECT_FLOAT_EQ(run.OverlayTimes[2], run.OverlayTimes[1]) << "then two per interval";
    EXPECT_NEAR(run.OverlayTimes[3], 2.0f, kFrame * 2.5f);
    EXPECT_FLOAT_EQ(run.OverlayTimes[4], run.OverlayTimes[3]);
    EXPECT_EQ(run.ChipsAtOverlay, (std::vector<size_t>{1, 2, 3, 4, 5})) << "each element's chip is out first";

    // Stacked at the rainbow's start while the player plays its clip; the list is emptied.
    ASSERT_GT(run.PlayerClipTime, run.OverlayTimes[4]);
    ASSERT_EQ(run.Stacked.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Chips are piled 0.5 apart, so the fifth one sits at a height of 2. They stand at the
        // rainbow's start and not at the component's (10, 0, -10).
        EXPECT_EQ(run.Stacked[i], Vector3(0, 0.5f * static_cast<float>(i), 0));
        EXPECT_EQ(run.StackedScale[i], Vector3(0.8f, 0.8f, 0.8f));
    }
    EXPECT_TRUE(run.ListEmptyWhenStacked);

    // Each chip ends DumpDistance further along the track; the last one passed every stripe.
    auto chips = Chips();
    ASSERT_EQ(chips.size(), 5u);
    // Chip u slides 2 * u along +Z, so the first stays in place and the last reaches z = 8. The
    // stripes are at z = 1 to 5, so that chip passes all of them, nearest first.
    for (size_t u = 0; u < 5; ++u) EXPECT_EQ(chips[u]->Position(), Vector3(0, 0, 2.0f * static_cast<float>(u)));
    EXPECT_EQ(run.Flashes, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rainbow->FollowDummy->Position(), Vector3(2, 1, 8)) << "the dummy followed the last chip";

    // The last chip's slide: distance 10 / speed 10 + 4 x 0.1 s after the clip's 0.3 s.
    const float dumpStart = run.PlayerClipTime + 0.3f;
    // The last chip waits for four delays of 0.1 s and then slides for 1 s, so the effect is due
    // 1.4 s after the dump begins.
    EXPECT_NEAR(run.FxTime, dumpStart + 1.4f, kFrame * 3);
    EXPECT_EQ(run.FxAt, Vector3(0, 0, 8)) << "WinFx where the last chip stopped";
    EXPECT_EQ(WinFxCount(), 1);

    // onDone after WaitForWin + 10 / 10 + 5 x 0.1, then one more frame.
    EXPECT_EQ(run.DoneCalls, 1);
    // The sum is 0.5 + 1 + 0.5 = 2 s after the dump begins, which is 0.6 s after the win effect.
    EXPECT_NEAR(run.DoneTime, dumpStart + 2.0f, kFrame * 3);
    // onDone is called from inside the routine, which ends a frame later. Code in that callback
    // must not assume that the handle has stopped.
    EXPECT_TRUE(run.RunningAfterDone);
    EXPECT_FALSE(run.RunningLater);
}

// The two ways to be without a rainbow: switched off beside one, or wanted and missing.
struct NoRainbowCase {
    const char* Name;
    bool WithRainbow;
    bool RainbowInLevel;
};

// Uses the same scene and helpers as the other effect tests, run once for each case.
class StackDownWithoutRainbowTest : public TrackEffectsTest, public ::testing::WithParamInterface<NoRainbowCase> {};

TEST_P(StackDownWithoutRainbowTest, TheChipsStartAtTheComponentAndNothingFollowsOrFlashes) {
    const NoRainbowCase& c = GetParam();
    Ref<EndlessRainbow> rainbow = c.RainbowInLevel ? AddRainbow() : Ref<EndlessRainbow>();
    Ref<StackDownAnimation> stack;
    {
        // The capture lives only in this block, so the count covers the creation and Init of the
        // stack and not the later run.
        Engine::Log::Capture log;
        stack = AddStackDown(c.WithRainbow);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), c.WithRainbow ? 1u : 0u)
            << "a wanted rainbow that is missing is told";
    }
    EXPECT_FALSE(stack->Rainbow);

    // In the switched-off case the rainbow beside the stack is still listened to, so a flash sent
    // by mistake would be recorded.
    const Run run = Unload(stack, rainbow);

    auto chips = Chips();
    ASSERT_EQ(chips.size(), 5u);
    ASSERT_EQ(run.Stacked.size(), 5u);
    for (size_t u = 0; u < 5; ++u) {
        // Without a rainbow the pile stands at the component's own position, and the slide starts
        // there too: the last chip goes from z = -10 to z = -2.
        EXPECT_EQ(run.Stacked[u], Vector3(10, 0.5f * static_cast<float>(u), -10));
        EXPECT_EQ(chips[u]->Position(), Vector3(10, 0, -10 + 2.0f * static_cast<float>(u)));
    }
    EXPECT_TRUE(run.Flashes.empty());
    if (rainbow) {
        EXPECT_EQ(rainbow->FollowDummy->Position(), Vector3(2, 1, 9)) << "the dummy is left alone";
    }
    EXPECT_EQ(WinFxCount(), 1);
    EXPECT_EQ(run.DoneCalls, 1);
    EXPECT_FALSE(run.RunningLater);
}

// The third argument makes the case name part of the test's name. GoogleTest needs these names to
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, StackDownWithoutRainbowTest,
                         ::testing::Values(NoRainbowCase{"SwitchedOff", false, true}, NoRainbowCase{"Missing", true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TrackEffectsTest, TheScatterIsTwoDrawsPerChipXFirstAndTheOffsetCurveBlendsTowardsIt) {
    AddRainbow();
    auto stack = AddStackDown(true);
    // With no clip to play, the stack goes on to the dump without it, so PlayerClipTime keeps its
    // -1.
    stack->PlayerAnimation = "";
    stack->RandPos = 0.5f;
    stack->OffsetCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    // The ten draws are taken ahead with the same seed and range as the run will use, and the seed
    // is then set again. The run has to draw the same numbers in the same order, so one extra draw
    // in the routine would shift all later chips.
    Veko::Util::RandUtil::SetRandSeed(7);
    std::vector<float> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(Veko::Util::RandUtil::RandFloat(-0.5f, 0.5f));
    Veko::Util::RandUtil::SetRandSeed(7);

    const Run run = Unload(stack, Ref<EndlessRainbow>());

    EXPECT_LT(run.PlayerClipTime, 0) << "no clip to play";
    auto chips = Chips();
    ASSERT_EQ(chips.size(), 5u);
    for (size_t u = 0; u < 5; ++u) {
        // Chip 3, for example, takes draws[6] as its x and adds draws[7] to z = 6. The offset
        // curve is 1 throughout, so the whole offset applies at the end of the slide.
        const Vector3 expected(draws[2 * u], 0, 2.0f * static_cast<float>(u) + draws[2 * u + 1]);
        EXPECT_EQ(chips[u]->Position(), expected) << "chip " << u;
    }
}

TEST_F(TrackEffectsTest, StartAnimationRefusesANullList) {
    auto stack = AddStackDown(false);
    // The list is checked in the call itself and not in a later frame, so the caller gets the
    // exception directly and no chip has been spawned.
    EXPECT_THROW((stack->StartAnimation<EmptyEntity, int>(chipTemplate, nullptr, nullptr, nullptr)),
                 Engine::ArgumentNullException);
    EXPECT_TRUE(Chips().empty());
}

TEST_F(TrackEffectsTest, ARainbowFlashTweensThePropertyThereAndBackThroughAPropertyBlock) {
    auto rainbow = AddRainbow(3);
    std::vector<RainbowData> told;
    rainbow->OnRainbow.AddListener([&told](RainbowData data) { told.push_back(data); });

    // The listener is told within the call, before any frame passes; the colour change itself only
    // starts with the following frames.
    rainbow->Animation(1);
    ASSERT_EQ(told.size(), 1u) << "OnRainbow at once";
    EXPECT_EQ(told[0], rainbow->RainbowList[1]);
    const Ref<Engine::Renderer> stripe = rainbow->RainbowList[1].Renderer;

    std::vector<float> values;
    // Twelve frames are 0.6 s, which leaves four spare frames around the 0.4 s flash for a late
    // start and for the value to rest at 0.
    for (int frame = 0; frame < 12; ++frame) {
        Step(1, kFrame);
        values.push_back(FlashOf(stripe));
    }
    // From the frame the tween manager starts it: up over Duration / 2 (four frames), back down
    // over the second half.
    const auto rise = std::find_if(values.begin(), values.end(), [](float v) { return v > 0.0f; });
    // The tween may start a frame or so after the call, so the values are compared from the first
    // one above 0.
    ASSERT_NE(rise, values.end());
    // Half the duration is 0.2 s, so each 0.05 s frame moves the value by 0.25: four frames up to
    // 1 and four back to 0.
    const std::vector<float> expected{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
    // Makes sure that eight values follow the start, since the loop below indexes from there and
    // would otherwise read past the end.
    ASSERT_GE(values.end() - rise, static_cast<std::ptrdiff_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(rise[static_cast<std::ptrdiff_t>(i)], expected[i], 1e-4f) << i;
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
    EXPECT_FLOAT_EQ(flash->GetFloat("_Flash"), 0.25f) << "the shared material is untouched";
    EXPECT_FLOAT_EQ(FlashOf(rainbow->RainbowList[0].Renderer), 0.0f) << "only that stripe";

    // The index is clamped to the list.
    rainbow->Animation(99);
    rainbow->Animation(-4);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[1].Index, 2);
    EXPECT_EQ(told[2].Index, 0);
}

TEST_F(TrackEffectsTest, CacheValuesTheStripesInHierarchyOrderAndAnEmptyRainbowIsOutOfRange) {
    auto rainbow = AddRainbow(4);
    rainbow->StartValue = 1.0f;
    rainbow->IntervalValue = 0.25f;
    // AddRainbow has already cached once with the default values, so the list is built again. It
    // still has four entries afterwards, which shows that Cache replaces the list rather than
    // adding to it.
    rainbow->Cache();
    const auto stripes = rainbow->RendererTrans->GetComponentsInChildren<Engine::Renderer>();
    ASSERT_EQ(rainbow->RainbowList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rainbow->RainbowList[i].Index, static_cast<int>(i));
        EXPECT_EQ(rainbow->RainbowList[i].Renderer, stripes[i]);
        // The values are 1, 1.25, 1.5 and 1.75 from the first stripe to the last.
        EXPECT_FLOAT_EQ(rainbow->RainbowList[i].Value, 1.0f + 0.25f * static_cast<float>(i));
    }

    // A clone numbers its list at creation and points at its own stripes.
    auto clone = Engine::Object::Instantiate(rainbow->SceneObject())->GetComponent<EndlessRainbow>();
    ASSERT_EQ(clone->RainbowList.size(), 4u);
    EXPECT_EQ(clone->RainbowList[3].Index, 3);
    // If the clone kept the original's renderers, its flashes would light up the wrong rainbow.
    EXPECT_TRUE(clone->RainbowList[3].Renderer->Transform()->IsChildOf(clone->Trans));
    EXPECT_FLOAT_EQ(clone->RainbowList[3].Value, 1.75f);

    auto empty = Make("Empty")->AddComponent<EndlessRainbow>();
    // An empty list has no valid index to clamp to, so even 0 is refused.
    EXPECT_THROW(empty->Animation(0), Engine::ArgumentOutOfRangeException);
}

TEST_F(TrackEffectsTest, AnAuthoredStackDownAndRainbowLoadWithTheirStripesCurvesAndEvent) {
    // Curves are written as pairs of time and value, and references are given by path, with the
    // component named where a renderer is meant. The RainbowList entries carry no index, so the
    // numbers checked below have to be assigned when the objects are created.
    static constexpr const char* kJson = R"({"$type": "SceneObject", "Name": "Finish", "Children": [
      {"Name": "StackDown", "Components": [{"$type": "StackDownAnimation", "PlayerAnimation": "Win",
        "PlayerAnimationDuration": 0.5, "Height": 0.2, "Scale": 0.7, "SpawnInterval": 0.1, "DumpDistance": 1.5,
        "RandPos": 0.3, "DumpCurve": [[0, 0], [1, 1]], "OffsetCurve": [[0, 0], [0.5, 1], [1, 0]], "DumpSpeed": 6,
        "Delay": 0.05, "WaitForWin": 1, "WithRainbow": true}]},
      {"Name": "Rainbow", "Components": [{"$type": "EndlessRainbow", "StartPos": {"$ref": "StartPos"},
        "FollowDummy": {"$ref": "Dummy"}, "RendererTrans": {"$ref": "Stripes"}, "MaterialIndex": 0,
        "MaterialProperty": "_Flash", "MaterialValue": [0, 1], "Duration": 0.4,
        "RainbowList": [{"Renderer": {"$ref": "Stripes/A", "$component": "MeshRenderer"}, "Value": 1},
                        {"Renderer": {"$ref": "Stripes/B", "$component": "MeshRenderer"}, "Value": 1.2}],
        "OnRainbow": {"PersistentCalls": [{"Target": "Marker", "Method": "SetActive", "Mode": "Bool",
                                            "BoolArgument": false}]}}],
       "Children": [{"Name": "StartPos", "Position": [0, 0, 1]}, {"Name": "Dummy"}, {"Name": "Marker"},
                    {"Name": "Stripes", "Children": [
                      {"Name": "A", "Position": [0, 0, 2], "Components": [{"$type": "MeshRenderer"}]},
                      {"Name": "B", "Position": [0, 0, 3], "Components": [{"$type": "MeshRenderer"}]}]}]}]})";
    Engine::Log::Capture log;
    auto finish = Engine::Detail::AssetLoader::LoadTemplate("Tests/Finish", kJson);
    ASSERT_TRUE(finish);
    // GoogleTest evaluates the message only when the check fails, so element 0 is read only if
    // there is at least one error.
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << log.Messages(Engine::LogType::Error)[0].ToUtf8();
    auto level = Engine::Object::Instantiate(finish, CurrentLevel()->Trans);

    auto stack = level->GetComponentInChildren<StackDownAnimation>();
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->PlayerAnimation, Engine::String("Win"));
    EXPECT_FLOAT_EQ(stack->OffsetCurve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(stack->DumpSpeed, 6.0f);
    // Loading fills in the authored fields, but the rainbow is only looked up by Init, so this
    // comes before the checks on Rainbow and StartPoint.
    stack->Init();
    auto rainbow = level->GetComponentInChildren<EndlessRainbow>();
    ASSERT_EQ(stack->Rainbow, rainbow);
    // This is the position of the rainbow's StartPos. The stack's own object has no authored
    // position, so the two can be told apart.
    EXPECT_EQ(stack->StartPoint(), Vector3(0, 0, 1));
    ASSERT_EQ(rainbow->RainbowList.size(), 2u);
    EXPECT_EQ(rainbow->RainbowList[1].Index, 1);
    EXPECT_EQ(rainbow->RainbowList[1].Renderer->SceneObject()->Name(), Engine::String("B"));
    EXPECT_TRUE(rainbow->RainbowList[1].Renderer->Transform()->IsChildOf(rainbow->Trans)) << "the clone's own stripe";

    // The JSON gives the stripes no material, so stripe A gets one with the flash property before
    // it is animated.
    rainbow->RainbowList[0].Renderer->SharedMaterial(flash);
    auto marker = rainbow->Trans->Find("Marker");
    ASSERT_TRUE(marker);
    rainbow->Animation(0);
    // The marker was looked up under the instantiated rainbow, so the authored call reached the
    // clone's own child and not the one in the template.
    EXPECT_FALSE(marker->SceneObject()->ActiveSelf()) << "the authored listener ran";
}

}  // namespace
