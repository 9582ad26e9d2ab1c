// Per-frame cost of playing tweens through the host against a plain loop doing the same linear
// interpolation into the same storage, measured in the same run. Counters: ns per tween per frame
// for both paths, the tween path's excess and ratio, and heap allocations per frame while playing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include <execinfo.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "tween/engine/swoop_manager.h"
#include "tween/facade/swoop_catalogue.h"

namespace {

// Atomic because operator new below may run on several threads at once.
std::atomic<long> allocations{0};
// VEKO_BENCH_TRACE_ALLOCS set: every allocation while tweens play prints its size and call stack
// (symbolise the addresses with addr2line), to find what allocates in steady play.
bool tracing = false;
// Stops recursion: printing or walking the stack may itself allocate and come back into operator
// new. Being per thread, it doesn't silence traces from other threads.
thread_local bool inTrace = false;

}  // namespace

// Replaces the global operator new for the whole program, so allocations inside the engine and the
// standard library are counted too. The default array form forwards here.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing && !inTrace) {
        inTrace = true;
        void* frames[24];
        int n = backtrace(frames, 24);
        std::fprintf(stderr, "allocation of %zu bytes\n", size);
        backtrace_symbols_fd(frames, n, 2);
        inTrace = false;
    }
    // malloc(0) may return null, which would look like a failure, so a zero size asks for one
    // byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so both delete forms must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Veko::Mirel;
using Clock = std::chrono::steady_clock;

constexpr int Count = 10000;
// 60 frames of 1/60 s make one simulated second per run.
constexpr int FramesPerRun = 60;
constexpr float Frame = 1.0f / 60.0f;

// The plain loop's counterpart of a tween: the same end points and duration, with its own elapsed
// time.
struct Record {
    float From;
    float To;
    float Duration;
    float Elapsed;
};

void Fresh() {
    Engine::Host::Reset();
    SwoopManager::ResetApplicationIsQuitting();
    Engine::Host::Step(Frame);
}

// Runs the tween frames and the plain frames in turn; fills the counters.
template <class TweenFrames, class PlainFrames>
void Measure(benchmark::State& state, TweenFrames tweenFrames, PlainFrames plainFrames) {
    double tweenNs = 0.0;
    double plainNs = 0.0;
    long allocated = 0;
    long runs = 0;
    for (auto _ : state) {
        // Read just before the tween frames and again before the plain ones, so only allocations
        // made while tweens play are counted.
        const long before = allocations.load();
        const auto t0 = Clock::now();
        tracing = std::getenv("VEKO_BENCH_TRACE_ALLOCS") != nullptr;
        tweenFrames();
        tracing = false;
        const auto t1 = Clock::now();
        allocated += allocations.load() - before;
        plainFrames();
        const auto t2 = Clock::now();
        tweenNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        ++runs;
    }
    // Tween updates over all runs: 5 runs x 60 frames x 10000 tweens is 3,000,000. Allocations are
    // divided by frames alone, here 300.
    const double per = static_cast<double>(runs) * FramesPerRun * Count;
    state.counters["tween_ns"] = tweenNs / per;
    state.counters["plain_ns"] = plainNs / per;
    state.counters["excess_ns"] = (tweenNs - plainNs) / per;
    state.counters["ratio"] = tweenNs / plainNs;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / (static_cast<double>(runs) * FramesPerRun);
}

void BM_TweenFloat(benchmark::State& state) {
    Fresh();
    // Sized once and never resized, because each tween callback keeps a raw pointer to its slot.
    // The plain loop writes the same slots.
    std::vector<float> out(Count);
    std::vector<Record> records(Count);
    for (int i = 0; i < Count; ++i) {
        float* slot = &out[i];
        // The duration is far beyond the 310 frames stepped here, about 5 seconds, so no tween
        // completes while being measured.
        Swoop::Value(0.0f, static_cast<float>(i), 1.0e6f, [slot](float v) { *slot = v; });
        records[i] = {0.0f, static_cast<float>(i), 1.0e6f, 0.0f};
    }
    for (int i = 0; i < 10; ++i) Engine::Host::Step(Frame);  // synced and started
    Measure(
        state,
        [] {
            for (int f = 0; f < FramesPerRun; ++f) Engine::Host::Step(Frame);
        },
        [&] {
            for (int f = 0; f < FramesPerRun; ++f) {
                for (int i = 0; i < Count; ++i) {
                    Record& r = records[i];
                    r.Elapsed += Frame;
                    // For i = 5000 after 60 frames, elapsed is about 1 and the value about 5000 /
                    // 1.0e6 = 0.005.
                    out[i] = r.From + (r.To - r.From) * (r.Elapsed / r.Duration);
                }
                // Keeps the compiler from dropping frames whose results the next frame overwrites.
                benchmark::DoNotOptimize(out.data());
                benchmark::ClobberMemory();
            }
        });
    benchmark::DoNotOptimize(out.data());
    // Runs while out is still in scope, since the callbacks point into it and Fresh steps the host
    // once more.
    Fresh();
}
BENCHMARK(BM_TweenFloat)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TweenPosition(benchmark::State& state) {
    Fresh();
    std::vector<Engine::Ref<Engine::Transform>> transforms;
    std::vector<Record> records(Count);
    transforms.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        auto object = Engine::SceneObject::Create("Mover");
        transforms.emplace_back(&object->TransformRef());
        Swoop::Position(transforms.back(), Engine::Vector3(0, 0, 0), Engine::Vector3(static_cast<float>(i), 1, 2), 1.0e6f);
        records[i] = {0.0f, static_cast<float>(i), 1.0e6f, 0.0f};
    }
    // Warm-up frames, so that the cost of starting the tweens stays out of the timing and the
    // allocation count.
    for (int i = 0; i < 10; ++i) Engine::Host::Step(Frame);
    Measure(
        state,
        [] {
            for (int f = 0; f < FramesPerRun; ++f) Engine::Host::Step(Frame);
        },
        [&] {
            for (int f = 0; f < FramesPerRun; ++f)
                for (int i = 0; i < Count; ++i) {
                    Record& r = records[i];
                    r.Elapsed += Frame;
                    const float k = r.Elapsed / r.Duration;
                    // Interpolates from the origin to (i, 1, 2), so the start term drops out.
                    // Writing through the same transforms puts the cost of setting a position in
                    // the baseline as well.
                    transforms[i]->Position(Engine::Vector3(r.To * k, k, 2.0f * k));
                }
        });
    Fresh();
}
// The fixed count bounds the run at 300 tween frames and 300 plain ones.
BENCHMARK(BM_TweenPosition)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
