/*
 * Writes a ray as text, with one format string applied to both the origin and the direction.
 */
#include "platform/math/ray.h"

#include <ostream>

namespace Engine {

String Ray::ToString() const { return ToString(String()); }

String Ray::ToString(const String& format) const {
    return String("Origin: ") + origin_.ToString(format) + ", Dir: " + direction_.ToString(format);
}

std::ostream& operator<<(std::ostream& os, const Ray& r) { return os << r.ToString(); }

}  // namespace Engine
