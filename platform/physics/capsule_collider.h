#pragma once
// A capsule collider along one local axis. Height is the full length, caps included; a height
// below twice the radius gives a sphere.
#include <cstdint>

#include "platform/physics/collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    Vector3 Center() const noexcept { return center_; }
    void Center(Vector3 value);
    float Radius() const noexcept { return radius_; }
    void Radius(float value);
    float Height() const noexcept { return height_; }
    void Height(float value);
    // 0 the x axis, 1 the y axis, 2 the z axis; ArgumentOutOfRangeException otherwise.
    int32_t Direction() const noexcept { return direction_; }
    void Direction(int32_t value);

    Detail::ColliderShape Shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int32_t direction_ = 1;
};

}  // namespace Engine
