// The per-frame rubbish culling pass over 3 lands of 500 pieces, none changing state, against a
// plain loop of the same four comparisons over a vector of positions, measured in the same run.
// Counters: ns per piece for both and their ratio (target: within 5x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/player/player.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "tween/engine/swoop_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Ref;

constexpr int Lands = 3;
// The three lands hold 3 * 500 = 1500 pieces in total. One benchmark iteration runs 100 passes of
// each loop, so a pair of clock reads spans 150,000 piece checks and its own cost hardly shows.
constexpr int PiecesPerLand = 500;
constexpr int Pieces = Lands * PiecesPerLand;
constexpr int PassesPerRun = 100;

// A level of shown pieces spread inside the window around a player at the origin.
struct Scene {
    Ref<GameManager> game;
    std::vector<Engine::Vector3> positions;

    // Builds the world through static Host calls, so there can be just one Scene at a time: a
    // second one would reset the host under the first.
    Scene() {
        Engine::Host::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Engine::Host::Start();
        game = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        // These limits are offsets from the player's position. BM_UpdateRubbish repeats them in h
        // and v, and the two places must change together or the loops compare different windows.
        game->ShowSizeH = Engine::Vector2(-15, 15);
        game->ShowSizeV = Engine::Vector2(-25, 15);
        auto playerObject = Engine::SceneObject::Create("Player");
        playerObject->AddComponent<PlayerState>();
        game->Player = playerObject->AddComponent<Player>();
        auto levels = Engine::SceneObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->Level = Engine::SceneObject::Create("Level")->AddComponent<Level>();
        for (int l = 0; l < Lands; ++l) {
            auto land = Engine::SceneObject::Create("Land")->AddComponent<Land>();
            for (int i = 0; i < PiecesPerLand; ++i) {
                auto piece = Engine::SceneObject::Create("Rubbish")->AddComponent<Rubbish>();
                // Spreads pieces without randomness and strictly inside the window: x runs from
                // -14 to 14, and z takes just -24, -11 and 2, since 13 * 3 = 39. Piece 5 gets x =
                // 35 % 29 - 14 = -8 and z = 65 % 39 - 24 = 2.
                const Engine::Vector3 at(static_cast<float>((i * 7) % 29 - 14), 0, static_cast<float>((i * 13) % 39 - 24));
                piece->Trans->Position(at);
                // The flag already agrees with the position inside the window, so the culling pass
                // starts with nothing to switch.
                piece->IsShow = true;
                land->RubbishList.push_back(piece);
                positions.push_back(at);
            }
            levels->Level->LandList.push_back(land);
        }
    }
    ~Scene() { Engine::Host::Reset(); }
};

// Times both loops back to back in each iteration, with t1 ending one span and starting the other,
// so drift in machine speed touches both alike. The time the library reports for an iteration
// covers the two together; the separate figures are in the counters.
void BM_UpdateRubbish(benchmark::State& state) {
    Scene scene;
    // Plays the part of IsShow for the plain loop and starts at 1 for the same reason.
    std::vector<char> shown(Pieces, 1);
    const Engine::Vector2 h(-15, 15), v(-25, 15);
    double gameNs = 0.0, plainNs = 0.0;
    long runs = 0;
    long changes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int pass = 0; pass < PassesPerRun; ++pass) scene.game->UpdateRubbish();
        const auto t1 = Clock::now();
        for (int pass = 0; pass < PassesPerRun; ++pass) {
            const Engine::Vector3 p = scene.game->Player->Trans->Position();
            for (size_t i = 0; i < scene.positions.size(); ++i) {
                const Engine::Vector3& at = scene.positions[i];
                // The z limits are exclusive and the x limits inclusive. With the player at the
                // origin, a piece at z = -24 passes because -25 < -24.
                const char inside = p.Z + v.X < at.Z && at.Z < p.Z + v.Y && p.X + h.X <= at.X && at.X <= p.X + h.Y;
                if (inside != shown[i]) {
                    shown[i] = inside;
                    ++changes;
                }
            }
            // Makes the compiler treat the flags as read and memory as changed after each pass, so
            // it can't fold the 100 identical passes into one.
            benchmark::DoNotOptimize(shown.data());
            benchmark::ClobberMemory();
        }
        const auto t2 = Clock::now();
        gameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        ++runs;
    }
    // A changed flag would mean a piece lay outside the window, and the figures would then include
    // switching work. This counts changes in the plain loop alone.
    if (changes != 0) state.SkipWithError("a piece changed state");
    // Starts from a double so the product can't overflow an integer: 10 iterations give 10 * 100 *
    // 1500 = 1,500,000 piece checks.
    const double per = static_cast<double>(runs) * PassesPerRun * Pieces;
    state.counters["game_ns_per_piece"] = gameNs / per;
    state.counters["plain_ns_per_piece"] = plainNs / per;
    state.counters["ratio"] = gameNs / plainNs;
}
BENCHMARK(BM_UpdateRubbish)->Unit(benchmark::kMillisecond);

}  // namespace
