#pragma once
// Axis-aligned box as centre and extents (half the size). == compares centre and extents with
// the vectors' approximate ==.
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace Engine {

class Bounds {
public:
    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center_(center), extents_(size * 0.5f) {}

    Vector3 Center() const { return center_; }
    void Center(Vector3 value) { center_ = value; }
    Vector3 Size() const { return extents_ * 2.0f; }
    void Size(Vector3 value) { extents_ = value * 0.5f; }
    Vector3 Extents() const { return extents_; }
    void Extents(Vector3 value) { extents_ = value; }
    Vector3 Min() const { return center_ - extents_; }
    void Min(Vector3 value) { SetMinMax(value, Max()); }
    Vector3 Max() const { return center_ + extents_; }
    void Max(Vector3 value) { SetMinMax(Min(), value); }

    void SetMinMax(Vector3 min, Vector3 max) {
        extents_ = (max - min) * 0.5f;
        center_ = min + extents_;
    }
    // Grows the box to include the point or the other box.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    void Encapsulate(const Bounds& bounds) {
        Encapsulate(bounds.center_ - bounds.extents_);
        Encapsulate(bounds.center_ + bounds.extents_);
    }
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount) { extents_ += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(Vector3 amount) { extents_ += amount * 0.5f; }

    // Edges count as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& bounds) const;
    // Squared distance from the point to the box; 0 inside.
    float SqrDistance(Vector3 point) const;
    Vector3 ClosestPoint(Vector3 point) const;
    bool IntersectRay(const Ray& ray) const {
        float distance;
        return IntersectRay(ray, distance);
    }
    // Distance along the ray to where it enters; negative when the ray starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center_ == b.center_ && a.extents_ == b.extents_;
    }

    // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)".
    String ToString() const;
    String ToString(const String& format) const;

private:
    Vector3 center_;
    Vector3 extents_;
};

std::ostream& operator<<(std::ostream& os, const Bounds& b);

}  // namespace Engine
