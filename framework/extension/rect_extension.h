#pragma once
// Rectangle helpers: each works on a copy and returns the new rectangle. Setters, growing and
// shrinking by a margin, and the cells of simple layouts. Divisions are floating point: a count or
// cell size of 0 gives infinite or undefined values, not an error.
#include <cstdint>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace Veko::Extension::RectExtension {

using Engine::Rect;
using Engine::Vector2;

Rect SetWidth(Rect rect, float width);
Rect SetHeight(Rect rect, float height);
Rect SetSize(Rect rect, float width, float height);
Rect SetSize(Rect rect, Vector2 size);
// The centre moved, the size kept.
Rect SetCenterX(Rect rect, float x);
Rect SetCenterY(Rect rect, float y);
Rect SetCenter(Rect rect, float x, float y);
Rect SetCenter(Rect rect, Vector2 center);
// The minimum corner moved, the size kept.
Rect SetX(Rect rect, float x);
Rect SetY(Rect rect, float y);
Rect SetPosition(Rect rect, Vector2 position);
// By s on every side: (x - s, y - s, width + 2s, height + 2s), and the reverse.
Rect Expand(Rect rect, float expandSize);
Rect Reduce(Rect rect, float reduceSize);
// The argument's x and y are the margins on the minimum sides, its width and height the total
// growth or shrinkage.
Rect Expand(Rect rect, Rect expandRect);
Rect Reduce(Rect rect, Rect reduceRect);
// Column (row) index of count equal columns (rows).
Rect SplitHorizontal(Rect rect, int32_t index, int32_t count);
Rect SplitVertical(Rect rect, int32_t index, int32_t count);
// Cell index of a grid of width x height cells filled row by row from the minimum corner; at
// least one column.
Rect SplitGrid(Rect rect, float width, float height, int32_t index);
// Cell index of a table of columnCount equal columns (at least 1: the caller's contract) and rows
// rowHeight high; DivideByZeroException for 0 columns.
Rect SplitTableGrid(Rect rect, int32_t columnCount, float rowHeight, int32_t index);

}  // namespace Veko::Extension::RectExtension
