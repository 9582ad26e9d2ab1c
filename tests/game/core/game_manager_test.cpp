/*
 * A scene built by GameScene is driven frame by frame to check how the game manager changes phase,
 * raises events and shows or hides rubbish. Build runs the creation steps, and the first Step runs
 * the start steps, which start the level and enter Ready. Tests that look at event order call
 * Record between the two, so that the first Ready event is caught. The dispatcher is static and
 * outlives a test, so its listeners are removed on both sides of each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/events/event_manager.h"
#include "framework/runtime/events/u_event.h"
#include "game_scene.h"
#include "platform/lang/exceptions.h"

namespace {

using Engine::Ref;
using Veko::Events::UEvent;

// Only the address is used, as the first argument of FromLambda.
const int Token = 0;

class GameManagerTest : public GameTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        Veko::Events::EventManager::GetDispatcher<GameEvent>().RemoveAllListener();
    }
    void TearDown() override {
        // The recorded lambdas capture this fixture, so they must be gone before it is destroyed;
        // otherwise a later event would call into a dead object.
        Veko::Events::EventManager::GetDispatcher<GameEvent>().RemoveAllListener();
        GameScene::TearDown();
    }
    // Records every game event with the phase its listeners see.
    void Record() {
        // Each entry reads "event@phase". For example "1@2" is the Start event heard while the
        // phase is already Gaming, which is how the tests prove whether a phase was set before its
        // event went out.
        for (GameEvent e : {GameEvent::Ready, GameEvent::Start, GameEvent::Pause, GameEvent::Win, GameEvent::Lose})
            UEvent::Listen(e, UEvent::Callback::FromLambda(&Token, [this, e] {
                events.push_back(std::to_string(static_cast<int>(e)) + "@" +
                                 std::to_string(static_cast<int>(game->GamePhase)));
            }));
    }
    std::vector<std::string> events;
};


TEST_F(GameManagerTest, CreationBuildsTheTablesAndTheStartStepEntersReady) {
    // A scale other than 1 is set first, so the check after Build shows that creation resets it.
    Engine::Time::TimeScale(0.25f);
    Build();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(GameManager::Ins, game);
    EXPECT_EQ(game->GamePhase, GamePhaseType::None);
    EXPECT_EQ(game->PhaseList.size(), 8u);
    EXPECT_TRUE(game->State);
    // The lookup by C++ type and the lookup by phase value must give the same handler; the one for
    // Gaming is GamePlay.
    EXPECT_EQ(game->Get<GamePlay>(), game->PhaseDic.At(GamePhaseType::Gaming).As<GamePlay>());
    EXPECT_EQ(game->PhaseTypeDic.Count(), 8);
    Step();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Ready) << "the start step ran the level start";
    EXPECT_TRUE(GameEntity<>::CurrentLevel());
}

TEST_F(GameManagerTest, TwoHandlersOfOneTypeFailTheCreation) {
    auto object = Make("GameManager");
    // The manager stays inactive until both duplicates and PhaseHandler are in place, because
    // activation runs the creation step that reads them.
    object->SetActive(false);
    auto phases = Make("Phases", object);
    phases->AddComponent<GameWin>();
    phases->AddComponent<GameWin>();
    auto manager = object->AddComponent<GameManager>();
    manager->PhaseHandler = phases->Transform();
    Engine::Log::Capture log;
    object->SetActive(true);
    // The exception does not reach the test. It is caught and logged during activation, so the
    // evidence is an empty dictionary plus an Exception entry in the capture, which has to be open
    // before SetActive(true).
    EXPECT_TRUE(manager->PhaseDic.Count() == 0) << "the tables were not built";
    EXPECT_FALSE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(GameManagerTest, EnterExitsTheCurrentPhaseFirstAndAMissingTypeChangesNothing) {
    Build();
    Record();
    Step();
    game->Enter<GamePause>();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Pause);
    // No handler of that type: the current phase stays current and is not exited.
    game->PhaseDic.Remove(GamePhaseType::Reward);
    // The handler is looked up before anything is exited or assigned, so the throw leaves both
    // GamePhase and CurrentPhase at Pause.
    EXPECT_THROW(game->Enter(GamePhaseType::Reward), Engine::KeyNotFoundException);
    EXPECT_EQ(game->GamePhase, GamePhaseType::Pause);
    EXPECT_EQ(game->CurrentPhase, game->Get<GamePause>().As<GamePhaseHandler>());
    // Re-entering the current phase enters it again.
    game->Enter(GamePhaseType::Pause);
    // Ready from the start step, then two Pause entries: the first Enter and the re-entry. The
    // failed Enter in between adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"0@0", "2@3", "2@3"}));
}

TEST_F(GameManagerTest, StartEntersGamingBeforeTheStartEventAndSwitchesToTheGameCamera) {
    Build();
    // This player is there only to be replaced: the level start in the next Step puts its own
    // player into game->Player, and the camera must follow that one.
    auto player = MakePlayer();
    Record();
    Step();
    game->Enter<GameStart>();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
    // The phase in the entry is 2, Gaming, not the phase of GameStart: the start handler moves on
    // to Gaming first and raises its event afterwards.
    EXPECT_EQ(events.back(), "1@2") << "Start listeners see Gaming";
    EXPECT_EQ(camera->CurrentKey, Engine::String("Game"));
    EXPECT_NE(game->Player, player) << "the level start created the level's own players";
    EXPECT_EQ(camera->Current->Camera->Follow(), game->Player->Trans);
    EXPECT_EQ(Stack().back(), Engine::String("UIGame"));
    game->Enter<GameWin>();
    EXPECT_EQ(camera->CurrentKey, Engine::String("Finish"));
    EXPECT_EQ(Stack().back(), Engine::String("UIWin"));
    EXPECT_EQ(events.back(), "3@4");
}

TEST_F(GameManagerTest, TheReadySequenceRunsTheLevelsPhaseThenOneForEachLandThenShowsTheReadyWindow) {
    Build();
    auto player = MakePlayer();
    Record();
    Step();  // start step: the level start enters Ready
    EXPECT_EQ(camera->CurrentKey, Engine::String("Ready"));
    EXPECT_EQ(camera->Current->Camera->Follow(), game->Player->Trans) << "the level's player";
    (void)player;
    EXPECT_EQ(events, std::vector<std::string>{"0@0"});
    EXPECT_EQ(Stack(), std::vector<Engine::String>{Engine::String("UILoading")});
    // The window is loaded twice. The first run holds a single phase, which creates the lands; the
    // second holds one phase for each of the two lands, hence 1 here and 2 at the end.
    EXPECT_EQ(loading->LoadingPhases.size(), 1u) << "the level's phase";
    // The level's phase creates the two lands of a new game.
    for (int i = 0; i < 20 && ui->Current != UIReady::Ins.As<UIWindow>(); ++i) Step();
    EXPECT_EQ(Stack().back(), Engine::String("UIReady"));
    EXPECT_EQ(loading->LoadingPhases.size(), 2u) << "the second run holds one phase per land";
    EXPECT_EQ(game->GamePhase, GamePhaseType::Ready);
}

TEST_F(GameManagerTest, TheLoseCheckKillsThePlayerOnceAndLoseComesOnce) {
    Build();
    auto player = MakePlayer();
    Record();
    Step();
    player = LevelPlayer();  // the level start made the level's own players
    game->Enter<GameStart>();
    // Drops the Ready and Start entries, so the final comparison sees only what the loss raises.
    events.clear();
    // A loss needs both a Point of 0 and PointChanged. With the first alone the frame passes in
    // Gaming; setting the flag makes the next frame kill the player.
    player->State->Point = 0;
    Step();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming) << "a Point of 0 without a change is no loss";
    player->State->PointChanged = true;
    Step();
    EXPECT_EQ(player->State->Hp, 0) << "Die ran";
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose) << "Die enters Lose for the user's player";
    // Die has already entered Lose, and the delayed entry falls due within these frames. It must
    // not enter Lose again, or a second "4@5" would be recorded.
    Step(40);  // past LoseWaitDuration
    EXPECT_EQ(events, std::vector<std::string>{"4@5"}) << "one Lose event";
}

TEST_F(GameManagerTest, TheDelayedLoseEntryComesWhenDieEntersNothingAndARetryIsNotThrownIntoLose) {
    Build();
    auto player = MakePlayer();
    Record();
    Step();
    player = LevelPlayer();  // the level start made the level's own players
    // An AI player's death enters nothing at once: the delayed step enters Lose.
    player->State->IsPlayer = false;
    game->Enter<GameStart>();
    player->State->Point = 0;
    player->State->PointChanged = true;
    Step();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
    // With IsPlayer false the death leaves the phase at Gaming, so only the delayed step can bring
    // Lose, once the wait is over.
    Step(40);
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose);
    // Entering Gaming again resets the over flag; a retry within the wait stays in Ready.
    player->State->IsPlayer = true;
    player->State->Hp = 100;
    // Point is still 0 and PointChanged still true from the first loss, so if the over flag is
    // reset here, the very next frame loses again.
    game->Enter<GameStart>();
    Step();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose) << "a retried level can lose again";
    player->State->PointChanged = false;  // the retried run has passed no point gate yet
    // The restart happens while the delayed entry of the second loss is still pending. The 40
    // frames that follow outlast the wait, so a stale entry would show up as Lose instead of
    // Gaming.
    levels->LevelStart();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Ready);
    Step(40);
    // The ready window starts the retried run on its first frame; the old delayed entry stays out.
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
}

TEST_F(GameManagerTest, CullingShowsThePiecesInsideTheWindowAroundThePlayer) {
    Build();
    Step();
    Ref<Level> level = GameEntity<>::CurrentLevel();
    auto land = Make("Land", level->SceneObject())->AddComponent<Land>();
    land->Data = std::make_shared<LandData>();
    level->LandList.push_back(land);
    // The window is the player's position plus ShowSizeH and ShowSizeV: X from 10-15 to 10+15 and
    // Z from 100-25 to 100+15. The X edges are inclusive, so -5 and 25 are shown, while the Z
    // edges are exclusive, so 75 and 115 stay hidden. The rows a hundredth inside or outside pin
    // each edge.
    struct Case {
        float x, z;
        bool shown;
    };
    // Player at (10, 0, 100); window X [-5, 25], Z (75, 115).
    const Case cases[] = {{10, 100, true}, {-5, 100, true}, {25, 100, true}, {-5.01f, 100, false}, {25.01f, 100, false},
                          {10, 75, false}, {10, 115, false}, {10, 75.01f, true}, {10, 114.99f, true}, {60, 300, false}};
    std::vector<Ref<Rubbish>> pieces;
    for (const Case& c : cases) {
        auto piece = Make("Rubbish", land->SceneObject())->AddComponent<Rubbish>();
        piece->Trans->Position(Engine::Vector3(c.x, 0, c.z));
        piece->LayerMask = Engine::LayerMask::GetMask({"Rubbish"});
        piece->SceneObject()->SetActive(false);  // laid down hidden
        // UpdateRubbish reaches a piece through the current level's LandList and the land's
        // RubbishList, so the piece must be listed as well as parented.
        land->RubbishList.push_back(piece);
        pieces.push_back(piece);
    }
    game->UpdateRubbish();
    for (const auto& p : pieces) EXPECT_FALSE(p->IsShow) << "no player: nothing changes";
    auto player = MakePlayer();
    player->Trans->Position(Engine::Vector3(10, 0, 100));
    Step();
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i]->IsShow, cases[i].shown);
        EXPECT_EQ(pieces[i]->SceneObject()->ActiveSelf(), cases[i].shown);
    }
    // The window is now X 985 to 1015, which holds none of the pieces, so those shown a moment ago
    // must be hidden again.
    player->Trans->Position(Engine::Vector3(1000, 0, 100));
    Step();
    for (const auto& p : pieces) EXPECT_FALSE(p->IsShow);
}

}  // namespace
