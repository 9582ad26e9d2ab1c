/*
 * Checks how a tweener turns its data's normalized time into a factor, and how its window,
 * defaults and link to the data behave. GetFactor scales the time by the data's duration and
 * places it in the window that starts at Delay and lasts Duration, then applies the ease or the
 * curve. A tweener that shares its data is tested against the window's edges, where the hold
 * flags, the direction and IsCurrentLoopFinished decide between an end value and NaN. A tweener
 * alone on its data skips those tests. RecordingTweener and MakeData supply the objects, so no
 * engine host is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"
#include "tests/tween/engine/tween_test_support.h"
#include "tween/ease/ease_type.h"

namespace {

using namespace Veko::Mirel;
using TweenTests::MakeData;
using TweenTests::RecordingTweener;

// GetFactor returns NaN where the tweener has no value to give. NaN never equals itself, so the
// checks use std::isnan instead of a comparison.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct FactorCase {
    const char* name;
    bool forward;
    // The two hold flags ask for the end value on their side of the window instead of NaN.
    bool holdStart;
    bool holdEnd;
    // The flag's state before the call; loopFinishedAfter is its state afterwards.
    bool loopFinished;
    float time;  // seconds on the data's time line (the data lasts 2 s, the window is 0.5..1.5)
    float expected;
    bool loopFinishedAfter;
};

TEST(TweenerGetFactor, WindowOfASharedData) {
    // Leaving the window in the play direction returns the end value once and sets the flag; later
    // calls return NaN unless that side is held. On the side where play enters, the flag is left
    // alone and only a hold gives a value. Backward play mirrors this: its exit is the start of
    // the window, with factor 0.
    const std::vector<FactorCase> cases = {
        {"fwd before", true, false, false, false, 0.25f, NaN, false},
        {"fwd before hold", true, true, false, false, 0.25f, 0.0f, false},
        {"fwd at start", true, false, false, false, 0.5f, 0.0f, false},
        {"fwd inside", true, false, false, false, 1.0f, 0.5f, false},
        {"fwd at end", true, false, false, false, 1.5f, 1.0f, false},
        {"fwd after, first", true, false, false, false, 1.75f, 1.0f, true},
        {"fwd after, done", true, false, false, true, 1.75f, NaN, true},
        {"fwd after, done, hold", true, false, true, true, 1.75f, 1.0f, true},
        {"bwd before, first", false, false, false, false, 0.25f, 0.0f, true},
        {"bwd before, done", false, false, false, true, 0.25f, NaN, true},
        {"bwd before, done, hold", false, true, false, true, 0.25f, 0.0f, true},
        {"bwd inside", false, false, false, true, 1.0f, 0.5f, true},
        {"bwd after", false, false, false, false, 1.75f, NaN, false},
        {"bwd after hold", false, false, true, false, 1.75f, 1.0f, false},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<RecordingTweener>> tweeners;
        // Two tweeners make the data shared, which is what brings the window tests into play.
        auto data = MakeData(2, &tweeners);
        data->Duration = 2.0f;
        data->Forward = c.forward;
        auto& tweener = *tweeners[0];
        tweener.Delay = 0.5f;
        tweener.HoldStart = c.holdStart;
        tweener.HoldEnd = c.holdEnd;
        tweener.IsCurrentLoopFinished = c.loopFinished;
        // GetFactor expects normalized time, so seconds are divided by the 2 s duration. At 1.0 s
        // it gets 0.5, turns that back into 1.0 s and finds (1.0 - 0.5) / 1 = 0.5.
        const float factor = tweener.GetFactor(c.time / 2.0f);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(factor)) << c.name;
            // Even when NaN is returned, Factor is left at the nearer end of the window: 0 before
            // it and 1 after it.
            EXPECT_EQ(tweener.Factor, c.time < 0.5f ? 0.0f : 1.0f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(factor, c.expected) << c.name;
            EXPECT_FLOAT_EQ(tweener.Factor, c.expected) << c.name;
        }
        EXPECT_EQ(tweener.IsCurrentLoopFinished, c.loopFinishedAfter) << c.name;
    }
}

TEST(TweenerGetFactor, SingleDataMapsTimeStraightThrough) {
    std::vector<std::shared_ptr<RecordingTweener>> tweeners;
    auto data = MakeData(1, &tweeners);
    auto& tweener = *tweeners[0];
    EXPECT_TRUE(tweener.SingleMode());
    EXPECT_FLOAT_EQ(tweener.GetFactor(0.3f), 0.3f);
    // A window unlike the data's: no window tests, Linear extrapolates.
    data->Duration = 2.0f;
    tweener.Delay = 0.5f;
    for (bool forward : {true, false}) {
        data->Forward = forward;
        // 0.125 of 2 s is 0.25 s, and (0.25 - 0.5) / 1 = -0.25. Likewise 0.875 is 1.75 s and gives
        // 1.25. Direction changes neither.
        EXPECT_FLOAT_EQ(tweener.GetFactor(0.125f), -0.25f);
        EXPECT_FLOAT_EQ(tweener.GetFactor(0.875f), 1.25f);
    }
}

TEST(TweenerGetFactor, ZeroLengthWindows) {
    struct Row {
        bool single;
        bool forward;
        float time;
        float expected;
    };
    // Window at 0.5 s of length 0, data of 1 s; the shared form holds its ends to be sampled.
    const std::vector<Row> rows = {
        {true, true, 0.25f, 0.0f},  {true, true, 0.5f, 1.0f},   {true, false, 0.5f, 0.0f},
        {true, true, 0.75f, 1.0f},  {true, false, 0.75f, 1.0f}, {false, true, 0.5f, 1.0f},
        {false, false, 0.5f, 0.0f}, {false, true, 0.25f, 0.0f}, {false, true, 0.75f, 1.0f},
    };
    for (const auto& row : rows) {
        std::vector<std::shared_ptr<RecordingTweener>> tweeners;
        auto data = MakeData(row.single ? 1 : 2, &tweeners);
        data->Forward = row.forward;
        auto& tweener = *tweeners[0];
        tweener.Delay = 0.5f;
        tweener.Duration = 0.0f;
        // Without the holds, the shared row at 0.25 s would return NaN instead of 0.
        tweener.HoldStart = tweener.HoldEnd = true;
        // The data lasts 1 s, so seconds and normalized time are the same number here.
        EXPECT_EQ(tweener.GetFactor(row.time), row.expected) << row.single << row.forward << row.time;
    }
    // A data and tweener of length 0 (a move of duration 0) reach the end value.
    std::vector<std::shared_ptr<RecordingTweener>> tweeners;
    auto data = MakeData(1, &tweeners);
    data->Duration = 0.0f;
    tweeners[0]->Duration = 0.0f;
    data->Forward = true;
    // Any normalized time maps to 0 s, which is exactly the window's instant, and forward play
    // then gives 1.
    EXPECT_EQ(tweeners[0]->GetFactor(1.0f), 1.0f);
}

TEST(TweenerGetFactor, NegativeKeysUseTheCurveAndOthersTheEase) {
    std::vector<std::shared_ptr<RecordingTweener>> tweeners;
    auto data = MakeData(1, &tweeners);
    auto& tweener = *tweeners[0];
    // The curve written by Reset is a straight line, so 0.3 comes back as 0.3; the tolerance
    // allows for rounding in the curve's evaluation.
    for (int32_t key : {-1, -2}) {
        tweener.Ease = key;
        EXPECT_TRUE(tweener.IsCustomCurve());
        EXPECT_NEAR(tweener.GetFactor(0.3f), 0.3f, 1e-6f) << key;
    }
    tweener.Ease = EaseType::InQuad;
    EXPECT_FLOAT_EQ(tweener.GetFactor(0.5f), 0.25f);
    EXPECT_EQ(tweener.CacheEaseFunction()->Type(), EaseType::InQuad);
    // An unknown key can be stored freely; the failure comes only when GetFactor looks the ease
    // up.
    tweener.Ease = 555;
    EXPECT_THROW(tweener.GetFactor(0.5f), Engine::KeyNotFoundException);
}

TEST(TweenerGetFactor, WithoutDataIsANullReference) {
    RecordingTweener tweener;
    tweener.Reset();
    // SingleMode answers false without data, whereas the calls below need the data's duration and
    // throw.
    EXPECT_FALSE(tweener.SingleMode());
    EXPECT_THROW(tweener.GetFactor(0.5f), Engine::NullReferenceException);
    EXPECT_THROW(tweener.DurationFromNormalized(), Engine::NullReferenceException);
    EXPECT_THROW(tweener.DurationToNormalized(0.5f), Engine::NullReferenceException);
}

TEST(TweenerDuration, SettersKeepTheWindowNonNegative) {
    std::vector<std::shared_ptr<RecordingTweener>> tweeners;
    auto data = MakeData(1, &tweeners);
    data->Duration = 4.0f;
    auto& t = *tweeners[0];
    t.Delay = 1.0f;
    t.Duration = 2.0f;
    // TotalDuration is the window's end on the time line, 1 + 2, not its length.
    EXPECT_EQ(t.TotalDuration(), 3.0f);
    // The new length is 2.5 - 1 = 1.5.
    t.DurationTo(2.5f);  // above Delay: length follows
    EXPECT_EQ(t.Delay, 1.0f);
    EXPECT_EQ(t.Duration, 1.5f);
    t.DurationTo(0.5f);  // not above Delay: collapses at the value
    EXPECT_EQ(t.Delay, 0.5f);
    EXPECT_EQ(t.Duration, 0.0f);
    // A negative end is raised to 0 first, and the window then collapses there.
    t.DurationTo(-1.0f);
    EXPECT_EQ(t.Delay, 0.0f);
    EXPECT_EQ(t.Duration, 0.0f);
    t.Duration = 1.0f;
    t.DurationFrom(-2.0f);  // the window moves, its length stays
    EXPECT_EQ(t.Delay, 0.0f);
    EXPECT_EQ(t.Duration, 1.0f);
    // 0.25 of the 4 s data is 1 s.
    t.DurationFromNormalized(0.25f);
    EXPECT_EQ(t.Delay, 1.0f);
    EXPECT_EQ(t.DurationFromNormalized(), 0.25f);
    // 0.75 of 4 s puts the end at 3 s, and with Delay at 1 s that leaves a length of 2 s.
    t.DurationToNormalized(0.75f);
    EXPECT_EQ(t.Duration, 2.0f);
    EXPECT_EQ(t.DurationToNormalized(), 0.75f);
}

TEST(TweenerReset, WritesDefaultsAndKeepsRunTimeState) {
    auto data = MakeData(0);
    auto tweener = std::make_shared<RecordingTweener>();
    // A newly constructed tweener is inactive and has length 0; the usable defaults come only from
    // Reset.
    EXPECT_TRUE(tweener->FoldOut);
    EXPECT_FALSE(tweener->Active);
    EXPECT_EQ(tweener->Duration, 0.0f);
    data->AddTweener(tweener);
    // Factor, the loop flag and FoldOut must survive Reset, while Space must go back to World.
    tweener->Factor = 0.7f;
    tweener->IsCurrentLoopFinished = true;
    tweener->FoldOut = false;
    tweener->Space = SpaceMode::Local;
    tweener->Reset();
    EXPECT_TRUE(tweener->Active);
    EXPECT_EQ(tweener->Duration, 1.0f);
    EXPECT_EQ(tweener->Strength, 1.0f);
    EXPECT_EQ(tweener->Ease, EaseType::Linear);
    EXPECT_EQ(tweener->Space, SpaceMode::World);
    EXPECT_EQ(tweener->Curve.Length(), 2);
    // A slope of 1 into the last key is part of what keeps the default curve a straight line.
    EXPECT_EQ(tweener->Curve[1].InTangent, 1.0f);
    EXPECT_EQ(tweener->Factor, 0.7f);
    EXPECT_TRUE(tweener->IsCurrentLoopFinished);
    EXPECT_FALSE(tweener->FoldOut);
    // Reset also leaves the tweener attached to its data.
    EXPECT_EQ(tweener->Data(), data);
}

TEST(TweenerAttributeMeta, ReadFromTheRegisteredClass) {
    const auto attribute =
        Engine::Reflection::FindAttribute<TweenerAttribute>(Engine::Reflection::AttributesOf(rttr::type::get<RecordingTweener>()));
    // ASSERT ends the test here, since the lines below dereference the optional.
    ASSERT_TRUE(attribute.has_value());
    EXPECT_EQ(attribute->DisplayName, Engine::String("Recorder"));
    EXPECT_EQ(attribute->Group, Engine::String("Tests"));
    EXPECT_TRUE(attribute->IconName.IsNull());
}

// The tweener does not keep its data alive. When the scope ends the last owner goes, and Data
// returns null instead of a stale pointer.
TEST(TweenerData, NeverDangles) {
    auto tweener = std::make_shared<RecordingTweener>();
    {
        auto data = MakeData(0);
        data->AddTweener(tweener);
        EXPECT_EQ(tweener->Data(), data);
    }
    EXPECT_EQ(tweener->Data(), nullptr);
}

}  // namespace
