/*
 * Prints the offsets in the order left, right, top, bottom, passing an empty format for each
 * number; the stream operator reuses that text.
 */
#include "platform/math/rect_offset.h"

#include <ostream>

#include "platform/math/math_format.h"

namespace Engine {

String RectOffset::ToString() const {
    return String(std::string_view("RectOffset (l:" + Detail::FormatInt(Left, "") + " r:" + Detail::FormatInt(Right, "") +
                                   " t:" + Detail::FormatInt(Top, "") + " b:" + Detail::FormatInt(Bottom, "") + ")"));
}

std::ostream& operator<<(std::ostream& os, const RectOffset& r) { return os << r.ToString(); }

}  // namespace Engine
