/*
 * Stores the capsule's dimensions and axis and packs them into a shape description, with each
 * setter checking its value before marking the shape as changed.
 */
#include "platform/physics/capsule_collider.h"

#include "platform/lang/exceptions.h"
#include "platform/physics/detail/physics_world.h"

namespace Engine {

void CapsuleCollider::Center(Vector3 value) {
    center_ = Detail::CheckFinite(value, "value");
    ShapeChanged();
}

void CapsuleCollider::Radius(float value) {
    radius_ = Detail::CheckFinite(value, "value");
    ShapeChanged();
}

void CapsuleCollider::Height(float value) {
    height_ = Detail::CheckFinite(value, "value");
    ShapeChanged();
}

void CapsuleCollider::Direction(int32_t value) {
    // Rejected before anything is stored, so a failed call leaves the old axis in place. Code that
    // reads the shape picks axes by this number and relies on the range 0 to 2.
    if (value < 0 || value > 2) {
        throw ArgumentOutOfRangeException("value", "The direction is 0 (x), 1 (y) or 2 (z).", String(std::to_string(value)));
    }
    direction_ = value;
    ShapeChanged();
}

Detail::ColliderShape CapsuleCollider::Shape() const {
    Detail::ColliderShape s;
    s.Type = Detail::ColliderShape::Kind::Capsule;
    s.Center = center_;
    s.Radius = radius_;
    s.Height = height_;
    s.Direction = direction_;
    return s;
}

}  // namespace Engine
