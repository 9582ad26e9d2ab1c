/*
 * Produces random numbers, points, rotations and colours from one shared xorshift state. NextUInt
 * is the single place that advances the state; Value and the integer Range draw from it, and the
 * other generators build on Value or the float Range. The number and order of draws in each method
 * therefore decide what later calls return, and changing them alters the sequences that existing
 * seeds give.
 */
#include "platform/math/global_random.h"

#include <cmath>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

RandomState Seeded(int32_t seed) {
    RandomState s;
    s.S0 = static_cast<uint32_t>(seed);
    // The added 1 keeps the state from being all zeros: seed 0 gives S0 = 0 but S1 = 1. The
    // unsigned products wrap modulo 2^32.
    s.S1 = s.S0 * 1812433253u + 1u;
    s.S2 = s.S1 * 1812433253u + 1u;
    s.S3 = s.S2 * 1812433253u + 1u;
    return s;
}

RandomState state = Seeded(0);

constexpr float kTwoPi = 6.28318548f;

}  // namespace

void GlobalRandom::InitState(int32_t seed) { state = Seeded(seed); }

RandomState GlobalRandom::State() { return state; }

void GlobalRandom::State(const RandomState& value) {
    if (value == RandomState{}) throw ArgumentException("A random state cannot be all zeros.", "value");
    state = value;
}

uint32_t GlobalRandom::NextUInt() {
    const uint32_t t = state.S0 ^ (state.S0 << 11);
    state.S0 = state.S1;
    state.S1 = state.S2;
    state.S2 = state.S3;
    state.S3 = state.S3 ^ (state.S3 >> 19) ^ t ^ (t >> 8);
    return state.S3;
}

// Keeps the low 23 bits, which a float holds exactly; dividing by 2^23 - 1 makes the largest draw
// exactly 1.
float GlobalRandom::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float GlobalRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

int32_t GlobalRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracts in 64 bits because the span can exceed int32_t: the full range gives 4294967295,
    // which still fits uint32_t.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

Vector3 GlobalRandom::OnUnitSphere() {
    // Slices of a sphere of equal height have equal area, so a uniform z with a uniform angle
    // spreads points evenly over the surface.
    const float z = Range(-1.0f, 1.0f);
    const float a = Range(0.0f, kTwoPi);
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 GlobalRandom::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
    // centre: a draw of 0.125 lands at radius 0.5.
    return direction * std::cbrt(Value());
}

Vector2 GlobalRandom::InsideUnitCircle() {
    const float theta = Range(0.0f, kTwoPi);
    // Area grows with the square of the radius, hence the square root: a draw of 0.25 lands at
    // radius 0.5.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(theta), radius * std::sin(theta)};
}

Quaternion GlobalRandom::Rotation() {
    // Separate declarators fix the order of the draws; as function arguments their order would be
    // unspecified.
    const float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f), w = Range(-1.0f, 1.0f);
    return Quaternion::Normalize({x, y, z, w});
}

Quaternion GlobalRandom::RotationUniform() {
    // Uniform over the rotations: two independent angles and a split of the unit length.
    const float u1 = Value(), u2 = Value(), u3 = Value();
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2), b * std::sin(kTwoPi * u3),
                                  b * std::cos(kTwoPi * u3)});
}

Color GlobalRandom::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                             float valueMax, float alphaMin, float alphaMax) {
    const float h = Mathf::Lerp(hueMin, hueMax, Value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, Value());
    const float v = Mathf::Lerp(valueMin, valueMax, Value());
    // With hdr on, the channels are not clamped, so values above 1 survive; the alpha of 1 set
    // here is replaced below.
    Color c = Color::HSVToRGB(h, s, v, true);
    c.A = Mathf::Lerp(alphaMin, alphaMax, Value());
    return c;
}

}  // namespace Engine
