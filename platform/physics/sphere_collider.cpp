/*
 * Sphere settings are checked for finite values before they are stored, so a rejected value leaves
 * the old one; ShapeChanged then reports the change, and Shape describes the result.
 */
#include "platform/physics/sphere_collider.h"

#include "platform/physics/detail/physics_world.h"

namespace Engine {

void SphereCollider::Center(Vector3 value) {
    center_ = Detail::CheckFinite(value, "value");
    ShapeChanged();
}

void SphereCollider::Radius(float value) {
    radius_ = Detail::CheckFinite(value, "value");
    ShapeChanged();
}

Detail::ColliderShape SphereCollider::Shape() const {
    Detail::ColliderShape s;
    s.Type = Detail::ColliderShape::Kind::Sphere;
    s.Center = center_;
    s.Radius = radius_;
    return s;
}

}  // namespace Engine
