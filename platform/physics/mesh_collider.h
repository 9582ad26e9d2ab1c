#pragma once
// A mesh collider, simulated as the convex hull of the mesh's points. Without points (no mesh
// data) it is the box of MeshBounds.
#include <vector>

#include "platform/physics/collider.h"

namespace Engine {

class MeshCollider : public Collider {
public:
    // Stored; the shape is always the convex hull, as dynamic bodies need it.
    bool Convex() const noexcept { return convex_; }
    void Convex(bool value) { convex_ = value; }
    // The mesh's points in local space. Non-finite points are refused (ArgumentOutOfRangeException).
    const std::vector<Vector3>& Points() const noexcept { return points_; }
    void Points(const std::vector<Vector3>& value);
    // Bounds of the mesh in local space; the shape while there are no points.
    Engine::Bounds MeshBounds() const noexcept { return meshBounds_; }
    void MeshBounds(Engine::Bounds value);

    Detail::ColliderShape Shape() const override;

private:
    std::vector<Vector3> points_;
    Engine::Bounds meshBounds_{Vector3(), Vector3(1, 1, 1)};
    bool convex_ = false;
};

}  // namespace Engine
