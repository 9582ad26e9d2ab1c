#pragma once
// A circle; the larger of the transform's x and y scales scales the radius.
#include "platform/physics/collider2d.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const noexcept { return radius_; }
    void Radius(float value);

    Detail::Collider2DShape Shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
