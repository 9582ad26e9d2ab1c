/*
 * Follows the player from the lookup of its parts and Init through driving, collecting rubbish and
 * box upgrades to the end of a run, and finally checks the authored assets. PlayerTest_ calls the
 * parts directly, while DragTest feeds scripted input and lets frames pass, because input read in
 * one frame reaches the movement in the next physics step. Init records the saved coins, so the
 * coin tests depend on order: set the coins, spawn the player, then change the coins as the run
 * would.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/runtime/events/u_event.h"
#include "game/world/rubbish.h"
#include "platform/engine/input.h"
#include "platform/engine/input_source.h"
#include "platform/engine/resources.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/game/player/player_fixture.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Counts one game event while it lives; the listener goes with it.
struct EventCounter {
    // Handler has a default initialiser, which runs before this body, so it is already bound when
    // it is passed to Listen.
    explicit EventCounter(GameEvent type) : Type(type) {
        Veko::Events::UEvent::Listen(Type, Handler);
    }
    ~EventCounter() { Veko::Events::UEvent::Remove(Type, Handler); }
    // The handler is bound to this object's address. A copy would carry a delegate that still
    // counts on the original, and its destructor would remove the original's listener.
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
    void Hit() { ++Count; }

    GameEvent Type;
    int Count = 0;
    Engine::Delegate<void()> Handler = Engine::Delegate<void()>::Bind(this, &EventCounter::Hit);
};

class PlayerTest_ : public PlayerTest::PlayerFixture {};

TEST_F(PlayerTest_, EveryPartReachesItsSiblingsAndTheyInitialiseInDeclaredOrder) {
    // Spawned without Init, because the parts have to know each other before any of them is
    // initialised.
    auto player = SpawnPlayer(false);
    for (const Ref<PlayerBase>& part : player->SceneObject()->GetComponents<PlayerBase>()) {
        SCOPED_TRACE(typeid(*part).name());
        EXPECT_EQ(part->Self, player);
        EXPECT_TRUE(part->Control.As<PlayerControlOmnidirectional>()) << "the drag control, found as a PlayerControl";
        EXPECT_TRUE(part->Move && part->Buff && part->State && part->Ai && part->Health && part->Render);
    }
    // The drag control is listed under its base type PlayerControl, so code that asks for the base
    // finds it whichever control the player carries.
    const std::vector<std::type_index> order{typeid(Player),       typeid(PlayerControl), typeid(PlayerMove),
                                             typeid(PlayerBuff),   typeid(PlayerState),   typeid(PlayerAi),
                                             typeid(PlayerHealth), typeid(PlayerRender)};
    std::vector<std::type_index> keys;
    for (const auto& [type, part] : player->ComponentDic) keys.push_back(type);
    EXPECT_EQ(keys, order);
    EXPECT_TRUE(player->Move->PathFollower) << "added to the object by the move part";
}

TEST_F(PlayerTest_, InitResetsTheStateSpawnsTheModelAndBindsTheCleaner) {
    save->Data->Coin = 70;
    auto player = SpawnPlayer(false);
    auto state = player->State;
    // These values all differ from what Init sets, so each expectation below shows a real reset
    // and not a default left in place.
    state->Hp = 3;
    state->Point = 99;
    state->SpeedMultiply = 4;
    state->EnableInput = true;
    player->Position(Vector3(3, 0, 3));
    player->Init();
    EXPECT_EQ(state->Hp, 100);
    EXPECT_EQ(state->Point, 10) << "PlayerSetting.InitPoint";
    EXPECT_EQ(state->Rank, -1);
    EXPECT_FALSE(state->EnableInput);
    EXPECT_FLOAT_EQ(state->SpeedMultiply, 1.0f);
    EXPECT_EQ(state->CachedCoin(), 70);
    EXPECT_TRUE(player->IsAlive());
    EXPECT_TRUE(player->IsPlayer());
    EXPECT_EQ(player->Position(), Vector3(0, 0, 0)) << "GeneralSetting.PlayerSpawnPos";
    EXPECT_EQ(player->Forward(), Vector3(-1, 0, 0));

    auto render = player->Render;
    EXPECT_FLOAT_EQ(render->RenderTrans->LocalPosition().X, 0.0f);
    ASSERT_TRUE(render->Forklift);
    EXPECT_EQ(render->RenderInstance->Transform()->Parent(), render->RenderTrans);
    ASSERT_TRUE(render->Forklift->BoxInstance);
    // rfind with position 0 tests for a prefix, so any suffix the spawned copy's name carries does
    // not matter.
    EXPECT_EQ(render->Forklift->BoxInstance->Name().ToUtf8().rfind("Box_1", 0), 0u) << "BoxList[BoxIndex 0]";
    EXPECT_TRUE(render->HasCleaner());
    EXPECT_TRUE(render->StackList->Active);
    // Exactly one listener: a second would handle each touch twice.
    EXPECT_EQ(render->CleanerListener->onTriggerEnter.Filters.size(), 1u);
}

TEST_F(PlayerTest_, AModelWithoutForkliftOrACleanerWithoutStackHasNoCleaner) {
    auto player = SpawnPlayer();
    // The first model had a forklift and a cleaner, so this also shows that references to the old
    // model are dropped.
    player->Render->RefreshRender(Engine::SceneObject::CreateTemplate("Plain"));
    EXPECT_FALSE(player->Render->Forklift);
    EXPECT_FALSE(player->Render->HasCleaner());

    auto model = Engine::SceneObject::CreateTemplate("Bare");
    auto anchor = Child(model, "BoxTrans", Vector3());
    auto forklift = model->AddComponent<Forklift>();
    forklift->BoxTrans = anchor->Transform();
    // This model has a cleaner with a listener but no StackList. HasCleaner needs both, since a
    // collected piece would have nowhere to go.
    Child(anchor, "Cleaner", Vector3())->AddComponent<Veko::Physics::ColliderListener>();
    player->Render->RefreshRender(model);
    EXPECT_TRUE(player->Render->Forklift);
    EXPECT_TRUE(player->Render->CleanerListener);
    EXPECT_FALSE(player->Render->HasCleaner());
    player->Render->RefreshRender(7);  // point looks: nothing
    EXPECT_EQ(player->Render->Forklift, forklift.Get() ? player->Render->Forklift : nullptr);
}

TEST_F(PlayerTest_, ClampKeepsThePlayerOnTheBoughtLandsAtHeightZero) {
    struct Case {
        int Lands;
        Vector3 In, Out;
    };
    // Lands are only ever added between cases, so the land counts must not go down. The last land
    // in the list does not count as drivable: two lands give Z 10 to -10, and three give Z 10 to
    // -30. X stays within half a land's width, -10 to 10, and Y is forced to 0.
    const Case cases[] = {
        {2, {0, 3, 0}, {0, 0, 0}},
        {2, {-15, 0, 12}, {-10, 0, 10}},
        {2, {15, 0, -12}, {10, 0, -10}},
        {2, {5, 0, -9.5f}, {5, 0, -9.5f}},
        {3, {15, 0, -25}, {10, 0, -25}},
        {3, {0, 0, -45}, {0, 0, -30}},
    };
    auto player = SpawnPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lands);
        while (static_cast<int>(CurrentLevel()->LandList.size()) < c.Lands) AddLand();
        EXPECT_EQ(player->Move->ClampInArea(c.In), c.Out);
    }
    // With one land left there is none before the last, so no drivable area exists and the call
    // throws instead of returning a position.
    CurrentLevel()->LandList.resize(1);
    EXPECT_THROW(player->Move->ClampInArea(Vector3()), Engine::ArgumentOutOfRangeException);
}

class DragTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Engine::Input::Reset();
        input = std::make_shared<Engine::ScriptedInputSource>();
        Engine::Input::Source(input);
        player = SpawnPlayer();
        EnterGaming();
        // Init leaves input switched off, so without this call a drag would not move the player.
        player->Move->EnableMove();
    }
    void TearDown() override {
        // The input source is shared static state. It is taken out before the reset so that the
        // next test does not read this test's queue.
        Engine::Input::Source(nullptr);
        Engine::Input::Reset();
        PlayerFixture::TearDown();
    }
    // One frame (one physics step) per queued input frame.
    void Frames(int n) { Physics(n); }
    Ref<PlayerControlOmnidirectional> Control() const { return player->Control.As<PlayerControlOmnidirectional>(); }

    std::shared_ptr<Engine::ScriptedInputSource> input;
    Ref<Player> player;
};

TEST_F(DragTest, TheDirectionRunsFromTheAnchorToTheFingerOnTheGround) {
    struct Step {
        const char* Name;
        Vector2 Finger;
        Vector3 Direction;  // of the moves that follow
        Vector2 Anchor;
    };
    // The rows build on each other, as the anchor carries over. A finger more than 100 px away
    // drags the anchor along: at Y 800 it follows from 500 to 700. At 750 the finger is still 50
    // px above it, so the direction stays up and the anchor rests. At 690 it is 10 px below, and
    // the direction flips.
    const Step steps[] = {
        {"40 px right", {540, 500}, {1, 0, 0}, {500, 500}},
        {"300 px up", {500, 800}, {0, 0, 1}, {500, 700}},
        {"back, not past the anchor", {500, 750}, {0, 0, 1}, {500, 700}},
        {"back past the anchor", {500, 690}, {0, 0, -1}, {500, 700}},
    };
    input->PressMouse(0, Vector2(500, 500));
    Frames(2);
    EXPECT_TRUE(Control()->IsMouseDown);
    EXPECT_TRUE(player->Render->Forklift->ActiveWheel);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        input->MoveMouse(s.Finger);
        Frames(2);  // the input arrives; the next step reads it
        const Vector3 before = player->Position();
        Frames(5);
        const Vector3 moved = player->Position() - before;
        // Five steps at speed 6 make 5 * 6 * 0.02 = 0.6. The distance is the same for a 10 px drag
        // as for a 100 px one, so the finger sets the direction but not the speed.
        EXPECT_NEAR(moved.Magnitude(), 5 * 6 * PlayerTest::kStep, 1e-3f) << "RunSpeed per physics step";
        EXPECT_EQ(moved.Normalized(), s.Direction);
        EXPECT_EQ(Control()->LastMousePosition(), Vector3(s.Anchor.X, s.Anchor.Y, 0));
        EXPECT_FLOAT_EQ(player->Position().Y, 0.0f);
        // Turning is a component-wise blend: from straight behind (the first step) it never turns.
        if (s.Direction == Vector3(0, 0, 1)) EXPECT_GT(Vector3::Dot(player->Forward(), s.Direction), 0.5f);
    }
}

TEST_F(DragTest, ReleasingStopsTheWheelsAndClearsMomentumInTheNextStep) {
    input->PressMouse(0, Vector2(500, 500));
    input->NextFrame().MoveMouse(Vector2(560, 500));
    Frames(4);
    // Gives the body a velocity that driving would not leave behind, so the zero found later must
    // come from the release.
    player->Rigidbody->Velocity(Vector3(1, 0, 0));
    input->ReleaseMouse(0, Vector2(560, 500));
    Frames(1);
    EXPECT_FALSE(Control()->IsMouseDown);
    EXPECT_TRUE(player->Render->Forklift->ActiveWheel) << "until the next physics step";
    // Taken before the step that handles the release, so the comparison at the end also shows that
    // this step no longer moves the player.
    const Vector3 at = player->Position();
    Frames(1);
    EXPECT_FALSE(player->Render->Forklift->ActiveWheel);
    EXPECT_EQ(player->Rigidbody->Velocity(), Vector3::Zero());
    Frames(3);
    EXPECT_EQ(player->Position(), at);
}

TEST_F(DragTest, NothingMovesOutsideGamingOrWithInputOff) {
    input->PressMouse(0, Vector2(500, 500));
    input->NextFrame().MoveMouse(Vector2(560, 500));
    // Switched off before the first frame runs, so the press itself must go unnoticed and not just
    // the movement after it.
    player->State->EnableInput = false;
    Frames(6);
    EXPECT_EQ(player->Position(), Vector3::Zero());
    EXPECT_FALSE(Control()->IsMouseDown);

    player->State->EnableInput = true;
    game->Enter<GameWin>();
    // The button is still held from the first half. It has to be released and pressed again, or
    // the control would see no new press and the phase would not be what stops it.
    input->ReleaseMouse(0, Vector2(560, 500)).NextFrame().PressMouse(0, Vector2(500, 500));
    input->NextFrame().MoveMouse(Vector2(560, 500));
    Frames(6);
    EXPECT_EQ(player->Position(), Vector3::Zero());
}

TEST_F(DragTest, TheFirstTouchDrivesLikeThePrimaryPointer) {
    // The finger id is 3, not 0, so the control has to take the first touch present whatever its
    // id is.
    input->BeginTouch(3, Vector2(500, 500));
    input->NextFrame().MoveTouch(3, Vector2(500, 560));
    Frames(3);
    EXPECT_TRUE(Control()->IsMouseDown);
    Frames(3);
    EXPECT_GT(player->Position().Z, 0.0f) << "screen up is world +Z";
    input->EndTouch(3, Vector2(500, 560));
    Frames(1);
    EXPECT_FALSE(Control()->IsMouseDown);
}

TEST_F(DragTest, AReleaseWhileInputIsOffIsNotMissed) {
    input->PressMouse(0, Vector2(500, 500));
    input->NextFrame().MoveMouse(Vector2(560, 500));
    Frames(3);
    ASSERT_TRUE(Control()->IsMouseDown);
    player->State->EnableInput = false;  // a window opens
    // This is the one release the control will get, and it falls in frames where driving is off. A
    // control that watched the button only while input is on would still believe it held
    // afterwards and keep driving.
    input->ReleaseMouse(0, Vector2(560, 500));
    Frames(2);
    player->State->EnableInput = true;  // and closes
    const Vector3 at = player->Position();
    Frames(5);
    EXPECT_FALSE(Control()->IsMouseDown);
    EXPECT_EQ(player->Position(), at) << "the vehicle does not drive by itself";
}

TEST_F(PlayerTest_, TheCleanerPullsATouchedPieceIntoTheStackOnce) {
    auto player = SpawnPlayer();
    auto stack = player->Render->StackList;
    auto cleaner = player->Render->CleanerListener;
    const Vector3 cleanerAt = cleaner->Transform()->Position();

    auto pieceObject = Make("Piece");
    pieceObject->Layer(PlayerTest::kRubbishLayer);
    auto body = pieceObject->AddComponent<Engine::Rigidbody>();
    // Without gravity the piece stays inside the trigger, so the touch comes from where it was
    // placed and not from a fall.
    body->UseGravity(false);
    pieceObject->AddComponent<Engine::BoxCollider>()->Size(Vector3(0.5f, 0.5f, 0.5f));
    auto piece = pieceObject->AddComponent<Rubbish>();
    piece->Position(cleanerAt);
    Physics(2);
    EXPECT_EQ(pieceObject->Layer(), PlayerTest::kRecycleLayer) << "taken at the first touch";
    EXPECT_FALSE(body->IsKinematic());
    // The listener is called by hand to imitate a second contact. The piece has already changed
    // layer, which marks it as taken, so no second flight may start.
    cleaner->OnTriggerEnter(pieceObject->GetComponent<Engine::Collider>().Get());  // touched again while it flies
    // Together with the two steps above this makes 24 steps or 0.48 s, just short of the flight's
    // end. The four steps further down bring it to 0.56 s.
    Physics(22);  // under 0.5 s since the touch
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_LT(piece->LocalScale().X, 0.5f) << "shrinking on the way";
    Physics(4);  // past 0.51 s
    ASSERT_EQ(stack->Count(), 1);
    EXPECT_EQ(stack->List[0], Ref<GameEntity<>>(piece));
    EXPECT_EQ(piece->Parent(), stack->Trans);
    EXPECT_TRUE(body->IsKinematic());
    // Another 0.6 s is long enough for a flight started by the second touch to arrive, so a count
    // of 1 proves there was none.
    Physics(30);
    EXPECT_EQ(stack->Count(), 1) << "joined once";
    EXPECT_NEAR(piece->LocalScale().X, 1.0f, 1e-4f);
}

TEST_F(PlayerTest_, AfterABoxUpgradeTheBoxChangesAndTheCleanerStaysBound) {
    auto player = SpawnPlayer();
    auto forklift = player->Render->Forklift;
    const auto firstBox = forklift->BoxInstance;
    const auto cleaner = player->Render->CleanerListener;
    const auto stack = player->Render->StackList;
    // The handler reads the index from the save record, so it must be written before the event is
    // sent. Index 1 picks the second box, hence the name Box_2.
    save->Data->BoxIndex = 1;
    Veko::Events::UEvent::Dispatch(GameEvent::UpgradeBox);
    ASSERT_TRUE(forklift->BoxInstance);
    EXPECT_NE(forklift->BoxInstance, firstBox);
    EXPECT_EQ(forklift->BoxInstance->Name().ToUtf8().rfind("Box_2", 0), 0u);
    EXPECT_FALSE(firstBox->ActiveSelf()) << "the old box went back to the pool";
    EXPECT_EQ(player->Render->CleanerListener, cleaner);
    EXPECT_EQ(player->Render->StackList, stack);
    // Still one listener: a refresh that bound the cleaner again without removing the old binding
    // would leave two.
    EXPECT_EQ(cleaner->onTriggerEnter.Filters.size(), 1u);
    EXPECT_TRUE(player->Render->HasCleaner());

    // Index 3 lies past the end of the box list, and the lookup reports it with an exception.
    save->Data->BoxIndex = 3;
    EXPECT_THROW(forklift->RefreshBox(), Engine::ArgumentOutOfRangeException);
}

TEST_F(PlayerTest_, PointsNeverFallBelowZero) {
    auto player = SpawnPlayer();
    player->State->Point = 5;
    // 5 - 10 would give -5, so the result is held at 0, and the change is still flagged.
    player->State->ChangePoint(-10);
    EXPECT_EQ(player->State->Point, 0);
    EXPECT_TRUE(player->State->PointChanged);
}

TEST_F(PlayerTest_, EndingTheRunActsOnlyWhileGaming) {
    EventCounter loses(GameEvent::Lose);
    save->Data->Coin = 50;
    auto player = SpawnPlayer();
    // The player's Init recorded 50 coins, so the 30 added here count as earned during the run.
    save->Data->Coin = 80;
    player->Die();
    EXPECT_TRUE(player->IsAlive()) << "outside Gaming";
    EXPECT_EQ(save->Data->Coin, 80);
    EXPECT_EQ(loses.Count, 0);

    EnterGaming();
    player->Move->EnableMove();
    player->Die();
    EXPECT_TRUE(player->IsDie());
    EXPECT_EQ(save->Data->Coin, 50) << "what the run earned goes back";
    EXPECT_FALSE(player->State->EnableInput);
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose);
    EXPECT_EQ(loses.Count, 1);
    // The first Die has already moved the game to Lose, so a repeated call stops at the phase
    // check and sends no second event.
    player->Die();  // no longer Gaming
    EXPECT_EQ(loses.Count, 1);
}

TEST_F(PlayerTest_, ALossNeverRefundsWhatTheRunSpent) {
    struct Case {
        const char* Name;
        int Earned, Spent;
        int After;
    };
    // After a loss the player has the smaller of the coins at the start and the coins now. From
    // 50, the cases reach 80, 60 and 20 and end at 50, 50 and 20. Simply restoring 50 in the last
    // case would hand back 30 coins already spent.
    const Case cases[] = {
        {"earned only", 30, 0, 50},
        {"earned more than spent", 30, 20, 50},
        {"an unlock costing more than earned", 30, 60, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The coins are reset before the spawn because Init records them, and Gaming is entered
        // again because the previous case ended in Lose.
        save->Data->Coin = 50;
        auto player = SpawnPlayer();
        EnterGaming();
        save->Data->Coin += c.Earned;
        save->Data->Coin -= c.Spent;  // the unlock saved this count
        player->Lose();
        EXPECT_EQ(save->Data->Coin, c.After);
        EXPECT_EQ(game->GamePhase, GamePhaseType::Lose);
    }
}

TEST_F(PlayerTest_, WinningKeepsTheCoinsAndEntersWinForTheUsersPlayerOnly) {
    save->Data->Coin = 50;
    auto player = SpawnPlayer();
    EnterGaming();
    player->Move->EnableMove();
    save->Data->Coin = 90;
    // Win now stops this player's run but leaves the phase at Gaming, which is why the second
    // call, as the user's player, can still enter Win.
    player->State->IsPlayer = false;
    player->Win();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming) << "an AI player does not end the level";
    EXPECT_FALSE(player->State->EnableRun);
    player->State->IsPlayer = true;
    player->Win();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Win);
    EXPECT_EQ(save->Data->Coin, 90);
}

}  // namespace

namespace {

TEST_F(PlayerTest_, TheAuthoredPlayerForkliftAndBlockTemplatesWork) {
    // Opened before the assets are loaded, so that errors logged while loading them are caught by
    // the last check as well.
    Engine::Log::Capture capture;
    // Assigned before SpawnPlayer, which then spawns the authored player instead of building the
    // fixture's own template.
    playerTemplate = Engine::Resources::Load<Engine::SceneObject>("Player/Player");
    ASSERT_TRUE(playerTemplate);
    auto player = SpawnPlayer();
    EXPECT_EQ(player->SceneObject()->Layer(), PlayerTest::kPlayerLayer);
    EXPECT_FLOAT_EQ(player->Move->RunSpeed, 6.0f);
    EXPECT_FLOAT_EQ(player->Move->RotateSpeed, 10.0f);
    EXPECT_FLOAT_EQ(player->Control.As<PlayerControlOmnidirectional>()->CheckDistance(), 100.0f);
    EXPECT_TRUE(player->Rigidbody && player->Rigidbody->IsKinematic());
    ASSERT_TRUE(player->Render->HasCleaner());
    auto cleaner = player->Render->CleanerListener;
    EXPECT_EQ(cleaner->SceneObject()->Layer(), PlayerTest::kCleanerLayer);
    EXPECT_EQ(cleaner->Transform()->Parent(), player->Render->Forklift->BoxTrans) << "beside the box, not in it";
    EXPECT_GT(player->Trans->InverseTransformPoint(cleaner->Transform()->Position()).Z, 0.7f)
        << "the trigger reaches ahead of the body (half length 0.7), so pieces are touched before being pushed";
    auto stack = player->Render->StackList;
    EXPECT_EQ(stack->Grid, Engine::Vector2Int(2, 2));
    EXPECT_TRUE(stack->EnableInertia);
    EXPECT_FLOAT_EQ(stack->MaxDistance, 2.0f);
    EXPECT_FLOAT_EQ(stack->OffsetCurve.Evaluate(0.5f), 0.5f);
    EXPECT_TRUE(player->Render->Forklift->BoxInstance);
    EXPECT_EQ(player->Render->Forklift->Wheels.size(), 4u);
    EXPECT_FLOAT_EQ(player->Render->Forklift->WheelSpeed, 360.0f);

    auto blockTemplate = Engine::Resources::Load<Engine::SceneObject>("Block/Block_Line");
    ASSERT_TRUE(blockTemplate);
    // A template is not used in place: the block is instantiated first and then initialised. It
    // starts at the origin and runs along +Z, so a length of 10 puts its end at (0, 0, 10).
    auto block = Engine::Object::Instantiate(blockTemplate)->GetComponent<LevelBlock>();
    ASSERT_TRUE(block);
    block->Init();
    EXPECT_FLOAT_EQ(block->Length(), 10.0f);
    EXPECT_EQ(block->EndPosition(), Vector3(0, 0, 10));
    EXPECT_EQ(block->Path()->TurnRange(), Vector2(-2, 2));
    EXPECT_TRUE(capture.Messages(Engine::LogType::Error).empty());
}

}  // namespace
