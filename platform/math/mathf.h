#pragma once
// Single-precision math helpers with the engine's semantics: clamped Lerp, Sign(0) == 1,
// rounding half to even, angles in degrees unless a name says radians.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

namespace Engine {

class Mathf {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = 0.0174532924f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float (a denormal), as the runtime's float epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Abs(float f) { return std::fabs(f); }
    // OverflowException for the smallest int, which has no positive counterpart.
    static int32_t Abs(int32_t value);
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float p);
    static float Log10(float f) { return std::log10(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Floor(float f) { return std::floor(f); }
    // Halves go to the even neighbour.
    static float Round(float f);
    // Float to int conversions saturate at the int range; NaN gives 0.
    static int32_t CeilToInt(float f) { return ToInt(std::ceil(f)); }
    static int32_t FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int32_t RoundToInt(float f) { return ToInt(Round(f)); }

    static float Min(float a, float b) { return a < b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    // Of a list: 0 for an empty list.
    static float Min(std::span<const float> values);
    static float Min(std::initializer_list<float> values) { return Min(std::span<const float>(values.begin(), values.size())); }
    static int32_t Min(std::span<const int32_t> values);
    static int32_t Min(std::initializer_list<int32_t> values) { return Min(std::span<const int32_t>(values.begin(), values.size())); }
    static float Max(std::span<const float> values);
    static float Max(std::initializer_list<float> values) { return Max(std::span<const float>(values.begin(), values.size())); }
    static int32_t Max(std::span<const int32_t> values);
    static int32_t Max(std::initializer_list<int32_t> values) { return Max(std::span<const int32_t>(values.begin(), values.size())); }

    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) {
        if (value < 0.0f) return 0.0f;
        if (value > 1.0f) return 1.0f;
        return value;
    }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Interpolates the shorter way around the circle; t is clamped.
    static float LerpAngle(float a, float b, float t);
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float SmoothStep(float from, float to, float t);
    static float Gamma(float value, float absmax, float gamma);
    static bool Approximately(float a, float b);

    // Critically damped spring toward target. The forms without deltaTime read the frame's delta
    // time through the source the engine installs (SetDeltaTimeSource).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, DeltaTime());
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity) {
        return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, DeltaTime());
    }

    // t wrapped into [0, length].
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    static bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two not below value; 0 for 0 and for negative values.
    static int32_t NextPowerOfTwo(int32_t value);
    // The nearer of the powers of two around value; ties go up.
    static int32_t ClosestPowerOfTwo(int32_t value);

    // Smooth 2D gradient noise, about 0..1 (may slightly leave that range).
    static float PerlinNoise(float x, float y);

    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

    // Delta time for the SmoothDamp forms without an explicit delta. The engine installs its
    // frame time here at start; until then those forms throw InvalidOperationException.
    using DeltaTimeSource = float (*)();
    // Returns the source it replaces.
    static DeltaTimeSource SetDeltaTimeSource(DeltaTimeSource source) noexcept;
    static float DeltaTime();

private:
    static int32_t ToInt(float f) {
        if (std::isnan(f)) return 0;
        if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
        if (f <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(f);
    }
};

}  // namespace Engine
