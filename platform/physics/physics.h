#pragma once
// The 3D physics scene: gravity, the layer collision matrix, manual stepping and queries.
//
// The host steps the simulation once per fixed step (Time::FixedDeltaTime) in its physics phase.
// Queries see every enabled collider; with AutoSyncTransforms (the default) transforms moved by
// code since the last step are taken into account first.
#include <cstdint>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/ray.h"
#include "platform/physics/physics_types.h"

namespace Engine {

class Physics {
public:
    Physics() = delete;

    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = -1;

    // (0, -9.81, 0) until set.
    static Vector3 Gravity();
    static void Gravity(Vector3 value);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (true until set).
    static bool QueriesHitTriggers();
    static void QueriesHitTriggers(bool value);
    static bool AutoSyncTransforms();
    static void AutoSyncTransforms(bool value);

    // The project's layer collision matrix in use (layers 0..31, else ArgumentOutOfRangeException).
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);

    // One simulation step of `step` seconds with its callbacks, as the host's fixed phase runs
    // it. ArgumentOutOfRangeException unless step is above 0 and finite; InvalidOperationException
    // when called from a physics callback.
    static void Simulate(float step);
    // Pushes transforms moved by code to the simulation now.
    static void SyncTransforms();

    // Rays: the nearest hit within maxDistance along the (normalised) direction. A zero direction
    // hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Every collider hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction queryTriggerInteraction =
                                                  QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction queryTriggerInteraction =
                                                  QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray; colliders it overlaps at the start are not reported.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                           float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                           int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the volume, in order of creation. A negative radius or
    // extent is refused with ArgumentOutOfRangeException.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 position, float radius, int32_t layerMask = AllLayers,
                                                    QueryTriggerInteraction queryTriggerInteraction =
                                                        QueryTriggerInteraction::UseGlobal);
    static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents,
                                                 Quaternion orientation = Quaternion::Identity(),
                                                 int32_t layerMask = AllLayers,
                                                 QueryTriggerInteraction queryTriggerInteraction =
                                                     QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Whether the two colliders, placed at the given poses (instead of their transforms'),
    // overlap; if so, the direction to move colliderA along and the distance that separate them.
    // ArgumentNullException for a missing collider.
    static bool ComputePenetration(const Ref<Collider>& colliderA, Vector3 positionA, Quaternion rotationA,
                                   const Ref<Collider>& colliderB, Vector3 positionB, Quaternion rotationB,
                                   Vector3& direction, float& distance);
};

}  // namespace Engine
