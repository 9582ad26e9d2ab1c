/*
 * Turns the screen's size or density into a scale factor and writes it to the root canvas on the
 * same object. Handle picks the case and ComputeScaleFactor does the arithmetic. It has to run
 * before the canvas sizes its rectangle, since that size is divided by the factor.
 */
#include "platform/ui/canvas_scaler.h"

#include <cmath>

#include "platform/engine/screen.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas.h"

namespace Engine {

void CanvasScaler::ReferenceResolution(Vector2 value) {
    // Both sides are divisors in ComputeScaleFactor, so zero and negative values are raised to a
    // tiny positive one.
    constexpr float kMin = 0.00001f;
    referenceResolution_ = Vector2(value.X < kMin ? kMin : value.X, value.Y < kMin ? kMin : value.Y);
}

float CanvasScaler::ComputeScaleFactor() const {
    switch (mode_) {
        case ScaleMode::ConstantPixelSize: return scaleFactor_;
        case ScaleMode::ScaleWithScreenSize: {
            const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
            const float sx = w / referenceResolution_.X, sy = h / referenceResolution_.Y;
            switch (matchMode_) {
                // The smaller ratio keeps the whole reference area on screen, the larger one lets
                // it overflow. For 800 x 600 on a 1600 x 600 screen the ratios are 2 and 1, so
                // Expand gives 1 and Shrink gives 2.
                case ScreenMatchMode::Expand: return Mathf::Min(sx, sy);
                case ScreenMatchMode::Shrink: return Mathf::Max(sx, sy);
                case ScreenMatchMode::MatchWidthOrHeight:
                default: {
                    // A blend in log space keeps halving and doubling symmetric.
                    const float logWeighted = Mathf::Lerp(std::log2(sx), std::log2(sy), match_);
                    // With ratios 2 and 0.5 and a match of 0.5, the logs 1 and -1 average to 0 and
                    // the factor is 1; a linear blend would give 1.25.
                    return std::pow(2.0f, logWeighted);
                }
            }
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : fallbackScreenDpi_;
            float perInch = 72;
            switch (physicalUnit_) {
                case Unit::Centimeters: perInch = 2.54f; break;
                case Unit::Millimeters: perInch = 25.4f; break;
                case Unit::Inches: perInch = 1; break;
                case Unit::Points: perInch = 72; break;
                case Unit::Picas: perInch = 6; break;
            }
            // Pixels per physical unit: at 96 dpi a point is 96 / 72, about 1.33 pixels.
            return dpi / perInch;
        }
    }
    return scaleFactor_;
}

void CanvasScaler::Handle() {
    Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    if (canvas->RenderMode() == Engine::RenderMode::WorldSpace) {
        // Canvas::ScaleFactor throws for values that aren't positive, so those become 1 here.
        canvas->ScaleFactor(dynamicPixelsPerUnit_ > 0 ? dynamicPixelsPerUnit_ : 1);
        canvas->ReferencePixelsPerUnit(referencePixelsPerUnit_);
        return;
    }
    const float factor = ComputeScaleFactor();
    // The same guard for computed factors: a screen of zero width gives 0 in Expand mode, which
    // would throw.
    canvas->ScaleFactor(factor > 0 && std::isfinite(factor) ? factor : 1);
    float ppu = referencePixelsPerUnit_;
    if (mode_ == ScaleMode::ConstantPhysicalSize) {
        const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : fallbackScreenDpi_;
        // The density cancels out, as factor is itself dpi / perInch. With the defaults at 96 dpi
        // this is 100 * 1.33 / 1, about 133.
        ppu = referencePixelsPerUnit_ * factor / (dpi / defaultSpriteDpi_);
    }
    canvas->ReferencePixelsPerUnit(ppu);
}

void CanvasScaler::OnDisable() {
    UIBehaviour::OnDisable();
    // Puts back the values a new Canvas starts with, so the last computed scale doesn't linger.
    if (Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        canvas->ScaleFactor(1);
        canvas->ReferencePixelsPerUnit(100);
    }
}

}  // namespace Engine
