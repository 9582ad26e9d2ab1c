/*
 * Turns the active sprite into a mesh that is stretched, sliced by its borders, tiled or partly
 * filled. Setters store a value and mark the graphic dirty; OnPopulateMesh then picks a generator
 * by type_. The generators take positions from the pixel-adjusted rectangle and texture
 * coordinates from the sprite's outer and inner UV, and add vertices and triangles to the
 * VertexHelper. Pixel sizes of the sprite are divided by MultipliedPixelsPerUnit to become layout
 * sizes, both for the mesh borders and for the preferred and native sizes.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/render/texture2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/sprite.h"

namespace Engine {

namespace {

// Bounds as (xMin, yMin, xMax, yMax).
void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax) {
    // The helper may already hold earlier quads, so the triangle indices count from the current
    // vertex total. The corners run lower left, upper left, upper right, lower right, and the two
    // triangles share the diagonal.
    const int32_t start = vh.CurrentVertCount();
    vh.AddVert(Vector3(min.X, min.Y, 0), color, Vector4(uvMin.X, uvMin.Y, 0, 0));
    vh.AddVert(Vector3(min.X, max.Y, 0), color, Vector4(uvMin.X, uvMax.Y, 0, 0));
    vh.AddVert(Vector3(max.X, max.Y, 0), color, Vector4(uvMax.X, uvMax.Y, 0, 0));
    vh.AddVert(Vector3(max.X, min.Y, 0), color, Vector4(uvMax.X, uvMin.Y, 0, 0));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Borders too wide for the rectangle shrink in proportion.
Vector4 AdjustedBorders(Vector4 border, const Rect& rect) {
    // X and Z are the left and right borders, Y and W the bottom and top, so b[axis] and b[axis +
    // 2] face each other. Borders of 30 and 10 in a width of 20 get the ratio 0.5 and become 15
    // and 5, which leaves no middle.
    float b[4] = {border.X, border.Y, border.Z, border.W};
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? rect.Width() : rect.Height();
        const float sum = b[axis] + b[axis + 2];
        if (size < sum && sum != 0) {
            const float ratio = size / sum;
            b[axis] *= ratio;
            b[axis + 2] *= ratio;
        }
    }
    return Vector4(b[0], b[1], b[2], b[3]);
}

// Positive when b points counter-clockwise from a, which gives the sign in ClipHalfPlane its
// meaning.
float Cross(Vector2 a, Vector2 b) { return a.X * b.Y - a.Y * b.X; }

// Keeps the part of the polygon on the side of the line through `c` along `dir` where
// cross(dir, p - c) * sign >= 0.
std::vector<Vector2> ClipHalfPlane(const std::vector<Vector2>& poly, Vector2 c, Vector2 dir, float sign) {
    // Walks the edges in order, the last one wrapping to the first point, so the result keeps the
    // winding of the input. It is empty when the whole polygon lies on the wrong side.
    std::vector<Vector2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % n];
        const float da = Cross(dir, a - c) * sign, db = Cross(dir, b - c) * sign;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            // The two distances lie on different sides here, so their difference is not zero. With
            // da = 3 and db = -1 the crossing is at t = 0.75 of the way from a to b.
            const float t = da / (da - db);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

// Zero degrees points right and angles grow counter-clockwise, so 90 points up.
Vector2 Direction(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return Vector2(std::cos(r), std::sin(r));
}

}  // namespace

void Image::Sprite(Ref<Engine::Sprite> value) {
    if (sprite_ == value) return;
    sprite_ = value;
    // The sprite also decides the texture and the preferred size, so more than the vertices is
    // marked.
    SetAllDirty();
}

void Image::OverrideSprite(Ref<Engine::Sprite> value) {
    if (overrideSprite_ == value) return;
    overrideSprite_ = value;
    SetAllDirty();
}

void Image::Type(enum Type value) {
    if (type_ == value) return;
    type_ = value;
    SetVerticesDirty();
}

void Image::PreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::FillCenter(bool value) {
    if (fillCenter_ == value) return;
    fillCenter_ = value;
    SetVerticesDirty();
}

void Image::FillMethod(enum FillMethod value) {
    if (fillMethod_ == value) return;
    fillMethod_ = value;
    // The origin's meaning depends on the method (a side, a corner or a direction), so a change
    // resets it. Set the method before the origin; setting the same method again keeps the origin.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::FillAmount(float value) {
    // Clamping before the comparison means that 1.5 on a full image changes nothing and causes no
    // rebuild.
    value = Mathf::Clamp01(value);
    if (fillAmount_ == value) return;
    fillAmount_ = value;
    SetVerticesDirty();
}

void Image::FillClockwise(bool value) {
    if (fillClockwise_ == value) return;
    fillClockwise_ = value;
    SetVerticesDirty();
}

void Image::FillOrigin(int32_t value) {
    if (fillOrigin_ == value) return;
    fillOrigin_ = value;
    SetVerticesDirty();
}

void Image::PixelsPerUnitMultiplier(float value) {
    // Zero and negative values become 0.01, which keeps the multiplier positive.
    pixelsPerUnitMultiplier_ = std::max(0.01f, value);
    SetVerticesDirty();
}

bool Image::HasBorder() const {
    Ref<Engine::Sprite> s = ActiveSprite();
    if (!s) return false;
    const Vector4 b = s->Border();
    return b.SqrMagnitude() > 0;
}

float Image::PixelsPerUnit() const {
    // Both numbers fall back to 100, so the result is 1 with neither sprite nor canvas. A sprite
    // of 200 on a canvas with a reference of 100 gives 2.
    float spritePixelsPerUnit = 100;
    if (Ref<Engine::Sprite> s = ActiveSprite()) spritePixelsPerUnit = s->PixelsPerUnit();
    float reference = 100;
    if (Ref<Engine::Canvas> c = Canvas()) reference = c->ReferencePixelsPerUnit();
    return spritePixelsPerUnit / reference;
}

Ref<Texture2D> Image::MainTexture() const {
    if (Ref<Engine::Sprite> s = ActiveSprite()) return s->Texture();
    return Ref<Texture2D>();
}

void Image::SetNativeSize() {
    Ref<Engine::Sprite> s = ActiveSprite();
    Engine::RectTransform* rt = RectTransformPtr();
    if (!s || rt == nullptr) return;
    const float ppu = MultipliedPixelsPerUnit();
    const Rect r = s->Rect();
    // Bringing the anchors together makes SizeDelta the full size; with anchors apart it would be
    // added to a share of the parent's size.
    rt->AnchorMax(rt->AnchorMin());
    rt->SizeDelta(Vector2(r.Width() / ppu, r.Height() / ppu));
    SetAllDirty();
}

float Image::PreferredWidth() const {
    Ref<Engine::Sprite> s = ActiveSprite();
    if (!s) return 0;
    // The middle of a sliced or tiled sprite can shrink to nothing, so the borders alone count: 10
    // and 10 pixels at 2 per unit ask for 10.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().X + s->Border().Z) / MultipliedPixelsPerUnit();
    return s->Rect().Width() / MultipliedPixelsPerUnit();
}

float Image::PreferredHeight() const {
    Ref<Engine::Sprite> s = ActiveSprite();
    if (!s) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().Y + s->Border().W) / MultipliedPixelsPerUnit();
    return s->Rect().Height() / MultipliedPixelsPerUnit();
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    // A threshold of zero or less turns the alpha test off, and one above 1 rejects each point
    // because alpha does not get that high. Both are settled before the sprite is looked at.
    if (alphaHitTestMinimumThreshold_ <= 0) return true;
    if (alphaHitTestMinimumThreshold_ > 1) return false;
    Ref<Engine::Sprite> s = ActiveSprite();
    Engine::RectTransform* rt = RectTransformPtr();
    // With no sprite, texture or transform there is nothing to sample, so the hit stands.
    if (!s || !s->Texture() || rt == nullptr) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    const Rect r = GetPixelAdjustedRect();
    // Point in the sprite's rect (simple mapping; sliced and tiled images read the stretched sprite).
    const Vector2 n((local.X - r.X()) / r.Width(), (local.Y - r.Y()) / r.Height());
    // The point's share of the rectangle is carried over to the sprite's part of the texture: a
    // quarter of the way across, with U from 0.5 to 1, gives 0.625.
    const Vector4 uv = s->OuterUV();
    const float u = uv.X + (uv.Z - uv.X) * n.X, v = uv.Y + (uv.W - uv.Y) * n.Y;
    if (!s->Texture()->IsReadable()) return true;  // unreadable texture: the test cannot run, the hit stands
    return s->Texture()->GetPixelBilinear(u, v).A >= alphaHitTestMinimumThreshold_;
}

Vector4 Image::DrawingDimensions(bool preserveAspect) const {
    Ref<Engine::Sprite> s = ActiveSprite();
    Rect r = GetPixelAdjustedRect();
    if (preserveAspect && s) {
        const Vector2 size = s->Rect().Size();
        const Engine::RectTransform* rt = RectTransformPtr();
        const Vector2 pivot = rt != nullptr ? rt->Pivot() : Vector2(0.5f, 0.5f);
        if (size.X > 0 && size.Y > 0 && r.Width() > 0 && r.Height() > 0) {
            const float spriteRatio = size.X / size.Y, rectRatio = r.Width() / r.Height();
            // The sprite is wider than the rectangle, so the width stays and the height shrinks. A
            // 200 by 100 sprite in a 100 by 100 rectangle gets height 50, and the pivot splits the
            // spare 50: at 0.5 the image moves up by 25. The other branch does the same with the
            // width.
            if (spriteRatio > rectRatio) {
                const float old = r.Height();
                r.Height(r.Width() / spriteRatio);
                r.Y(r.Y() + (old - r.Height()) * pivot.Y);
            } else {
                const float old = r.Width();
                r.Width(r.Height() * spriteRatio);
                r.X(r.X() + (old - r.Width()) * pivot.X);
            }
        }
    }
    return Vector4(r.XMin(), r.YMin(), r.XMax(), r.YMax());
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    // The generators use the active sprite without checking it, so this test must come before
    // them. Without a sprite the base class draws.
    if (!ActiveSprite()) {
        MaskableGraphic::OnPopulateMesh(vh);
        return;
    }
    switch (type_) {
        case Type::Simple: GenerateSimple(vh); break;
        case Type::Sliced: GenerateSliced(vh); break;
        case Type::Tiled: GenerateTiled(vh); break;
        case Type::Filled: GenerateFilled(vh); break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    const Vector4 v = DrawingDimensions(preserveAspect_);
    const Vector4 uv = ActiveSprite()->OuterUV();
    AddQuad(vh, Vector2(v.X, v.Y), Vector2(v.Z, v.W), Color32(color_), Vector2(uv.X, uv.Y), Vector2(uv.Z, uv.W));
}

void Image::GenerateSliced(VertexHelper& vh) const {
    // Without borders the nine parts would be one, and the simple path also honors the preserved
    // aspect.
    if (!HasBorder()) {
        GenerateSimple(vh);
        return;
    }
    Ref<Engine::Sprite> s = ActiveSprite();
    const Vector4 outer = s->OuterUV(), inner = s->InnerUV();
    const Rect r = GetPixelAdjustedRect();
    // The border is converted from sprite pixels to layout units first, then shrunk to fit, so
    // that the cuts below do not cross.
    const Vector4 b = AdjustedBorders(s->Border() / MultipliedPixelsPerUnit(), r);
    // Four cuts on each axis make nine cells. Positions and texture coordinates are cut at the
    // same borders, so corners keep their size while edges and middle stretch.
    const float xs[4] = {r.X(), r.X() + b.X, r.XMax() - b.Z, r.XMax()};
    const float ys[4] = {r.Y(), r.Y() + b.Y, r.YMax() - b.W, r.YMax()};
    const float us[4] = {outer.X, inner.X, inner.Z, outer.Z};
    const float vs[4] = {outer.Y, inner.Y, inner.W, outer.W};
    const Color32 c = color_;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            AddQuad(vh, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x], vs[y]),
                    Vector2(us[x + 1], vs[y + 1]));
        }
    }
}

void Image::GenerateTiled(VertexHelper& vh) const {
    Ref<Engine::Sprite> s = ActiveSprite();
    const Vector4 outer = s->OuterUV(), inner = s->InnerUV();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = MultipliedPixelsPerUnit();
    const Vector4 b = AdjustedBorders(s->Border() / ppu, r);
    // One tile is the sprite's part between its borders: 64 pixels wide with borders of 8 and 8 at
    // 2 per unit gives 24.
    float tileW = (s->Rect().Width() - s->Border().X - s->Border().Z) / ppu;
    float tileH = (s->Rect().Height() - s->Border().Y - s->Border().W) / ppu;
    const float xMin = r.X() + b.X, xMax = r.XMax() - b.Z, yMin = r.Y() + b.Y, yMax = r.YMax() - b.W;
    // When the borders take up the whole sprite there is no middle to repeat, so one tile spans
    // the area. The tiny floor keeps the step and the divisor above zero.
    if (tileW <= 0) tileW = std::max(xMax - xMin, 1e-6f);
    if (tileH <= 0) tileH = std::max(yMax - yMin, 1e-6f);
    // Keep the vertex count bounded: tiles grow when too many would be needed.
    constexpr double kMaxTiles = 16000.0;
    const double tiles = std::ceil((xMax - xMin) / tileW) * std::ceil((yMax - yMin) / tileH);
    if (tiles > kMaxTiles) {
        // Growing both sides by the square root divides the count by about the full excess: 64000
        // tiles give a factor of 2 and leave about 16000.
        const float grow = static_cast<float>(std::sqrt(tiles / kMaxTiles));
        tileW *= grow;
        tileH *= grow;
    }
    const Color32 c = color_;
    const Vector2 uvMin(inner.X, inner.Y), uvMax(inner.Z, inner.W);
    // Steps from one end to the other and cuts the last tile, with its texture range cut in
    // proportion. From 0 to 50 with tiles of 20 the pieces end at 20, 40 and 50, the last using
    // half the range. The small margin drops a sliver left by rounding.
    auto tileAlong = [](float from, float to, float tile, float uvFrom, float uvTo, auto&& emit) {
        for (float p = from; p < to - 1e-6f; p += tile) {
            const float q = std::min(p + tile, to);
            emit(p, q, uvFrom, uvFrom + (uvTo - uvFrom) * (q - p) / tile);
        }
    };
    if (fillCenter_) {
        tileAlong(yMin, yMax, tileH, uvMin.Y, uvMax.Y, [&](float y0, float y1, float v0, float v1) {
            tileAlong(xMin, xMax, tileW, uvMin.X, uvMax.X, [&](float x0, float x1, float u0, float u1) {
                AddQuad(vh, Vector2(x0, y0), Vector2(x1, y1), c, Vector2(u0, v0), Vector2(u1, v1));
            });
        });
    }
    if (!HasBorder()) return;
    // Edges repeat along their length; corners appear once.
    tileAlong(yMin, yMax, tileH, uvMin.Y, uvMax.Y, [&](float y0, float y1, float v0, float v1) {
        // Left and right edges share the tile's height and V range, while U covers just the border
        // part of the sprite.
        AddQuad(vh, Vector2(r.X(), y0), Vector2(xMin, y1), c, Vector2(outer.X, v0), Vector2(inner.X, v1));
        AddQuad(vh, Vector2(xMax, y0), Vector2(r.XMax(), y1), c, Vector2(inner.Z, v0), Vector2(outer.Z, v1));
    });
    tileAlong(xMin, xMax, tileW, uvMin.X, uvMax.X, [&](float x0, float x1, float u0, float u1) {
        AddQuad(vh, Vector2(x0, r.Y()), Vector2(x1, yMin), c, Vector2(u0, outer.Y), Vector2(u1, inner.Y));
        AddQuad(vh, Vector2(x0, yMax), Vector2(x1, r.YMax()), c, Vector2(u0, inner.W), Vector2(u1, outer.W));
    });
    // Corners run from the outer to the inner UV on both axes, so they are neither repeated nor
    // cut.
    AddQuad(vh, Vector2(r.X(), r.Y()), Vector2(xMin, yMin), c, Vector2(outer.X, outer.Y), Vector2(inner.X, inner.Y));
    AddQuad(vh, Vector2(xMax, r.Y()), Vector2(r.XMax(), yMin), c, Vector2(inner.Z, outer.Y), Vector2(outer.Z, inner.Y));
    AddQuad(vh, Vector2(r.X(), yMax), Vector2(xMin, r.YMax()), c, Vector2(outer.X, inner.W), Vector2(inner.X, outer.W));
    AddQuad(vh, Vector2(xMax, yMax), Vector2(r.XMax(), r.YMax()), c, Vector2(inner.Z, inner.W), Vector2(outer.Z, outer.W));
}

void Image::GenerateFilled(VertexHelper& vh) const {
    // Below a thousandth the mesh stays empty, as OnPopulateMesh has already cleared it.
    if (fillAmount_ < 0.001f) return;
    Vector4 v = DrawingDimensions(preserveAspect_);
    Vector4 uv = ActiveSprite()->OuterUV();
    const Color32 c = color_;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // References to the two edges let one piece of code serve both directions and write
        // straight into v and uv.
        float& lo = horizontal ? v.X : v.Y;
        float& hi = horizontal ? v.Z : v.W;
        float& uLo = horizontal ? uv.X : uv.Y;
        float& uHi = horizontal ? uv.Z : uv.W;
        const float fill = (hi - lo) * fillAmount_, uFill = (uHi - uLo) * fillAmount_;
        // Position and texture coordinate move by the same share, so the sprite is uncovered, not
        // squeezed. From 0 to 100 with amount 0.3, origin 1 keeps 70 to 100 and any other origin
        // keeps 0 to 30.
        if (fillOrigin_ == 1) {
            lo = hi - fill;
            uLo = uHi - uFill;
        } else {
            hi = lo + fill;
            uHi = uLo + uFill;
        }
        AddQuad(vh, Vector2(v.X, v.Y), Vector2(v.Z, v.W), c, Vector2(uv.X, uv.Y), Vector2(uv.Z, uv.W));
        return;
    }
    // Radial fills: the part of the rectangle inside a sector swept from a start direction.
    const Vector2 mid((v.X + v.Z) * 0.5f, (v.Y + v.W) * 0.5f);
    Vector2 center;
    float rangeStart = 0, rangeSize = 360;
    switch (fillMethod_) {
        case FillMethod::Radial90: {
            // Origins run lower left, upper left, upper right, lower right. Each start angle makes
            // the 90 degrees point into the rectangle: from the upper left, 270 to 360 covers
            // right and down. The clamp keeps the index inside the table.
            static constexpr float kStart[4] = {0, 270, 180, 90};
            const int o = std::clamp(fillOrigin_, 0, 3);
            center = o == 0 ? Vector2(v.X, v.Y) : o == 1 ? Vector2(v.X, v.W) : o == 2 ? Vector2(v.Z, v.W) : Vector2(v.Z, v.Y);
            rangeStart = kStart[o];
            rangeSize = 90;
            break;
        }
        case FillMethod::Radial180: {
            // The center is the middle of the bottom, left, top or right side, and the half turn
            // faces inward: from the left side it runs from 270 through right to 450.
            static constexpr float kStart[4] = {0, 270, 180, 90};
            const int o = std::clamp(fillOrigin_, 0, 3);
            center = o == 0 ? Vector2(mid.X, v.Y) : o == 1 ? Vector2(v.X, mid.Y) : o == 2 ? Vector2(mid.X, v.W) : Vector2(v.Z, mid.Y);
            rangeStart = kStart[o];
            rangeSize = 180;
            break;
        }
        default: {
            // The start directions are down, right, up and left for origins 0 to 3.
            static constexpr float kStart[4] = {270, 0, 90, 180};
            center = mid;
            rangeStart = kStart[std::clamp(fillOrigin_, 0, 3)];
            rangeSize = 360;
            break;
        }
    }
    // Radial90 and Radial180 sweep from the far end of their range when clockwise; Radial360
    // sweeps from its start direction either way.
    const float sweep = rangeSize * fillAmount_;
    float a0, a1;
    if (fillMethod_ == FillMethod::Radial360) {
        // Clockwise means falling angles, so the sweep lies below the start: a quarter from the
        // top (90) covers 0 to 90, the upper right.
        a0 = fillClockwise_ ? rangeStart - sweep : rangeStart;
        a1 = fillClockwise_ ? rangeStart : rangeStart + sweep;
    } else {
        // Half of a 90 degree range starting at 0 covers 45 to 90 when clockwise and 0 to 45
        // otherwise.
        a0 = fillClockwise_ ? rangeStart + rangeSize - sweep : rangeStart;
        a1 = fillClockwise_ ? rangeStart + rangeSize : rangeStart + sweep;
    }
    const std::vector<Vector2> rect = {Vector2(v.X, v.Y), Vector2(v.X, v.W), Vector2(v.Z, v.W), Vector2(v.Z, v.Y)};
    auto uvOf = [&](Vector2 p) {
        // Coordinates come from the point's place in the full rectangle, so the texture stays put
        // as the fill grows. A rectangle with no width or height uses 0 instead of dividing by
        // zero.
        const float tx = v.Z != v.X ? (p.X - v.X) / (v.Z - v.X) : 0, ty = v.W != v.Y ? (p.Y - v.Y) / (v.W - v.Y) : 0;
        return Vector4(uv.X + (uv.Z - uv.X) * tx, uv.Y + (uv.W - uv.Y) * ty, 0, 0);
    };
    // Convex wedges of at most 90 degrees, each clipped out of the rectangle.
    for (float start = a0; start < a1 - 1e-4f; start += 90.0f) {
        // Two half planes can cut out a wedge only below 180 degrees, so a longer sweep is split:
        // 0 to 135 becomes 0 to 90 and 90 to 135.
        const float end = std::min(start + 90.0f, a1);
        // The first cut keeps the counter-clockwise side of the start direction, the second the
        // clockwise side of the end direction.
        std::vector<Vector2> poly = ClipHalfPlane(rect, center, Direction(start), 1.0f);
        poly = ClipHalfPlane(poly, center, Direction(end), -1.0f);
        // A wedge that misses the rectangle or just touches it leaves no area to draw.
        if (poly.size() < 3) continue;
        const int32_t first = vh.CurrentVertCount();
        for (const Vector2& p : poly) vh.AddVert(Vector3(p.X, p.Y, 0), c, uvOf(p));
        // The clipped piece is convex, so a fan from its first point covers it: 5 points give 3
        // triangles. They wind as in AddQuad, because the rectangle's corners are listed in the
        // same order.
        for (int32_t i = 1; i + 1 < static_cast<int32_t>(poly.size()); ++i) vh.AddTriangle(first, first + i, first + i + 1);
    }
}

}  // namespace Engine
