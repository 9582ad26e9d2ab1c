#pragma once
// Draws a copy of the graphic's triangles under it, moved by effectDistance and coloured
// effectColor (its alpha times the vertex's own when useGraphicAlpha).
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/ui/base_mesh_effect.h"
#include "platform/ui/vertex_helper.h"

namespace Engine {

class Shadow : public BaseMeshEffect {
public:
    Color EffectColor() const noexcept { return effectColor_; }
    void EffectColor(Color value);
    Vector2 EffectDistance() const noexcept { return effectDistance_; }
    // Each component clamped to -600..600.
    void EffectDistance(Vector2 value);
    bool UseGraphicAlpha() const noexcept { return useGraphicAlpha_; }
    void UseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Copies verts[start, end) to the end of the list and turns the originals' slots into the
    // shadow: moved by (x, y) and coloured.
    void ApplyShadow(std::vector<UIVertex>& verts, Color32 color, size_t start, size_t end, float x, float y) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace Engine
