#pragma once
// An open chain of two-sided edges through Points.
#include <cstdint>
#include <vector>

#include "platform/physics/collider2d.h"

namespace Engine {

class EdgeCollider2D : public Collider2D {
public:
    // At least two points, all finite, or ArgumentException / ArgumentOutOfRangeException.
    const std::vector<Vector2>& Points() const noexcept { return points_; }
    void Points(const std::vector<Vector2>& value);
    int32_t PointCount() const noexcept { return static_cast<int32_t>(points_.size()); }
    int32_t EdgeCount() const noexcept { return PointCount() - 1; }

    Detail::Collider2DShape Shape() const override;

private:
    std::vector<Vector2> points_{Vector2(-0.5f, 0.0f), Vector2(0.5f, 0.0f)};
};

}  // namespace Engine
