/*
 * Checks the authored land, truck, rubbish and level assets, and the small behaviours that rest on
 * them. The first test reads the templates straight from Resources without starting a game, so it
 * sees the stored values and not what play makes of them. The others build a level or a bare
 * object and change one input at a time. Several values here are the ones the truck tests
 * calculate with, so a change to an asset can break those tests as well.
 */
#include <gtest/gtest.h>

#include "framework/runtime/events/u_event.h"
#include "game/items/item_show_ui.h"
#include "platform/lang/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "tween/engine/tween_data.h"
#include "tween/tweeners/scene/scene_tweeners.h"
#include "world_fixture.h"

namespace {

using Engine::Ref;
using Engine::Resources;
using Engine::SceneObject;
using Engine::Vector3;

class WorldAssetsTest : public WorldTest::WorldFixture {};

TEST_F(WorldAssetsTest, TemplatesLoadWithTheirAuthoredValues) {
    // Created before the first load, so that warnings and errors raised while the assets are read
    // are caught and reported at the end.
    Engine::Log::Capture log;
    auto level = Resources::Load<SceneObject>("Level/Level_01")->GetComponent<Level>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->PlayerCount, 1);
    EXPECT_TRUE(level->BlockList.empty());

    auto land = Resources::Load<SceneObject>("Land/Land")->GetComponent<Land>();
    ASSERT_TRUE(land);
    EXPECT_EQ(land->Size, Vector3(20, 0, 20));
    EXPECT_EQ(land->SpawnSize, Vector3(16, 0, 16));
    // With no offset, a 16 wide spawn area on a 20 wide land leaves a margin of 2 units on each
    // side.
    EXPECT_EQ(land->SpawnOffset, Vector3::Zero());
    EXPECT_EQ(land->RubbishMax, 60);
    EXPECT_FLOAT_EQ(land->TruckSpawnInterval, 15);
    EXPECT_EQ(land->UnLockCost.GetIntValue({1.0f}), 200);
    // The second sample shows that the cost grows with its argument: 200 at 1, 800 at 3.
    EXPECT_EQ(land->UnLockCost.GetIntValue({3.0f}), 800);
    ASSERT_EQ(land->Walls.size(), 2u);
    EXPECT_TRUE(land->WallFirst && land->WallNormal && land->LockTrans && land->UnlockTrans);
    // Passing true includes inactive children, so the floor is found even while the unlocked part
    // is hidden.
    EXPECT_TRUE(land->UnlockTrans->GetComponentInChildren<Engine::BoxCollider>(true)) << "the floor";
    // The size is asserted first because the next line indexes the third point.
    ASSERT_EQ(land->TruckPoints.size(), 3u);
    EXPECT_EQ(land->TruckPoints[2]->Transform()->LocalPosition(), Vector3(-13, 0, 6));
    ASSERT_TRUE(land->TruckTemplate);
    ASSERT_TRUE(land->RubbishTemplate);

    auto piece = land->RubbishTemplate;
    EXPECT_FLOAT_EQ(piece->Scale, 1);
    EXPECT_EQ(piece->SceneObject()->Layer(), Engine::LayerMask::NameToLayer("Rubbish"));
    auto body = piece->SceneObject()->GetComponent<Engine::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->Mass(), 0.2f);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(piece->SceneObject()->GetComponent<Engine::BoxCollider>()->Size(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(piece->Transform()->Find("Renderer"));
    EXPECT_EQ(RubbishSetting::Ins()->RubbishList.size(), 4u);

    auto truck = land->TruckTemplate;
    EXPECT_FLOAT_EQ(truck->WheelSpeed, 360);
    EXPECT_EQ(truck->Wheels.size(), 4u);
    EXPECT_EQ(truck->RubbishSpawnSize(), Vector3(1.6f, 0.6f, 2.4f));
    EXPECT_EQ(truck->ShowRubbishCount, 6);
    EXPECT_FLOAT_EQ(truck->ShowRubbishScale, 0.5f);
    EXPECT_EQ(truck->RubbishCount, 30);
    // 30 pieces over 2 s is the row of the dump table that gives one piece a frame for 30 frames.
    EXPECT_FLOAT_EQ(truck->DumpDuration, 2);
    EXPECT_FLOAT_EQ(truck->MoveSpeed, 8);
    EXPECT_FLOAT_EQ(truck->ExitDistance, 30);
    EXPECT_TRUE(truck->DumpFx);
    // Inactive children are searched too, so a hidden collider would also fail this.
    EXPECT_TRUE(truck->SceneObject()->GetComponentsInChildren<Engine::Collider>(true).empty()) << "no colliders";
    ASSERT_TRUE(truck->DumpAnimation && truck->DumpAnimation->Data);
    // The cast gives null for another kind of tweener, which the next assertion reports; at(0)
    // throws if the list is empty.
    auto tip = std::dynamic_pointer_cast<Veko::Mirel::TweenEulerAngles>(truck->DumpAnimation->Data->TweenerList.at(0));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->To, Vector3(-45, 0, 0));
    EXPECT_FLOAT_EQ(truck->DumpAnimation->Data->Duration, 0.5f);
    // Each message becomes a failure of its own, so its text appears in the test output.
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
    for (const auto& m : log.Messages(Engine::LogType::Warning)) ADD_FAILURE() << m.ToUtf8();
}

TEST_F(WorldAssetsTest, AutoCacheFindsTheRouteUnderTheLand) {
    NewGame();
    auto land = LandAt(1);
    // A copy by value, so clearing the land's list leaves it intact for the comparison, which also
    // covers the order of the points.
    const auto authored = land->TruckPoints;
    land->TruckPoints.clear();
    land->AutoCache();
    EXPECT_EQ(land->TruckPoints, authored);
}

TEST_F(WorldAssetsTest, ABoxUpgradeRefreshesTheUpgradeTriggerOfActiveLands) {
    NewGame();
    auto land = LandAt(0);
    auto trigger = Make("Upgrade", land->SceneObject())->AddComponent<ItemShowUI>();
    land->ItemUpgradeBox = trigger;
    save->Data->BoxIndex = 0;
    // Called directly to set the starting state: with box 0 of three there is still an upgrade to
    // offer.
    land->RefreshUpgradeBox();
    EXPECT_TRUE(trigger->SceneObject()->ActiveSelf());
    save->Data->BoxIndex = 2;  // the last of three boxes
    // No direct refresh this time; the trigger can only change if the land listens for the event.
    Veko::Events::UEvent::Dispatch<GameEvent>(GameEvent::UpgradeBox);
    EXPECT_FALSE(trigger->SceneObject()->ActiveSelf());
}

TEST_F(WorldAssetsTest, WheelsTurnByWheelSpeedTimesScaledTime) {
    auto car = Make("Car")->AddComponent<Car>();
    auto wheel = Make("Wheel", car->SceneObject())->Transform();
    car->Wheels = {wheel};
    car->WheelSpeed = 90;
    // ActiveWheel is still off, so time passes without any turn.
    Step(1, 0.1f);
    EXPECT_EQ(wheel->LocalEulerAngles(), Vector3::Zero()) << "idle";
    car->ActiveWheel = true;
    car->SelfScale(2);
    Step(1, 0.25f);
    // 90 degrees per second * scale 2 * 0.25 s = 45 degrees. Staying below 90 keeps the Euler X
    // angle unambiguous when it is read back.
    EXPECT_NEAR(wheel->LocalEulerAngles().X, 45.0f, 1e-3f);
}

}  // namespace
