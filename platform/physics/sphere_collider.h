#pragma once
// A sphere collider. The largest axis of the transform's scale scales the radius.
#include "platform/physics/collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 Center() const noexcept { return center_; }
    void Center(Vector3 value);
    // A negative radius acts as its absolute value.
    float Radius() const noexcept { return radius_; }
    void Radius(float value);

    Detail::ColliderShape Shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace Engine
