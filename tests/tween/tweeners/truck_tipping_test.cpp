/*
 * Loads a truck from JSON, clones it and plays the clone's animation forward and then backward,
 * stepping the engine host by hand. The bed's local angle must reach 40 degrees about x and return
 * to 0, while its world heading keeps the truck's 90 degree turn. The template's tweener refers to
 * its bed by name, so the test also proves that cloning redirects this reference: the clone's bed
 * moves and the template stays unplayed.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/engine/asset_loader.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/swoop_animation.h"
#include "tween/tweeners/scene/scene_tweeners.h"

namespace {

using namespace Veko::Mirel;
using Engine::Vector3;

// A truck turned on the road whose bed tips about its own x axis, as the editor saves it.
constexpr std::string_view kTippingTruck = R"({
  "$type": "SceneObject", "Name": "Truck", "EulerAngles": [0, 90, 0],
  "Components": [{"$type": "Veko.Mirel.SwoopAnimation", "Data": {
    "Identifier": "tip", "Duration": 0.5, "Delay": 0, "Backward": false, "PlayMode": "Once", "PlayCount": 1,
    "AutoPlay": "None", "UpdateMode": "Frame", "Interval": 0, "Interval2": 0, "TimeMode": "Normal",
    "SelfScale": 1, "PreSampleMode": "None", "AutoKill": false, "SpeedBased": false,
    "TweenerList": [
      {"$type": "Veko.Mirel.TweenEulerAngles", "Active": true, "Duration": 0.5, "Delay": 0, "HoldStart": false,
       "HoldEnd": false, "Ease": 0, "Strength": 1, "Curve": [[0, 0, 1, 1], [1, 1, 1, 1]], "Space": "Local",
       "Target": {"$ref": "Bed"}, "From": [0, 0, 0], "To": [40, 0, 0]}
    ]
  }}],
  "Children": [{"Name": "Bed", "Position": [0, 1, -1]}]
})";

class TruckTipping : public TweenTests::TweenEngineFixture {};

TEST_F(TruckTipping, CloneTipsItsOwnBedForwardAndBack) {
    // Capture has to exist before the load, because errors logged while the JSON is read are
    // turned into test failures below, each with its own text.
    Engine::Log::Capture log;
    auto truck = Engine::Detail::AssetLoader::LoadTemplate("TippingTruck", kTippingTruck);
    ASSERT_TRUE(truck);
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
    auto tip = std::dynamic_pointer_cast<TweenEulerAngles>(truck->GetComponent<SwoopAnimation>()->Data->TweenerList.at(0));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Space, SpaceMode::Local);
    EXPECT_EQ(tip->To, Vector3(40, 0, 0));

    // The bed is looked up separately under each root, since both hierarchies hold a child with
    // the same name.
    auto clone = Engine::Object::Instantiate(truck);
    auto host = clone->GetComponent<SwoopAnimation>();
    auto& bed = *clone->TransformRef().Find("Bed");
    auto& templateBed = *truck->TransformRef().Find("Bed");
    const Vector3 templateWorld = templateBed.EulerAngles();

    TweenAnimationExtension::PlayForward(host);
    // 40 steps of 0.02 make 0.8 seconds, comfortably past the 0.5 second duration.
    for (int i = 0; i < 40; ++i) Engine::Host::Step(0.02f);
    EXPECT_EQ(host->Data->State(), PlayState::Completed);
    EXPECT_NEAR(bed.LocalEulerAngles().X, 40.0f, 1e-3f);
    EXPECT_NEAR(bed.LocalEulerAngles().Y, 0.0f, 1e-3f);
    EXPECT_NEAR(bed.EulerAngles().Y, 90.0f, 1e-3f);  // tipped in the truck's frame, not the world's

    TweenAnimationExtension::PlayBackward(host);
    // A single step covers 0.02 of the 0.5 seconds, so the bed must still be well tipped; a jump
    // straight to the start angle would fail here.
    Engine::Host::Step(0.02f);
    EXPECT_GT(bed.LocalEulerAngles().X, 1.0f);  // on its way back
    for (int i = 0; i < 40; ++i) Engine::Host::Step(0.02f);
    EXPECT_EQ(host->Data->State(), PlayState::Completed);
    EXPECT_NEAR(bed.LocalEulerAngles().X, 0.0f, 1e-3f);

    // The template never moved.
    EXPECT_EQ(templateBed.LocalEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(templateBed.EulerAngles(), templateWorld);
    EXPECT_EQ(truck->GetComponent<SwoopAnimation>()->Data->State(), PlayState::None);
}

}  // namespace
