// Both body kinds share the per-component plumbing, so their helpers live in one file.
#include "framework/extension/rigidbody_extension.h"

#include "framework/extension/rigidbody2d_extension.h"

namespace Veko::Extension {

namespace {

using Engine::Quaternion;
using Engine::Ref;
using Engine::Rigidbody;
using Engine::Rigidbody2D;
using Engine::Vector2;
using Engine::Vector3;

// Component indices for operator[] on the vectors and the quaternion. The macros below also paste
// these names into function names, so renaming one would rename the functions. W applies to the
// quaternion only.
constexpr int X = 0, Y = 1, Z = 2, W = 3;

// One read, one component replaced, one write. Dereferencing the Ref is the null check.
template <typename B, typename Value>
Ref<B> SetAxis(const Ref<B>& body, Value (B::*get)() const, void (B::*set)(Value), int index, float component) {
    B& b = *body;
    // value is a local copy: the body does not change until the write below. get and set are two
    // overloads of one accessor name, told apart by the pointer types in the signature.
    Value value = (b.*get)();
    value[index] = component;
    (b.*set)(value);
    return body;
}

// Takes the same path as SetAxis, but the new component builds on the one just read: velocity (1,
// 2, 3), index 1 and amount 4 write (1, 6, 3). Repeated calls therefore add up.
template <typename B, typename Value>
Ref<B> AddAxis(const Ref<B>& body, Value (B::*get)() const, void (B::*set)(Value), int index, float amount) {
    B& b = *body;
    Value value = (b.*get)();
    value[index] += amount;
    (b.*set)(value);
    return body;
}

template <typename B, typename Value>
float GetAxis(const Ref<B>& body, Value (B::*get)() const, int index) {
    // The component is copied into the returned float before the temporary it is read from ends.
    return ((*body).*get)()[index];
}

// Replaces one angle by converting the rotation to Euler degrees and back. Several angle triples
// can describe one rotation, so angles read later need not equal the ones written, on the other
// axes too.
Ref<Rigidbody> SetEulerAxis(const Ref<Rigidbody>& body, int index, float degrees) {
    Rigidbody& b = *body;
    Vector3 euler = b.Rotation().EulerAngles();
    euler[index] = degrees;
    b.Rotation(Quaternion::Euler(euler));
    return body;
}

float GetEulerAxis(const Ref<Rigidbody>& body, int index) { return (*body).Rotation().EulerAngles()[index]; }

}  // namespace

namespace RigidbodyExtension {

// Clears linear and angular velocity together, since either one left over would keep the body
// moving or spinning. Position and rotation are not written.
Body ClearMomentum(const Body& rigidbody) {
    Rigidbody& b = *rigidbody;
    b.Velocity(Vector3::Zero());
    b.AngularVelocity(Vector3::Zero());
    return rigidbody;
}

// Setters, getters and (for motion) adders of one Vector3 property, per axis.
#define VEKO_BODY_AXIS(Name, Axis)                                                                     \
    Body Set##Name##Axis(const Body& b, float v) {                                                     \
        return SetAxis<Rigidbody, Vector3>(b, &Rigidbody::Name, &Rigidbody::Name, Axis, v);            \
    }                                                                                                  \
    float Get##Name##Axis(const Body& b) { return GetAxis<Rigidbody, Vector3>(b, &Rigidbody::Name, Axis); }
// Axis does two jobs: pasted with ## it ends the function name, and alone it is the index
// constant. VEKO_BODY_ADD(Velocity, Y) defines AddVelocityY, which passes index 1.
#define VEKO_BODY_ADD(Name, Axis)                                                                      \
    Body Add##Name##Axis(const Body& b, float v) {                                                     \
        return AddAxis<Rigidbody, Vector3>(b, &Rigidbody::Name, &Rigidbody::Name, Axis, v);            \
    }

