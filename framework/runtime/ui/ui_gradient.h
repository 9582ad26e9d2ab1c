#pragma once
// Colours the vertices of the graphic beside it with a two-colour gradient.
#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/color32.h"
#include "platform/ui/base_mesh_effect.h"
#include "platform/ui/vertex_helper.h"

namespace Veko::UI {

class UIGradient : public Engine::BaseMeshEffect {
public:
    enum class GradientType : int32_t { Horizontal = 0, Vertical = 1, LeftBank = 2, RightBank = 3 };
    enum class ColorBlendMode : int32_t { Override = 0, Additive = 1, Multiply = 2, Minus = 3 };

    GradientType Type = GradientType::Vertical;
    ColorBlendMode BlendMode = ColorBlendMode::Override;
    Engine::Color32 StartColor{255, 255, 255, 255};
    Engine::Color32 EndColor{0, 0, 0, 255};
    bool UseGraphicAlpha = true;

    void ModifyMesh(Engine::VertexHelper& vh) override;

    // Blends vertex index of verList with color under BlendMode (alpha scaled by the vertex's
    // own when UseGraphicAlpha). ArgumentOutOfRangeException for an index outside the list.
    void ChangeColor(std::vector<Engine::UIVertex>& verList, int32_t index, Engine::Color color) const;
    static Engine::Color BlendColor(Engine::Color oldColor, Engine::Color newColor, ColorBlendMode blendMode);
};

}  // namespace Veko::UI
