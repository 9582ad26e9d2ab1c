#pragma once
// Smallest and largest values a particle system's min-max value can take, by its mode; the curve
// multiplier is not applied. A mode outside the four known ones gives -1.
#include "platform/fx/min_max.h"

namespace Veko::Extension::MinMaxCurveExtension {

float GetMaxValue(const Engine::MinMaxCurve& curve);
float GetMinValue(const Engine::MinMaxCurve& curve);

}  // namespace Veko::Extension::MinMaxCurveExtension
