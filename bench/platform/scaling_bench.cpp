// How core operations grow with the object count: each case runs at 1,000 and at 16,000 objects
// (the leaf toggle at 1,000 and 100,000). Linear work keeps the large figure within 20x of the
// small one; the resting-world step and the leaf toggle should stay flat. Compare the pairs'
// times (the "per_object" counter makes the comparison direct: flat means linear).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

using namespace Engine;

// Named (not anonymous) like game classes: local classes make the engine's type tests slower.
namespace ScalingBench {
class Piece : public ScriptComponent {
public:
    int Calls = 0;
    void OnEnable() override { ++Calls; }
    void OnDisable() override { ++Calls; }
    void OnDestroy() override { ++Calls; }
};

class Runner : public ScriptComponent {};
}  // namespace ScalingBench

namespace {

using ScalingBench::Piece;
using ScalingBench::Runner;

constexpr int kSmall = 1000;
constexpr int kLarge = 16000;

// Runs setup untimed and op timed, once per iteration (manual time).
template <typename Setup, typename Op>
void Measure(benchmark::State& state, Setup setup, Op op) {
    for (auto _ : state) {
        setup();
        const auto start = std::chrono::steady_clock::now();
        op();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Host::Reset();
}

void FreshWorld() {
    Host::Reset();
    Time::FixedDeltaTime(1000.0f);  // keep fixed steps out of the frames measured
}

std::vector<Ref<SceneObject>> MakeRoots(int n) {
    std::vector<Ref<SceneObject>> roots;
    roots.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Ref<SceneObject> o = SceneObject::Create("Root");
        o->AddComponent<Piece>();
        roots.push_back(o);
    }
    return roots;
}

// Every root destroyed in one frame (the frame that runs the pending destroys is timed).
void BM_DestroyRootsInOneFrame(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    Measure(
        state,
        [&] {
            FreshWorld();
            for (const auto& o : MakeRoots(n)) Object::Destroy(o);
        },
        [] { Host::Step(0.016f); });
}
BENCHMARK(BM_DestroyRootsInOneFrame)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

// A scene of n roots unloaded by making a new scene.
void BM_UnloadSceneOfRoots(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    Measure(
        state,
        [&] {
            FreshWorld();
            SceneManager::CreateScene("Level");
            MakeRoots(n);
        },
        [] { SceneManager::CreateScene("Next"); });
}
BENCHMARK(BM_UnloadSceneOfRoots)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

// The pool pattern: n objects parked under one holder, then taken back in the order parked.
void BM_ParkUnderHolderAndTakeBack(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    FreshWorld();
    const std::vector<Ref<SceneObject>> objects = MakeRoots(n);
    const Ref<Transform> holder = SceneObject::Create("Holder")->Transform();
    Measure(
        state, [] {},
        [&] {
            for (const auto& o : objects) o->Transform()->SetParent(holder, true);
            for (const auto& o : objects) o->Transform()->SetParent(nullptr, true);
        });
}
BENCHMARK(BM_ParkUnderHolderAndTakeBack)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

Routine WaitThenEnd() { co_yield WaitForSeconds(0.1f); }

// n routines of one component that all end in the same frame (that frame is timed).
void BM_RoutinesEndingTogether(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    Measure(
        state,
        [&] {
            FreshWorld();
            Ref<Runner> runner = SceneObject::Create("Runner")->AddComponent<Runner>();
            for (int i = 0; i < n; ++i) runner->StartRoutine(WaitThenEnd());
            Host::Step(0.016f);
        },
        [] { Host::Step(0.2f); });
}
BENCHMARK(BM_RoutinesEndingTogether)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

// n static box colliders on a grid, stepped once so that they are in the simulation.
std::vector<Ref<SceneObject>> MakeStaticColliders(int n) {
    std::vector<Ref<SceneObject>> out;
    out.reserve(static_cast<size_t>(n));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < n; ++i) {
        Ref<SceneObject> o = SceneObject::Create("Wall");
        o->Transform()->Position(Vector3(2.0f * float(i % side), 0.0f, 2.0f * float(i / side)));
        o->AddComponent<BoxCollider>();
        out.push_back(o);
    }
    Physics::Simulate(0.02f);
    return out;
}

// Walls that go and come back, and one collider that stays so that the simulation does too.
struct Walls {
    std::vector<Ref<SceneObject>> Objects;
    explicit Walls(int n) {
        FreshWorld();
        SceneObject::Create("Keep")->AddComponent<BoxCollider>();
        Objects = MakeStaticColliders(n);
    }
    void Activate(bool on) const {
        for (const auto& o : Objects) o->SetActive(on);
    }
};

void BM_DeactivateStaticColliders(benchmark::State& state) {
    const Walls walls(static_cast<int>(state.range(0)));
    Measure(
        state,
        [&] {
            walls.Activate(true);
            Physics::Simulate(0.02f);
        },
        [&] { walls.Activate(false); });
}
BENCHMARK(BM_DeactivateStaticColliders)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

// The colliders deactivated, stepped without them, activated again: the next step is timed.
void BM_FirstStepAfterCollidersReturn(benchmark::State& state) {
    const Walls walls(static_cast<int>(state.range(0)));
    Measure(
        state,
        [&] {
            walls.Activate(false);
            Physics::Simulate(0.02f);
            walls.Activate(true);
        },
        [] { Physics::Simulate(0.02f); });
}
BENCHMARK(BM_FirstStepAfterCollidersReturn)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

// A step of a world of n resting static colliders and one kinematic body driving over them.
void BM_StepWithRestingStaticColliders(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    FreshWorld();
    MakeStaticColliders(n);
    Ref<SceneObject> mover = SceneObject::Create("Mover");
    mover->Transform()->Position(Vector3(0, 1.5f, 0));
    mover->AddComponent<BoxCollider>();
    Ref<Rigidbody> body = mover->AddComponent<Rigidbody>();
    body->IsKinematic(true);
    for (int i = 0; i < 5; ++i) Physics::Simulate(0.02f);
    int step = 0;
    for (auto _ : state) {
        body->MovePosition(Vector3(10.0f * std::sin(float(step++) * 0.01f), 1.5f, 0));
        Physics::Simulate(0.02f);
    }
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Host::Reset();
}
BENCHMARK(BM_StepWithRestingStaticColliders)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

// SetActive off and on of one leaf (with a script) in a world of n objects: 100 roots with
// chains of children under them.
void BM_SetActiveLeafToggle(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    FreshWorld();
    const int perRoot = n / 100;
    Ref<SceneObject> leaf;
    for (int r = 0; r < 100; ++r) {
        Ref<Transform> at = SceneObject::Create("Root")->Transform();
        for (int i = 1; i < perRoot; ++i) {
            Ref<SceneObject> o = SceneObject::Create("Node");
            o->Transform()->SetParent(i % 8 == 0 ? at->Root() : at, false);
            at = o->Transform();
            leaf = o;
        }
    }
    leaf->AddComponent<Piece>();
    Host::Step(0.016f);
    for (auto _ : state) {
        leaf->SetActive(false);
        leaf->SetActive(true);
    }
    Host::Reset();
}
BENCHMARK(BM_SetActiveLeafToggle)->Arg(1000)->Arg(100000)->Unit(benchmark::kNanosecond);

}  // namespace
