/*
 * Recolours a graphic's finished mesh: the vertices are pulled out as a triangle stream, each
 * group of six is coloured by corner according to Type, and the stream then replaces the old mesh.
 * Each quad gets the full gradient, so a mesh of several quads repeats it.
 */
#include "framework/runtime/ui/ui_gradient.h"

#include "platform/lang/exceptions.h"

namespace Veko::UI {

using namespace Engine;

Color UIGradient::BlendColor(Color oldColor, Color newColor, ColorBlendMode blendMode) {
    switch (blendMode) {
        case ColorBlendMode::Additive: return oldColor + newColor;
        case ColorBlendMode::Multiply: return oldColor * newColor;
        case ColorBlendMode::Minus: return oldColor - newColor;
        default: return newColor;
    }
}

void UIGradient::ChangeColor(std::vector<UIVertex>& verList, int32_t index, Color color) const {
    if (index < 0 || static_cast<size_t>(index) >= verList.size())
        throw ArgumentOutOfRangeException("index", "Index was out of range of the vertex list.");
    UIVertex v = verList[static_cast<size_t>(index)];
    Color result = BlendColor(Color(v.Color), color, BlendMode);
    // The vertex still holds its old colour here. An old alpha of 128 scales the blended alpha by
    // about 0.5, so a faded graphic stays faded.
    if (UseGraphicAlpha) result.A *= v.Color.A / 255.0f;
    v.Color = Color32(result);
    verList[static_cast<size_t>(index)] = v;
}

void UIGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive() || vh.CurrentVertCount() == 0) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    const Color start = StartColor, end = EndColor;
    const Color mid = Color::Lerp(start, end, 0.5f);
    // Colours of the six stream positions of one quad (corners c0 c1 c2 c2 c3 c0).
    const Color* table[6];
    // Positions 0 and 5 are the same corner, as are 2 and 3, so each case must give both copies
    // one colour or the two triangles would not match along their shared edge. Vertical, for
    // instance, gives c0 and c1 the start colour and c2 and c3 the end colour.
    switch (Type) {
        case GradientType::Horizontal: table[0] = &end, table[1] = &start, table[2] = &start, table[3] = &start, table[4] = &end, table[5] = &end; break;
        case GradientType::Vertical: table[0] = &start, table[1] = &start, table[2] = &end, table[3] = &end, table[4] = &end, table[5] = &start; break;
        case GradientType::LeftBank: table[0] = &start, table[1] = &mid, table[2] = &end, table[3] = &end, table[4] = &mid, table[5] = &start; break;
        case GradientType::RightBank: table[0] = &mid, table[1] = &start, table[2] = &mid, table[3] = &mid, table[4] = &end, table[5] = &mid; break;
        default: return;  // unknown direction: the mesh stays as built
    }
    // Only whole groups of six are coloured: of 14 vertices, 0 to 11 change and the last two keep
    // their colour.
    for (size_t i = 0; i + 6 <= verts.size(); i += 6)
        for (size_t k = 0; k < 6; ++k) ChangeColor(verts, static_cast<int32_t>(i + k), *table[k]);
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace Veko::UI
