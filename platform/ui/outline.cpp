#include "platform/ui/outline.h"

namespace Engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    const size_t count = verts.size();
    verts.reserve(count * 5);
    const Vector2 d = EffectDistance();
    const Color32 color(EffectColor());
    // Each pass turns the latest copy of the originals into one shadow and appends them again,
    // so the outline's four copies come first and the graphic itself last (on top).
    const float offsets[4][2] = {{d.X, d.Y}, {d.X, -d.Y}, {-d.X, d.Y}, {-d.X, -d.Y}};
    size_t start = 0;
    for (const auto& o : offsets) {
        ApplyShadow(verts, color, start, start + count, o[0], o[1]);
        start += count;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace Engine
