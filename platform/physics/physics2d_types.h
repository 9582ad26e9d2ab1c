#pragma once
// Value types and enumerations of 2D physics. 2D bodies live in the x-y plane of their
// transforms; angles are degrees about z.
#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/math/vector2.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D : int32_t { Force = 0, Impulse = 1 };

struct RaycastHit2D {
    Vector2 Point;
    Vector2 Normal;
    float Distance = 0.0f;
    // Fraction of the ray's length at the hit.
    float Fraction = 0.0f;
    Ref<Engine::Collider2D> Collider;
    Ref<Engine::Rigidbody2D> Rigidbody;

    // True when something was hit.
    explicit operator bool() const { return static_cast<bool>(Collider); }
    Ref<Engine::Transform> Transform() const;
};

// A contact point as one party sees it: Collider is the incoming party, OtherCollider this one.
struct ContactPoint2D {
    Vector2 Point;
    // Points away from the incoming collider, towards this one.
    Vector2 Normal;
    float Separation = 0.0f;
    float NormalImpulse = 0.0f;
    Ref<Engine::Collider2D> Collider;
    Ref<Engine::Collider2D> OtherCollider;
    Ref<Engine::Rigidbody2D> Rigidbody;
    Ref<Engine::Rigidbody2D> OtherRigidbody;
};

struct Collision2D {
    Ref<Engine::Collider2D> Collider;       // the incoming collider
    Ref<Engine::Collider2D> OtherCollider;  // this one
    Ref<Engine::Rigidbody2D> Rigidbody;
    Ref<Engine::Rigidbody2D> OtherRigidbody;
    std::vector<ContactPoint2D> Contacts;
    // Velocity of the incoming party relative to this one, before the step resolved the contact.
    Vector2 RelativeVelocity;

    int32_t ContactCount() const { return static_cast<int32_t>(Contacts.size()); }
    // Throws ArgumentOutOfRangeException outside 0..ContactCount-1.
    const ContactPoint2D& GetContact(int32_t index) const;
    Ref<Engine::SceneObject> SceneObject() const;
    Ref<Engine::Transform> Transform() const;
};

}  // namespace Engine
