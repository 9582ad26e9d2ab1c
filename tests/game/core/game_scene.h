#pragma once
// A small game scene: the managers, the eight phases, the camera rig, the windows and a level
// template at "Level/Level_01" with one land. Built inactive and then activated, so every field
// is set before the creation steps run; the start steps run in the first Step().
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "game/core/game_start.h"
#include "game/game.h"
#include "game/player/player.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_ready.h"
#include "game/ui/ui_win.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/host.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/lang/log.h"
#include "platform/ui/image.h"
#include "tests/game/game_fixture.h"

namespace GameTest {

class GameScene : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Preferences::DeleteAll();
    }
    void TearDown() override {
        Engine::Resources::Clear();
        Engine::Preferences::DeleteAll();
        Veko::Data::Persistent::SaveData::Reset();
        GameFixture::TearDown();
    }

    // A level template (inactive, so only its instances run) registered at that path; its lands
    // come from the loading phase, as in the authored levels.
    Engine::Ref<Level> MakeLevelTemplate(const char* path, int lands = 0) {
        auto root = Make(path);
        root->SetActive(false);
        auto level = root->AddComponent<Level>();
        for (int i = 0; i < lands; ++i) {
            auto land = Make("Land", root)->AddComponent<Land>();
            land->Data = std::make_shared<LandData>();
            land->Data->Index = i;
            level->LandList.push_back(land);
        }
        Engine::Resources::Register(Engine::String(path), root);
        return level;
    }

    // Everything but the start steps, which run at the next frame.
    void Build(bool withTemplate = true) {
        if (withTemplate) MakeLevelTemplate("Level/Level_01");
        root = Make("Scene");
        root->SetActive(false);
        save = Make("SaveManager", root)->AddComponent<SaveManager>();
        auto layers = Make("LayerSetting", root)->AddComponent<LayerSetting>();
        layers->Rubbish = Engine::LayerMask::GetMask({"Rubbish"});
        layers->RubbishRecycle = Engine::LayerMask::GetMask({"RubbishRecycle"});

        auto rig = Make("CameraManager", root);
        camera = rig->AddComponent<CameraManager>();
        for (const char* key : {"Ready", "Game", "Finish"}) {
            auto entry = std::make_shared<CameraData>();
            entry->Key = key;
            entry->Camera = Make(key, rig)->AddComponent<Engine::VirtualCamera>();
            camera->Cameras.push_back(entry);
        }

        auto canvas = Make("Canvas", root);
        ui = canvas->AddComponent<UIController>();
        auto loadingObject = Make("UILoading", canvas);
        loading = loadingObject->AddComponent<UILoading>();
        loading->Progress = Make("Bar", loadingObject)->AddComponent<Engine::Image>();
        loading->MinLoadDuration = 0;
        Make("UIReady", canvas)->AddComponent<UIReady>();
        Make("UIGame", canvas)->AddComponent<UIGame>();
        Make("UIWin", canvas)->AddComponent<UIWin>();
        Make("UILose", canvas)->AddComponent<UILose>();

        auto gameObject = Make("GameManager", root);
        auto phases = Make("Phases", gameObject);
        phases->AddComponent<GameReady>();
        phases->AddComponent<GameStart>();
        phases->AddComponent<GamePlay>();
        phases->AddComponent<GamePause>();
        phases->AddComponent<GameWin>();
        phases->AddComponent<GameLose>();
        phases->AddComponent<GameEndless>();
        phases->AddComponent<GameReward>();
        gameObject->AddComponent<GameState>();
        game = gameObject->AddComponent<GameManager>();
        game->PhaseHandler = phases->Transform();
        // The level creates its players and lands from these (inactive, so only instances run).
        game->PlayerTemplate = Engine::Resources::Load<Engine::SceneObject>("Player/Player")->GetComponent<Player>();
        game->LandTemplate = Engine::Resources::Load<Engine::SceneObject>("Land/Land")->GetComponent<Land>();
        game->ShowSizeH = Engine::Vector2(-15, 15);
        game->ShowSizeV = Engine::Vector2(-25, 15);

        levels = Make("LevelManager", root)->AddComponent<LevelManager>();
        levels->TestLevelIndex = 0;
        root->SetActive(true);
    }

    // The user's player that the level start created, alive.
    Engine::Ref<Player> LevelPlayer() {
        game->Player->State->Hp = 100;
        return game->Player;
    }
    // The user's player, made the game manager's player.
    Engine::Ref<Player> MakePlayer() {
        auto object = Make("Player");
        object->SetActive(false);
        auto state = object->AddComponent<PlayerState>();
        state->IsPlayer = true;
        state->Hp = 100;
        auto player = object->AddComponent<Player>();
        // The player's other parts, which ending the run reaches.
        object->AddComponent<PlayerControlOmnidirectional>();
        object->AddComponent<PlayerMove>();
        object->AddComponent<PlayerBuff>();
        object->AddComponent<PlayerAi>();
        object->AddComponent<PlayerHealth>();
        object->AddComponent<PlayerRender>();
        object->SetActive(true);
        game->Player = player;
        game->PlayerList = {player};
        return player;
    }

    // The start scene "Main" as the program loads it, played to its first run: the loading window
    // builds the lands and places the rubbish, then the tap on the ready window enters Start.
    // Steps at the physics rate; the current level, or null (with a test failure).
    Engine::Ref<Level> StartMainScene() {
        Engine::Host::Reset();
        Engine::Resources::InstallSceneLoader();
        Engine::Host::Start("Main");
        game = GameEntity<>::Game();
        if (!game) {
            ADD_FAILURE() << "no game manager in the start scene";
            return {};
        }
        const auto ready = [] {
            const auto& stack = GameEntity<>::UI()->WindowStack;
            return !stack.empty() && stack.back()->SceneObject()->Name() == Engine::String("UIReady");
        };
        for (int i = 0; i < 300 && !ready(); ++i) Step(1, 0.02f);
        if (!ready()) {
            ADD_FAILURE() << "the ready window never came up";
            return {};
        }
        game->Enter<GameStart>();
        if (game->GamePhase != GamePhaseType::Gaming) {
            ADD_FAILURE() << "the tap on the ready window did not start the run";
            return {};
        }
        return GameEntity<>::CurrentLevel();
    }

    // Steps until the phase is `phase` (at most `frames`).
    void StepUntil(GamePhaseType phase, int frames = 50) {
        for (int i = 0; i < frames && game->GamePhase != phase; ++i) Step();
    }
    std::vector<Engine::String> Stack() const {
        std::vector<Engine::String> names;
        for (const auto& w : ui->WindowStack) names.push_back(w->SceneObject()->Name());
        return names;
    }

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<SaveManager> save;
    Engine::Ref<CameraManager> camera;
    Engine::Ref<UIController> ui;
    Engine::Ref<UILoading> loading;
    Engine::Ref<GameManager> game;
    Engine::Ref<LevelManager> levels;
};

}  // namespace GameTest
