// Per-frame math: rotating points and chaining transform matrices.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/math/global_random.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"

using namespace Engine;

namespace {

// Reseeds the global generator on each call, so the quaternion and matrix benchmarks get the same
// points, all within 10 units of the origin. The reseeding also affects later users of that
// generator in the process.
std::vector<Vector3> Points(std::size_t count) {
    GlobalRandom::InitState(7);
    std::vector<Vector3> points(count);
    for (auto& p : points) p = GlobalRandom::InsideUnitSphere() * 10.0f;
    return points;
}

// One iteration rotates 1024 points, and the item count is scaled to match, so compare items per
// second here with MatrixMultiplyPoint3x4 rather than time per iteration.
void QuaternionTimesVector(benchmark::State& state) {
    const auto points = Points(1024);
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    for (auto _ : state) {
        for (const Vector3& p : points) benchmark::DoNotOptimize(q * p);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(QuaternionTimesVector);

void QuaternionTimesQuaternion(benchmark::State& state) {
    Quaternion acc = Quaternion::Identity();
    const Quaternion step = Quaternion::Euler(0.1f, 0.2f, 0.3f);
    for (auto _ : state) {
        // Each product feeds the next, so the processor can't overlap them and the result is the
        // latency of a multiplication, not its peak throughput.
        acc = acc * step;
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(QuaternionTimesQuaternion);

void MatrixTimesMatrix(benchmark::State& state) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 45, 60), {2, 2, 2});
    Matrix4x4 b = Matrix4x4::TRS({-1, 0, 5}, Quaternion::Euler(10, 0, 80), {1, 0.5f, 1});
    for (auto _ : state) {
        // Makes the compiler assume b may have changed. Without this the product of two fixed
        // matrices could be computed once and moved out of the loop.
        benchmark::DoNotOptimize(b);
        Matrix4x4 c = a * b;
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MatrixTimesMatrix);

void MatrixMultiplyPoint3x4(benchmark::State& state) {
    const auto points = Points(1024);
    // Uses the same angles as QuaternionTimesVector, with a translation and a scale of 2 added.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 45, 60), {2, 2, 2});
    for (auto _ : state) {
        for (const Vector3& p : points) benchmark::DoNotOptimize(m.MultiplyPoint3x4(p));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(MatrixMultiplyPoint3x4);

void MatrixTrsAndInverse(benchmark::State& state) {
    Vector3 position(1, 2, 3);
    for (auto _ : state) {
        // Hides the position from the optimizer so the matrix must be rebuilt in each iteration.
        benchmark::DoNotOptimize(position);
        const Matrix4x4 m = Matrix4x4::TRS(position, Quaternion::Euler(30, 45, 60), {2, 2, 2});
        Matrix4x4 inverse;
        // Both the return value and the matrix written through the second argument are kept, so no
        // part of the inversion can be dropped as unused. One item is a build plus an inversion.
        benchmark::DoNotOptimize(Matrix4x4::Inverse3DAffine(m, inverse));
        benchmark::DoNotOptimize(inverse);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MatrixTrsAndInverse);

}  // namespace
