/*
 * Values 0 to 11 form a grid: value / 4 is the row (top, middle, bottom) and value % 4 the column
 * (left, center, right, stretch), so 6 is middle right. Values 12 to 15 span the full height, in
 * that same column order.
 */
#pragma once
// Anchor presets of a UI rectangle, as (minX, minY, maxX, maxY) of RectTransformExtension::SetAnchor.
#include <cstdint>

namespace Veko::Extension {

enum class AnchorType : int32_t {
    TopLeft = 0,         // (0, 1, 0, 1)
    TopCenter = 1,       // (0.5, 1, 0.5, 1)
    TopRight = 2,        // (1, 1, 1, 1)
    TopStretch = 3,      // (0, 1, 1, 1)
    MiddleLeft = 4,      // (0, 0.5, 0, 0.5)
    MiddleCenter = 5,    // (0.5, 0.5, 0.5, 0.5)
    MiddleRight = 6,     // (1, 0.5, 1, 0.5)
    MiddleStretch = 7,   // (0, 0.5, 1, 0.5)
    BottomLeft = 8,      // (0, 0, 0, 0)
    BottomCenter = 9,    // (0.5, 0, 0.5, 0)
    BottomRight = 10,    // (1, 0, 1, 0)
    BottomStretch = 11,  // (0, 0, 1, 0)
    StretchLeft = 12,    // (0, 0, 0, 1)
    StretchCenter = 13,  // (0.5, 0, 0.5, 1)
    StretchRight = 14,   // (1, 0, 1, 1)
    StretchFill = 15,    // (0, 0, 1, 1)
};

}  // namespace Veko::Extension
