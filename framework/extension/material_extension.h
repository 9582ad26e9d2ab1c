#pragma once
// Rendering mode of a material of the engine's standard shader, kept in its float "_Mode".
#include <cstdint>

#include "platform/render/material.h"

namespace Veko::Extension::MaterialExtension {

enum class RenderingMode : int32_t { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// "_Mode" rounded to the nearest integer.
RenderingMode GetRenderingMode(const Engine::Ref<Engine::Material>& material);
// "_Mode", then the blend factors and depth writes, the three alpha keywords and the render queue
// of the mode. An unknown mode changes nothing beyond "_Mode".
void SetRenderingMode(const Engine::Ref<Engine::Material>& material, RenderingMode mode);

}  // namespace Veko::Extension::MaterialExtension
