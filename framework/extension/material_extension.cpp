/*
 * Switches a material between four rendering modes by copying one row of a constant table into its
 * shader properties, keywords and render queue. The mode number is stored in the material itself,
 * and GetRenderingMode reads it back from there.
 */
#include "framework/extension/material_extension.h"

#include "platform/math/mathf.h"

namespace Veko::Extension::MaterialExtension {

namespace {

// The rows of kModes fill these fields by position, so a change of field order must be made in the
// rows too.
struct ModeValues {
    int32_t SrcBlend, DstBlend, ZWrite;
    bool AlphaTest, AlphaBlend, AlphaPremultiply;
    int32_t RenderQueue;
};

// Blend factors in the engine's numbering: 0 zero, 1 one, 5 source alpha, 10 one minus source alpha.
constexpr ModeValues kModes[] = {
    {1, 0, 1, false, false, false, -1},    // Opaque: the shader's own queue
    {1, 0, 1, true, false, false, 2450},   // Cutout
    {5, 10, 0, false, true, false, 3000},  // Fade
    {1, 10, 0, false, false, true, 3000},  // Transparent
};

void SetKeyword(Engine::Material& material, const char* keyword, bool on) {
    if (on)
        material.EnableKeyword(keyword);
    else
        material.DisableKeyword(keyword);
}

}  // namespace

RenderingMode GetRenderingMode(const Engine::Ref<Engine::Material>& material) {
    // The cast is unchecked, so the result can be a number outside the four named modes.
    return static_cast<RenderingMode>(Engine::Mathf::RoundToInt(material->GetFloat("_Mode")));
}

void SetRenderingMode(const Engine::Ref<Engine::Material>& material, RenderingMode mode) {
    Engine::Material& m = *material;
    const int32_t number = static_cast<int32_t>(mode);
    m.SetFloat("_Mode", static_cast<float>(number));
    // Guards the table lookup below; the unknown number is already stored in "_Mode" by now.
    if (number < 0 || number >= static_cast<int32_t>(std::size(kModes))) return;
    const ModeValues& v = kModes[number];
    m.SetInt("_SrcBlend", v.SrcBlend);
    m.SetInt("_DstBlend", v.DstBlend);
    m.SetInt("_ZWrite", v.ZWrite);
    // Keywords are switched off as well as on, so that none is left from the previous mode: going
    // from Cutout to Fade disables "_ALPHATEST_ON" and enables "_ALPHABLEND_ON".
    SetKeyword(m, "_ALPHATEST_ON", v.AlphaTest);
    SetKeyword(m, "_ALPHABLEND_ON", v.AlphaBlend);
    SetKeyword(m, "_ALPHAPREMULTIPLY_ON", v.AlphaPremultiply);
    m.RenderQueue(v.RenderQueue);
}

}  // namespace Veko::Extension::MaterialExtension