// Each VEKO_BODY_AXIS line defines a setter and a getter, here SetPositionX and GetPositionX.
// Position has no adder lines, unlike the two velocities. The macros spell out the template
// arguments, which fixes the pointer types and so selects the right accessor overload.
VEKO_BODY_AXIS(Position, X)
VEKO_BODY_AXIS(Position, Y)
VEKO_BODY_AXIS(Position, Z)
VEKO_BODY_AXIS(Velocity, X)
VEKO_BODY_AXIS(Velocity, Y)
VEKO_BODY_AXIS(Velocity, Z)
VEKO_BODY_ADD(Velocity, X)
VEKO_BODY_ADD(Velocity, Y)
VEKO_BODY_ADD(Velocity, Z)
VEKO_BODY_AXIS(AngularVelocity, X)
VEKO_BODY_AXIS(AngularVelocity, Y)
VEKO_BODY_AXIS(AngularVelocity, Z)
VEKO_BODY_ADD(AngularVelocity, X)
VEKO_BODY_ADD(AngularVelocity, Y)
VEKO_BODY_ADD(AngularVelocity, Z)
#undef VEKO_BODY_AXIS
#undef VEKO_BODY_ADD

#define VEKO_BODY_ROTATION(Axis)                                                                       \
    Body SetRotation##Axis(const Body& b, float v) {                                                   \
        return SetAxis<Rigidbody, Quaternion>(b, &Rigidbody::Rotation, &Rigidbody::Rotation, Axis, v); \
    }                                                                                                  \
    float GetRotation##Axis(const Body& b) { return GetAxis<Rigidbody, Quaternion>(b, &Rigidbody::Rotation, Axis); }
VEKO_BODY_ROTATION(X)
VEKO_BODY_ROTATION(Y)
VEKO_BODY_ROTATION(Z)
VEKO_BODY_ROTATION(W)
#undef VEKO_BODY_ROTATION

Body SetEulerAnglesX(const Body& b, float x) { return SetEulerAxis(b, X, x); }
// Takes degrees, so 90 is a quarter turn; SetRotationY writes its argument as a raw quaternion
// component instead. The two are not interchangeable.
Body SetEulerAnglesY(const Body& b, float y) { return SetEulerAxis(b, Y, y); }
Body SetEulerAnglesZ(const Body& b, float z) { return SetEulerAxis(b, Z, z); }
// Like the setters, the getters convert the whole rotation on each call, so reading three angles
// converts it three times.
float GetEulerAnglesX(const Body& b) { return GetEulerAxis(b, X); }
float GetEulerAnglesY(const Body& b) { return GetEulerAxis(b, Y); }
float GetEulerAnglesZ(const Body& b) { return GetEulerAxis(b, Z); }

}  // namespace RigidbodyExtension

namespace Rigidbody2DExtension {

// Body is the 2D alias in this namespace, which lets these functions repeat the names of the 3D
// ones while sharing the same templates. Vector2 has two components, so only X and Y may be passed
// as Axis.
#define VEKO_BODY2D_AXIS(Name, Axis)                                                                   \
    Body Set##Name##Axis(const Body& b, float v) {                                                     \
        return SetAxis<Rigidbody2D, Vector2>(b, &Rigidbody2D::Name, &Rigidbody2D::Name, Axis, v);      \
    }                                                                                                  \
    float Get##Name##Axis(const Body& b) { return GetAxis<Rigidbody2D, Vector2>(b, &Rigidbody2D::Name, Axis); }

// SetPositionX with 7 on a body at (3, 4) writes (7, 4).
VEKO_BODY2D_AXIS(Position, X)
VEKO_BODY2D_AXIS(Position, Y)
VEKO_BODY2D_AXIS(Velocity, X)
VEKO_BODY2D_AXIS(Velocity, Y)
#undef VEKO_BODY2D_AXIS

Body AddVelocityX(const Body& b, float x) {
    // Velocity is the only 2D property with adders, so the two are written out without a macro.
    // Adding 2 to velocity (3, 4) writes (5, 4).
    return AddAxis<Rigidbody2D, Vector2>(b, &Rigidbody2D::Velocity, &Rigidbody2D::Velocity, X, x);
}
Body AddVelocityY(const Body& b, float y) {
    return AddAxis<Rigidbody2D, Vector2>(b, &Rigidbody2D::Velocity, &Rigidbody2D::Velocity, Y, y);
}

}  // namespace Rigidbody2DExtension

}  // namespace Veko::Extension
