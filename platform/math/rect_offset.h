#pragma once
// Edge offsets of a rectangle (padding, borders) as integers. A value type here: copies do not
// share state.
#include <cstdint>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/rect.h"

namespace Engine {

struct RectOffset {
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Top = 0;
    int32_t Bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int32_t left, int32_t right, int32_t top, int32_t bottom)
        : Left(left), Right(right), Top(top), Bottom(bottom) {}

    int32_t Horizontal() const { return Left + Right; }
    int32_t Vertical() const { return Top + Bottom; }

    // The rectangle grown by the offsets (Add) or shrunk by them (Remove); y grows downward
    // from the top edge as in GUI layout, so top is taken from y and bottom added to the height.
    Rect Add(const Rect& rect) const {
        return {rect.X() - Left, rect.Y() - Top, rect.Width() + Horizontal(), rect.Height() + Vertical()};
    }
    Rect Remove(const Rect& rect) const {
        return {rect.X() + Left, rect.Y() + Top, rect.Width() - Horizontal(), rect.Height() - Vertical()};
    }

    friend constexpr bool operator==(const RectOffset& a, const RectOffset& b) = default;

    // "RectOffset (l:0 r:0 t:0 b:0)".
    String ToString() const;
};

std::ostream& operator<<(std::ostream& os, const RectOffset& r);

}  // namespace Engine
