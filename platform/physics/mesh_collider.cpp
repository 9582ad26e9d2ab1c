/*
 * Stores checked points or bounds and describes them as a hull, or as a box while the point list
 * is empty.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/physics/detail/physics_world.h"

namespace Engine {

void MeshCollider::Points(const std::vector<Vector3>& value) {
    for (const Vector3& p : value) Detail::CheckFinite(p, "value");
    // Reached once every point has passed, so a refused list leaves the old shape in place.
    points_ = value;
    ShapeChanged();
}

void MeshCollider::MeshBounds(Engine::Bounds value) {
    Detail::CheckFinite(value.Center(), "value");
    Detail::CheckFinite(value.Size(), "value");
    meshBounds_ = value;
    ShapeChanged();
}

Detail::ColliderShape MeshCollider::Shape() const {
    Detail::ColliderShape s;
    if (points_.empty()) {
        s.Type = Detail::ColliderShape::Kind::Box;
        s.Center = meshBounds_.Center();
        s.Size = meshBounds_.Size();
    } else {
        s.Type = Detail::ColliderShape::Kind::Hull;
        s.Points = &points_;
    }
    return s;
}

}  // namespace Engine
