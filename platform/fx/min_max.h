#pragma once
// Values of a particle system that may be a constant, a curve, or a random pick between two
// constants or two curves (curves over the system's normalised time, scaled by a multiplier).
#include <cstdint>

#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/gradient.h"

namespace Engine {

enum class ParticleSystemCurveMode : int32_t { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

struct MinMaxCurve {
    ParticleSystemCurveMode Mode = ParticleSystemCurveMode::Constant;
    float CurveMultiplier = 1.0f;
    AnimationCurve CurveMin;
    AnimationCurve CurveMax;  // also the curve of the one-curve mode
    float ConstantMin = 0.0f;
    float ConstantMax = 0.0f;  // also the constant of the constant mode

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : ConstantMax(constant) {}  // NOLINT: a number is a constant curve
    MinMaxCurve(float min, float max) : Mode(ParticleSystemCurveMode::TwoConstants), ConstantMin(min), ConstantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : Mode(ParticleSystemCurveMode::Curve), CurveMultiplier(multiplier), CurveMax(std::move(curve)) {}
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : Mode(ParticleSystemCurveMode::TwoCurves), CurveMultiplier(multiplier), CurveMin(std::move(min)),
          CurveMax(std::move(max)) {}

    float Constant() const noexcept { return ConstantMax; }
    void Constant(float value) noexcept { ConstantMax = value; }
    const AnimationCurve& Curve() const noexcept { return CurveMax; }
    void Curve(AnimationCurve value) { CurveMax = std::move(value); }

    // time: normalised 0..1; lerpFactor picks between the lower (0) and upper (1) value.
    float Evaluate(float time, float lerpFactor = 1.0f) const;
};

enum class ParticleSystemGradientMode : int32_t {
    Color = 0,
    Gradient = 1,
    TwoColors = 2,
    TwoGradients = 3,
    RandomColor = 4,
};

struct MinMaxGradient {
    ParticleSystemGradientMode Mode = ParticleSystemGradientMode::Color;
    Engine::Color ColorMin = Engine::Color(1, 1, 1, 1);
    Engine::Color ColorMax = Engine::Color(1, 1, 1, 1);  // also the colour of the colour mode
    Engine::Gradient GradientMin;
    Engine::Gradient GradientMax;  // also the gradient of the gradient and random-colour modes

    MinMaxGradient() = default;
    MinMaxGradient(Engine::Color color) : ColorMin(color), ColorMax(color) {}  // NOLINT
    MinMaxGradient(Engine::Color min, Engine::Color max) : Mode(ParticleSystemGradientMode::TwoColors), ColorMin(min), ColorMax(max) {}
    MinMaxGradient(Engine::Gradient gradient) : Mode(ParticleSystemGradientMode::Gradient), GradientMax(std::move(gradient)) {}  // NOLINT
    MinMaxGradient(Engine::Gradient min, Engine::Gradient max)
        : Mode(ParticleSystemGradientMode::TwoGradients), GradientMin(std::move(min)), GradientMax(std::move(max)) {}

    Engine::Color Color() const noexcept { return ColorMax; }
    void Color(Engine::Color value) noexcept { ColorMax = value; }
    const Engine::Gradient& Gradient() const noexcept { return GradientMax; }
    void Gradient(Engine::Gradient value) { GradientMax = std::move(value); }

    // time: normalised 0..1; lerpFactor picks between the lower (0) and upper (1) colour (the
    // random-colour mode reads the gradient at lerpFactor).
    Engine::Color Evaluate(float time, float lerpFactor = 1.0f) const;
};

}  // namespace Engine
