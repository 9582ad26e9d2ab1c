/*
 * Finds where a ray meets a plane and formats planes as text.
 */
#include "platform/math/plane.h"

#include <ostream>

#include "platform/math/math_format.h"

namespace Engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float vdot = Vector3::Dot(ray.Direction(), normal_);
    // Putting origin + t * direction into the plane equation gives t = ndot / vdot. From (0, 5, 0)
    // straight down onto y = 0, -5 / -1 is 5.
    const float ndot = -Vector3::Dot(ray.Origin(), normal_) - distance_;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    // An origin on the plane gives enter 0 and counts as a miss.
    return enter > 0.0f;
}

String Plane::ToString() const { return ToString(String()); }

String Plane::ToString(const String& format) const {
    const std::string f = String::IsNullOrEmpty(format) ? std::string("F2") : format.ToUtf8();
    return String("(normal:") + normal_.ToString(format) + ", distance:" +
           String(std::string_view(Detail::FormatFloat(distance_, f))) + ")";
}

std::ostream& operator<<(std::ostream& os, const Plane& p) { return os << p.ToString(); }

}  // namespace Engine
