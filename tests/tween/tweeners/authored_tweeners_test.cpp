/*
 * Checks that tweeners written as JSON load with their own settings. The template is a panel whose
 * SwoopAnimation holds five tweeners of different kinds; the loader builds it, and the test casts
 * each list entry to the type expected at that position and compares its fields. At the end the
 * panel is cloned to see that the clone does not share the shake settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "platform/engine/asset_loader.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/swoop_animation.h"
#include "tween/tweeners/scene/component_tweeners.h"
#include "tween/tweeners/special/special_tweeners.h"
#include "tween/tweeners/ui/ui_tweeners.h"

namespace {

using namespace Veko::Mirel;

// Authored data may hold any tweener: one of each new family, with its own settings.
constexpr std::string_view kPanel = R"({
  "$type": "SceneObject", "Name": "Panel",
  "Components": [{"$type": "RectTransform"}, {"$type": "Veko.Mirel.SwoopAnimation", "Data": {
    "Duration": 1, "PreSampleMode": "None",
    "TweenerList": [
      {"$type": "Veko.Mirel.TweenRectTransformLocation", "Active": true, "Duration": 1, "Target": {"$ref": "."},
       "Start": "CornerLeftAbove", "End": "InnerRightBottom", "AutoPosition": false},
      {"$type": "Veko.Mirel.TweenShake", "Active": true, "Duration": 1, "Target": {"$ref": "."},
       "ShakeData": {"Mode": "Definite", "Position": [0, 2, 0], "Count": 3}},
      {"$type": "Veko.Mirel.TweenRevolution", "Active": true, "Duration": 1, "Precision": 0.01,
       "Center": {"Mode": "Position", "Position": [1, 2, 3]}, "Radius": [1, 0, 1]},
      {"$type": "Veko.Mirel.TweenAudioMixerVolume", "Active": true, "Duration": 1, "Group": "Music"},
      {"$type": "Veko.Mirel.TweenTextFormatNumber", "Active": true, "Duration": 1, "Format": "{0:F0}"}
    ]
  }}]
})";

class AuthoredTweeners : public TweenTests::TweenEngineFixture {};

TEST_F(AuthoredTweeners, SettingsLoadWithTheirTweeners) {
    // The capture has to exist before the load, so that errors logged while loading are kept for
    // the loop below.
    Engine::Log::Capture log;
    auto panel = Engine::Detail::AssetLoader::LoadTemplate("Panel", kPanel);
    ASSERT_TRUE(panel);
    // Each logged error becomes a failure with its own text, without ending the test.
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
    const auto& list = panel->GetComponent<SwoopAnimation>()->Data->TweenerList;
    // The checks below index the list, so a missing entry must stop the test here.
    ASSERT_EQ(list.size(), 5u);

    auto location = std::dynamic_pointer_cast<TweenRectTransformLocation>(list[0]);
    ASSERT_TRUE(location);
    EXPECT_EQ(location->Start, RectTransformLocationType::CornerLeftAbove);
    EXPECT_EQ(location->End, RectTransformLocationType::InnerRightBottom);
    EXPECT_FALSE(location->AutoPosition);
    // The JSON names the target by reference; a set Target shows that it was resolved.
    EXPECT_TRUE(location->Target);

    auto shake = std::dynamic_pointer_cast<TweenShake>(list[1]);
    // ShakeData is held by pointer, so it is tested before its fields are read.
    ASSERT_TRUE(shake && shake->ShakeData);
    EXPECT_EQ(shake->ShakeData->Mode, ShakeMode::Definite);
    EXPECT_EQ(shake->ShakeData->Position, Engine::Vector3(0, 2, 0));
    EXPECT_EQ(shake->ShakeData->Count, 3);

    auto revolution = std::dynamic_pointer_cast<TweenRevolution>(list[2]);
    ASSERT_TRUE(revolution);
    EXPECT_EQ(revolution->Precision, 0.01f);
    EXPECT_EQ(revolution->Center.GetPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(revolution->Radius, Engine::Vector3(1, 0, 1));

    auto volume = std::dynamic_pointer_cast<TweenAudioMixerVolume>(list[3]);
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->Group, Engine::String("Music"));
    auto format = std::dynamic_pointer_cast<TweenTextFormatNumber>(list[4]);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->Format, Engine::String("{0:F0}"));

    // A clone carries its own shake settings.
    auto clone = Engine::Object::Instantiate(panel);
    auto cloned = std::dynamic_pointer_cast<TweenShake>(clone->GetComponent<SwoopAnimation>()->Data->TweenerList[1]);
    ASSERT_TRUE(cloned);
    // This compares pointers: the settings must be two objects with equal contents, or an edit to
    // the clone's shake would change the panel's too.
    EXPECT_NE(cloned->ShakeData, shake->ShakeData);
    EXPECT_EQ(cloned->ShakeData->Count, 3);
}

}  // namespace
