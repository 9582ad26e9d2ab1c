/*
 * Computes the eased values and ties each ease class to its EaseType key. A call enters through a
 * virtual Ease overload: shapes without strength do their work in the three-argument form and
 * inherit a four-argument one that drops the strength, while shapes with strength work in the
 * four-argument form and reach it from the three-argument one. The ordinary result is from + (to -
 * from) * factor, but punch, parabola, sin, cos, flash and step do not add from. The fraction is
 * not clamped here, only strength is. No call changes an instance, so shared functions can be
 * called in any order.
 */
#include "tween/ease/ease_functions.h"

#include <cmath>

#include "platform/lang/math.h"
#include "tween/ease/ease_type.h"

namespace Veko::Mirel {

// Fallback for a class that overrides neither form: the factor stays 0.
float EaseFunction::Ease(float, float, float) const { return 0.0f; }
// The call is virtual, so a shape that overrides just the three-argument form still gets its own
// curve here.
float EaseFunction::Ease(float from, float to, float delta, float) const { return Ease(from, to, delta); }

namespace {

using Engine::Math;

constexpr float PiF = static_cast<float>(Math::PI);

// The transcendental steps run in double and come back as float.
float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }
float PowD(double x, double y) { return static_cast<float>(std::pow(x, y)); }
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float SinD(double x) { return static_cast<float>(std::sin(x)); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float Sqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Clamping s keeps a strength outside 0 to 1 within the counts a..b.
float Lerp(float a, float b, float s) { return a + (b - a) * Clamp01(s); }
// round(lerp(a, b, s)) with halves to even.
int32_t RoundedLerp(float a, float b, float s) {
    // For 1 to 20 at strength 0.5 the lerp is 10.5, which rounds to the even 10.
    return Math::SaturatingToInt32(Math::Round(static_cast<double>(Lerp(a, b, s))));
}

// Distance from an endpoint within which punch and elastic return the exact end value.
constexpr double Tiny = 1e-6;
constexpr double ElasticPeriod = 0.3;
constexpr double ElasticShift = 0.075;
// In-out form of an odd power (cubic, quintic).
float InOutOddPower(float from, float to, float t, float power) {
    const float h = (to - from) / 2.0f;
    const float u = 2.0f * t;
    if (u < 1.0f) return from + h * Pow(u, power);
    // Here u - 2 runs from -1 to 0, and only an odd power keeps its sign, so both halves meet at
    // from + h. With 0 to 1, power 3 and t 0.75: u is 1.5, (-0.5)^3 is -0.125, and 0.5 * 1.875
    // gives 0.9375.
    return from + h * (Pow(u - 2.0f, power) + 2.0f);
}

// The shift is a quarter of the period, so angle 0 maps to -pi/2 and the sine to -1. The elastic
// curves rely on that to cancel or complete the range where their decay factor is 1.
double ElasticAngle(double a) { return (a - ElasticShift) * (2.0 * Math::PI) / ElasticPeriod; }

}  // namespace

// Defines Type() outside the class, so the ease header does not need ease_type.h. A new ease class
// needs its row below, or its Type() has no definition.
#define VEKO_MIREL_KEY(Name, Key) \
    int32_t Name::Type() const { return EaseType::Key; }

VEKO_MIREL_KEY(EaseCustom, Custom)
VEKO_MIREL_KEY(EaseLinear, Linear)
VEKO_MIREL_KEY(EaseCircular, Circular)
VEKO_MIREL_KEY(EaseInQuad, InQuad)
VEKO_MIREL_KEY(EaseOutQuad, OutQuad)
VEKO_MIREL_KEY(EaseInOutQuad, InOutQuad)
VEKO_MIREL_KEY(EaseInCubic, InCubic)
VEKO_MIREL_KEY(EaseOutCubic, OutCubic)
VEKO_MIREL_KEY(EaseInOutCubic, InOutCubic)
VEKO_MIREL_KEY(EaseInQuart, InQuart)
VEKO_MIREL_KEY(EaseOutQuart, OutQuart)
VEKO_MIREL_KEY(EaseInOutQuart, InOutQuart)
VEKO_MIREL_KEY(EaseInQuint, InQuint)
VEKO_MIREL_KEY(EaseOutQuint, OutQuint)
VEKO_MIREL_KEY(EaseInOutQuint, InOutQuint)
VEKO_MIREL_KEY(EaseInSine, InSine)
VEKO_MIREL_KEY(EaseOutSine, OutSine)
VEKO_MIREL_KEY(EaseInOutSine, InOutSine)
VEKO_MIREL_KEY(EaseInExpo, InExpo)
VEKO_MIREL_KEY(EaseOutExpo, OutExpo)
VEKO_MIREL_KEY(EaseInOutExpo, InOutExpo)
VEKO_MIREL_KEY(EaseInCirc, InCirc)
VEKO_MIREL_KEY(EaseOutCirc, OutCirc)
VEKO_MIREL_KEY(EaseInOutCirc, InOutCirc)
VEKO_MIREL_KEY(EaseSpring, Spring)
VEKO_MIREL_KEY(EaseInBack, InBack)
VEKO_MIREL_KEY(EaseOutBack, OutBack)
VEKO_MIREL_KEY(EaseInOutBack, InOutBack)
VEKO_MIREL_KEY(EasePunch, Punch)
VEKO_MIREL_KEY(EaseInBounce, InBounce)
VEKO_MIREL_KEY(EaseOutBounce, OutBounce)
VEKO_MIREL_KEY(EaseInOutBounce, InOutBounce)
VEKO_MIREL_KEY(EaseInElastic, InElastic)
VEKO_MIREL_KEY(EaseOutElastic, OutElastic)
VEKO_MIREL_KEY(EaseInOutElastic, InOutElastic)
VEKO_MIREL_KEY(EaseSin, Sin)
VEKO_MIREL_KEY(EaseCos, Cos)
VEKO_MIREL_KEY(EaseFlash, Flash)
VEKO_MIREL_KEY(EaseStep, Step)
VEKO_MIREL_KEY(EaseParabola, Parabola)

#undef VEKO_MIREL_KEY

float EaseCustom::Ease(float from, float to, float t) const { return from + (to - from) * t; }
float EaseLinear::Ease(float from, float to, float t) const { return from + (to - from) * t; }

// Interpolates degrees the short way round when the ends lie more than 180 apart. From 350 to 10
// it adds 20 * t and ends at 370; from 10 to 350 it subtracts 20 * t and ends at -10. The result
// is not wrapped back into 0..360, and with from 0 and to 1 this is plain linear.
float EaseCircular::Ease(float from, float to, float t) const {
    const float c = to - from;
    if (c < -180.0f) return from + ((360.0f - from) + to) * t;
    if (c > 180.0f) return from - ((360.0f - to) + from) * t;
    return from + c * t;
}

float EaseInQuad::Ease(float from, float to, float t) const { return from + (to - from) * Pow(t, 2.0f); }
float EaseOutQuad::Ease(float from, float to, float t) const { return from - (to - from) * t * (t - 2.0f); }
float EaseInOutQuad::Ease(float from, float to, float t) const {
    const float h = (to - from) / 2.0f;
    const float u = 2.0f * t;
    if (u < 1.0f) return from + h * Pow(u, 2.0f);
    // At u = 1 the product is 0 and this gives from + h, matching the first half; at u = 2 it is
    // -1 and gives to.
    return from - h * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

float EaseInCubic::Ease(float from, float to, float t) const { return from + (to - from) * Pow(t, 3.0f); }
float EaseOutCubic::Ease(float from, float to, float t) const { return from + (to - from) * (Pow(t - 1.0f, 3.0f) + 1.0f); }
float EaseInOutCubic::Ease(float from, float to, float t) const { return InOutOddPower(from, to, t, 3.0f); }

float EaseInQuart::Ease(float from, float to, float t) const { return from + (to - from) * Pow(t, 4.0f); }
// An even power loses the sign of t - 1, so the term is subtracted here, where the cubic and
// quintic forms add it.
float EaseOutQuart::Ease(float from, float to, float t) const { return from - (to - from) * (Pow(t - 1.0f, 4.0f) - 1.0f); }
float EaseInOutQuart::Ease(float from, float to, float t) const {
    const float h = (to - from) / 2.0f;
    const float u = 2.0f * t;
    if (u < 1.0f) return from + h * Pow(u, 4.0f);
    return from - h * (Pow(u - 2.0f, 4.0f) - 2.0f);
}

float EaseInQuint::Ease(float from, float to, float t) const { return from + (to - from) * Pow(t, 5.0f); }
float EaseOutQuint::Ease(float from, float to, float t) const { return from + (to - from) * (Pow(t - 1.0f, 5.0f) + 1.0f); }
float EaseInOutQuint::Ease(float from, float to, float t) const { return InOutOddPower(from, to, t, 5.0f); }

float EaseInSine::Ease(float from, float to, float t) const {
    const float c = to - from;
    return from + c - c * Cos(t * PiF / 2.0f);
}
float EaseOutSine::Ease(float from, float to, float t) const { return from + (to - from) * Sin(t * PiF / 2.0f); }
float EaseInOutSine::Ease(float from, float to, float t) const {
    return from - ((to - from) / 2.0f) * (Cos(PiF * t) - 1.0f);
}

// The exponential never reaches 0: at t = 0 the factor is 2^-10, about 0.001. EaseOutExpo mirrors
// this, giving about 0.999 at t = 1.
float EaseInExpo::Ease(float from, float to, float t) const { return from + (to - from) * Pow(2.0f, 10.0f * (t - 1.0f)); }
float EaseOutExpo::Ease(float from, float to, float t) const { return from + (to - from) * (1.0f - Pow(2.0f, -10.0f * t)); }
float EaseInOutExpo::Ease(float from, float to, float t) const {
    const float h = (to - from) / 2.0f;
    const float u = 2.0f * t;
    // Runs from -1 to 1 and is 0 at the midpoint, where both halves give from + h.
    const float a = u - 1.0f;
    if (u < 1.0f) return from + h * Pow(2.0f, 10.0f * a);
    return from + h * (2.0f - Pow(2.0f, -10.0f * a));
}

// Needs t within -1 to 1, otherwise the root is of a negative number and the result is NaN. For t
// = 0.6 the root is 0.8 and the factor 0.2.
float EaseInCirc::Ease(float from, float to, float t) const { return from - (to - from) * (Sqrt(1.0f - Pow(t, 2.0f)) - 1.0f); }
float EaseOutCirc::Ease(float from, float to, float t) const { return from + (to - from) * Sqrt(1.0f - Pow(t - 1.0f, 2.0f)); }
float EaseInOutCirc::Ease(float from, float to, float t) const {
    const float h = (to - from) / 2.0f;
    const float u = 2.0f * t;
    if (u < 1.0f) return from - h * (Sqrt(1.0f - Pow(u, 2.0f)) - 1.0f);
    return from + h * (Sqrt(1.0f - Pow(u - 2.0f, 2.0f)) + 1.0f);
}

float EaseSpring::Ease(float from, float to, float t) const {
    const float wave = Sin(PiF * t * (0.2f + 2.5f * Pow(t, 3.0f)));
    // The exponent is fractional, so t above 1 makes the base negative and the result NaN. At t =
    // 1 the fade is 0, which removes the wave and leaves exactly the full range.
    const float fade = PowD(static_cast<double>(1.0f - t), static_cast<double>(2.2f));
    return from + (to - from) * (1.0f + 1.2f * (1.0f - t)) * (t + wave * fade);
}

float EaseInBack::Ease(float from, float to, float t) const {
    return from + (to - from) * Pow(t, 2.0f) * (2.70158f * t - 1.70158f);
}
float EaseOutBack::Ease(float from, float to, float t) const {
    const float s = t - 1.0f;
    return from + (to - from) * (1.0f + Pow(s, 2.0f) * (1.70158f + 2.70158f * s));
}
float EaseInOutBack::Ease(float from, float to, float t) const {
    const float h = (to - from) / 2.0f;
    const float u = 2.0f * t;
    // Again the constants differ by 1, so this half ends at from + h, where the second half
    // starts.
    if (u < 1.0f) return from + h * Pow(u, 2.0f) * (3.5949094f * u - 2.5949094f);
    const float s = u - 2.0f;
    return from + h * (Pow(s, 2.0f) * (3.5949094f * s + 2.5949094f) + 2.0f);
}

float EasePunch::Ease(float from, float to, float t) const { return Ease(to - from, t); }
float EasePunch::Ease(float amplitude, float t) const {
    // The decaying sine is not zero at t = 1, so both ends are forced to 0 to leave no leftover
    // offset.
    if (std::fabs(static_cast<double>(t)) < Tiny || std::fabs(static_cast<double>(t) - 1.0) < Tiny) return 0.0f;
    const double period = static_cast<double>(0.3f);
    return amplitude * Pow(2.0f, -10.0f * t) * SinD(2.0 * Math::PI * static_cast<double>(t) / period);
}

// Four parabolic arcs with the same curvature k. Each added constant is the low point of its arc,
// and neighbouring arcs meet at 1. For t = 0.5, s is about -0.04545 and f is 0.015625 + 0.75 =
// 0.765625.
float EaseOutBounce::Ease(float from, float to, float t) const {
    constexpr float k = 7.5625f;
    float f;
    if (t < 0.36363637f) {
        f = k * t * t;
    } else if (t < 0.72727275f) {
        const float s = t - 0.54545456f;
        f = k * s * s + 0.75f;
    } else if (t < 0.90909094f) {
        const float s = t - 0.8181818f;
        f = k * s * s + 0.9375f;
    } else {
        const float s = t - 0.95454544f;
        f = k * s * s + 0.984375f;
    }
    return from + (to - from) * f;
}
float EaseInBounce::Ease(float from, float to, float t) const {
    const float c = to - from;
    // Out bounce run backwards and flipped, computed on a range starting at 0 so that from is
    // added once. At t = 0.5 the factor is 1 - 0.765625 = 0.234375.
    return c - EaseOutBounce.Ease(0.0f, c, 1.0f - t) + from;
}
float EaseInOutBounce::Ease(float from, float to, float t) const {
    const float c = to - from;
    // Each half plays a whole bounce at double speed and half height; the second is raised by c *
    // 0.5 to continue from the middle.
    if (t < 0.5f) return EaseInBounce.Ease(0.0f, c, 2.0f * t) * 0.5f + from;
    return EaseOutBounce.Ease(0.0f, c, 2.0f * t - 1.0f) * 0.5f + c * 0.5f + from;
}

float EaseInElastic::Ease(float from, float to, float t) const {
    // Without the end checks the wave would leave an error of about 0.0005 of the range at t = 0.
    if (std::fabs(static_cast<double>(t)) < Tiny) return from;
    const float s = t - 1.0f;
    if (std::fabs(static_cast<double>(s)) < Tiny) return to;
    return from - (to - from) * Pow(2.0f, 10.0f * s) * SinD(ElasticAngle(s));
}
float EaseOutElastic::Ease(float from, float to, float t) const {
    if (std::fabs(static_cast<double>(t)) < Tiny) return from;
    if (std::fabs(static_cast<double>(t) - 1.0) < Tiny) return to;
    const float c = to - from;
    // As t nears 0 the sine nears -1 and the decay 1, so the last term cancels c and the curve
    // leaves from smoothly.
    return from + c + c * Pow(2.0f, -10.0f * t) * SinD(ElasticAngle(t));
}
float EaseInOutElastic::Ease(float from, float to, float t) const {
    if (std::fabs(static_cast<double>(t)) < Tiny) return from;
    if (std::fabs(static_cast<double>(2.0f * t - 2.0f)) < Tiny) return to;
    const float c = to - from;
    const float a = 2.0f * t - 1.0f;
    // At the midpoint a is 0 and the wave -1, so both branches give from + c / 2.
    const float wave = SinD(ElasticAngle(a));
    if (2.0f * t < 1.0f) return from - 0.5f * c * Pow(2.0f, 10.0f * a) * wave;
    return from + c + 0.5f * c * Pow(2.0f, -10.0f * a) * wave;
}

float EaseParabola::Ease(float from, float to, float t) const {
    const float c = to - from;
    // With from 0 and to 1 this is 1 - (2t - 1)^2: 0 at both ends, 1 at t = 0.5 and 0.75 at t =
    // 0.25.
    return c - Pow(2.0f * c * (t - c / 2.0f), 2.0f);
}

float EaseSin::Ease(float from, float to, float t, float strength) const {
    const int32_t n = RoundedLerp(1.0f, 20.0f, strength);
    // n counts half waves, 1 at strength 0 and 20 at strength 1. Being whole, it brings the sine
    // back to about 0 at t = 1.
    return (to - from) * Sin(PiF * t * static_cast<float>(n));
}
float EaseCos::Ease(float from, float to, float t, float strength) const {
    const int32_t n = RoundedLerp(1.0f, 20.0f, strength);
    // The half-pi phase makes the curve start at about 0 and dip first: at strength 0 and t = 0.5
    // it is -(to - from).
    return (to - from) * Cos(PiF * (0.5f + static_cast<float>(n) * t));
}
float EaseFlash::Ease(float, float, float t, float strength) const {
    const int32_t n = RoundedLerp(1.0f, 5.0f, strength);
    // An odd number of slices, 3 to 11; those with an odd index give 1. At strength 0, t = 0.5
    // falls in slice 1 and gives 1, while t = 0.2 falls in slice 0 and gives 0.
    const float k = static_cast<float>(2 * n + 1);
    const int64_t m = Math::SaturatingToInt64(static_cast<double>(t / (1.0f / k)));
    return (m % 2 != 0) ? 1.0f : 0.0f;
}
float EaseStep::Ease(float, float, float t, float strength) const {
    const int32_t n = RoundedLerp(2.0f, 10.0f, strength);
    const float w = 1.0f / static_cast<float>(n);
    // Drops t to the start of its step, with 2 to 10 steps. At strength 0, w is 0.5, so t = 0.7
    // gives 0.5, and 1 is reached at t = 1.
    return w * static_cast<float>(Math::Truncate(static_cast<double>(t / w)));
}

}  // namespace Veko::Mirel
