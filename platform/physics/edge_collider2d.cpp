/*
 * Replaces the chain of points once it passes the checks and lends it to the physics shape.
 */
#include "platform/physics/edge_collider2d.h"

#include "platform/lang/exceptions.h"
#include "platform/physics/detail/physics_world.h"

namespace Engine {

void EdgeCollider2D::Points(const std::vector<Vector2>& value) {
    if (value.size() < 2) throw ArgumentException("An edge collider needs at least two points.", "value");
    for (const Vector2& p : value) Detail::CheckFinite(Vector3(p), "value");
    points_ = value;
    ShapeChanged();
}

Detail::Collider2DShape EdgeCollider2D::Shape() const {
    Detail::Collider2DShape s = BaseShape(Detail::Collider2DShape::Kind::Edge);
    // The shape borrows the vector, so this collider must outlive it.
    s.Points = &points_;
    return s;
}

}  // namespace Engine
