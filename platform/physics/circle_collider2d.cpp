/*
 * Stores the circle's radius and describes it as a shape.
 */
#include "platform/physics/circle_collider2d.h"

#include "platform/physics/detail/physics_world.h"

namespace Engine {

void CircleCollider2D::Radius(float value) {
    // The new radius must be in place before ShapeChanged announces it.
    radius_ = Detail::CheckFinite(value, "value");
    ShapeChanged();
}

Detail::Collider2DShape CircleCollider2D::Shape() const {
    Detail::Collider2DShape s = BaseShape(Detail::Collider2DShape::Kind::Circle);
    s.Radius = radius_;
    return s;
}

}  // namespace Engine
