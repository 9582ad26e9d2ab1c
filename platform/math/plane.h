#pragma once
// Plane as a unit normal and the signed distance from the origin: points p with
// Dot(normal, p) + distance == 0. The normal side is the positive side.
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace Engine {

class Plane {
public:
    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal_(inNormal.Normalized()), distance_(-Vector3::Dot(normal_, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal_(inNormal.Normalized()), distance_(d) {}
    // Through three points, the normal following the winding a, b, c by the left-hand rule.
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal_(Vector3::Cross(b - a, c - a).Normalized()), distance_(-Vector3::Dot(normal_, a)) {}

    Vector3 Normal() const { return normal_; }
    void Normal(Vector3 value) { normal_ = value; }
    float Distance() const { return distance_; }
    void Distance(float value) { distance_ = value; }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) { *this = Plane(inNormal, inPoint); }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) { *this = Plane(a, b, c); }
    void Flip() {
        normal_ = -normal_;
        distance_ = -distance_;
    }
    Plane Flipped() const { return Plane(-normal_, -distance_); }
    void Translate(Vector3 translation) { distance_ += Vector3::Dot(normal_, translation); }
    static Plane Translate(Plane plane, Vector3 translation) {
        plane.Translate(translation);
        return plane;
    }

    Vector3 ClosestPointOnPlane(Vector3 point) const {
        return point - normal_ * (Vector3::Dot(normal_, point) + distance_);
    }
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const {
        const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    // Distance along the ray to the plane. False when the ray is parallel (enter 0) or the plane
    // lies behind the origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;

    // "(normal:(0.00, 1.00, 0.00), distance:0.00)".
    String ToString() const;
    String ToString(const String& format) const;

private:
    Vector3 normal_;
    float distance_ = 0.0f;
};

std::ostream& operator<<(std::ostream& os, const Plane& p);

}  // namespace Engine
