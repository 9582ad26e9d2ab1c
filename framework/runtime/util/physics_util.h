#pragma once
// Typed 3D physics queries: the components of a requested type behind the colliders a sphere
// overlap or a ray cast finds, optionally reduced to the nearest or farthest ones. A collider
// stands for the first T on its object or its nearest ancestor; colliders without one are skipped.
// Layer masks are taken as int32_t, which an Engine::LayerMask converts to.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/runtime/util/physics_query_detail.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace Veko::Util::PhysicsUtil {

// Each component once, in the engine's collider order.
template <typename T>
std::vector<Engine::Ref<T>> OverlapSphere(Engine::Vector3 position, float radius, int32_t layerMask) {
    return Detail::Collect<T>(Engine::Physics::OverlapSphere(position, radius, layerMask), true);
}

template <typename T>
Engine::Ref<T> OverlapSphereNearest(Engine::Vector3 position, float radius, int32_t layerMask) {
    return Detail::PickOne(OverlapSphere<T>(position, radius, layerMask), true, Detail::SpaceDistance<T>(position));
}
template <typename T>
Engine::Ref<T> OverlapSphereFarthest(Engine::Vector3 position, float radius, int32_t layerMask) {
    return Detail::PickOne(OverlapSphere<T>(position, radius, layerMask), false, Detail::SpaceDistance<T>(position));
}

// The `count` nearest (farthest) entries, all when fewer, none for count <= 0; null when nothing
// is found.
template <typename T>
std::optional<std::vector<Engine::Ref<T>>> OverlapSphereNearest(Engine::Vector3 position, float radius,
                                                                int32_t layerMask, int32_t count) {
    return Detail::PickFew(OverlapSphere<T>(position, radius, layerMask), true, count,
                           Detail::SpaceDistance<T>(position));
}
template <typename T>
std::optional<std::vector<Engine::Ref<T>>> OverlapSphereFarthest(Engine::Vector3 position, float radius,
                                                                 int32_t layerMask, int32_t count) {
    return Detail::PickFew(OverlapSphere<T>(position, radius, layerMask), false, count,
                           Detail::SpaceDistance<T>(position));
}

// The T behind the collider the ray hits first; empty when nothing is hit or the hit object
// and its ancestors have no T.
template <typename T>
Engine::Ref<T> Raycast(Engine::Vector3 origin, Engine::Vector3 direction, float distance, int32_t layerMask) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, direction.Normalized(), hit, distance, layerMask)) return Engine::Ref<T>();
    return Detail::ComponentOfCollider<T>(hit.Collider);
}

// The world point of the first hit, or no value.
std::optional<Engine::Vector3> Raycast(Engine::Vector3 origin, Engine::Vector3 direction, float distance,
                                       int32_t layerMask);

}  // namespace Veko::Util::PhysicsUtil
