#pragma once
// The 2D physics scene: gravity, manual stepping and queries. Stepped by the host in each fixed
// step, as the 3D scene; the layer collision matrix is shared with 3D.
#include <cstdint>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/physics/physics2d_types.h"

namespace Engine {

class Physics2D {
public:
    Physics2D() = delete;

    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = -1;

    // (0, -9.81) until set.
    static Vector2 Gravity();
    static void Gravity(Vector2 value);
    static bool QueriesHitTriggers();
    static void QueriesHitTriggers(bool value);

    // As Physics::Simulate, for the 2D scene.
    static void Simulate(float step);

    // The first collider (in order of creation) overlapping the circle, or empty. A negative
    // radius is refused with ArgumentOutOfRangeException.
    static Ref<Collider2D> OverlapCircle(Vector2 point, float radius, int32_t layerMask = AllLayers);
    // Every collider overlapping the circle, in order of creation, each once.
    static std::vector<Ref<Collider2D>> OverlapCircleAll(Vector2 point, float radius, int32_t layerMask = AllLayers);
    static Ref<Collider2D> OverlapPoint(Vector2 point, int32_t layerMask = AllLayers);
    // The nearest hit along the direction; a ray that starts inside a collider does not hit it.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int32_t layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int32_t layerMask = DefaultRaycastLayers);
};

}  // namespace Engine
