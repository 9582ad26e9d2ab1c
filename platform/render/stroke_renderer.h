#pragma once
// What line and trail renderers share: a width along the stroke (curve times multiplier) and a
// colour gradient along it. Start and end width and colour are views of the curve and gradient:
// setting one keeps the other end and makes the curve or gradient a straight blend.
#include "platform/math/animation_curve.h"
#include "platform/math/gradient.h"
#include "platform/render/renderer.h"

namespace Engine {
class StrokeRenderer : public Renderer {
public:
    AnimationCurve WidthCurve() const { return widthCurve_; }
    void WidthCurve(AnimationCurve value) { widthCurve_ = std::move(value); }
    float WidthMultiplier() const noexcept { return widthMultiplier_; }
    void WidthMultiplier(float value) noexcept { widthMultiplier_ = value; }
    float StartWidth() const { return widthCurve_.Evaluate(0.0f) * widthMultiplier_; }
    void StartWidth(float value);
    float EndWidth() const { return widthCurve_.Evaluate(1.0f) * widthMultiplier_; }
    void EndWidth(float value);
    // Width at a point of the stroke, 0 at its start and 1 at its end.
    float WidthAt(float t) const { return widthCurve_.Evaluate(t) * widthMultiplier_; }

    Gradient ColorGradient() const { return colorGradient_; }
    void ColorGradient(Gradient value) { colorGradient_ = std::move(value); }
    Color StartColor() const { return colorGradient_.Evaluate(0.0f); }
    void StartColor(Color value) { SetEnds(value, EndColor()); }
    Color EndColor() const { return colorGradient_.Evaluate(1.0f); }
    void EndColor(Color value) { SetEnds(StartColor(), value); }

    Color DrawColor() const override;

protected:
    StrokeRenderer();

private:
    void SetEnds(Color start, Color end);
    AnimationCurve widthCurve_;
    float widthMultiplier_ = 1.0f;
    Gradient colorGradient_;
};
}  // namespace Engine
