#pragma once
// Quaternion arithmetic beyond rotations: length, scaling, exponential and real powers.
// Every operation returns a new value.
#include "platform/math/quaternion.h"

namespace Veko::Extension::QuaternionExtension {

// √(x² + y² + z² + w²).
float Magnitude(Engine::Quaternion quaternion);
Engine::Quaternion ScalarMultiply(Engine::Quaternion quaternion, float scalar);
// e^w (sin θ · v/θ, cos θ) with v = (x, y, z) and θ = |v|; a (nearly) zero v gives no vector part.
Engine::Quaternion Exp(Engine::Quaternion quaternion);
// The quaternion raised to a real power, through its polar form. The zero quaternion has no
// polar form: ArgumentException.
Engine::Quaternion Pow(Engine::Quaternion quaternion, float power);

}  // namespace Veko::Extension::QuaternionExtension
