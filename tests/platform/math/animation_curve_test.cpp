#include "platform/math/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/lang/exceptions.h"

using namespace Engine;

namespace {

TEST(AnimationCurveTest, StaticShapes) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(linear.Evaluate(t), 2 * t, 1e-5f) << t;
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3.0f);
    EXPECT_EQ(AnimationCurve::Linear(1, 5, 1, 9).Length(), 1);
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(1, 7)}.Evaluate(-5), 7.0f);
}

TEST(AnimationCurveTest, HermiteUsesTangents) {
    // Slopes 0 at both ends, value 0 to 1 over 2 seconds; then a rising tangent overshoots.
    const AnimationCurve flat{Keyframe(0, 0, 0, 0), Keyframe(2, 1, 0, 0)};
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.15625f, 1e-6f);
    // h(u) with m0 = outTangent * dt = 2 * 2: at u = 0.5 the tangent term adds 0.125 * 4.
    const AnimationCurve steep{Keyframe(0, 0, 0, 2), Keyframe(2, 1, 0, 0)};
    EXPECT_NEAR(steep.Evaluate(1.0f), 0.5f + 0.125f * 4, 1e-5f);
    // The default tweener curve (tangents 1) is the straight line.
    const AnimationCurve line{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)};
    for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
    // An infinite tangent steps.
    const AnimationCurve step{Keyframe(0, 0, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 1, 0, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurveTest, WeightedKeysBendTheSegment) {
    Keyframe k0(0, 0, 0, 0), k1(1, 1, 0, 0);
    const AnimationCurve plain{k0, k1};
    k0.WeightedMode = WeightedMode::Out;
    k0.OutWeight = 1.0f / 3.0f;  // the default weight reproduces the Hermite segment
    EXPECT_NEAR(AnimationCurve({k0, k1}).Evaluate(0.3f), plain.Evaluate(0.3f), 1e-5f);
    k0.OutWeight = 1.0f;  // a heavy weight keeps the curve low for longer
    const AnimationCurve heavy{k0, k1};
    EXPECT_LT(heavy.Evaluate(0.3f), plain.Evaluate(0.3f));
    EXPECT_NEAR(heavy.Evaluate(0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(heavy.Evaluate(1.0f), 1.0f, 1e-5f);
}

TEST(AnimationCurveTest, WrapModes) {
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);  // value = t - 1 on [1, 3]
    EXPECT_EQ(c.Evaluate(0), 0.0f);                          // clamped before the first key
    EXPECT_EQ(c.Evaluate(10), 2.0f);
    c.PreWrapMode(WrapMode::Loop);
    c.PostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(c.Evaluate(3.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.5f), 1.5f, 1e-5f);
    c.PostWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(c.Evaluate(3.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(5.5f), 0.5f, 1e-5f);
    c.PostWrapMode(WrapMode::ClampForever);
    EXPECT_EQ(c.Evaluate(4), 2.0f);
    c.PostWrapMode(WrapMode::Once);
    EXPECT_EQ(c.Evaluate(4), 2.0f);
}

TEST(AnimationCurveTest, EditingKeys) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(c.AddKey(2, 0), 2);
    EXPECT_EQ(c.AddKey(Keyframe(1, 99)), -1);  // a key already has time 1
    EXPECT_EQ(c.Length(), 3);
    EXPECT_EQ(c[1].Value, 10.0f);
    // Moving the middle key past the last reorders the keys.
    EXPECT_EQ(c.MoveKey(1, Keyframe(3, 5)), 2);
    EXPECT_EQ(c[2].Time, 3.0f);
    // Moving onto another key's time keeps the old time.
    EXPECT_EQ(c.MoveKey(2, Keyframe(0, 7)), 2);
    EXPECT_EQ(c[2].Time, 3.0f);
    EXPECT_EQ(c[2].Value, 7.0f);
    c.RemoveKey(0);
    EXPECT_EQ(c.Length(), 2);
    EXPECT_THROW(c.RemoveKey(2), ArgumentOutOfRangeException);
    EXPECT_THROW(c.MoveKey(-1, Keyframe()), ArgumentOutOfRangeException);
    EXPECT_THROW(c[5], IndexOutOfRangeException);
    c.Keys({Keyframe(5, 1), Keyframe(-1, 2)});
    EXPECT_EQ(c.Keys().front().Time, -1.0f);
}

TEST(AnimationCurveTest, SmoothTangents) {
    AnimationCurve c{Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 5)};
    c.SmoothTangents(1, 0);
    EXPECT_NEAR(c[1].InTangent, 2.5f, 1e-6f);  // mean of slopes 1 and 4
    EXPECT_EQ(c[1].InTangent, c[1].OutTangent);
    c.SmoothTangents(1, 1);
    EXPECT_NEAR(c[1].OutTangent, 1.0f, 1e-6f);
    c.SmoothTangents(0, 0);
    EXPECT_NEAR(c[0].OutTangent, 1.0f, 1e-6f);
    c.SmoothTangents(2, 0);
    EXPECT_NEAR(c[2].InTangent, 4.0f, 1e-6f);
    EXPECT_THROW(c.SmoothTangents(3, 0), ArgumentOutOfRangeException);
}

}  // namespace
