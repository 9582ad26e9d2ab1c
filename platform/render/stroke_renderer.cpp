/*
 * Sets one end of a stroke's width or colour while holding the other, by rebuilding the curve or
 * gradient with two ends. Keys in between are lost.
 */
#include "platform/render/stroke_renderer.h"

namespace Engine {
StrokeRenderer::StrokeRenderer() : widthCurve_(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f)) {}

void StrokeRenderer::StartWidth(float value) {
    // Read before the reset below, because EndWidth includes the multiplier. With a flat curve of
    // 1 and multiplier 2, StartWidth(5) gives a curve from 5 to 2 and multiplier 1.
    const float end = EndWidth();
    widthMultiplier_ = 1.0f;
    widthCurve_ = AnimationCurve::Linear(0.0f, value, 1.0f, end);
}

void StrokeRenderer::EndWidth(float value) {
    const float start = StartWidth();
    widthMultiplier_ = 1.0f;
    widthCurve_ = AnimationCurve::Linear(0.0f, start, 1.0f, value);
}

void StrokeRenderer::SetEnds(Color start, Color end) {
    // Alpha has its own keys, so each end's A is passed separately.
    colorGradient_.SetKeys({GradientColorKey(start, 0.0f), GradientColorKey(end, 1.0f)},
                           {GradientAlphaKey(start.A, 0.0f), GradientAlphaKey(end.A, 1.0f)});
}

Color StrokeRenderer::DrawColor() const { return Renderer::DrawColor() * colorGradient_.Evaluate(0.0f); }
}  // namespace Engine
