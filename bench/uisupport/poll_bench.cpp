// One frame's poll of 1,000 unchanged sources: value binders over getters and property binders
// over a float field, against a plain loop over std::function getters compared with stored
// values (the baseline of the ratios). BM_PollRatios times all three in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/host.h"
#include "platform/lang/reflection_registration.h"
#include "uisupport/uisupport.h"

using namespace Veko::DataBinding;
using Engine::String;

namespace BenchTypes {
struct Holder {
    RTTR_ENABLE()
public:
    virtual ~Holder() = default;
    float Speed = 1.5f;
};
}  // namespace BenchTypes

RTTR_REGISTRATION {
    rttr::registration::class_<BenchTypes::Holder>("BenchTypes.Holder")
        .property("Speed", &BenchTypes::Holder::Speed)(Engine::Reflection::AsField());
    Engine::Boxed::RegisterSharedOwner<BenchTypes::Holder>();
}

namespace {

constexpr int kSources = 1000;

struct Scene {
    std::vector<float> values = std::vector<float>(kSources, 1.5f);
    std::vector<std::shared_ptr<BenchTypes::Holder>> holders;
    Scene() {
        BindUpdater::ResetForTests();
        Engine::Host::Reset();
        Engine::Host::Start();
        BindUpdater::Init();
    }
    ~Scene() {
        Engine::Host::Reset();
        BindUpdater::ResetForTests();
    }
    void ValueBinders() {
        for (int i = 0; i < kSources; ++i)
            UBind::BindSource<float>(String("v") + String(std::to_string(i)), [this, i] { return values[i]; });
    }
    void PropertyBinders() {
        for (int i = 0; i < kSources; ++i) {
            holders.push_back(std::make_shared<BenchTypes::Holder>());
            UBind::BindSource(String("p") + String(std::to_string(i)), holders.back(), "Speed");
        }
    }
    // Merges and takes the first broadcast, so what is timed is the steady poll.
    static void Settle() {
        BindUpdater::Ins()->Update();
        BindUpdater::Ins()->Update();
    }
};

struct Baseline {
    std::vector<std::function<float()>> getters;
    std::vector<float> stored;
    std::vector<float> values = std::vector<float>(kSources, 1.5f);
    Baseline() {
        for (int i = 0; i < kSources; ++i) getters.emplace_back([this, i] { return values[i]; });
        stored = values;
    }
    int Poll() {
        int changed = 0;
        for (std::size_t i = 0; i < getters.size(); ++i) {
            const float v = getters[i]();
            if (v != stored[i]) {
                stored[i] = v;
                ++changed;
            }
        }
        return changed;
    }
};

void BM_StdFunctionGetters(benchmark::State& state) {
    Baseline baseline;
    for (auto _ : state) benchmark::DoNotOptimize(baseline.Poll());
    state.SetItemsProcessed(state.iterations() * kSources);
}
BENCHMARK(BM_StdFunctionGetters);

void PollBinders(benchmark::State& state, bool properties) {
    Scene scene;
    if (properties) scene.PropertyBinders();
    else scene.ValueBinders();
    Scene::Settle();
    auto updater = BindUpdater::Ins();
    for (auto _ : state) updater->Update();
    state.SetItemsProcessed(state.iterations() * kSources);
}
void BM_PollValueBinders(benchmark::State& state) { PollBinders(state, false); }
BENCHMARK(BM_PollValueBinders);
void BM_PollPropertyBinders(benchmark::State& state) { PollBinders(state, true); }
BENCHMARK(BM_PollPropertyBinders);

template <typename F>
double Seconds(F&& f, int rounds) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per poll of one kind of binder in a scene of its own.
double PollSeconds(bool properties, int rounds) {
    Scene scene;
    if (properties) scene.PropertyBinders();
    else scene.ValueBinders();
    Scene::Settle();
    auto updater = BindUpdater::Ins();
    return Seconds([&] { updater->Update(); }, rounds);
}

// Ratios to the baseline, measured side by side in one run (target: value binders within 3x).
void BM_PollRatios(benchmark::State& state) {
    Baseline baseline;
    double base = 0, values = 0, properties = 0;
    for (auto _ : state) {
        base += Seconds([&] { benchmark::DoNotOptimize(baseline.Poll()); }, 2000);
        values += PollSeconds(false, 2000);
        properties += PollSeconds(true, 2000);
    }
    state.counters["value_ratio"] = values / base;
    state.counters["property_ratio"] = properties / base;
}
BENCHMARK(BM_PollRatios)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
