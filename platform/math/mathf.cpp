/*
 * Computes the scalar helpers that are too long for the header: rounding, angle wrapping, easing,
 * damping, powers of two, noise and colour-space curves. The angle functions reduce a difference
 * to the shorter turn and then work linearly, so their results may leave 0..360. Two pieces of
 * state are shared: a noise table built on first use and the installed delta-time source. Damping
 * keeps its velocity in the caller's variable, which must be passed back on the next step.
 */
#include "platform/math/mathf.h"

#include <array>
#include <atomic>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

std::atomic<Mathf::DeltaTimeSource> deltaTimeSource{nullptr};

// Gradient-noise permutation: a fixed shuffle of 0..255, doubled so lookups never wrap.
const std::array<uint8_t, 512>& NoisePermutation() {
    // A function-local static is built once, on the first call, even if several threads arrive
    // together.
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x9E3779B9u;
        // Fisher-Yates shuffle: each i swaps with some j in 0..i, so p stays a permutation. The
        // shift drops the generator's low bits, which repeat with short periods.
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        std::array<uint8_t, 512> doubled{};
        for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
        return doubled;
    }();
    return table;
}

// Slope and curvature are zero at 0 and 1, so neighbouring noise cells join without creases;
// Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The low three bits choose one of eight directions; the result is its dot product with (x, y).
float Grad(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

int32_t Mathf::Abs(int32_t value) {
    if (value == std::numeric_limits<int32_t>::min())
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return value < 0 ? -value : value;
}

float Mathf::Log(float f, float p) { return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p))); }

float Mathf::Round(float f) {
    // std::nearbyint follows the current rounding mode; this does not.
    const float r = std::round(f);
    // std::round sends halves away from zero. Halving first avoids that: 2.5 gives 2 * round(1.25)
    // = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
    return r;
}

float Mathf::Min(std::span<const float> values) {
    // Must come first: values[0] and subspan(1) are undefined on an empty span.
    if (values.empty()) return 0.0f;
    float m = values[0];
    for (float v : values.subspan(1)) if (v < m) m = v;
    return m;
}

int32_t Mathf::Min(std::span<const int32_t> values) {
    if (values.empty()) return 0;
    int32_t m = values[0];
    for (int32_t v : values.subspan(1)) if (v < m) m = v;
    return m;
}

float Mathf::Max(std::span<const float> values) {
    if (values.empty()) return 0.0f;
    float m = values[0];
    for (float v : values.subspan(1)) if (v > m) m = v;
    return m;
}

int32_t Mathf::Max(std::span<const int32_t> values) {
    if (values.empty()) return 0;
    int32_t m = values[0];
    for (int32_t v : values.subspan(1)) if (v > m) m = v;
    return m;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference -340 wraps to 20, so t = 0.5 gives 360, not 180.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the target is returned as given: 350 towards 10 with a step of 30 gives 10, not
    // 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Gamma(float value, float absmax, float gamma) {
    const bool negative = value < 0.0f;
    // The sign is set aside because pow of a negative base with a fractional exponent is NaN.
    const float absval = std::fabs(value);
    if (absval > absmax) return negative ? -absval : absval;
    const float result = std::pow(absval / absmax, gamma) * absmax;
    return negative ? -result : result;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude; the Epsilon term keeps 0 equal to 0 under the
    // strict comparison.
    return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of e^-x, the decay over this step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed: maxSpeed 10 with smoothTime 0.5 pursues a point at most
    // 5 away. originalTo keeps the real target for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot: land on the target and stop. The velocity is set to zero outright, since
    // dividing the (zero) remaining distance by a zero delta would give NaN.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int32_t Mathf::NextPowerOfTwo(int32_t value) {
    if (value <= 0) return 0;
    // Subtracting one keeps exact powers unchanged. The shifts then fill every lower bit: 5
    // becomes 4, then 7, and the final increment gives 8.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int32_t>(v + 1u);  // past 2^30 this wraps to the smallest int
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value) {
    if (value <= 0) return 0;
    if (value > (1 << 30)) return 1 << 30;  // the next power would not fit
    const int32_t next = NextPowerOfTwo(value);
    const int32_t prev = next >> 1;
    // For 5 the neighbours are 4 and 8, so 4 wins; 6 is a tie and gives 8.
    return (value - prev < next - value) ? prev : next;
}

float Mathf::PerlinNoise(float x, float y) {
    const auto& p = NoisePermutation();
    const float fx = std::floor(x), fy = std::floor(y);
    // The mask repeats the pattern every 256 units and maps cell -1 to 255. Indices into p
    // therefore reach at most 255 + 255 + 1 = 511.
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    x -= fx;
    y -= fy;
    const float u = Fade(x), v = Fade(y);
    const int a = p[xi] + yi, b = p[xi + 1] + yi;
    const float n = LerpUnclamped(LerpUnclamped(Grad(p[a], x, y), Grad(p[b], x - 1.0f, y), u),
                                  LerpUnclamped(Grad(p[a + 1], x, y - 1.0f), Grad(p[b + 1], x - 1.0f, y - 1.0f), u),
                                  v);
    return (n + 1.0f) * 0.5f;
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    // Negative input is cut to 0 here, whereas GammaToLinearSpace keeps its sign, so negatives do
    // not survive a round trip.
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

Mathf::DeltaTimeSource Mathf::SetDeltaTimeSource(DeltaTimeSource source) noexcept {
    return deltaTimeSource.exchange(source);
}

float Mathf::DeltaTime() {
    // Loaded once, so the null check and the call use the same pointer even if another thread
    // swaps the source.
    const DeltaTimeSource source = deltaTimeSource.load();
    if (!source)
        throw InvalidOperationException(
            "No delta-time source is installed; pass deltaTime explicitly or start the engine first.");
    return source();
}

}  // namespace Engine
