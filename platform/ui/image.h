#pragma once
// Draws a sprite: stretched (simple), nine-sliced by its border (sliced), repeated (tiled), or
// partly, by a fill amount (filled: horizontally, vertically or radially around a corner, an
// edge's midpoint or the centre). Without a sprite it draws a plain rectangle in its colour.
// Its preferred size is the sprite's size in canvas units.
#include "platform/ui/maskable_graphic.h"

namespace Engine {

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal : int32_t { Left = 0, Right = 1 };
    enum class OriginVertical : int32_t { Bottom = 0, Top = 1 };
    enum class Origin90 : int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 : int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 : int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Ref<Engine::Sprite> Sprite() const { return sprite_; }
    void Sprite(Ref<Engine::Sprite> value);
    // Shown instead of Sprite while set (selectables' sprite swap).
    Ref<Engine::Sprite> OverrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void OverrideSprite(Ref<Engine::Sprite> value);
    Ref<Engine::Sprite> ActiveSprite() const { return OverrideSprite(); }

    // (The members hide the enumerations' names; `enum Type` and `enum FillMethod` name them.)
    enum Type Type() const noexcept { return type_; }
    void Type(enum Type value);
    bool PreserveAspect() const noexcept { return preserveAspect_; }
    void PreserveAspect(bool value);
    bool FillCenter() const noexcept { return fillCenter_; }
    void FillCenter(bool value);
    enum FillMethod FillMethod() const noexcept { return fillMethod_; }
    // Resets FillOrigin to 0 when the method changes.
    void FillMethod(enum FillMethod value);
    float FillAmount() const noexcept { return fillAmount_; }
    // Clamped to 0..1.
    void FillAmount(float value);
    bool FillClockwise() const noexcept { return fillClockwise_; }
    void FillClockwise(bool value);
    // One of the Origin enumerations for the fill method, as its number.
    int32_t FillOrigin() const noexcept { return fillOrigin_; }
    void FillOrigin(int32_t value);
    float PixelsPerUnitMultiplier() const noexcept { return pixelsPerUnitMultiplier_; }
    // At least 0.01.
    void PixelsPerUnitMultiplier(float value);
    // Raycasts hit only where the sprite's alpha is at least this (0 hits everywhere). Needs a
    // readable texture.
    float AlphaHitTestMinimumThreshold() const noexcept { return alphaHitTestMinimumThreshold_; }
    void AlphaHitTestMinimumThreshold(float value) noexcept { alphaHitTestMinimumThreshold_ = value; }

    bool HasBorder() const;
    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    Ref<Texture2D> MainTexture() const override;
    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int32_t LayoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    float MultipliedPixelsPerUnit() const { return PixelsPerUnit() * pixelsPerUnitMultiplier_; }
    Vector4 DrawingDimensions(bool preserveAspect) const;
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateTiled(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;

    Ref<Engine::Sprite> sprite_;
    Ref<Engine::Sprite> overrideSprite_;
    enum Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    enum FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int32_t fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace Engine
