/*
 * Checks the smallest and largest values of animation curves and min-max curves, and the play time
 * worked out from a particle system's settings. The curve tests use plain values, while the
 * particle tests add components to scene objects and so run on the engine fixture.
 */
#include "framework/extension/particle_system_extension.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine_fixture.h"
#include "framework/extension/animation_curve_extension.h"
#include "framework/extension/min_max_curve_extension.h"

namespace {

using namespace Veko::Extension;
using Engine::AnimationCurve;
using Engine::MinMaxCurve;
using Engine::ParticleSystemCurveMode;

TEST(AnimationCurveExtensionTest, MultiplyAndExtremes) {
    // Keys are time and value. Doubling turns the values into 2, -4 and 6, hence the extremes
    // checked below.
    AnimationCurve curve{{0.0f, 1.0f}, {1.0f, -2.0f}, {2.0f, 3.0f}};
    EXPECT_EQ(&AnimationCurveExtension::Multiply(curve, 2.0f), &curve);
    EXPECT_FLOAT_EQ(curve[1].Value, -4.0f);
    EXPECT_FLOAT_EQ(curve[1].Time, 1.0f) << "times stay";
    EXPECT_FLOAT_EQ(AnimationCurveExtension::GetMaxValue(curve), 6.0f);
    EXPECT_FLOAT_EQ(AnimationCurveExtension::GetMinValue(curve), -4.0f);

    const AnimationCurve empty;
    // With no keys the maximum is the lowest float and the minimum the highest, so the two come
    // out in reverse order.
    EXPECT_EQ(AnimationCurveExtension::GetMaxValue(empty), -3.4028235e38f);
    EXPECT_EQ(AnimationCurveExtension::GetMinValue(empty), 3.4028235e38f);
}

TEST(MinMaxCurveExtensionTest, ExtremesByMode) {
    const AnimationCurve low{{0.0f, -1.0f}, {1.0f, 2.0f}};
    const AnimationCurve high{{0.0f, 0.0f}, {1.0f, 1.0f}};
    MinMaxCurve unknown(3.0f);
    // Both extremes are then expected to be -1, although the constant is 3.
    unknown.Mode = static_cast<ParticleSystemCurveMode>(7);
    struct Case {
        const char* name;
        MinMaxCurve curve;
        float min, max;
    };
    // Two curves are taken together: low spans -1 to 2 and high spans 0 to 1, giving -1 and 2 with
    // the multiplier of 5 left out.
    const Case cases[] = {
        {"constant", MinMaxCurve(4.0f), 4.0f, 4.0f},
        {"one curve ignores the multiplier", MinMaxCurve(5.0f, high), 0.0f, 1.0f},
        {"two curves", MinMaxCurve(5.0f, low, high), -1.0f, 2.0f},
        {"two constants", MinMaxCurve(1.0f, 2.0f), 1.0f, 2.0f},
        {"unknown mode", unknown, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MinMaxCurveExtension::GetMinValue(c.curve), c.min) << c.name;
        EXPECT_FLOAT_EQ(MinMaxCurveExtension::GetMaxValue(c.curve), c.max) << c.name;
    }
}

class ParticleSystemExtensionTest : public ExtensionTest::EngineFixture {
protected:
    // The timings are the same for each system, so only looping and rate differ between calls.
    Engine::Ref<Engine::ParticleSystem> System(bool loop, float rate) {
        auto ps = Engine::SceneObject::Create("Fx")->AddComponent<Engine::ParticleSystem>();
        ps->Main().Loop = loop;
        ps->Main().Duration = 3.0f;
        ps->Main().StartDelay = 0.5f;
        ps->Main().StartLifetime = MinMaxCurve(1.0f, 2.0f);
        ps->Emission().RateOverTime = rate;
        return ps;
    }
};

// The delay is added to the longer of duration and maximum lifetime: 0.5 + 3 = 3.5. At rate zero
// the duration drops out, leaving 0.5 + 2 = 2.5.
TEST_F(ParticleSystemExtensionTest, GetDuration) {
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetDuration(System(false, 10.0f)), 3.5f) << "delay + duration";
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetDuration(System(false, 0.0f)), 2.5f) << "bursts only: delay + lifetime";

    auto longLived = System(false, 10.0f);
    // The upper lifetime of 4 now outlasts the duration of 3, so 0.5 + 4 = 4.5.
    longLived->Main().StartLifetime = MinMaxCurve(1.0f, 4.0f);
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetDuration(longLived), 4.5f) << "lifetime beyond the duration";

    auto looping = System(true, 10.0f);
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetDuration(looping), -1.0f);
    // The flag asks for the length of one pass instead of the -1 that marks an endless system.
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetDuration(looping, true), 3.5f);

    looping->Emission().Enabled = false;
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetDuration(looping), 0.0f) << "emission off wins over looping";
}

}  // namespace
