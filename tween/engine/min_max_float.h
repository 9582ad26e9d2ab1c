#pragma once
// A fixed number, or one drawn once between Min and Max from the engine's random generator and
// kept until Reset.
#include <cstdint>
#include <optional>

namespace Veko::Mirel {

enum class MinMaxValueMode : int32_t { Value = 0, Random = 1 };

struct MinMaxFloat {
    MinMaxValueMode Mode = MinMaxValueMode::Value;
    float Value = 0.0f;
    std::optional<float> RandomValue;
    float Min = 0.0f;
    float Max = 0.0f;

    // Value mode: Value. Random mode: the number drawn at the first call (both ends possible).
    // Any other mode: 0.
    float GetValue();
    void Reset();
};

}  // namespace Veko::Mirel
