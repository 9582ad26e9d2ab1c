#pragma once
// Sets the scale factor of the root canvas on its object each UI update: a constant factor,
// a factor that fits a reference resolution to the screen, or one from the screen's density.
#include "platform/math/vector2.h"
#include "platform/ui/ui_behaviour.h"

namespace Engine {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit : int32_t { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode UiScaleMode() const noexcept { return mode_; }
    void UiScaleMode(ScaleMode value) noexcept { mode_ = value; }
    float ScaleFactor() const noexcept { return scaleFactor_; }
    // At least 0.01.
    void ScaleFactor(float value) noexcept { scaleFactor_ = value < 0.01f ? 0.01f : value; }
    float ReferencePixelsPerUnit() const noexcept { return referencePixelsPerUnit_; }
    void ReferencePixelsPerUnit(float value) noexcept { referencePixelsPerUnit_ = value; }
    Vector2 ReferenceResolution() const noexcept { return referenceResolution_; }
    // Each side at least 0.00001.
    void ReferenceResolution(Vector2 value);
    // (The member hides the enumeration's name; `enum ScreenMatchMode` names it.)
    enum ScreenMatchMode ScreenMatchMode() const noexcept { return matchMode_; }
    void ScreenMatchMode(enum ScreenMatchMode value) noexcept { matchMode_ = value; }
    // 0 matches the width, 1 the height, between them a blend (in log space); clamped to 0..1.
    float MatchWidthOrHeight() const noexcept { return match_; }
    void MatchWidthOrHeight(float value) noexcept { match_ = value < 0 ? 0 : (value > 1 ? 1 : value); }
    Unit PhysicalUnit() const noexcept { return physicalUnit_; }
    void PhysicalUnit(Unit value) noexcept { physicalUnit_ = value; }
    float FallbackScreenDPI() const noexcept { return fallbackScreenDpi_; }
    void FallbackScreenDPI(float value) noexcept { fallbackScreenDpi_ = value; }
    float DefaultSpriteDPI() const noexcept { return defaultSpriteDpi_; }
    void DefaultSpriteDPI(float value) noexcept { defaultSpriteDpi_ = value < 1 ? 1 : value; }
    float DynamicPixelsPerUnit() const noexcept { return dynamicPixelsPerUnit_; }
    void DynamicPixelsPerUnit(float value) noexcept { dynamicPixelsPerUnit_ = value; }

    // The factor the current mode gives for the current screen.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on the object (the UI update calls this).
    void Handle();

    void OnDisable() override;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    Vector2 referenceResolution_{800, 600};
    enum ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    Unit physicalUnit_ = Unit::Points;
    float fallbackScreenDpi_ = 96;
    float defaultSpriteDpi_ = 96;
    float dynamicPixelsPerUnit_ = 1;
};

}  // namespace Engine
