#pragma once
// Gives a 2D polygon collider the outline of a thick polyline.
#include <vector>

#include "platform/physics/polygon_collider2d.h"

namespace Veko::Extension::PolygonCollider2DExtension {

using ColliderRef = Engine::Ref<Engine::PolygonCollider2D>;

// Path 0 := the polyline thickened to width: along one side from its end back to its start, then
// along the other from start to end (2n points for n >= 2; none for fewer than two). Each point is
// offset by the normal of the segment starting at it (the last point by the last segment's), so
// corners are not mitred. The collider must be live.
ColliderRef SetColliderWithPath(const ColliderRef& collider, float width, const std::vector<Engine::Vector2>& path);

}  // namespace Veko::Extension::PolygonCollider2DExtension
