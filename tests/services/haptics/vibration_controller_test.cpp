/*
 * Checks how the controller thins out haptic impulses by real time. The fixture supplies the
 * engine's real time from a plain field, so a test sets a moment, asks for an impulse and looks at
 * the list of played haptics to see whether it got through. An accepted impulse opens a window of
 * 0.1 s in which further ones are dropped.
 */
#include "services/haptics/vibration_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "tests/services/services_fixture.h"

namespace {

using Engine::HapticTypes;
using Engine::Haptics;

class VibrationControllerTest : public ServicesTest::ServiceFrames {
protected:
    void SetUp() override {
        ServiceFrames::SetUp();
        // The lambda reads the field at each call, so assigning now is enough to move time. It is
        // installed before the controller is created.
        Engine::Time::SetRealtimeSource([this] { return now; });
        controller = Engine::SceneObject::Create("Vibration")->AddComponent<VibrationController>();
    }
    // Plays an impulse at each real time; the impulses that played.
    std::vector<double> PlayAt(const std::vector<double>& times, HapticTypes type = HapticTypes::LightImpact) {
        std::vector<double> played;
        for (double t : times) {
            now = t;
            // The played list grows over the whole test, so only a change in its size shows that
            // this call got through.
            const size_t before = Haptics::Played().size();
            controller->Impact(type);
            if (Haptics::Played().size() > before) played.push_back(t);
        }
        return played;
    }

    double now = 100.0;
    Engine::Ref<VibrationController> controller;
};

// The window runs from the last impulse played, not the last one asked for. With steps of 0.06,
// the one at 0.06 is dropped and leaves the window alone, so 0.12 is far enough from 0.0 and
// plays.
TEST_F(VibrationControllerTest, DropsImpulsesCloserThanTheIntervalToTheLastPlayed) {
    struct Case {
        const char* Name;
        std::vector<double> Times;
        std::vector<double> Played;
    };
    const Case cases[] = {
        {"the first plays", {0.0}, {0.0}},
        {"same instant", {0.0, 0.0}, {0.0}},
        {"0.05 apart, then 0.1 after the first", {0.0, 0.05, 0.1}, {0.0, 0.1}},
        {"every 0.06 s plays every second one", {0.0, 0.06, 0.12, 0.18, 0.24, 0.30}, {0.0, 0.12, 0.24}},
        {"long after start", {500.0, 500.09, 500.1}, {500.0, 500.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Times start over in each case, so a controller that remembered the previous case would
        // judge them against the wrong moment.
        controller = Engine::SceneObject::Create("Fresh")->AddComponent<VibrationController>();
        EXPECT_EQ(PlayAt(c.Times), c.Played);
    }
}

TEST_F(VibrationControllerTest, UsesRealTimeSoAPausedGameStillVibrates) {
    Engine::Time::TimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(PlayAt({1.0, 1.05, 1.2}), (std::vector<double>{1.0, 1.2}));
    // The impulses from PlayAt are removed so that the checks below see later ones only; now still
    // stands at 1.2.
    Haptics::ClearPlayed();
    controller->Impact();
    EXPECT_TRUE(Haptics::Played().empty());  // 1.2 again: inside the window
    now = 2.0;
    controller->Impact();
    EXPECT_EQ(Haptics::Played(), (std::vector<HapticTypes>{HapticTypes::LightImpact}));
}

// The silent impulse at 1.0 opens a window like any other: 1.05 is dropped, and 1.1 is just far
// enough away to play.
TEST_F(VibrationControllerTest, ANoneImpulsePlaysNothingButHoldsTheWindow) {
    now = 1.0;
    controller->Impact(HapticTypes::None);
    now = 1.05;
    controller->Impact(HapticTypes::LightImpact);
    EXPECT_TRUE(Haptics::Played().empty());
    now = 1.1;
    controller->Impact(HapticTypes::HeavyImpact);
    EXPECT_EQ(Haptics::Played(), (std::vector<HapticTypes>{HapticTypes::HeavyImpact}));
}

TEST_F(VibrationControllerTest, PreparesTheHapticsAtCreationAndReleasesThemAtDestruction) {
    EXPECT_TRUE(Haptics::IsInitialized());
    EXPECT_EQ(VibrationController::Instance, controller);
    auto later = Engine::SceneObject::Create("Later")->AddComponent<VibrationController>();
    EXPECT_EQ(VibrationController::Instance, later);  // the one created last
    // Immediate destruction lets the checks follow without a frame. Instance becomes empty and
    // does not fall back to the first controller.
    Engine::Object::DestroyImmediate(later->SceneObject());
    EXPECT_FALSE(Haptics::IsInitialized());
    EXPECT_FALSE(VibrationController::Instance);
}

}  // namespace
