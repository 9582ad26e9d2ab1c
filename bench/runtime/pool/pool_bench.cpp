// Spawn + despawn of a pooled 10-object template from a warm pool, against Instantiate of the
// same template.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/runtime/pool/pool_manager.h"
#include "platform/engine/host.h"

using Engine::Ref;
using Engine::SceneObject;

// Named (not anonymous) like game classes: local classes make the engine's type tests slower.
namespace RuntimeBench {
class Part : public Engine::ScriptComponent {
public:
    int Enables = 0;
    void OnEnable() override { ++Enables; }
};
}  // namespace RuntimeBench

namespace {

using RuntimeBench::Part;

// A root with nine children, each with a script.
Ref<SceneObject> MakeTemplate() {
    Ref<SceneObject> root = SceneObject::CreateTemplate("Unit");
    root->AddComponent<Part>();
    for (int i = 0; i < 9; ++i) {
        Ref<SceneObject> child = SceneObject::CreateTemplate("Piece");
        child->AddComponent<Part>();
        child->Transform()->SetParent(root->Transform(), false);
    }
    return root;
}

void BM_PoolSpawnDespawnWarm(benchmark::State& state) {
    Engine::Host::Reset();
    Engine::Host::Start();
    Ref<SceneObject> prefab = MakeTemplate();
    Veko::Pool::EntityPool& pool = (*Veko::Pool::PoolManager::Ins())["Bench"];
    pool.PreLoad(prefab, 1);
    for (auto _ : state) {
        Ref<SceneObject> ins = pool.Spawn(prefab);
        pool.DeSpawn(ins);
    }
    Engine::Host::Reset();
}
BENCHMARK(BM_PoolSpawnDespawnWarm);

// Spawn alone: 256 timed spawns from a pool with 256 parked, given back untimed.
void BM_PoolSpawnWarm(benchmark::State& state) {
    Engine::Host::Reset();
    Engine::Host::Start();
    Ref<SceneObject> prefab = MakeTemplate();
    Veko::Pool::EntityPool& pool = (*Veko::Pool::PoolManager::Ins())["Bench"];
    pool.PreLoad(prefab, 256);
    std::vector<Ref<SceneObject>> live;
    live.reserve(256);
    for (auto _ : state) {
        live.push_back(pool.Spawn(prefab));
        if (live.size() == 256) {
            state.PauseTiming();
            pool.DeSpawnAll();
            live.clear();
            state.ResumeTiming();
        }
    }
    Engine::Host::Reset();
}
BENCHMARK(BM_PoolSpawnWarm);

// Clones are destroyed in untimed batches.
void BM_Instantiate(benchmark::State& state) {
    Engine::Host::Reset();
    Engine::Host::Start();
    Ref<SceneObject> prefab = MakeTemplate();
    std::vector<Ref<SceneObject>> clones;
    clones.reserve(256);
    for (auto _ : state) {
        clones.push_back(Engine::Object::Instantiate(prefab));
        if (clones.size() == 256) {
            state.PauseTiming();
            for (const auto& c : clones) Engine::Object::DestroyImmediate(c);
            clones.clear();
            state.ResumeTiming();
        }
    }
    for (const auto& c : clones) Engine::Object::DestroyImmediate(c);
    Engine::Host::Reset();
}
BENCHMARK(BM_Instantiate);

}  // namespace
