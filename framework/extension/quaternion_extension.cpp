/*
 * Computes quaternion length, scaling, exponential and real powers. Pow ties the others together:
 * it splits its input into length, axis and angle, multiplies the angle by the power, and rebuilds
 * the result with Exp and ScalarMultiply.
 */
#include "framework/extension/quaternion_extension.h"

#include <cmath>

#include "platform/lang/exceptions.h"
#include "platform/math/vector3.h"

namespace Veko::Extension::QuaternionExtension {

using Engine::Quaternion;
using Engine::Vector3;

float Magnitude(Quaternion quaternion) { return std::sqrt(Quaternion::Dot(quaternion, quaternion)); }

Quaternion ScalarMultiply(Quaternion quaternion, float scalar) {
    return {quaternion.X * scalar, quaternion.Y * scalar, quaternion.Z * scalar, quaternion.W * scalar};
}

Quaternion Exp(Quaternion quaternion) {
    const Vector3 v(quaternion.X, quaternion.Y, quaternion.Z);
    const float theta = v.Magnitude();
    const float scale = std::exp(quaternion.W);
    // Normalized() takes the place of v / theta, so theta = 0 needs no division here.
    const Vector3 part = v.Normalized() * (scale * std::sin(theta));
    return {part.X, part.Y, part.Z, scale * std::cos(theta)};
}

Quaternion Pow(Quaternion quaternion, float power) {
    const float m = Magnitude(quaternion);
    if (m == 0.0f) throw Engine::ArgumentException("The zero quaternion has no power.", "quaternion");
    const Vector3 n = Vector3(quaternion.X, quaternion.Y, quaternion.Z).Normalized();
    const float theta = std::acos(quaternion.W / m);
    const float t = power * theta;
    // W is 0 in the argument, so Exp scales by e^0 = 1 and the length comes from pow(m, power)
    // alone. For (0, 0, 2, 0) squared: m = 2, theta = π/2, t = π, giving about (0, 0, 0, -4).
    return ScalarMultiply(Exp({t * n.X, t * n.Y, t * n.Z, 0.0f}), std::pow(m, power));
}

}  // namespace Veko::Extension::QuaternionExtension
