/*
 * Finds the extremes of a particle value by switching on its mode, with curves delegated to
 * AnimationCurveExtension. The two functions mirror each other, so a new mode has to be added to
 * both.
 */
#include "framework/extension/min_max_curve_extension.h"

#include <algorithm>

#include "framework/extension/animation_curve_extension.h"

namespace Veko::Extension::MinMaxCurveExtension {

using Engine::ParticleSystemCurveMode;

float GetMaxValue(const Engine::MinMaxCurve& curve) {
    switch (curve.Mode) {
        case ParticleSystemCurveMode::Constant: return curve.Constant();
        // A single curve is kept in CurveMax, which is why GetMinValue reads the same field in
        // this mode.
        case ParticleSystemCurveMode::Curve: return AnimationCurveExtension::GetMaxValue(curve.CurveMax);
        case ParticleSystemCurveMode::TwoCurves:
            // Both curves are searched, because the peak of CurveMin may lie above that of
            // CurveMax.
            return std::max(AnimationCurveExtension::GetMaxValue(curve.CurveMin),
                            AnimationCurveExtension::GetMaxValue(curve.CurveMax));
        // The constant is returned as stored, without comparing it to ConstantMin.
        case ParticleSystemCurveMode::TwoConstants: return curve.ConstantMax;
    }
    return -1.0f;
}

float GetMinValue(const Engine::MinMaxCurve& curve) {
    switch (curve.Mode) {
        case ParticleSystemCurveMode::Constant: return curve.Constant();
        case ParticleSystemCurveMode::Curve: return AnimationCurveExtension::GetMinValue(curve.CurveMax);
        case ParticleSystemCurveMode::TwoCurves:
            return std::min(AnimationCurveExtension::GetMinValue(curve.CurveMin),
                            AnimationCurveExtension::GetMinValue(curve.CurveMax));
        case ParticleSystemCurveMode::TwoConstants: return curve.ConstantMin;
    }
    // A real minimum can also be -1, so callers cannot recognise an unknown mode by this value
    // alone.
    return -1.0f;
}

}  // namespace Veko::Extension::MinMaxCurveExtension
