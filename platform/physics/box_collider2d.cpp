/*
 * Stores the 2D box's size and describes it as a shape.
 */
#include "platform/physics/box_collider2d.h"

#include "platform/physics/detail/physics_world.h"

namespace Engine {

void BoxCollider2D::Size(Vector2 value) {
    // Widened to Vector3 just for the check; the original value is stored.
    Detail::CheckFinite(Vector3(value), "value");
    size_ = value;
    ShapeChanged();
}

Detail::Collider2DShape BoxCollider2D::Shape() const {
    Detail::Collider2DShape s = BaseShape(Detail::Collider2DShape::Kind::Box);
    s.Size = size_;
    return s;
}

}  // namespace Engine
