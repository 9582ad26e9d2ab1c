#pragma once
// The 2D counterpart of PhysicsUtil (physics_util.h) over circle overlaps, with the same rules for
// finding a collider's component and for masks.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/runtime/util/physics_query_detail.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"

namespace Veko::Util::Physics2DUtil {

// One entry per collider: a component reached through two colliders is listed twice.
template <typename T>
std::vector<Engine::Ref<T>> OverlapCircleAll(Engine::Vector2 position, float radius, int32_t layerMask) {
    return Detail::Collect<T>(Engine::Physics2D::OverlapCircleAll(position, radius, layerMask), false);
}

// Measured in the plane (x and y only).
template <typename T>
Engine::Ref<T> OverlapCircleAllNearest(Engine::Vector2 position, float radius, int32_t layerMask) {
    return Detail::PickOne(OverlapCircleAll<T>(position, radius, layerMask), true, Detail::PlaneDistance<T>(position));
}
template <typename T>
Engine::Ref<T> OverlapCircleAllFarthest(Engine::Vector2 position, float radius, int32_t layerMask) {
    return Detail::PickOne(OverlapCircleAll<T>(position, radius, layerMask), false, Detail::PlaneDistance<T>(position));
}

// The circle at the position's x and y; the `count` nearest (farthest) entries measured in space
// (z included), all when fewer, none for count <= 0; null when nothing is found.
template <typename T>
std::optional<std::vector<Engine::Ref<T>>> OverlapCircleAllNearest(Engine::Vector3 position, float radius,
                                                                   int32_t layerMask, int32_t count) {
    return Detail::PickFew(OverlapCircleAll<T>(Engine::Vector2(position.X, position.Y), radius, layerMask), true,
                           count, Detail::SpaceDistance<T>(position));
}
template <typename T>
std::optional<std::vector<Engine::Ref<T>>> OverlapCircleAllFarthest(Engine::Vector3 position, float radius,
                                                                    int32_t layerMask, int32_t count) {
    return Detail::PickFew(OverlapCircleAll<T>(Engine::Vector2(position.X, position.Y), radius, layerMask), false,
                           count, Detail::SpaceDistance<T>(position));
}

}  // namespace Veko::Util::Physics2DUtil
