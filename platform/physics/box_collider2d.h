#pragma once
#include "platform/physics/collider2d.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    // Negative components act as their absolute values.
    Vector2 Size() const noexcept { return size_; }
    void Size(Vector2 value);

    Detail::Collider2DShape Shape() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace Engine
