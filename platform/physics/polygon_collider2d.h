#pragma once
// A collider of closed outlines (paths). Each path is a solid polygon, convex or not, of at least
// three points; shorter paths take no part. Overlapping paths are not treated as holes.
#include <cstdint>
#include <vector>

#include "platform/physics/collider2d.h"

namespace Engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    // Setting the count adds empty paths or drops the last ones; below 0 is refused
    // (ArgumentOutOfRangeException).
    int32_t PathCount() const noexcept { return static_cast<int32_t>(paths_.size()); }
    void PathCount(int32_t value);
    // ArgumentOutOfRangeException for an index outside 0..PathCount-1 or a non-finite point.
    std::vector<Vector2> GetPath(int32_t index) const;
    void SetPath(int32_t index, const std::vector<Vector2>& points);
    // Path 0 (empty when there is no path); setting it adds path 0 when there is none.
    const std::vector<Vector2>& Points() const;
    void Points(const std::vector<Vector2>& value);
    int32_t GetTotalPointCount() const;
    // Every path at once (non-finite points refused as in SetPath).
    const std::vector<std::vector<Vector2>>& Paths() const noexcept { return paths_; }
    void Paths(const std::vector<std::vector<Vector2>>& value);

    Detail::Collider2DShape Shape() const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace Engine
