#pragma once
// A box collider: Center and Size in the object's local space.
#include "platform/physics/collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 Center() const noexcept { return center_; }
    void Center(Vector3 value);
    // Negative components act as their absolute values.
    Vector3 Size() const noexcept { return size_; }
    void Size(Vector3 value);

    Detail::ColliderShape Shape() const override;

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace Engine
