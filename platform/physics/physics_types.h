#pragma once
// Value types and enumerations of 3D physics: force modes, constraints, detection modes, query
// results and contact reports.
#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/math/vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// How AddForce and its relatives apply their argument.
enum class ForceMode : int32_t {
    Force = 0,           // continuous, mass-dependent (over the next step)
    Impulse = 1,         // instant, mass-dependent
    VelocityChange = 2,  // instant, ignores mass
    Acceleration = 5,    // continuous, ignores mass
};

// Freezes motion along world axes; values combine as flags.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int32_t(a) | int32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int32_t(a) & int32_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (int32_t(value) & int32_t(flag)) == int32_t(flag);
}

enum class CollisionDetectionMode : int32_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

// Stored for the renderer; the simulation itself does not interpolate.
enum class RigidbodyInterpolation : int32_t { None = 0, Interpolate = 1, Extrapolate = 2 };

// Whether a query reports trigger colliders; UseGlobal follows Physics::QueriesHitTriggers.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;
    Ref<Engine::Collider> Collider;
    // The hit collider's attached body; empty for a static collider.
    Ref<Engine::Rigidbody> Rigidbody;

    // The hit body's transform, or the collider's when it has no body.
    Ref<Engine::Transform> Transform() const;
};

struct ContactPoint {
    Vector3 Point;
    // Points away from the other collider, towards this one.
    Vector3 Normal;
    Ref<Collider> ThisCollider;
    Ref<Collider> OtherCollider;
    // Negative while the two overlap.
    float Separation = 0.0f;
};

// A contact report as one party sees it: everything is about the other party, seen from this one.
struct Collision {
    Ref<Engine::Collider> Collider;
    Ref<Engine::Rigidbody> Rigidbody;
    std::vector<ContactPoint> Contacts;
    // Velocity of the other party relative to this one, before the step resolved the contact.
    Vector3 RelativeVelocity;
    // Total impulse the solver applied to this party in the step.
    Vector3 Impulse;

    int32_t ContactCount() const { return static_cast<int32_t>(Contacts.size()); }
    // Throws ArgumentOutOfRangeException outside 0..ContactCount-1.
    const ContactPoint& GetContact(int32_t index) const;
    Ref<Engine::SceneObject> SceneObject() const;
    Ref<Engine::Transform> Transform() const;
};

}  // namespace Engine
