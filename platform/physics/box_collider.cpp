/*
 * Stores the box's centre and size and hands them to the physics code as a shape description.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/detail/physics_world.h"

namespace Engine {

void BoxCollider::Center(Vector3 value) {
    // Stored before ShapeChanged, so a rebuild it leads to reads the new value through Shape.
    center_ = Detail::CheckFinite(value, "value");
    ShapeChanged();
}

void BoxCollider::Size(Vector3 value) {
    size_ = Detail::CheckFinite(value, "value");
    ShapeChanged();
}

Detail::ColliderShape BoxCollider::Shape() const {
    Detail::ColliderShape s;
    s.Type = Detail::ColliderShape::Kind::Box;
    s.Center = center_;
    s.Size = size_;
    return s;
}

}  // namespace Engine
