/*
 * Turns a curve or gradient setting into one number or colour, with the mode choosing which stored
 * fields count. The caller supplies both the normalised time and the random pick, so equal
 * arguments on an unchanged setting give equal results.
 */
#include "platform/fx/min_max.h"

#include "platform/math/mathf.h"

namespace Engine {

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
    switch (Mode) {
    case ParticleSystemCurveMode::Constant:
        return ConstantMax;
    case ParticleSystemCurveMode::TwoConstants:
        // With constants 2 and 6, a lerpFactor of 0.25 gives 3; CurveMultiplier scales the curve
        // modes only.
        return Mathf::Lerp(ConstantMin, ConstantMax, lerpFactor);
    case ParticleSystemCurveMode::Curve:
        return CurveMax.Evaluate(time) * CurveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
        // Both curves are read at the same time and blended before scaling: values 1 and 3 at
        // factor 0.5 with multiplier 5 give 10.
        return Mathf::Lerp(CurveMin.Evaluate(time), CurveMax.Evaluate(time), lerpFactor) * CurveMultiplier;
    }
    // Reached only when Mode holds a number outside the enumeration.
    return ConstantMax;
}

Color MinMaxGradient::Evaluate(float time, float lerpFactor) const {
    switch (Mode) {
    case ParticleSystemGradientMode::Color:
        return ColorMax;
    case ParticleSystemGradientMode::TwoColors:
        return Engine::Color::Lerp(ColorMin, ColorMax, lerpFactor);
    case ParticleSystemGradientMode::Gradient:
        return GradientMax.Evaluate(time);
    case ParticleSystemGradientMode::TwoGradients:
        return Engine::Color::Lerp(GradientMin.Evaluate(time), GradientMax.Evaluate(time), lerpFactor);
    case ParticleSystemGradientMode::RandomColor:
        // Time plays no part here: the random pick itself is the position in the gradient.
        return GradientMax.Evaluate(lerpFactor);
    }
    return ColorMax;
}

}  // namespace Engine
