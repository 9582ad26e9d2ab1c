#pragma once
// One key of an animation curve: time, value and the slopes on each side. The weights (0..1,
// default 1/3) shape the segment only on the sides that WeightedMode marks as weighted.
#include <cstdint>
#include <iosfwd>

namespace Engine {

enum class WeightedMode : int32_t {
    None = 0,
    In = 1,
    Out = 2,
    Both = 3,
};

struct Keyframe {
    static constexpr float kDefaultWeight = 1.0f / 3.0f;

    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
    float InWeight = kDefaultWeight;
    float OutWeight = kDefaultWeight;
    Engine::WeightedMode WeightedMode = Engine::WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : Time(time), Value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : Time(time), Value(value), InTangent(inTangent), OutTangent(outTangent) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent, float inWeight, float outWeight)
        : Time(time), Value(value), InTangent(inTangent), OutTangent(outTangent), InWeight(inWeight),
          OutWeight(outWeight), WeightedMode(Engine::WeightedMode::Both) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

std::ostream& operator<<(std::ostream& os, const Keyframe& key);

}  // namespace Engine
