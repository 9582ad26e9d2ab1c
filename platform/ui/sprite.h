#pragma once
// A rectangle of a texture drawn as an image: its pixel rectangle in the texture, pivot, nine-
// slice border (left, bottom, right, top, in pixels) and pixels per world unit.
//
// As an asset: { "$type": "Sprite", "Texture": {"$asset": "Textures/ui"}, "Rect": [x, y, w, h],
// "NormalizedPivot": [0.5, 0.5], "Border": [l, b, r, t], "PixelsPerUnit": 100 }. A sprite without
// a rect covers its whole texture. What Create would refuse is reported when the asset loads and
// left out: a missing texture, a rect outside it (the whole texture is used), a PixelsPerUnit not
// above 0 (100 is kept).
#include "platform/engine/data_asset.h"
#include "platform/math/bounds.h"
#include "platform/math/rect.h"
#include "platform/math/vector4.h"

namespace Engine {

class Texture2D;

class Sprite : public DataAsset {
public:
    Sprite() = default;

    // ArgumentNullException without a texture; ArgumentException for a rect outside it or a
    // pixelsPerUnit not above 0.
    static Ref<Sprite> Create(const Ref<Texture2D>& texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                              Vector4 border = Vector4::Zero());

    Ref<Texture2D> Texture() const { return texture_; }
    void Texture(Ref<Texture2D> value) { texture_ = value; }
    // The sprite's pixel rectangle in its texture (its whole texture when never set).
    Engine::Rect Rect() const;
    void Rect(Engine::Rect value) { rect_ = value; hasRect_ = true; }
    Engine::Rect TextureRect() const { return Rect(); }
    // The pivot in pixels from the rect's lower-left corner, and as a fraction of the rect.
    Vector2 Pivot() const;
    Vector2 NormalizedPivot() const noexcept { return pivot_; }
    void NormalizedPivot(Vector2 value) noexcept { pivot_ = value; }
    Vector4 Border() const noexcept { return border_; }
    void Border(Vector4 value) noexcept { border_ = value; }
    float PixelsPerUnit() const noexcept { return pixelsPerUnit_; }
    void PixelsPerUnit(float value) noexcept { pixelsPerUnit_ = value; }
    bool Packed() const noexcept { return false; }

    // Checks the authored values (after the loader has set them).
    void Awake() override;

    // The rect's corners as texture coordinates: (uMin, vMin, uMax, vMax).
    Vector4 OuterUV() const;
    // The same, inset by the border.
    Vector4 InnerUV() const;
    // Extent in world units around the pivot.
    Engine::Bounds Bounds() const;

private:
    Ref<Texture2D> texture_;
    Engine::Rect rect_;
    bool hasRect_ = false;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
