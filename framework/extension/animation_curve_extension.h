#pragma once
// Curve helpers: scaling every key value and the smallest and largest key values.
#include "platform/math/animation_curve.h"

namespace Veko::Extension::AnimationCurveExtension {

// Every key's value times factor, stored back in the curve, which is returned.
Engine::AnimationCurve& Multiply(Engine::AnimationCurve& curve, float factor);
// The largest key value; the lowest single float for a curve without keys.
float GetMaxValue(const Engine::AnimationCurve& curve);
// The smallest key value; the greatest single float for a curve without keys.
float GetMinValue(const Engine::AnimationCurve& curve);

}  // namespace Veko::Extension::AnimationCurveExtension
