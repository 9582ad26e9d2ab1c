/*
 * Builds a closed outline around an open polyline in one pass, growing a deque at both ends, and
 * hands it to the collider as its points.
 */
#include "framework/extension/polygon_collider2d_extension.h"

#include <deque>

namespace Veko::Extension::PolygonCollider2DExtension {

using Engine::Vector2;

ColliderRef SetColliderWithPath(const ColliderRef& collider, float width, const std::vector<Vector2>& path) {
    Engine::PolygonCollider2D& c = *collider;
    const float h = width * 0.5f;
    std::deque<Vector2> outline;
    const size_t n = path.size();
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap around for an empty path.
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vector2 a = path[i], b = path[i + 1];
        const Vector2 d = a - b;
        // (d, 0) x (0, 0, 1), unit length; a zero-length segment gives no offset.
        const Vector2 normal = Vector2(d.Y, -d.X).Normalized();
        // One side grows at the front, the other at the back, so the ring never crosses over. Path
        // (0, 0), (2, 0) with width 2 has normal (0, 1) and gives (2, -1), (0, -1), (0, 1), (2,
        // 1).
        outline.push_front(a - normal * h);
        outline.push_back(a + normal * h);
        if (i + 2 == n) {
            outline.push_front(b - normal * h);
            outline.push_back(b + normal * h);
        }
    }
    c.Points(std::vector<Vector2>(outline.begin(), outline.end()));
    return collider;
}

}  // namespace Veko::Extension::PolygonCollider2DExtension
