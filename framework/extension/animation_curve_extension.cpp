/*
 * Scales a curve's key values and scans them for extremes, in one pass over the keys each time.
 */
#include "framework/extension/animation_curve_extension.h"

#include <algorithm>
#include <limits>

namespace Veko::Extension::AnimationCurveExtension {

Engine::AnimationCurve& Multiply(Engine::AnimationCurve& curve, float factor) {
    std::vector<Engine::Keyframe> keys = curve.Keys();
    for (Engine::Keyframe& key : keys) key.Value *= factor;
    // The scaled keys are a separate vector, so the curve changes only here.
    curve.Keys(std::move(keys));
    return curve;
}

float GetMaxValue(const Engine::AnimationCurve& curve) {
    // Starting from lowest() lets negative keys win: -3 and -1 give -1.
    float result = std::numeric_limits<float>::lowest();
    for (const Engine::Keyframe& key : curve.Keys()) result = std::max(result, key.Value);
    return result;
}

float GetMinValue(const Engine::AnimationCurve& curve) {
    float result = std::numeric_limits<float>::max();
    for (const Engine::Keyframe& key : curve.Keys()) result = std::min(result, key.Value);
    return result;
}

}  // namespace Veko::Extension::AnimationCurveExtension
