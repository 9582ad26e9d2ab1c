// Sixty simulated seconds of a busy level, stepped at 1/60 s as fast as it goes: four bought
// lands of 120 pieces each, three trucks dumping, the pilot driving with a 40-piece stack and
// coins flying to the counter. Beside it, in the same run, an empty scene's Host::Step: the
// engine's own cost per frame. Counters: fps (simulated frames per real second), x_realtime
// (fps / 60: 1 is real time) and, for the busy level, vs_empty (its fps over the empty scene's).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "app/game_reading.h"
#include "app/pilot.h"
#include "app/session.h"
#include "framework/data/persistent/save_data.h"
#include "game/player/player.h"
#include "game/player/player_render.h"
#include "game/player/stack_list.h"
#include "game/ui/ui_fly_coin.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 60 * 60;
double g_emptyFps = 0;

void Report(benchmark::State& state, double seconds) {
    const double fps = kFrames / seconds;
    state.counters["fps"] = fps;
    state.counters["x_realtime"] = fps / 60.0;
}

void BM_EmptySceneStep(benchmark::State& state) {
    Engine::Host::Reset();
    Engine::Host::Start();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i) Engine::Host::Step(1.0f / 60.0f);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    seconds /= static_cast<double>(state.iterations());
    g_emptyFps = kFrames / seconds;
    Report(state, seconds);
    Engine::Host::Reset();
}

// Builds the busy level on a new game; false (with a message) when the scene lacks a part.
bool MakeBusy(VekoApp::Session& session, std::string& missing) {
    for (int i = 0; i < 600 && VekoApp::GameReading::Phase() != GamePhaseType::Gaming; ++i) session.Step();
    const Engine::Ref<Level> level = VekoApp::GameReading::CurrentLevel();
    const Engine::Ref<Player> player = VekoApp::GameReading::UserPlayer();
    if (!level || !player || VekoApp::GameReading::Phase() != GamePhaseType::Gaming) {
        missing = "the level did not reach play";
        return false;
    }
    // Lands 1 to 3 bought through the game's own unlock: land 4 is the locked one.
    for (int i = 0; i < 3; ++i) level->LandList.back()->UnLock();
    for (int i = 0; i < 4; ++i) {
        const Engine::Ref<Land> land = level->LandList[static_cast<std::size_t>(i)];
        while (land->RubbishList.size() < 120) land->CreateRandRubbish();
        if (i > 0) land->CreateTruck();
    }
    if (player->Render && player->Render->StackList) {
        // Carried pieces as a pick-up leaves them: off the rubbish layer, in the stack, still the land's.
        const Engine::Ref<StackList> stack = player->Render->StackList;
        while (stack->Count() < 40) {
            const Engine::Ref<Rubbish> piece = level->LandList[0]->CreateRandRubbish();
            piece->DisablePhysics(false);
            stack->Add(piece);
        }
    } else {
        missing += " no stack;";
    }
    if (UIFlyCoin::Ins && !UIFlyCoin::Ins->TargetList.empty()) {
        // A coin a frame for the whole run: about one second's worth (60) in the air at once.
        const Engine::Vector3 from(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f, 0);
        UIFlyCoin::Ins->Fly(UIFlyCoin::Coin, from, kFrames, 1.0f / 60.0f, nullptr, nullptr);
    } else {
        missing += " no flying coins;";
    }
    return true;
}

void BM_BusyLevelStep(benchmark::State& state) {
    char folder[] = "/tmp/veko-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Engine::Host::Reset();
    Veko::Data::Persistent::SaveData::Reset();
    double seconds = 0;
    std::string missing;
    for (auto _ : state) {
        state.PauseTiming();
        VekoApp::SessionOptions options;
        options.DataDir = Engine::String(folder);
        VekoApp::Session session(options);
        VekoApp::Pilot pilot(session.Pointer());
        session.OnFrame([&] { pilot.Frame(session.SimulatedTime()); });
        session.Start();
        if (!MakeBusy(session, missing)) {
            state.SkipWithError(missing.c_str());
            break;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i) session.Step();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        session.Finish();
        Engine::Input::Source(nullptr);
        Engine::Host::Reset();
        Veko::Data::Persistent::SaveData::Reset();
        std::filesystem::remove_all(std::filesystem::path(folder) / "Save");
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    if (state.iterations() == 0 || seconds == 0) return;
    seconds /= static_cast<double>(state.iterations());
    Report(state, seconds);
    if (g_emptyFps > 0) state.counters["vs_empty"] = (kFrames / seconds) / g_emptyFps;
    if (!missing.empty()) state.SetLabel("missing:" + missing);
}

// The baseline runs first, so the busy level can be set against it.
BENCHMARK(BM_EmptySceneStep)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyLevelStep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
