/*
 * Clamps, lists and prints integer rectangles. Clamping and listing go through the edge accessors,
 * which sort the two edges of an axis, while printing shows the stored fields, so a negative size
 * prints as negative.
 */
#include "platform/math/rect_int.h"

#include <ostream>

#include "platform/math/math_format.h"

namespace Engine {

void RectInt::ClampToBounds(const RectInt& bounds) {
    // The corner is settled first because the size limit below is measured from it.
    const Vector2Int position(Mathf::Max(Mathf::Min(bounds.XMax(), Position().X), bounds.XMin()),
                              Mathf::Max(Mathf::Min(bounds.YMax(), Position().Y), bounds.YMin()));
    // With bounds 0..10, x 8 and width 5 give width min(10 - 8, 5) = 2.
    const Vector2Int size(Mathf::Min(bounds.XMax() - position.X, Size().X),
                          Mathf::Min(bounds.YMax() - position.Y, Size().Y));
    Position(position);
    Size(size);
}

std::vector<Vector2Int> RectInt::AllPositionsWithin() const {
    std::vector<Vector2Int> cells;
    // A zero width or height yields an empty list.
    for (int32_t y = YMin(); y < YMax(); ++y)
        for (int32_t x = XMin(); x < XMax(); ++x) cells.emplace_back(x, y);
    return cells;
}

String RectInt::ToString() const { return ToString(String()); }

String RectInt::ToString(const String& format) const {
    const std::string f = format.ToUtf8();
    return String(std::string_view("(x:" + Detail::FormatInt(x_, f) + ", y:" + Detail::FormatInt(y_, f) +
                                   ", width:" + Detail::FormatInt(width_, f) +
                                   ", height:" + Detail::FormatInt(height_, f) + ")"));
}

std::ostream& operator<<(std::ostream& os, const RectInt& r) { return os << r.ToString(); }

}  // namespace Engine
