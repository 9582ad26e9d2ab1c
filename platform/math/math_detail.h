#pragma once
// Shared internals of the math types' sources: float hashing and the vector spring.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/lang/exceptions.h"
#include "platform/math/mathf.h"

namespace Engine {
struct Vector3;
}

namespace Engine::Detail {

// A unit vector orthogonal to the unit vector n.
Vector3 OrthoNormalVector(const Vector3& n);

// Exact float equality as the runtime's Equals: NaN equals NaN, 0 equals -0.
inline bool FloatEquals(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Hash consistent with FloatEquals: both zeros and every NaN hash alike.
inline std::size_t HashFloat(float f) {
    if (f == 0.0f) return 0;
    if (std::isnan(f)) return 0x7FC00000u;
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

inline std::size_t HashCombine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

template <typename... F>
std::size_t HashFloats(F... values) {
    std::size_t seed = 0;
    ((seed = HashCombine(seed, HashFloat(values))), ...);
    return seed;
}

[[noreturn]] inline void ThrowIndex(const char* message) { throw IndexOutOfRangeException(String(message)); }

// Critically damped spring for vectors; the overshoot test lands on the target with zero velocity.
template <typename V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    const V originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqDist = change.SqrMagnitude();
    if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
    target = current - change;
    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    V output = target + (change + temp) * exp;
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = V();
    }
    return output;
}

}  // namespace Engine::Detail
