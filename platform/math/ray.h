/*
 * Keeps the direction normalised in both the constructor and the setter, so distances along the
 * ray are true lengths.
 */
#pragma once
// Half-line from an origin along a unit direction (normalised when set).
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/vector3.h"

namespace Engine {

class Ray {
public:
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.Normalized()) {}

    Vector3 Origin() const { return origin_; }
    void Origin(Vector3 value) { origin_ = value; }
    Vector3 Direction() const { return direction_; }
    void Direction(Vector3 value) { direction_ = value.Normalized(); }

    // Negative distances land behind the origin. A ray from (1, 0, 0) built with direction (0, 0,
    // 5) gives (1, 0, 2) at distance 2.
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    // "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)".
    String ToString() const;
    String ToString(const String& format) const;

private:
    Vector3 origin_;
    Vector3 direction_;
};

std::ostream& operator<<(std::ostream& os, const Ray& r);

}  // namespace Engine
