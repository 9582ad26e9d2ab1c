/*
 * Checks the numeric helpers for each number type, mostly at the edges: smallest and largest
 * values, negative zero, NaN, exact halves and null input. Decimal inputs are parsed from text,
 * and lazy sequences are run to their end into a vector before they are compared. Two rounding
 * rules appear, halves to even for plain rounding and halves away from zero for time spans, and
 * they must not be merged.
 */
#include "framework/extension/number_extension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace Veko::Extension;
using Engine::Decimal;
using Engine::TimeSpan;

namespace {

// Walks the generator from its start on each call, so collecting the same one twice tests that it
// can be restarted.
template <typename T>
std::vector<T> Collect(const Engine::Generator<T>& values) {
    std::vector<T> out;
    for (const T& v : values) out.push_back(v);
    return out;
}

// Parsing from text keeps the exact decimal digits, which a double literal would lose. The
// invariant culture makes the point the decimal separator on any machine.
Decimal Dec(const char* text) {
    return Decimal::Parse(text, Engine::NumberStyles::Number, Engine::CultureInfo::InvariantCulture());
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(NumberExtension, AbsNegatesWithoutOverflowCheckAndClearsTheSignBit) {
    EXPECT_EQ(IntExtension::Abs(-5), 5);
    // The smallest value has no positive counterpart, so negating it wraps back to itself. A
    // caller can therefore still get a negative result from Abs.
    EXPECT_EQ(IntExtension::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(LongExtension::Abs(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(LongExtension::Abs(int64_t{-9}), 9);
    // -0.0 compares equal to 0.0, so only the sign bit shows whether it was cleared.
    EXPECT_FALSE(std::signbit(DoubleExtension::Abs(-0.0)));
    EXPECT_FALSE(std::signbit(FloatExtension::Abs(-0.0f)));
    EXPECT_TRUE(std::isnan(DoubleExtension::Abs(-NaN)));
    EXPECT_EQ(FloatExtension::Abs(-1.5f), 1.5f);
    EXPECT_EQ(DecimalExtension::Abs(Dec("-2.50")), Dec("2.50"));
}

TEST(NumberExtension, AbsOverASequenceIsLazyAndRestartable) {
    // The sequence shares this vector, which is why the -4 appended after the call still appears
    // in the output.
    auto source = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{-1, 2, -3});
    auto abs = IntExtension::Abs(source);
    source->push_back(-4);  // read at the first step, not when made
    EXPECT_THAT(Collect(abs), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Collect(abs), testing::ElementsAre(1, 2, 3, 4));
    auto e = abs.GetEnumerator();
    // A started enumerator can't be rewound. Starting over means asking the sequence for a new
    // one.
    EXPECT_THROW(e.Reset(), Engine::NotSupportedException);

    EXPECT_THAT(Collect(DoubleExtension::Abs(std::vector<double>{-0.5, 1})), testing::ElementsAre(0.5, 1.0));
    // The output of one lazy Abs feeds another, with the 32-bit elements widened to 64 bits on the
    // way.
    EXPECT_THAT(Collect(LongExtension::Abs(IntExtension::Abs(std::vector<int32_t>{-7}))), testing::ElementsAre(7));

    // Neither making the sequence nor getting its enumerator looks at the null source. The failure
    // comes at the first MoveNext, so a try block around the call to Abs alone would miss it.
    auto absent = FloatExtension::Abs(static_cast<const std::vector<float>*>(nullptr));
    auto step = absent.GetEnumerator();
    EXPECT_THROW(step.MoveNext(), Engine::NullReferenceException);
}

TEST(NumberExtension, RangeTestsAreInclusiveAndNaNNeverPasses) {
    EXPECT_TRUE(IntExtension::IsInRange(3, 1, 3));
    EXPECT_TRUE(IntExtension::IsInRange(1, 1, 3));
    EXPECT_FALSE(IntExtension::IsInRange(4, 1, 3));
    // InRange returns the value itself when it is within the bounds and the last argument
    // otherwise: 5 is outside 1 to 3, so 9 comes back. The result is a double for integer types
    // too.
    EXPECT_EQ(IntExtension::InRange(5, 1, 3, 9), 9.0);
    EXPECT_EQ(IntExtension::InRange(2, 1, 3, 9), 2.0);
    EXPECT_EQ(LongExtension::InRange(int64_t{1} << 40, 0, int64_t{1} << 41, 0), 1099511627776.0);
    // Comparisons with NaN are false, so the test must be written as "inside both bounds" and not
    // as "outside neither". A NaN bound fails in the same way.
    EXPECT_FALSE(FloatExtension::IsInRange(std::numeric_limits<float>::quiet_NaN(), 0, 1));
    EXPECT_EQ(FloatExtension::InRange(std::numeric_limits<float>::quiet_NaN(), 0, 1, 7), 7.0);
    EXPECT_FALSE(DoubleExtension::IsInRange(0.5, 0, NaN));
    EXPECT_EQ(DoubleExtension::InRange(0.5, 0, 1, 7), 0.5);
}

TEST(NumberExtension, TimesAndParity) {
    int calls = 0;
    IntExtension::Times(0, [&] { ++calls; });
    IntExtension::Times(-1, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    IntExtension::Times(3, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    std::vector<int32_t> seen;
    IntExtension::Times(3, [&](int32_t i) { seen.push_back(i); });
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2));
    std::vector<int64_t> longSeen;
    LongExtension::Times(int64_t{2}, [&](int64_t i) { longSeen.push_back(i); });
    EXPECT_THAT(longSeen, testing::ElementsAre(0, 1));
    // The action is missed only when it is about to be called, so a null action with a count of 0
    // passes unnoticed.
    EXPECT_THROW(IntExtension::Times(1, nullptr), Engine::NullReferenceException);
    IntExtension::Times(0, nullptr);

    // In C++ -3 % 2 is -1, so a parity test that compares with 1 would miss negative odd numbers.
    EXPECT_TRUE(IntExtension::IsOdd(-3));
    EXPECT_FALSE(IntExtension::IsEven(-3));
    EXPECT_TRUE(IntExtension::IsEven(0));
    EXPECT_TRUE(LongExtension::IsOdd(std::numeric_limits<int64_t>::max()));
    EXPECT_TRUE(LongExtension::IsEven(std::numeric_limits<int64_t>::min()));
}

TEST(NumberExtension, ArrayIndexes) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(IntExtension::GetArrayIndex(7), 7);
    EXPECT_TRUE(IntExtension::IsIndexInArray(0, three));
    EXPECT_TRUE(IntExtension::IsIndexInArray(2, three));
    // Valid indexes run from 0 to the size minus one, so 3 is out for three elements and an empty
    // array has none.
    EXPECT_FALSE(IntExtension::IsIndexInArray(3, three));
    EXPECT_FALSE(IntExtension::IsIndexInArray(-1, three));
    EXPECT_FALSE(IntExtension::IsIndexInArray(0, std::vector<int>{}));
    EXPECT_THROW(IntExtension::IsIndexInArray(0, static_cast<const std::vector<int>*>(nullptr)),
                 Engine::NullReferenceException);
}

TEST(NumberExtension, ToPrimeGivesTheNextPowerOfTwo) {
    // The result starts at 2 and doubles until it is no smaller than the value, so 5 goes 2, 4, 8.
    // Zero and negative values stop at once with 2, and an exact power from 2 up is returned as it
    // is.
    const std::pair<int32_t, int32_t> cases[] = {{0, 2}, {-5, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4},
                                                 {5, 8}, {1025, 2048}, {1 << 30, 1 << 30}};
    for (auto [value, power] : cases) EXPECT_EQ(IntExtension::ToPrime(value), power) << value;
    EXPECT_EQ(LongExtension::ToPrime(int64_t{1} << 62), int64_t{1} << 62);
    EXPECT_EQ(LongExtension::ToPrime((int64_t{1} << 40) + 1), int64_t{1} << 41);
    // Past the largest power of two of the type the doubling could never stop.
    EXPECT_THROW(IntExtension::ToPrime((1 << 30) + 1), Engine::OverflowException);
    EXPECT_THROW(LongExtension::ToPrime(std::numeric_limits<int64_t>::max()), Engine::OverflowException);
}

TEST(NumberExtension, RoundingHalvesToEven) {
    // 0.125 and 0.375 are exact in binary, so they are true halves: the first goes down to the
    // even digit 2, the second up to the even digit 8.
    EXPECT_DOUBLE_EQ(DoubleExtension::RoundToTwoDecimalPoints(0.125), 0.12);
    EXPECT_DOUBLE_EQ(DoubleExtension::RoundToTwoDecimalPoints(0.375), 0.38);
    EXPECT_EQ(DoubleExtension::RoundDecimalPoints(2.5, 0), 2.0);
    // Doubles of this size are 16 apart, so the added half is already lost in the literal and the
    // value must come back unchanged.
    EXPECT_EQ(DoubleExtension::RoundDecimalPoints(1e17 + 0.5, 0), 1e17 + 0.5);
    // The nearest float to 1.005 lies slightly below it, so this is not a half and goes down.
    EXPECT_FLOAT_EQ(FloatExtension::RoundToTwoDecimalPoints(1.005f), 1.0f);
    EXPECT_FLOAT_EQ(FloatExtension::RoundDecimalPoints(2.5f, 0), 2.0f);
    EXPECT_EQ(DecimalExtension::RoundDecimalPoints(Dec("2.345"), 2), Dec("2.34"));
    EXPECT_EQ(DecimalExtension::RoundDecimalPoints(Dec("2.355"), 2), Dec("2.36"));
    EXPECT_EQ(DecimalExtension::RoundToTwoDecimalPoints(Dec("-0.125")), Dec("-0.12"));
    // These are the values just outside the accepted digits, 0 to 15 for both float and double.
    // Decimal goes up to 28.
    for (int32_t bad : {-1, 16}) {
        EXPECT_THROW(DoubleExtension::RoundDecimalPoints(1.0, bad), Engine::ArgumentOutOfRangeException);
        EXPECT_THROW(FloatExtension::RoundDecimalPoints(1.0f, bad), Engine::ArgumentOutOfRangeException);
    }
    EXPECT_EQ(DecimalExtension::RoundDecimalPoints(Dec("1.5"), 28), Dec("1.5"));
    EXPECT_THROW(DecimalExtension::RoundDecimalPoints(Dec("1"), 29), Engine::ArgumentOutOfRangeException);
}

TEST(NumberExtension, UnitsBecomeTimeSpansRoundedToTheMillisecond) {
    EXPECT_EQ(DoubleExtension::ToSeconds(1.0004), TimeSpan::FromMilliseconds(1000));
    // 1.0005 seconds is 1000.5 milliseconds and becomes 1001, where rounding to even would give
    // 1000. The -0.5 below becomes -1, so halves go away from zero on both sides.
    EXPECT_EQ(DoubleExtension::ToSeconds(1.0005), TimeSpan::FromMilliseconds(1001));
    EXPECT_EQ(DoubleExtension::ToMilliseconds(-0.5), TimeSpan::FromMilliseconds(-1));
    EXPECT_EQ(DoubleExtension::ToMilliseconds(0.4), TimeSpan::Zero);
    EXPECT_EQ(DoubleExtension::ToDays(1.5), TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(DoubleExtension::ToHours(0.5), TimeSpan(0, 30, 0));
    EXPECT_EQ(DoubleExtension::ToMinutes(-2), TimeSpan(0, -2, 0));
    EXPECT_EQ(FloatExtension::ToSeconds(0.25f), TimeSpan::FromMilliseconds(250));
    EXPECT_EQ(FloatExtension::ToDays(1.0f), TimeSpan(1, 0, 0, 0));
    // NaN is a bad argument, while a finite value that is too large and infinity are overflows.
    EXPECT_THROW(DoubleExtension::ToSeconds(NaN), Engine::ArgumentException);
    EXPECT_THROW(FloatExtension::ToHours(std::numeric_limits<float>::quiet_NaN()), Engine::ArgumentException);
    EXPECT_THROW(DoubleExtension::ToDays(1e12), Engine::OverflowException);
    EXPECT_THROW(DoubleExtension::ToMilliseconds(-std::numeric_limits<double>::infinity()), Engine::OverflowException);
}
