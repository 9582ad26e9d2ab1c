// One frame of a busy land: 500 resting rubbish pieces, two trucks (one waiting loaded at its last
// point, one driving its first leg), the culling pass around the player and the land's own step;
// against the same scene's physics step alone, measured alternately in the same run. Counters:
// frame_us and physics_us per iteration, and ratio = frame / physics.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "framework/runtime/util/rand_util.h"
#include "game/core/game_manager.h"
#include "game/core/layer_setting.h"
#include "game/core/level_manager.h"
#include "game/player/player.h"
#include "game/player/player_state.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "game/world/truck.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/math/layer_mask.h"
#include "platform/physics/physics.h"
#include "tween/engine/swoop_manager.h"

using namespace Engine;

namespace {

constexpr float Frame = 0.02f;

struct BusyLand {
    Ref<GameManager> Game;
    Ref<::Land> Land;

    BusyLand() {
        Host::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Host::Start();
        Time::MaximumDeltaTime(1.0f);
        Veko::Util::RandUtil::SetRandSeed(7);

        auto managers = SceneObject::Create("Managers");
        auto layer = managers->AddComponent<LayerSetting>();
        layer->Rubbish = LayerMask::GetMask({"Rubbish"});
        layer->RubbishRecycle = LayerMask::GetMask({"RubbishRecycle"});
        auto levels = managers->AddComponent<LevelManager>();

        auto gameObject = SceneObject::Create("Game");
        gameObject->SetActive(false);
        Game = gameObject->AddComponent<GameManager>();
        Game->Enabled(false);  // no level start: the frame below calls the culling pass itself
        Game->LandTemplate = Resources::Load<SceneObject>("Land/Land")->GetComponent<::Land>();
        Game->ShowSizeH = Vector2(-6, 6);
        Game->ShowSizeV = Vector2(-6, 6);
        gameObject->SetActive(true);
        Game->GamePhase = GamePhaseType::Gaming;

        auto player = SceneObject::Create("Player");
        player->AddComponent<PlayerState>();
        Game->Player = player->AddComponent<::Player>();

        levels->Level = GameEntity<>::GamePool().Spawn<Level>(Resources::Load<SceneObject>("Level/Level_01"));
        auto row = std::make_shared<LandData>();
        Land = levels->Level->CreateLand(row);
        Land->TruckSpawnInterval = 1e9f;  // exactly the two trucks below
        for (int i = 0; i < 500; ++i) Land->CreateRandRubbish();
        for (int i = 0; i < 300; ++i) Host::Step(Frame);  // the pieces settle

        auto waiting = Land->CreateTruck();  // arrives, turns, then waits for room (500 >= RubbishMax)
        for (int i = 0; i < 300 && waiting->PointIndex < 2; ++i) Host::Step(Frame);
        for (int i = 0; i < 60; ++i) Host::Step(Frame);
        auto driving = Land->CreateTruck();
        driving->MoveSpeed = 0.01f;  // its first leg outlasts the run
    }
    ~BusyLand() { Host::Reset(); }

    void FrameStep() {
        Game->UpdateRubbish();
        Host::Step(Frame);
    }
};

void BM_BusyLandFrameVsPhysicsStep(benchmark::State& state) {
    BusyLand land;
    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{}, physicsTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        land.FrameStep();
        const auto t1 = Clock::now();
        Physics::Simulate(Frame);
        physicsTime += Clock::now() - t1;
        frameTime += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    const double frameUs = std::chrono::duration<double, std::micro>(frameTime).count() / n;
    const double physicsUs = std::chrono::duration<double, std::micro>(physicsTime).count() / n;
    state.counters["frame_us"] = frameUs;
    state.counters["physics_us"] = physicsUs;
    state.counters["ratio"] = frameUs / physicsUs;
    state.counters["trucks"] = static_cast<double>(land.Land->TruckList.size());
    state.counters["pieces"] = static_cast<double>(land.Land->RubbishList.size());
}
BENCHMARK(BM_BusyLandFrameVsPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

