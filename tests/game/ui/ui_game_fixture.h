#pragma once
// A small game for the window tests: a save record, the camera manager, the game manager with
// the Start and play phases, one player with its state, move and track follower, a level manager
// counting its two actions, a level with two lands, and a UI root whose controller registers the
// windows added to it.
#include <memory>

#include "framework/data/persistent/save_data.h"
#include "game/core/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/core/game_start.h"
#include "game/core/level_manager.h"
#include "game/core/save_manager.h"
#include "game/player/player.h"
#include "game/player/player_move.h"
#include "game/player/player_state.h"
#include "game/ui/ui_controller.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/track/path_follower.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "tests/game/game_fixture.h"

namespace GameTest {

class CountingLevelManager : public LevelManager {
public:
    int Starts = 0;
    int Nexts = 0;
    void LevelStart() override { ++Starts; }
    void NextLevel() override { ++Nexts; }
};

class UIGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BuildGame();
        uiRoot = Make("UI");
        uiRoot->SetActive(false);
        ui = uiRoot->AddComponent<UIController>();
    }
    void TearDown() override {
        Engine::Preferences::DeleteAll();
        Veko::Data::Persistent::SaveData::Reset();
        GameFixture::TearDown();
    }

    // Everything but the UI, in the active scene.
    void BuildGame() {
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Preferences::DeleteAll();
        save = Make("Save")->AddComponent<SaveManager>();

        auto phases = Make("Phases");
        start = phases->AddComponent<GameStart>();
        phases->AddComponent<GamePlay>();
        Make("Cameras")->AddComponent<CameraManager>();
        auto gameObject = Make("Game");
        gameObject->SetActive(false);
        game = gameObject->AddComponent<GameManager>();
        game->PhaseHandler = phases->Transform();
        gameObject->SetActive(true);

        auto playerObject = Make("Player");
        player = playerObject->AddComponent<Player>();
        state = playerObject->AddComponent<PlayerState>();
        move = playerObject->AddComponent<PlayerMove>();
        follower = playerObject->AddComponent<PathFollower>();
        player->State = state;
        player->Move = move;
        move->State = state;
        move->PathFollower = follower;
        game->Player = player;

        levels = Make("Levels")->AddComponent<CountingLevelManager>();
        level = Make("Level")->AddComponent<Level>();
        levels->Level = level;
        BuildLands();
    }

    // Land 0 bought and land 1 locked, from the authored land template, as a new game makes them;
    // land 1 costs 1000.
    void BuildLands() {
        game->LandTemplate = Engine::Resources::Load<Engine::SceneObject>("Land/Land")->GetComponent<Land>();
        level->CreateLand(level->CreateLandData());
        level->CreateLand(level->CreateLandData());
        for (const auto& land : level->LandList) land->Refresh();
        level->LandList.back()->UnLockCost.Expression = "1000";
    }
    // A window object under the UI root; call Open() once all are added.
    template <typename T>
    Engine::Ref<T> AddWindow(const char* name) {
        return Make(name, uiRoot)->AddComponent<T>();
    }
    void Open() { uiRoot->SetActive(true); }

    Engine::Ref<SaveManager> save;
    Engine::Ref<GameManager> game;
    Engine::Ref<GameStart> start;
    Engine::Ref<Player> player;
    Engine::Ref<PlayerState> state;
    Engine::Ref<PlayerMove> move;
    Engine::Ref<PathFollower> follower;
    Engine::Ref<CountingLevelManager> levels;
    Engine::Ref<Level> level;
    Engine::Ref<Engine::SceneObject> uiRoot;
    Engine::Ref<UIController> ui;
};

}  // namespace GameTest
