#pragma once
// A graphic that masks can hide: a Mask above it limits it to the mask graphic's shape
// (StencilDepth counts those masks), a RectMask2D above it clips it to a rectangle and culls it
// when it lies wholly outside.
#include "platform/lang/event.h"
#include "platform/ui/graphic.h"

namespace Engine {

class MaskableGraphic : public Graphic, public IClippable, public IMaskable {
public:
    bool Maskable() const noexcept { return maskable_; }
    void Maskable(bool value);
    // Set on the graphic a Mask uses as its shape.
    bool IsMaskingGraphic() const noexcept { return isMaskingGraphic_; }
    void IsMaskingGraphic(bool value) noexcept { isMaskingGraphic_ = value; }
    // Raised with the new state when culling hides or shows the graphic.
    Event<void(bool)>& OnCullStateChanged() noexcept { return onCullStateChanged_; }

    // Number of enabled masks above (0 when not maskable).
    int32_t StencilDepth() const;
    // The clip rectangle of the RectMask2Ds above, in root-canvas space.
    Rect ClipRect() const noexcept { return clipRect_; }
    bool ClipRectValid() const noexcept { return clipValid_; }
    Vector2 ClipSoftness() const noexcept { return clipSoftness_; }

    void RecalculateClipping() override { SetMaterialDirty(); }
    void RecalculateMasking() override { SetMaterialDirty(); }
    void Cull(const Rect& clipRect, bool validRect) override;
    void SetClipRect(const Rect& value, bool validRect) override;
    void SetClipSoftness(Vector2 clipSoftness) override { clipSoftness_ = clipSoftness; }

    // The graphic's rectangle in its root canvas's space.
    Rect RootCanvasRect() const;

protected:
    MaskableGraphic() = default;

private:
    bool maskable_ = true;
    bool isMaskingGraphic_ = false;
    Rect clipRect_;
    bool clipValid_ = false;
    Vector2 clipSoftness_;
    Event<void(bool)> onCullStateChanged_;
};

}  // namespace Engine
