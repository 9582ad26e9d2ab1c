#pragma once
// Where content sits inside a rectangle: rows upper, middle, lower; columns left, center, right.
#include <cstdint>

namespace Engine {

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0, 0.5 or 1 from the left; 0, 0.5 or 1 from the top.
inline float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int32_t>(anchor) % 3) * 0.5f; }
inline float VerticalFractionFromTop(TextAnchor anchor) { return static_cast<float>(static_cast<int32_t>(anchor) / 3) * 0.5f; }

}  // namespace Engine
