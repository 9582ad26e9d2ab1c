/*
 * Tests a level counter whose thresholds are computed from a text formula. The constructor turns a
 * first amount, a highest level and the formula into cumulative totals. ChangeExp then adds an
 * amount, clamps the sum to those totals and reports a level change, while SetLevel jumps straight
 * to a level's total without reporting.
 */
#include "framework/data/values/level_value.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/expression.h"

namespace Veko::Data {
namespace {

using Engine::String;

// Collects the (old level, new level) pairs in the order they are reported.
struct Recorder {
    std::vector<std::pair<int32_t, int32_t>> Calls;
};

// The lambda holds a reference to the recorder, so the recorder must still exist whenever the
// value raises the event.
void Listen(LevelValue& value, Recorder& recorder) {
    value.OnLevelChanged.Add(Engine::Delegate<void(int32_t, int32_t)>::FromLambda(
        &recorder, [&recorder](int32_t a, int32_t b) { recorder.Calls.emplace_back(a, b); }));
}

// Totals as SetLevel reads them back.
std::vector<int32_t> Totals(LevelValue& value) {
    // Moves the value through all its levels and leaves it at the highest one, so use it on a
    // value whose state no longer matters.
    std::vector<int32_t> totals;
    for (int32_t level = 1; level <= value.MaxLevel(); ++level) {
        value.SetLevel(level);
        totals.push_back(value.NowExp());
    }
    return totals;
}

TEST(LevelValueTest, BuildsSpansAndTotalsFromTheFormula) {
    LevelValue value(0, 5, String("exp + level * 10"));
    EXPECT_EQ(value.NowLevel(), 1);
    EXPECT_EQ(value.MinLevel(), 1);
    // In the formula, exp is the previous span and level the one being reached: 0+20=20, 20+30=50,
    // 50+40=90, 90+50=140. Summed up, the spans give 20, 70, 160 and 300.
    EXPECT_EQ(Totals(value), (std::vector<int32_t>{0, 20, 70, 160, 300}));
    LevelValue truncated(10, 5, String("exp * 1.5"));
    // The spans are 10, 15, 22, 33 and 49. Each is cut to a whole number before it feeds the next:
    // 15*1.5=22.5 becomes 22, and 22*1.5=33. Carrying the fractions on would end at 130 instead of
    // 129.
    EXPECT_EQ(Totals(truncated), (std::vector<int32_t>{10, 25, 47, 80, 129}));
}

TEST(LevelValueTest, ChangeExpClampsAndReportsOnce) {
    LevelValue value(0, 5, String("exp + level * 10"));
    Recorder recorder;
    Listen(value, recorder);
    // 25 lies between the totals 20 and 70, so the level is 2 with 5 of its 50 gained, 70-25=45 to
    // the next level and 300-25=275 to the last.
    EXPECT_EQ(value.ChangeExp(25), 25);
    EXPECT_EQ(recorder.Calls, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    EXPECT_EQ(value.NowLevelGotExp(), 5);
    EXPECT_EQ(value.NowLevelFullExp(), 50);
    EXPECT_FLOAT_EQ(value.NowLevelExpRate(), 0.1f);
    EXPECT_EQ(value.NextLevelExp(), 45);
    EXPECT_EQ(value.MaxLevelExp(), 275);
    EXPECT_FALSE(value.IsMaxLevel());

    recorder.Calls.clear();
    // The sum stops at the last total, 300. Three levels are gained, yet listeners get one call
    // with the first and last level.
    EXPECT_EQ(value.ChangeExp(1000), 300);
    EXPECT_EQ(recorder.Calls, (std::vector<std::pair<int32_t, int32_t>>{{2, 5}}));
    EXPECT_TRUE(value.IsMaxLevel());
    EXPECT_EQ(value.NowLevelFullExp(), 0);
    EXPECT_EQ(value.NowLevelExpRate(), 0.0f);
    EXPECT_EQ(value.NextLevelExp(), 0);
    EXPECT_EQ(value.MaxLevelExp(), 0);

    recorder.Calls.clear();
    EXPECT_EQ(value.ChangeExp(0), 300);
    EXPECT_TRUE(recorder.Calls.empty());
    // Clamped at zero, and the level is 1 because the first total is 0 here.
    EXPECT_EQ(value.ChangeExp(-1000), 0);
    EXPECT_EQ(recorder.Calls, (std::vector<std::pair<int32_t, int32_t>>{{5, 1}}));
    EXPECT_EQ(value.ChangeExp(-5), 0);
}

TEST(LevelValueTest, LevelZeroUntilTheFirstAmount) {
    // With a first total of 100, level 1 has to be earned: 99 is still level 0, and 100 reaches
    // it.
    LevelValue value(100, 3, String("exp"));
    EXPECT_EQ(value.NowLevel(), 0);
    EXPECT_EQ(value.NowLevelFullExp(), 100);
    EXPECT_EQ(value.NextLevelExp(), 100);
    value.ChangeExp(99);
    EXPECT_EQ(value.NowLevel(), 0);
    value.ChangeExp(1);
    EXPECT_EQ(value.NowLevel(), 1);
}

TEST(LevelValueTest, SetLevelClampsAndStaysQuiet) {
    LevelValue value(0, 5, String("exp + level * 10"));
    Recorder recorder;
    Listen(value, recorder);
    // Levels outside 1 to 5 are clamped, so 9 gives the total of level 5, and 0 and -2 give 0,
    // which is also the total of level 1.
    const std::pair<int32_t, int32_t> cases[] = {{3, 70}, {0, 0}, {-2, 0}, {9, 300}, {5, 300}, {2, 20}};
    for (const auto& [level, exp] : cases) {
        value.SetLevel(level);
        EXPECT_EQ(value.NowExp(), exp) << level;
    }
    EXPECT_TRUE(recorder.Calls.empty());
}

TEST(LevelValueTest, SingleLevelNeverEvaluatesTheFormula) {
    // One level needs no span beyond the first amount, so neither a null formula nor the
    // unbalanced one below makes the constructor throw.
    LevelValue value(10, 1, String());
    EXPECT_EQ(value.NowLevel(), 0);
    EXPECT_EQ(value.ChangeExp(50), 10);
    EXPECT_EQ(value.NowLevel(), 1);
    EXPECT_TRUE(value.IsMaxLevel());
    LevelValue bad(10, 1, String("(("));
    EXPECT_EQ(bad.MaxLevel(), 1);
}

TEST(LevelValueTest, ConstructorFailures) {
    EXPECT_THROW(LevelValue(1, 2, String()), Engine::ArgumentNullException);
    EXPECT_THROW(LevelValue(1, 3, String("(exp")), Engine::ExpressionParseException);
    // The span itself, 1*10000000000, does not fit an int32.
    EXPECT_THROW(LevelValue(1, 3, String("exp * 10000000000")), Engine::OverflowException);
    // Each span fits here, but the second total, 2000000000+2000000000, exceeds 2147483647.
    EXPECT_THROW(LevelValue(2000000000, 3, String("exp")), Engine::OverflowException);
}

}  // namespace
}  // namespace Veko::Data
