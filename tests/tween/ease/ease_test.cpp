/*
 * Looks ease functions up by integer key in the registry's dictionary and compares their results
 * with values worked out from the formulas: sample points, ends, the short way round for angles,
 * stepped curves and strength. The registration block between the two anonymous namespaces then
 * describes small key holder types, and the tests after it hand those types to EaseType::Cache to
 * see which are refused and which are added. The dictionary is static and shared by the tests, so
 * a key added by one test is visible to those that run after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"
#include "platform/lang/reflection_registration.h"
#include "tween/ease/ease_functions.h"
#include "tween/ease/ease_type.h"

namespace {

using namespace Veko::Mirel;

// Uses the form without a strength argument, so the function's default strength applies. An
// unregistered key throws from At, so a wrong key fails the test instead of giving a value.
float Ease(int32_t key, float from, float to, float t) { return EaseType::FunctionDic().At(key)->Ease(from, to, t); }
// The range is fixed at 0 to 1, so for the stepped and wave functions the result is the bare curve
// value.
float EaseS(int32_t key, float t, float strength) { return EaseType::FunctionDic().At(key)->Ease(0.0f, 1.0f, t, strength); }

// One row of the table below. The range 2 to 5 is not stored here; the loop that reads the rows
// supplies it.
struct EaseCase {
    int32_t key;
    float t;
    float expected;
};

// From 2 to 5, each step rounded to float as the formulas prescribe (transcendental steps in
// double, narrowed).
TEST(EaseFunctions, MidPointsFollowTheFormulas) {
    // InQuad at 0.3 is 2 + 3 * 0.09 = 2.27, and InOutQuad at 0.75 is 2 + 3 * (1 - 2 * 0.25 * 0.25)
    // = 4.625. InBounce mirrors OutBounce: at 0.75 it is 2 + 3 * (1 - 7.5625 * 0.25 * 0.25), about
    // 3.582. Circular equals Linear here because a distance of 3 is less than half a turn. InBack
    // at 0.3 lies below 2 and OutBack at 0.75 above 5, because these curves overshoot their range.
    const std::vector<EaseCase> cases = {
        {EaseType::Linear, 0.3f, 2.9000001f},
        {EaseType::Circular, 0.3f, 2.9000001f},
        {EaseType::InQuad, 0.3f, 2.26999998f},
        {EaseType::OutQuad, 0.3f, 3.53000021f},
        {EaseType::InOutQuad, 0.3f, 2.53999996f},
        {EaseType::InCubic, 0.3f, 2.08100009f},
        {EaseType::InQuart, 0.3f, 2.0243001f},
        {EaseType::InQuint, 0.3f, 2.00728989f},
        {EaseType::OutCubic, 0.3f, 3.97099996f},
        {EaseType::InOutCubic, 0.3f, 2.32400012f},
        {EaseType::OutQuart, 0.3f, 4.27970028f},
        {EaseType::InOutQuart, 0.3f, 2.19440007f},
        {EaseType::OutQuint, 0.3f, 4.49579f},
        {EaseType::InOutQuint, 0.3f, 2.11664009f},
        {EaseType::InSine, 0.3f, 2.32698035f},
        {EaseType::OutSine, 0.3f, 3.36197162f},
        {EaseType::InOutSine, 0.3f, 2.61832237f},
        {EaseType::InExpo, 0.3f, 2.0234375f},
        {EaseType::OutExpo, 0.3f, 4.625f},
        {EaseType::InOutExpo, 0.3f, 2.09375f},
        {EaseType::InCirc, 0.3f, 2.1381824f},
        {EaseType::OutCirc, 0.3f, 4.1424284f},
        {EaseType::Spring, 0.3f, 4.2842598f},
        {EaseType::InBack, 0.3f, 1.75940132f},
        {EaseType::OutBack, 0.3f, 4.72139692f},
        {EaseType::OutBounce, 0.3f, 4.04187536f},
        {EaseType::InBounce, 0.3f, 2.20812511f},
        {EaseType::OutElastic, 0.3f, 4.625f},
        {EaseType::Parabola, 0.3f, -48.840004f},
        {EaseType::Linear, 0.75f, 4.25f},
        {EaseType::Circular, 0.75f, 4.25f},
        {EaseType::InQuad, 0.75f, 3.6875f},
        {EaseType::OutQuad, 0.75f, 4.8125f},
        {EaseType::InOutQuad, 0.75f, 4.625f},
        {EaseType::InCubic, 0.75f, 3.265625f},
        {EaseType::InQuart, 0.75f, 2.94921875f},
        {EaseType::InQuint, 0.75f, 2.71191406f},
        {EaseType::OutCubic, 0.75f, 4.953125f},
        {EaseType::InOutCubic, 0.75f, 4.8125f},
        {EaseType::OutQuart, 0.75f, 4.98828125f},
        {EaseType::InOutQuart, 0.75f, 4.90625f},
        {EaseType::OutQuint, 0.75f, 4.99707031f},
        {EaseType::InOutQuint, 0.75f, 4.953125f},
        {EaseType::InSine, 0.75f, 3.85194969f},
        {EaseType::OutSine, 0.75f, 4.77163839f},
        {EaseType::InOutSine, 0.75f, 4.56066036f},
        {EaseType::InExpo, 0.75f, 2.53033018f},
        {EaseType::OutExpo, 0.75f, 4.98342705f},
        {EaseType::InOutExpo, 0.75f, 4.953125f},
        {EaseType::InCirc, 0.75f, 3.01568651f},
        {EaseType::OutCirc, 0.75f, 4.90473747f},
        {EaseType::Spring, 0.75f, 4.95903492f},
        {EaseType::InBack, 0.75f, 2.54777098f},
        {EaseType::OutBack, 0.75f, 5.19240952f},
        {EaseType::OutBounce, 0.75f, 4.91796875f},
        {EaseType::InBounce, 0.75f, 3.58203125f},
        {EaseType::OutElastic, 0.75f, 5.01657295f},
        {EaseType::Punch, 0.75f, 1.0344392e-08f},
        {EaseType::Parabola, 0.75f, -17.25f},
    };
    // EXPECT_FLOAT_EQ accepts a difference of at most four units in the last place, so a formula
    // that is merely close fails. The key and t in the message tell which row it was.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Ease(c.key, 2.0f, 5.0f, c.t), c.expected) << "key " << c.key << " t " << c.t;
}

// The three Expo keys are left out because they miss their ends by a small amount, which the next
// test pins down. Punch and Parabola are left out too, since they swing back instead of arriving
// at the end value.
TEST(EaseFunctions, EndsMapToFromAndTo) {
    // Circular belongs in this list only because 2 to 5 is a short arc; over more than half a turn
    // it would end a full turn away from the given value.
    const std::vector<int32_t> keys = {
        EaseType::Linear,    EaseType::InQuad,     EaseType::OutQuad,      EaseType::InOutQuad,  EaseType::InCubic,
        EaseType::OutCubic,  EaseType::InOutCubic, EaseType::InQuart,      EaseType::OutQuart,   EaseType::InOutQuart,
        EaseType::InQuint,   EaseType::OutQuint,   EaseType::InOutQuint,   EaseType::InSine,     EaseType::OutSine,
        EaseType::InOutSine, EaseType::InCirc,     EaseType::OutCirc,      EaseType::InOutCirc,  EaseType::Spring,
        EaseType::InBack,    EaseType::OutBack,    EaseType::InOutBack,    EaseType::InBounce,   EaseType::OutBounce,
        EaseType::InOutBounce, EaseType::InElastic, EaseType::OutElastic,  EaseType::InOutElastic, EaseType::Circular};
    // Near 5 neighbouring floats are about 4.8e-7 apart, so the tolerance of 1e-6 leaves room for
    // two rounding steps and no more.
    for (int32_t key : keys) {
        EXPECT_NEAR(Ease(key, 2.0f, 5.0f, 0.0f), 2.0f, 1e-6f) << "key " << key;
        EXPECT_NEAR(Ease(key, 2.0f, 5.0f, 1.0f), 5.0f, 1e-6f) << "key " << key;
    }
}

// The curve is a power of two, 2^(10 * (t - 1)), which never reaches zero. Snapping the ends to 0
// and 1 would break this test.
TEST(EaseFunctions, ExpoEndsStopShortOfTheirValues) {
    // At t = 0 the power is 2^-10 = 1/1024, about 0.00098. OutExpo is the mirror image and falls
    // short of 1 by the same amount.
    EXPECT_FLOAT_EQ(Ease(EaseType::InExpo, 0.0f, 1.0f, 0.0f), std::ldexp(1.0f, -10));
    EXPECT_FLOAT_EQ(Ease(EaseType::OutExpo, 0.0f, 1.0f, 1.0f), 1.0f - std::ldexp(1.0f, -10));
    // The in-out form squeezes the curve into half the height, so the gap halves to 2^-11, about
    // 0.00049, at both ends.
    EXPECT_FLOAT_EQ(Ease(EaseType::InOutExpo, 0.0f, 1.0f, 0.0f), std::ldexp(1.0f, -11));
    EXPECT_FLOAT_EQ(Ease(EaseType::InOutExpo, 0.0f, 1.0f, 1.0f), 1.0f - std::ldexp(1.0f, -11));
}

TEST(EaseFunctions, CircularTakesTheShortWayRound) {
    // 350 -> 10 runs up through 360 to 370; 10 -> 350 runs down to -10.
    EXPECT_FLOAT_EQ(Ease(EaseType::Circular, 350.0f, 10.0f, 0.5f), 360.0f);
    // The result is not wrapped back into 0 to 360: the end is 370 and not 10, so comparing it
    // with the target needs the full turn taken into account.
    EXPECT_FLOAT_EQ(Ease(EaseType::Circular, 350.0f, 10.0f, 1.0f), 370.0f);
    // The short way is -20 degrees, so the midpoint is 10 - 20 * 0.5 = 0.
    EXPECT_FLOAT_EQ(Ease(EaseType::Circular, 10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Ease(EaseType::Circular, 10.0f, 350.0f, 1.0f), -10.0f);
}

// Both curves jump, so the samples sit just before and just after each edge, and exact comparison
// is meant: a blended value would be an error.
TEST(EaseFunctions, FlashAndStepAtStrengthZero) {
    // Three slices alternate 0, 1, 0 by the parity of the slice number: 0.33 * 3 = 0.99 is still
    // slice 0, 0.34 * 3 = 1.02 is slice 1 and 0.67 * 3 = 2.01 is slice 2. At t = 1 the number is
    // 3, which is odd, so the curve ends on 1.
    const std::vector<std::pair<float, float>> flash = {{0.0f, 0}, {0.33f, 0}, {0.34f, 1}, {0.66f, 1}, {0.67f, 0}, {0.99f, 0}, {1.0f, 1}};
    for (auto [t, expected] : flash) EXPECT_EQ(EaseS(EaseType::Flash, t, 0.0f), expected) << "t " << t;
    // Two steps: t * 2 is cut to a whole number and divided by 2, so 0.99 still gives 0.5 and the
    // value 1 appears at t = 1.
    const std::vector<std::pair<float, float>> step = {{0.0f, 0}, {0.49f, 0}, {0.5f, 0.5f}, {0.99f, 0.5f}, {1.0f, 1}};
    for (auto [t, expected] : step) EXPECT_EQ(EaseS(EaseType::Step, t, 0.0f), expected) << "t " << t;
    // Strength 1: Flash has 11 slices, Step ten steps.
    EXPECT_EQ(EaseS(EaseType::Flash, 0.1f, 1.0f), 1.0f);
    // With ten steps 0.35 * 10 = 3.5 is cut to 3, giving 0.3.
    EXPECT_FLOAT_EQ(EaseS(EaseType::Step, 0.35f, 1.0f), 0.3f);
    // A NaN or huge delta reaches no raw cast.
    EXPECT_EQ(EaseS(EaseType::Flash, std::nanf(""), 0.0f), 0.0f);
    // A delta far beyond the range gives the same value as t = 1.
    EXPECT_EQ(EaseS(EaseType::Flash, 1e30f, 0.0f), 1.0f);
}

TEST(EaseFunctions, SinAndCosHalfWavesFollowStrength) {
    // Narrowed to float on purpose: the angle is multiplied out in float and widened only for the
    // sine or cosine, so the expected value goes through the same rounding as the function.
    const float pi = static_cast<float>(Engine::Math::PI);
    struct Row {
        float strength;
        // Number of half waves between t = 0 and t = 1; strength 0 gives 1 and strength 1 gives
        // 20.
        int n;
    };
    // round(lerp(1, 20, 0.5)) = round(10.5) = 10: halves go to the even neighbour.
    for (Row row : {Row{0.0f, 1}, Row{0.5f, 10}, Row{1.0f, 20}}) {
        // With 20 half waves the angle at 0.05 is about pi and the sine almost zero, which leaves
        // hardly any room for an angle rounded in a different way.
        const float t = 0.05f;
        EXPECT_FLOAT_EQ(EaseS(EaseType::Sin, t, row.strength), static_cast<float>(std::sin(static_cast<double>(pi * t * row.n))))
            << row.strength;
        // The phase of half a pi makes the cosine start at 0 and go negative first: with n = 10
        // the angle is pi * (0.5 + 0.5) and the result is -1.
        EXPECT_FLOAT_EQ(EaseS(EaseType::Cos, t, row.strength),
                        static_cast<float>(std::cos(static_cast<double>(pi * (0.5f + row.n * t)))))
            << row.strength;
    }
    // The three-argument form uses the default strength 0; strength is clamped.
    EXPECT_EQ(EaseType::FunctionDic().At(EaseType::Sin)->Ease(0.0f, 1.0f, 0.25f), EaseS(EaseType::Sin, 0.25f, 0.0f));
    // 7 is cut to 1, so both calls run with 20 half waves.
    EXPECT_EQ(EaseS(EaseType::Sin, 0.05f, 7.0f), EaseS(EaseType::Sin, 0.05f, 1.0f));
}

// Walks the whole dictionary, so a newly registered function is checked too. A function that
// supports strength must also be added to the condition below.
TEST(EaseFunctions, StrengthFlagsAndDefaults) {
    for (const auto& [key, function] : EaseType::FunctionDic()) {
        EXPECT_EQ(function->Type(), key);
        const bool withStrength = key == EaseType::Sin || key == EaseType::Cos || key == EaseType::Flash || key == EaseType::Step;
        EXPECT_EQ(function->SupportStrength(), withStrength) << key;
        EXPECT_EQ(function->DefaultStrength(), withStrength ? 0.0f : 1.0f) << key;
        // A function without strength must ignore the argument, so the two extremes have to give
        // exactly the same result.
        if (!withStrength) {
            EXPECT_EQ(function->Ease(0.0f, 1.0f, 0.4f, 0.0f), function->Ease(0.0f, 1.0f, 0.4f, 1.0f)) << key;
        }
    }
}

TEST(EaseFunctions, PunchAndParabolaSwingBack) {
    EXPECT_EQ(Ease(EaseType::Punch, 2.0f, 5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Ease(EaseType::Punch, 2.0f, 5.0f, 1.0f), 0.0f);
    // The two-argument form takes the amplitude directly: 3 is the distance from 2 to 5 that the
    // registry call works out itself.
    const EasePunch punch;
    EXPECT_EQ(punch.Ease(3.0f, 0.2f), Ease(EaseType::Punch, 2.0f, 5.0f, 0.2f));
    EXPECT_FLOAT_EQ(Ease(EaseType::Parabola, 0.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Ease(EaseType::Parabola, 0.0f, 1.0f, 1.0f), 0.0f);
    // The peak at the middle reaches the end value, and the curve is back at 0 at both ends.
    EXPECT_FLOAT_EQ(Ease(EaseType::Parabola, 0.0f, 1.0f, 0.5f), 1.0f);
}

TEST(EaseRegistry, KeysAndAttributes) {
    // The 40 keys of EaseType: -1..33 and 101..105.
    int32_t own = 0;
    // The first range holds 35 keys and the second 5. Filtering by range keeps the count at 40
    // when other tests have cached further keys such as 778.
    for (const auto& entry : EaseType::FunctionDic())
        if ((entry.first >= -1 && entry.first <= 33) || (entry.first >= 101 && entry.first <= 105)) ++own;
    EXPECT_EQ(own, 40);
    const auto& info = EaseType::FunctionInfoDic().At(EaseType::InOutBounce);
    EXPECT_EQ(info.MenuPath, Engine::String("Bounce/In Out Bounce"));
    EXPECT_EQ(info.DisplayName, Engine::String("In Out Bounce"));
    EXPECT_EQ(info.Type, rttr::type::get<EaseInOutBounce>());
    EXPECT_EQ(EaseType::FunctionInfoDic().At(EaseType::Custom).DisplayName, Engine::String("Custom"));
    // A lookup of an unknown key throws and does not hand back a null function.
    EXPECT_THROW(EaseType::FunctionDic().At(999), Engine::KeyNotFoundException);
}

}  // namespace

// Key holders for the registry's failure cases.
struct RepeatedEaseKeys {
    // Has the same value as a key that is already registered, so caching this holder must fail on
    // the duplicate.
    static constexpr int32_t Again = Veko::Mirel::EaseType::Linear;
};
// Its key is free, but the attribute names a class that is not an ease function, so the failure
// comes from the cast.
struct WrongEaseClass {
    static constexpr int32_t Odd = 777;
};
// Registered with a parameterless constructor and a shared owner, so an instance can be made and
// the cast is what goes wrong.
struct NotAnEase {
    virtual ~NotAnEase() = default;
    RTTR_ENABLE()
};
// The case that succeeds: an unused key, outside the ranges counted above, bound to a real ease
// class.
struct FreshEaseKeys {
    static constexpr int32_t Fresh = 778;
};

// Runs during static initialization, before any test body, so the types are known to reflection
// when the tests ask for them. Registering them does not put their keys into the ease dictionary;
// that takes the call to Cache.
RTTR_REGISTRATION {
    using namespace Veko::Mirel;
    using Engine::Reflection::AsField;
    using Engine::Reflection::Attributes;
    rttr::registration::class_<NotAnEase>("Tests.NotAnEase").constructor<>();
    Engine::Boxed::RegisterSharedOwner<NotAnEase>();
    rttr::registration::class_<RepeatedEaseKeys>("Tests.RepeatedEaseKeys")
        .property_readonly("Again", &RepeatedEaseKeys::Again)(
            AsField(), Attributes(EaseFunctionAttribute(rttr::type::get<EaseLinear>(), "Again", "Again")));
    rttr::registration::class_<WrongEaseClass>("Tests.WrongEaseClass")
        .property_readonly("Odd", &WrongEaseClass::Odd)(
            AsField(), Attributes(EaseFunctionAttribute(rttr::type::get<NotAnEase>(), "Odd", "Odd")));
    rttr::registration::class_<FreshEaseKeys>("Tests.FreshEaseKeys")
        .property_readonly("Fresh", &FreshEaseKeys::Fresh)(
            AsField(), Attributes(EaseFunctionAttribute(rttr::type::get<EaseInQuad>(), "Fresh", "Misc/Fresh")));
}

namespace {

using namespace Veko::Mirel;

// Caching EaseType again meets its own keys, which count as duplicates just as the repeated Linear
// key does.
TEST(EaseRegistry, CacheFailures) {
    EXPECT_THROW(EaseType::Cache(rttr::type::get<EaseType>()), Engine::ArgumentException);
    EXPECT_THROW(EaseType::Cache(rttr::type::get<RepeatedEaseKeys>()), Engine::ArgumentException);
    EXPECT_THROW(EaseType::Cache(rttr::type::get<WrongEaseClass>()), Engine::InvalidCastException);
    // The failed cast must leave no half-made entry under its key.
    EXPECT_FALSE(EaseType::FunctionDic().ContainsKey(777));
}

// Needs 778 to be unused when it starts, because a repeated key throws. The bound class is InQuad,
// so 0.5 gives 0.25.
TEST(EaseRegistry, CacheAddsAnotherTypesKeys) {
    EaseType::Cache(rttr::type::get<FreshEaseKeys>());
    EXPECT_FLOAT_EQ(EaseType::FunctionDic().At(778)->Ease(0.0f, 1.0f, 0.5f), 0.25f);
    EXPECT_EQ(EaseType::FunctionInfoDic().At(778).DisplayName, Engine::String("Fresh"));
}

}  // namespace
