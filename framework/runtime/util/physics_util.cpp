/*
 * Casts a ray along the normalised direction, so distance keeps its scale whatever the vector's
 * length, and gives the hit point or no value.
 */
#include "framework/runtime/util/physics_util.h"

namespace Veko::Util::PhysicsUtil {

std::optional<Engine::Vector3> Raycast(Engine::Vector3 origin, Engine::Vector3 direction, float distance,
                                       int32_t layerMask) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, direction.Normalized(), hit, distance, layerMask)) return std::nullopt;
    return hit.Point;
}

}  // namespace Veko::Util::PhysicsUtil
