#pragma once
// The engine's process-wide random generator (xorshift128). Deterministic for a seed; one state
// for the whole process, used from the main thread only. The runtime's instance generator is the
// separate Engine::Random.
#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Engine {

// A saved generator state; restoring it replays the same sequence.
struct RandomState {
    uint32_t S0 = 0, S1 = 0, S2 = 0, S3 = 0;
    friend constexpr bool operator==(const RandomState&, const RandomState&) = default;
};

class GlobalRandom {
public:
    GlobalRandom() = delete;

    // Until seeded the generator runs from seed 0; the engine reseeds it at start.
    static void InitState(int32_t seed);
    static RandomState State();
    // ArgumentException for the all-zero state, which would repeat zeros forever.
    static void State(const RandomState& state);

    // 0..1, both ends included.
    static float Value();
    // min..max, both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // min..max-1; min when max <= min.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);

    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    // A random rotation (normalised random components) and a uniformly distributed one.
    static Quaternion Rotation();
    static Quaternion RotationUniform();

    // Each of hue, saturation, value and alpha drawn uniformly from its range, then HSVToRGB.
    static Color ColorHSV() { return ColorHSV(0, 1, 0, 1, 0, 1, 1, 1); }
    static Color ColorHSV(float hueMin, float hueMax) { return ColorHSV(hueMin, hueMax, 0, 1, 0, 1, 1, 1); }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0, 1, 1, 1);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                          float valueMax) {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1, 1);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                          float valueMax, float alphaMin, float alphaMax);

    // The next raw 32 bits.
    static uint32_t NextUInt();
};

}  // namespace Engine
