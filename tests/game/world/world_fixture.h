#pragma once
// A playfield scene: layers, save, level and game managers (the game manager disabled, so no
// level start runs by itself; tests call its culling pass), the loading window, a player template
// and the authored level, land, rubbish and truck assets.
#include <functional>
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "framework/runtime/util/rand_util.h"
#include "game/core/game_manager.h"
#include "game/core/layer_setting.h"
#include "game/core/level_manager.h"
#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "game/player/player.h"
#include "game/player/player_state.h"
#include "game/ui/ui_loading.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "game/world/truck.h"
#include "game/world/truck_point.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/math/layer_mask.h"
#include "platform/ui/image.h"
#include "tests/game/game_fixture.h"

namespace WorldTest {

// A phase handler that only records its entries.
template <GamePhaseType P>
class TestPhase : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return P; }
    void Enter(const GameArgs& args) override {
        (void)args;
        ++Entered;
    }
    int Entered = 0;
};

class WorldFixture : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Preferences::DeleteAll();
        Veko::Util::RandUtil::SetRandSeed(20261227);

        auto managers = Make("Managers");
        layer = managers->AddComponent<LayerSetting>();
        layer->Rubbish = Engine::LayerMask::GetMask({"Rubbish"});
        layer->RubbishRecycle = Engine::LayerMask::GetMask({"RubbishRecycle"});
        save = managers->AddComponent<SaveManager>();
        levels = managers->AddComponent<LevelManager>();

        auto phases = Make("Phases");
        gaming = phases->AddComponent<TestPhase<GamePhaseType::Gaming>>();
        win = phases->AddComponent<TestPhase<GamePhaseType::Win>>();
        lose = phases->AddComponent<TestPhase<GamePhaseType::Lose>>();

        playerTemplate = Make("PlayerTemplate");
        playerTemplate->SetActive(false);
        auto player = playerTemplate->AddComponent<::Player>();
        playerTemplate->AddComponent<PlayerState>();

        auto gameObject = Make("Game");
        gameObject->SetActive(false);
        game = gameObject->AddComponent<GameManager>();
        game->Enabled(false);
        game->PhaseHandler = phases->Transform();
        game->PlayerTemplate = player;
        game->LandTemplate = Engine::Resources::Load<Engine::SceneObject>("Land/Land")->GetComponent<Land>();
        gameObject->SetActive(true);

        auto window = Make("Loading");
        loading = window->AddComponent<UILoading>();
        loading->Progress = Make("Bar", window)->AddComponent<Engine::Image>();
        loading->MinLoadDuration = 0;
    }
    void TearDown() override {
        Engine::Preferences::DeleteAll();
        Veko::Data::Persistent::SaveData::Reset();
        GameFixture::TearDown();
    }

    // As the level start does: everything of the "Game" and effect pools parked (the "Rubbish"
    // pool is not touched), the level template spawned again and initialised.
    Engine::Ref<Level> StartLevel() {
        GameEntity<>::GamePool().DeSpawnAll();
        GameEntity<>::EffectPool().DeSpawnAll();
        levels->Level = GameEntity<>::GamePool().Spawn<Level>(Engine::Resources::Load<Engine::SceneObject>("Level/Level_01"));
        levels->Level->Init();
        return levels->Level;
    }
    // The two loading runs of the Ready phase: the level's lands, then each land's rubbish.
    void Load() {
        loading->Show({});
        RunLoading([this] { levels->Level->RegisterLoading(); });
        RunLoading([this] {
            for (const auto& land : levels->Level->LandList) land->RegisterLoading();
        });
    }
    void RunLoading(const std::function<void()>& registerPhases) {
        loading->Clear();
        registerPhases();
        bool done = false;
        loading->StartLoading([&done] { done = true; });
        for (int i = 0; i < 200 && !done; ++i) Step(1, 0.02f);
        ASSERT_TRUE(done);
    }
    // A new game entered and playing.
    Engine::Ref<Level> NewGame() {
        auto level = StartLevel();
        Load();
        game->Enter(GamePhaseType::Gaming);
        return level;
    }
    Engine::Ref<Land> LandAt(int index) const { return levels->Level->LandList.at(static_cast<size_t>(index)); }
    // Scripted draws for the shared generator: doubles feed RandFloat, integers RandInt.
    std::shared_ptr<Engine::ScriptedRandom> Script(std::vector<double> doubles, std::vector<int64_t> ints = {}) {
        auto r = std::make_shared<Engine::ScriptedRandom>(std::move(ints), std::move(doubles));
        Veko::Util::RandUtil::Rand(r);
        return r;
    }

    Engine::Ref<LayerSetting> layer;
    Engine::Ref<SaveManager> save;
    Engine::Ref<LevelManager> levels;
    Engine::Ref<GameManager> game;
    Engine::Ref<UILoading> loading;
    Engine::Ref<Engine::SceneObject> playerTemplate;
    Engine::Ref<TestPhase<GamePhaseType::Gaming>> gaming;
    Engine::Ref<TestPhase<GamePhaseType::Win>> win;
    Engine::Ref<TestPhase<GamePhaseType::Lose>> lose;
};

}  // namespace WorldTest
