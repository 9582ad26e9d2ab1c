/*
 * Computes new rectangles from old ones. The setters end in a few primitives that run a lambda on
 * a copy through Changed, while the margin and cell functions build their result directly from
 * position and size. The two grid functions turn a cell index into row and column by integer
 * division.
 */
#include "framework/extension/rect_extension.h"

#include <cmath>

#include "platform/lang/exceptions.h"

namespace Veko::Extension::RectExtension {

namespace {
// The rectangle is a value: each setter changes the copy it was given and returns it.
template <typename F>
Rect Changed(Rect rect, F&& change) {
    // change takes the copy by reference; a lambda taking it by value would leave the returned
    // rectangle unchanged.
    change(rect);
    return rect;
}
}  // namespace

Rect SetWidth(Rect rect, float width) { return Changed(rect, [&](Rect& r) { r.Width(width); }); }
Rect SetHeight(Rect rect, float height) { return Changed(rect, [&](Rect& r) { r.Height(height); }); }
// The height is set on the result of SetWidth; starting again from rect would lose the new width.
Rect SetSize(Rect rect, float width, float height) { return SetHeight(SetWidth(rect, width), height); }
Rect SetSize(Rect rect, Vector2 size) { return SetSize(rect, size.X, size.Y); }

// The other coordinate is read back from the current centre, so only one axis moves.
Rect SetCenterX(Rect rect, float x) { return SetCenter(rect, x, rect.Center().Y); }
Rect SetCenterY(Rect rect, float y) { return SetCenter(rect, rect.Center().X, y); }
Rect SetCenter(Rect rect, float x, float y) { return SetCenter(rect, Vector2(x, y)); }
Rect SetCenter(Rect rect, Vector2 center) { return Changed(rect, [&](Rect& r) { r.Center(center); }); }

Rect SetX(Rect rect, float x) { return Changed(rect, [&](Rect& r) { r.X(x); }); }
Rect SetY(Rect rect, float y) { return Changed(rect, [&](Rect& r) { r.Y(y); }); }
Rect SetPosition(Rect rect, Vector2 position) { return Changed(rect, [&](Rect& r) { r.Position(position); }); }

// Moving the corner by s and growing by 2 * s keeps the centre: x 10, width 20 and s 3 give x 7,
// width 26.
Rect Expand(Rect rect, float s) { return Rect(rect.X() - s, rect.Y() - s, rect.Width() + 2 * s, rect.Height() + 2 * s); }
Rect Reduce(Rect rect, float s) { return Rect(rect.X() + s, rect.Y() + s, rect.Width() - 2 * s, rect.Height() - 2 * s); }
// The far side gets what the near margin leaves of the growth: e with x 1 and width 5 adds 1 at
// the minimum side and 4 at the maximum side.
Rect Expand(Rect rect, Rect e) {
    return Rect(rect.X() - e.X(), rect.Y() - e.Y(), rect.Width() + e.Width(), rect.Height() + e.Height());
}
Rect Reduce(Rect rect, Rect r) {
    return Rect(rect.X() + r.X(), rect.Y() + r.Y(), rect.Width() - r.Width(), rect.Height() - r.Height());
}

// index counts from 0 and is not checked against count. Width 90 in 3 columns puts index 2 at x +
// 60, 30 wide.
Rect SplitHorizontal(Rect rect, int32_t index, int32_t count) {
    const float width = rect.Width() / static_cast<float>(count);
    return Rect(rect.X() + width * static_cast<float>(index), rect.Y(), width, rect.Height());
}
Rect SplitVertical(Rect rect, int32_t index, int32_t count) {
    const float height = rect.Height() / static_cast<float>(count);
    return Rect(rect.X(), rect.Y() + height * static_cast<float>(index), rect.Width(), height);
}

Rect SplitGrid(Rect rect, float width, float height, int32_t index) {
    // Counts the whole cells that fit across. The value stays a float until it is range-checked,
    // since casting an out-of-range or non-finite float to int32_t is undefined behaviour.
    const float quotient = std::trunc(rect.Width() / width);
    // Also for a negative, zero, undefined or infinite quotient.
    const int32_t columns = quotient >= 1.0f && std::isfinite(quotient) && quotient < 2147483648.0f
                                ? static_cast<int32_t>(quotient)
                                : 1;
    // Width 100 with cells 30 wide has 3 columns, so index 7 lands in row 2, column 1.
    const int32_t row = index / columns;
    const int32_t column = index - row * columns;
    return Rect(rect.X() + static_cast<float>(column) * width, rect.Y() + static_cast<float>(row) * height, width, height);
}

Rect SplitTableGrid(Rect rect, int32_t columnCount, float rowHeight, int32_t index) {
    // The integer division the runtime would fail, rather than a trap.
    if (columnCount == 0) throw Engine::DivideByZeroException();
    const int32_t row = index / columnCount;
    const int32_t column = index - row * columnCount;
    // Here the count fixes the cell width, so the columns fill the rectangle exactly; in SplitGrid
    // the cell width fixes the count and a strip may stay unused.
    const float cellWidth = rect.Width() / static_cast<float>(columnCount);
    return Rect(rect.X() + cellWidth * static_cast<float>(column), rect.Y() + static_cast<float>(row) * rowHeight,
                cellWidth, rowHeight);
}

}  // namespace Veko::Extension::RectExtension
