#pragma once
// The concrete ease functions, one small class per EaseType key. Sines, cosines, square roots
// and powers run in double and are narrowed to float; everything else is float arithmetic
// (the module builds with -ffp-contract=off, so no fused multiply-add changes a result).
#include "tween/ease/ease_function.h"

namespace Veko::Mirel {

// An ease without strength: overrides the key and the three-argument form.
#define VEKO_MIREL_EASE(Name)                                                   \
    class Name final : public EaseFunction {                                    \
    public:                                                                     \
        using EaseFunction::Ease;                                               \
        int32_t Type() const override;                                          \
        float Ease(float from, float to, float delta) const override;           \
        RTTR_ENABLE(EaseFunction)                                               \
    };

// An ease with strength: the three-argument form uses DefaultStrength (0).
#define VEKO_MIREL_STRENGTH_EASE(Name)                                               \
    class Name final : public EaseFunction {                                         \
    public:                                                                          \
        int32_t Type() const override;                                               \
        bool SupportStrength() const override { return true; }                       \
        float DefaultStrength() const override { return 0.0f; }                      \
        float Ease(float from, float to, float delta) const override {               \
            return Ease(from, to, delta, DefaultStrength());                         \
        }                                                                            \
        float Ease(float from, float to, float delta, float strength) const override; \
        RTTR_ENABLE(EaseFunction)                                                    \
    };

VEKO_MIREL_EASE(EaseCustom)
VEKO_MIREL_EASE(EaseLinear)
VEKO_MIREL_EASE(EaseCircular)
VEKO_MIREL_EASE(EaseInQuad)
VEKO_MIREL_EASE(EaseOutQuad)
VEKO_MIREL_EASE(EaseInOutQuad)
VEKO_MIREL_EASE(EaseInCubic)
VEKO_MIREL_EASE(EaseOutCubic)
VEKO_MIREL_EASE(EaseInOutCubic)
VEKO_MIREL_EASE(EaseInQuart)
VEKO_MIREL_EASE(EaseOutQuart)
VEKO_MIREL_EASE(EaseInOutQuart)
VEKO_MIREL_EASE(EaseInQuint)
VEKO_MIREL_EASE(EaseOutQuint)
VEKO_MIREL_EASE(EaseInOutQuint)
VEKO_MIREL_EASE(EaseInSine)
VEKO_MIREL_EASE(EaseOutSine)
VEKO_MIREL_EASE(EaseInOutSine)
VEKO_MIREL_EASE(EaseInExpo)
VEKO_MIREL_EASE(EaseOutExpo)
VEKO_MIREL_EASE(EaseInOutExpo)
VEKO_MIREL_EASE(EaseInCirc)
VEKO_MIREL_EASE(EaseOutCirc)
VEKO_MIREL_EASE(EaseInOutCirc)
VEKO_MIREL_EASE(EaseSpring)
VEKO_MIREL_EASE(EaseInBack)
VEKO_MIREL_EASE(EaseOutBack)
VEKO_MIREL_EASE(EaseInOutBack)
VEKO_MIREL_EASE(EaseOutBounce)
VEKO_MIREL_EASE(EaseInElastic)
VEKO_MIREL_EASE(EaseOutElastic)
VEKO_MIREL_EASE(EaseInOutElastic)
VEKO_MIREL_EASE(EaseParabola)
VEKO_MIREL_STRENGTH_EASE(EaseSin)
VEKO_MIREL_STRENGTH_EASE(EaseCos)
VEKO_MIREL_STRENGTH_EASE(EaseFlash)
VEKO_MIREL_STRENGTH_EASE(EaseStep)

#undef VEKO_MIREL_EASE
#undef VEKO_MIREL_STRENGTH_EASE

// The punch offset of size to - from, not added to from.
class EasePunch final : public EaseFunction {
public:
    using EaseFunction::Ease;
    int32_t Type() const override;
    float Ease(float from, float to, float delta) const override;
    float Ease(float amplitude, float delta) const;
    RTTR_ENABLE(EaseFunction)
};

class EaseInBounce final : public EaseFunction {
public:
    using EaseFunction::Ease;
    int32_t Type() const override;
    float Ease(float from, float to, float delta) const override;

    Mirel::EaseOutBounce EaseOutBounce;

    RTTR_ENABLE(EaseFunction)
};

class EaseInOutBounce final : public EaseFunction {
public:
    using EaseFunction::Ease;
    int32_t Type() const override;
    float Ease(float from, float to, float delta) const override;

    Mirel::EaseInBounce EaseInBounce;
    Mirel::EaseOutBounce EaseOutBounce;

    RTTR_ENABLE(EaseFunction)
};

}  // namespace Veko::Mirel
