/*
 * Limits spot angle and shadow strength on assignment, so their getters need no checks.
 */
#include "platform/render/light.h"

#include <algorithm>

namespace Engine {
void Light::SpotAngle(float value) noexcept { spotAngle_ = std::clamp(value, 1.0f, 179.0f); }
void Light::ShadowStrength(float value) noexcept { shadowStrength_ = std::clamp(value, 0.0f, 1.0f); }
}  // namespace Engine
