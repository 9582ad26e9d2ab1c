// Registrations of the physics components and enumerations, so that scenes and templates can
// carry them and Instantiate copies their settings.
#include "platform/engine/component_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/sphere_collider.h"

namespace {

// Picks one overload of a property pair.
template <typename T, typename V>
auto Getter(V (T::*getter)() const) {
    // An expression such as &Rigidbody::Mass names both the getter and the setter, so it has no
    // type of its own. The parameter type here, a const member function without arguments, fits
    // only the getter, which lets the compiler settle T and V and choose that overload. For Mass,
    // T is Rigidbody and V is whatever the getter returns. A getter that is not const, or that
    // takes an argument, does not match and fails to compile.
    return getter;
}
// Counterpart of Getter for the writing half of a pair: it matches the overload that returns void,
// takes one argument and is not const. A setter that returns something else does not match, and
// two setters with one argument each would leave the choice ambiguous.
template <typename T, typename V>
auto Setter(void (T::*setter)(V)) {
    // The pointer is passed on unchanged, so RTTR sees the exact parameter type, references
    // included. For PolygonCollider2D::Points, V is const std::vector<Vector2>& here and in Getter
    // alike; keep the two halves of a pair in agreement when changing either signature.
    return setter;
}

}  // namespace

// RTTR runs this block during static initialisation, so it should not depend on state that is set
// up later. Properties go through setters, so written values meet the same checks as in code.
// PolygonCollider2D registers both Points, which touches path 0 alone, and Paths, which replaces
// the whole list. Applied in that order, Paths has the last word: copying a collider with no
// paths, Points first adds an empty path 0 and Paths then brings the count back to zero. Strings
// given here are the lookup names, so renaming one breaks data that refers to it.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine;

    registration::enumeration<ForceMode>("Engine.ForceMode")(
        value("Force", ForceMode::Force), value("Impulse", ForceMode::Impulse),
        value("VelocityChange", ForceMode::VelocityChange), value("Acceleration", ForceMode::Acceleration));
    registration::enumeration<RigidbodyConstraints>("Engine.RigidbodyConstraints")(
        value("None", RigidbodyConstraints::None), value("FreezePositionX", RigidbodyConstraints::FreezePositionX),
        value("FreezePositionY", RigidbodyConstraints::FreezePositionY),
        value("FreezePositionZ", RigidbodyConstraints::FreezePositionZ),
        value("FreezeRotationX", RigidbodyConstraints::FreezeRotationX),
        value("FreezeRotationY", RigidbodyConstraints::FreezeRotationY),
        value("FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ),
        value("FreezePosition", RigidbodyConstraints::FreezePosition),
        value("FreezeRotation", RigidbodyConstraints::FreezeRotation), value("FreezeAll", RigidbodyConstraints::FreezeAll));
    registration::enumeration<CollisionDetectionMode>("Engine.CollisionDetectionMode")(
        value("Discrete", CollisionDetectionMode::Discrete), value("Continuous", CollisionDetectionMode::Continuous),
        value("ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic),
        value("ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative));
    registration::enumeration<RigidbodyInterpolation>("Engine.RigidbodyInterpolation")(
        value("None", RigidbodyInterpolation::None), value("Interpolate", RigidbodyInterpolation::Interpolate),
        value("Extrapolate", RigidbodyInterpolation::Extrapolate));
    registration::enumeration<QueryTriggerInteraction>("Engine.QueryTriggerInteraction")(
        value("UseGlobal", QueryTriggerInteraction::UseGlobal), value("Ignore", QueryTriggerInteraction::Ignore),
        value("Collide", QueryTriggerInteraction::Collide));

    RegisterComponent<Rigidbody>("Rigidbody")
        .property("Mass", Getter(&Rigidbody::Mass), Setter(&Rigidbody::Mass))
        .property("Drag", Getter(&Rigidbody::Drag), Setter(&Rigidbody::Drag))
        .property("AngularDrag", Getter(&Rigidbody::AngularDrag), Setter(&Rigidbody::AngularDrag))
        .property("UseGravity", Getter(&Rigidbody::UseGravity), Setter(&Rigidbody::UseGravity))
        .property("IsKinematic", Getter(&Rigidbody::IsKinematic), Setter(&Rigidbody::IsKinematic))
        .property("Constraints", Getter(&Rigidbody::Constraints), Setter(&Rigidbody::Constraints))
        .property("CollisionDetectionMode", Getter(&Rigidbody::CollisionDetectionMode),
                  Setter(&Rigidbody::CollisionDetectionMode))
        .property("Interpolation", Getter(&Rigidbody::Interpolation), Setter(&Rigidbody::Interpolation))
        .property("SleepThreshold", Getter(&Rigidbody::SleepThreshold), Setter(&Rigidbody::SleepThreshold));
    // Fields of the base class serve every collider (the loader and Instantiate walk the bases).
    RegisterComponent<Collider>("Collider").property("IsTrigger", Getter(&Collider::IsTrigger),
                                                     Setter(&Collider::IsTrigger));
    RegisterComponent<BoxCollider>("BoxCollider")
        .property("Center", Getter(&BoxCollider::Center), Setter(&BoxCollider::Center))
        .property("Size", Getter(&BoxCollider::Size), Setter(&BoxCollider::Size));
    RegisterComponent<SphereCollider>("SphereCollider")
        .property("Center", Getter(&SphereCollider::Center), Setter(&SphereCollider::Center))
        .property("Radius", Getter(&SphereCollider::Radius), Setter(&SphereCollider::Radius));
    RegisterComponent<CapsuleCollider>("CapsuleCollider")
        .property("Center", Getter(&CapsuleCollider::Center), Setter(&CapsuleCollider::Center))
        .property("Radius", Getter(&CapsuleCollider::Radius), Setter(&CapsuleCollider::Radius))
        .property("Height", Getter(&CapsuleCollider::Height), Setter(&CapsuleCollider::Height))
        .property("Direction", Getter(&CapsuleCollider::Direction), Setter(&CapsuleCollider::Direction));
    RegisterComponent<MeshCollider>("MeshCollider")
        .property("Convex", Getter(&MeshCollider::Convex), Setter(&MeshCollider::Convex))
        .property("MeshBounds", Getter(&MeshCollider::MeshBounds), Setter(&MeshCollider::MeshBounds))
        .property("Points", Getter(&MeshCollider::Points), Setter(&MeshCollider::Points));

    registration::enumeration<RigidbodyType2D>("Engine.RigidbodyType2D")(
        value("Dynamic", RigidbodyType2D::Dynamic), value("Kinematic", RigidbodyType2D::Kinematic),
        value("Static", RigidbodyType2D::Static));
    registration::enumeration<ForceMode2D>("Engine.ForceMode2D")(value("Force", ForceMode2D::Force),
                                                                 value("Impulse", ForceMode2D::Impulse));
    RegisterComponent<Rigidbody2D>("Rigidbody2D")
        .property("BodyType", Getter(&Rigidbody2D::BodyType), Setter(&Rigidbody2D::BodyType))
        .property("Mass", Getter(&Rigidbody2D::Mass), Setter(&Rigidbody2D::Mass))
        .property("GravityScale", Getter(&Rigidbody2D::GravityScale), Setter(&Rigidbody2D::GravityScale))
        .property("Drag", Getter(&Rigidbody2D::Drag), Setter(&Rigidbody2D::Drag))
        .property("AngularDrag", Getter(&Rigidbody2D::AngularDrag), Setter(&Rigidbody2D::AngularDrag))
        .property("FreezeRotation", Getter(&Rigidbody2D::FreezeRotation), Setter(&Rigidbody2D::FreezeRotation));
    RegisterComponent<Collider2D>("Collider2D")
        .property("IsTrigger", Getter(&Collider2D::IsTrigger), Setter(&Collider2D::IsTrigger))
        .property("Offset", Getter(&Collider2D::Offset), Setter(&Collider2D::Offset));
    RegisterComponent<BoxCollider2D>("BoxCollider2D")
        .property("Size", Getter(&BoxCollider2D::Size), Setter(&BoxCollider2D::Size));
    RegisterComponent<CircleCollider2D>("CircleCollider2D")
        .property("Radius", Getter(&CircleCollider2D::Radius), Setter(&CircleCollider2D::Radius));
    RegisterComponent<PolygonCollider2D>("PolygonCollider2D")
        .property("Points", Getter(&PolygonCollider2D::Points), Setter(&PolygonCollider2D::Points))
        .property("Paths", Getter(&PolygonCollider2D::Paths), Setter(&PolygonCollider2D::Paths));
    RegisterComponent<EdgeCollider2D>("EdgeCollider2D")
        .property("Points", Getter(&EdgeCollider2D::Points), Setter(&EdgeCollider2D::Points));
}
