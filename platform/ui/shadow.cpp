/*
 * Rebuilds a graphic's mesh as a triangle stream of twice the length: the shifted, recoloured
 * copies come first and the untouched originals follow, so the originals draw on top.
 */
#include "platform/ui/shadow.h"

#include <algorithm>

namespace Engine {

void Shadow::EffectColor(Color value) {
    effectColor_ = value;
    SetGraphicDirty();
}

void Shadow::EffectDistance(Vector2 value) {
    constexpr float kMax = 600.0f;
    effectDistance_ = Vector2(std::clamp(value.X, -kMax, kMax), std::clamp(value.Y, -kMax, kMax));
    SetGraphicDirty();
}

void Shadow::UseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    SetGraphicDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, Color32 color, size_t start, size_t end, float x, float y) const {
    verts.reserve(verts.size() + (end - start));
    // The end index has to be fixed before the call, because each pass appends to the list.
    for (size_t i = start; i < end; ++i) {
        UIVertex original = verts[i];
        verts.push_back(original);
        UIVertex& shadow = verts[i];
        shadow.Position.X += x;
        shadow.Position.Y += y;
        Color32 c = color;
        // The product is formed in 32 bits before dividing: alpha 128 over a vertex alpha of 128
        // gives 16384 / 255, so 64.
        if (useGraphicAlpha_) c.A = static_cast<uint8_t>((static_cast<int32_t>(c.A) * original.Color.A) / 255);
        shadow.Color = c;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    ApplyShadow(verts, Color32(effectColor_), 0, verts.size(), effectDistance_.X, effectDistance_.Y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace Engine
