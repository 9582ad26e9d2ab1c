// The carried stack's sway per physics step (history, smoothing and three curve evaluations per
// entry) for stacks of 100 and 500 entries, against a plain loop writing the same local poses
// (slot plus a fixed offset) without curves, timed in the same run. Counters: sway_us and
// plain_us per step, ratio = sway / plain.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "game/player/stack_list.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Ref;
using Engine::Vector3;

Ref<StackList> MakeStack(int entries) {
    Engine::Host::Reset();
    Engine::Host::Start();
    Engine::Time::FixedDeltaTime(0.02f);
    Engine::Host::Step(0.02f);
    auto stack = Engine::SceneObject::Create("Stack")->AddComponent<StackList>();
    stack->Init();
    stack->Grid = Engine::Vector2Int(2, 2);
    stack->Size = Vector3(0.6f, 0.4f, 0.6f);
    stack->EnableInertia = true;
    stack->MaxDistance = 2;
    stack->EffectFrame = 10;
    stack->EffectSpeed = 5;
    stack->OffsetCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    stack->HeightCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    stack->RotateCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    stack->MaxOffset = 0.5f;
    stack->MaxHeight = 0.1f;
    stack->MaxRotate = 10;
    for (int i = 0; i < entries; ++i) stack->Add(Engine::SceneObject::Create("Piece")->AddComponent<EmptyEntity>());
    return stack;
}

// What the sway writes, without history, smoothing or curves.
void PlainPoses(StackList& stack, Vector3 offset, Vector3 euler) {
    const int count = stack.Count();
    for (int i = 0; i < count; ++i) {
        Engine::Transform& trans = *stack.List[static_cast<std::size_t>(i)]->Trans;
        trans.LocalPosition(stack.GetMoneyPosition(i) + offset);
        trans.LocalEulerAngles(euler);
    }
}

void BM_StackSwayPerStep(benchmark::State& state) {
    auto stack = MakeStack(static_cast<int>(state.range(0)));
    double sway = 0, plain = 0;
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so the sway vector and the curve arguments keep changing.
        stack->Position(Vector3(0.05f * static_cast<float>(step % 40 < 20 ? step % 40 : 40 - step % 40), 0, 0));
        ++step;
        auto t0 = Clock::now();
        stack->Sway();
        auto t1 = Clock::now();
        PlainPoses(*stack, Vector3(0.1f, -0.05f, 0.1f), Vector3(0, 0, 3));
        auto t2 = Clock::now();
        sway += std::chrono::duration<double, std::micro>(t1 - t0).count();
        plain += std::chrono::duration<double, std::micro>(t2 - t1).count();
        benchmark::DoNotOptimize(stack->List.back()->Trans->LocalPosition());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sway_us"] = sway / n;
    state.counters["plain_us"] = plain / n;
    state.counters["ratio"] = plain > 0 ? sway / plain : 0;
    Engine::Host::Reset();
}
BENCHMARK(BM_StackSwayPerStep)->Arg(100)->Arg(500);

}  // namespace
