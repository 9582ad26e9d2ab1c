// Engine overhead: frame cost per updating component, and Instantiate of a 20-object template.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

using namespace Engine;

namespace {

class Spinner : public ScriptComponent {
public:
    int64_t Ticks = 0;
    void Update() override { ++Ticks; }
};

// One frame with N scene objects, each with one updating component. The counter "per_object"
// is the frame time divided by N.
void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    Host::Reset();
    Time::FixedDeltaTime(1000.0f);  // keep the physics step out of the measure
    const auto n = static_cast<int>(state.range(0));
    std::vector<Ref<Spinner>> spinners;
    for (int i = 0; i < n; ++i) spinners.push_back(SceneObject::Create("S")->AddComponent<Spinner>());
    Host::Step(0.016f);  // everything starts
    for (auto _ : state) Host::Step(0.016f);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(spinners.front()->Ticks);
    Host::Reset();
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    Host::Reset();
    Ref<SceneObject> root = SceneObject::CreateTemplate("Unit");
    root->AddComponent<Spinner>();
    Ref<Transform> at = root->Transform();
    for (int i = 1; i < 20; ++i) {
        Ref<SceneObject> o = SceneObject::CreateTemplate("Part");
        o->AddComponent<Spinner>();
        o->Transform()->SetParent(i % 4 == 0 ? root->Transform() : at, false);
        at = o->Transform();
    }
    std::vector<Ref<SceneObject>> clones;
    for (auto _ : state) {
        clones.push_back(Object::Instantiate(root));
        if (clones.size() == 256) {
            state.PauseTiming();
            for (auto& c : clones) Object::DestroyImmediate(c);
            clones.clear();
            state.ResumeTiming();
        }
    }
    Host::Reset();
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
