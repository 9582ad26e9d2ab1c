/*
 * Loads tween animations from JSON text, as a scene template and as a data asset, and plays them
 * by stepping the engine host. The template test makes two clones and checks that they animate
 * their own copies of the data, gradient, target and listener while the template stays untouched.
 * The asset test plays data that has no scene object behind it and checks that it keeps its
 * tweeners afterwards. Both capture the log before loading and turn logged errors into test
 * failures.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/engine/asset_loader.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tests/tween/engine/typed_test_support.h"
#include "tween/engine/swoop_animation.h"

namespace {

using namespace Veko::Mirel;

// A truck whose host plays its tipping when it starts: a moving tweener on a curve, a colour
// tweener on a gradient, and a declared OnComplete listener on the bed. Every field is written,
// as the editor writes them.
constexpr std::string_view kTruck = R"({
  "$type": "SceneObject", "Name": "Truck",
  "Components": [{"$type": "Veko.Mirel.SwoopAnimation", "Data": {
    "Identifier": "tip", "Duration": 0.1, "Delay": 0, "Backward": false, "PlayMode": "Once", "PlayCount": 1,
    "AutoPlay": "Started", "UpdateMode": "Frame", "Interval": 0, "Interval2": 0, "TimeMode": "Normal",
    "SelfScale": 1, "PreSampleMode": "None", "AutoKill": false, "SpeedBased": false,
    "TweenerList": [
      {"$type": "Tests.TargetTweener", "Active": true, "Duration": 0.1, "Delay": 0, "HoldStart": false,
       "HoldEnd": false, "Ease": -1, "Strength": 1, "Curve": [[0, 0, 1, 1], [1, 1, 1, 1]], "Space": "World",
       "Target": {"$ref": "Bed"}},
      {"$type": "Tests.ColorTweener", "Active": true, "Duration": 0.1, "Delay": 0, "HoldStart": false,
       "HoldEnd": false, "Ease": 0, "Strength": 1, "Curve": [[0, 0, 1, 1], [1, 1, 1, 1]], "Space": "World",
       "ColorMode": "Gradient", "Gradient": {"ColorKeys": [[1, 0, 0, 0], [0, 0, 1, 1]], "AlphaKeys": [[1, 0], [1, 1]]}}
    ],
    "OnComplete": {"Event": {"PersistentCalls": [{"Target": "Bed", "Method": "Count", "Mode": 1}]}}
  }}],
  "Children": [{"Name": "Bed", "Components": [{"$type": "Tests.CallCounter"}]}]
})";

// Adds nothing to the shared tween fixture; it gives these tests a suite name of their own.
class AuthoredAnimation : public TweenTests::TweenEngineFixture {};

TEST_F(AuthoredAnimation, TemplateLoadsAndClonesPlayTheirOwnData) {
    // Must exist before the load, since it collects the messages logged while it is alive.
    Engine::Log::Capture log;
    auto truck = Engine::Detail::AssetLoader::LoadTemplate("Truck", kTruck);
    ASSERT_TRUE(truck);
    // A template can come back even though part of it was rejected, so each logged error is
    // reported with its text.
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
    const auto& authored = truck->GetComponent<SwoopAnimation>()->Data;
    ASSERT_EQ(authored->TweenerList.size(), 2u);
    // The list keeps the order of the JSON text, so index 1 is the colour tweener and index 0 the
    // moving one.
    auto color = std::dynamic_pointer_cast<TweenTests::ColorTweener>(authored->TweenerList[1]);
    ASSERT_TRUE(color);
    EXPECT_EQ(color->ColorMode, ColorMode::Gradient);
    // The first colour key is red at time 0 and the alpha keys are 1 at both ends, which gives
    // opaque red.
    EXPECT_EQ(color->Gradient->Evaluate(0.0f), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(authored->Identifier, Engine::String("tip"));

    // Both clones exist before the first step, so they play side by side and shared state between
    // them would show.
    std::vector<Engine::Ref<Engine::SceneObject>> clones = {Engine::Object::Instantiate(truck), Engine::Object::Instantiate(truck)};
    // Twelve steps of 0.02 make 0.24 s, well past the 0.1 s duration, with frames to spare for the
    // start and the registration.
    for (int i = 0; i < 12; ++i) Engine::Host::Step(0.02f);

    // Starts with the template's data, so the first clone is compared with the template and the
    // second with both the template and the first clone.
    std::vector<std::shared_ptr<TweenData>> seen = {authored};
    // Same scheme for the gradient, an object nested inside a tweener: copying the data but
    // sharing the gradient would fail here.
    std::vector<std::shared_ptr<Engine::Gradient>> gradients = {color->Gradient};
    for (const auto& clone : clones) {
        auto host = clone->GetComponent<SwoopAnimation>();
        ASSERT_TRUE(host);
        const auto& data = host->Data;
        for (const auto& other : seen) EXPECT_NE(data, other);
        seen.push_back(data);
        EXPECT_EQ(data->State(), PlayState::Completed);  // auto-played at Started, ran through
        auto bed = clone->TransformRef().Find("Bed");
        ASSERT_TRUE(bed);
        // The listener names its target as text, so a count of exactly 1 shows that it was
        // resolved to this clone's bed and ran once.
        EXPECT_EQ(bed->Owner().GetComponent<TweenTests::CallCounter>()->Calls, 1);
        auto move = std::dynamic_pointer_cast<TweenTests::TargetTweener>(data->TweenerList[0]);
        ASSERT_TRUE(move);
        EXPECT_EQ(move->Target.Get(), &bed->Owner());  // tweens the clone's own bed
        EXPECT_FALSE(move->Samples.empty());
        auto paint = std::dynamic_pointer_cast<TweenTests::ColorTweener>(data->TweenerList[1]);
        ASSERT_TRUE(paint);
        for (const auto& other : gradients) EXPECT_NE(paint->Gradient, other);
        gradients.push_back(paint->Gradient);
        EXPECT_EQ(paint->Live, Engine::Color(0, 0, 1, 1));  // the gradient's end
    }
    // The template itself never played.
    EXPECT_EQ(authored->State(), PlayState::None);
    // A count of 0 shows that no clone's listener reached the template's bed.
    EXPECT_EQ(truck->TransformRef().Find("Bed")->Owner().GetComponent<TweenTests::CallCounter>()->Calls, 0);
}

// Plays asset data directly, without a host component, and checks that completion does not take
// the data apart.
TEST_F(AuthoredAnimation, LoadedAssetDataIsOwnedByTheAsset) {
    Engine::Log::Capture log;
    auto loaded = Engine::Detail::AssetLoader::LoadDataAsset("Pop", R"({"$type": "Veko.Mirel.SwoopAnimationAsset",
        "Data": {"Duration": 0.04, "Delay": 0, "PlayMode": "Once", "PlayCount": 1, "SelfScale": 1, "TimeMode": "Normal",
                 "UpdateMode": "Frame", "TweenerList": [{"$type": "Tests.RecordingTweener", "Active": true, "Duration": 0.04,
                 "Delay": 0, "Ease": 0, "Strength": 1}]}})");
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
    auto asset = loaded.As<SwoopAnimationAsset>();
    ASSERT_TRUE(asset);
    // Loading sets the same control mode as a host component does, and the tweener count at the
    // end depends on it: data under this mode keeps its list when it finishes.
    EXPECT_EQ(asset->Data->ControlMode, TweenControlMode::Component);
    asset->Data->Play(true);
    // Six steps of 0.02 make 0.12 s, three times the duration, so completion and the cleanup after
    // it both fall inside the loop.
    for (int i = 0; i < 6; ++i) Engine::Host::Step(0.02f);
    EXPECT_EQ(asset->Data->State(), PlayState::Completed);
    EXPECT_EQ(asset->Data->TweenerList.size(), 1u);  // nothing went to the pool
}

}  // namespace
