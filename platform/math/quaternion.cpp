/*
 * Converts rotations between quaternions, Euler angles, angle and axis, and direction vectors, and
 * interpolates between them. LookRotation builds an orthogonal basis and hands it to FromBasis,
 * falling back on FromToRotation when the up vector gives no roll. RotateTowards turns an angle
 * limit into a fraction for SlerpUnclamped. Inputs that define no rotation, such as a zero axis or
 * direction, give the identity instead of a division by zero.
 */
#include "platform/math/quaternion.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"
#include "platform/math/vector4.h"

namespace Engine {

namespace {

// Rotation whose matrix has the unit columns right, up, forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const float m00 = r.X, m10 = r.Y, m20 = r.Z;
    const float m01 = u.X, m11 = u.Y, m21 = u.Z;
    const float m02 = f.X, m12 = f.Y, m22 = f.Z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by s, four times one component, chosen so that s stays well away from
    // zero. The identity has trace 3, so s = 4 and w = 1; a half turn about y has trace -1 and
    // takes the m11 branch, where s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Degrees into 0..360; values a hair below 0 or 360 are read as 0, so round trips stay tidy.
float MakePositive(double degrees) {
    constexpr double kSnap = 0.0001;
    // -90 becomes 270, while 359.99995 becomes about -0.00005, which the clamp below turns into 0.
    if (degrees < -kSnap) degrees += 360.0;
    else if (degrees > 360.0 - kSnap) degrees -= 360.0;
    if (degrees < 0.0) degrees = 0.0;
    return static_cast<float>(degrees);
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return X;
        case 1: return Y;
        case 2: return Z;
        case 3: return W;
        default: Detail::ThrowIndex("Invalid Quaternion index!");
    }
}

// The cast lets both overloads share one range check; nothing is written through the reference.
float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

Vector3 Quaternion::EulerAngles() const {
    // The matrix formulas below hold only for unit length.
    const Quaternion n = Normalize(*this);
    const double x = n.X, y = n.Y, z = n.Z, w = n.W;
    // Elements of the rotation matrix Ry * Rx * Rz.
    const double m12 = 2.0 * (y * z - w * x);
    const double m10 = 2.0 * (x * y + w * z), m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m02 = 2.0 * (x * z + w * y), m22 = 1.0 - 2.0 * (x * x + y * y);
    const double m20 = 2.0 * (x * z - w * y), m00 = 1.0 - 2.0 * (y * y + z * z);
    // m10 and m11 are cos x times sin z and cos z, so this is the size of cos x. Being
    // non-negative, it keeps ex within -90..90 before the wrap to 0..360.
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double ex = std::atan2(-m12, cosX);
    double ey, ez;
    if (cosX > 1e-4) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // x is +-90 degrees: only y -+ z is defined, so z is taken as 0.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    constexpr double kToDegrees = 57.29577951308232;
    return {MakePositive(ex * kToDegrees), MakePositive(ey * kToDegrees), MakePositive(ez * kToDegrees)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float mag = axis.Magnitude();
    if (mag < Vector3::kEpsilon) return Identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here normalises the axis. For 90 degrees about (0, 2, 0), s is 0.7071
    // / 2, so y and w both come out as 0.7071.
    const float s = std::sin(half) / mag;
    return {axis.X * s, axis.Y * s, axis.Z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    // Only a w outside -1..1, which acos cannot take, forces normalising; other inputs are used as
    // they are.
    const Quaternion q = std::fabs(W) > 1.0f ? Normalize(*this) : *this;
    angle = 2.0f * std::acos(Mathf::Clamp(q.W, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // For a unit quaternion this is the sine of the half angle, the factor that scales the axis in
    // x, y, z. Near zero the axis is undefined.
    const float den = std::sqrt(Mathf::Max(0.0f, 1.0f - q.W * q.W));
    axis = den > 0.0001f ? Vector3(q.X / den, q.Y / den, q.Z / den) : Vector3::Right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = Vector3::Normalize(forward);
    if (f.SqrMagnitude() == 0.0f) return Identity();
    const Vector3 r = Vector3::Normalize(Vector3::Cross(upwards, f));
    // Up along forward leaves no plane to take the roll from: turn forward the shortest way.
    if (r.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), f);
    // f and r are perpendicular unit vectors, so their cross product is already unit length.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 a = Vector3::Normalize(fromDirection), b = Vector3::Normalize(toDirection);
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - kEpsilon) return Identity();
    // For opposite directions the cross product vanishes and s below would reach zero, so a half
    // turn is built directly: its w is cos 90 = 0.
    if (d <= -1.0f + kEpsilon) {
        const Vector3 axis = Detail::OrthoNormalVector(a);
        return {axis.X, axis.Y, axis.Z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // s is twice the cosine of the half angle. At 90 degrees d = 0, s = 1.4142 and w = 0.7071.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.X / s, c.Y / s, c.Z / s, s * 0.5f});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    float dot = Dot(a, b);
    // q and -q are the same rotation; flipping one picks the shorter arc.
    if (dot < 0.0f) {
        b = {-b.X, -b.Y, -b.Z, -b.W};
        dot = -dot;
    }
    float wa, wb;
    if (dot > 0.9995f) {
        // Nearly the same rotation: the arc is straight enough to blend.
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(dot);
        const float sinTheta = std::sin(theta);
        // The weights keep the turning speed constant. With theta 60 degrees and t 0.5, both are
        // 0.5 / 0.866 = 0.577. As theta nears 0 this division would break down, hence the blend
        // above.
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({a.X * wa + b.X * wb, a.Y * wa + b.Y * wb, a.Z * wa + b.Z * wb, a.W * wa + b.W * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The cap prevents overshooting: 30 of 90 degrees gives t = 1/3, 120 of 90 gives 1. Negative
    // values pass through uncapped.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

bool Quaternion::Equals(Quaternion other) const {
    return Vector4(X, Y, Z, W).Equals(Vector4(other.X, other.Y, other.Z, other.W));
}

String Quaternion::ToString() const { return ToString(String()); }
String Quaternion::ToString(const String& format) const { return Detail::FormatFloats({X, Y, Z, W}, format, "F5"); }

std::ostream& operator<<(std::ostream& os, Quaternion q) { return os << q.ToString(); }

}  // namespace Engine

std::size_t std::hash<Engine::Quaternion>::operator()(Engine::Quaternion q) const noexcept {
    return Engine::Detail::HashFloats(q.X, q.Y, q.Z, q.W);
}
