/*
 * Pins down numeric results where plain C++ operators would differ, be undefined or leave the
 * choice open. Covered are rounding modes, conversion from floating point to integers, wrapping
 * and checked arithmetic, shifts, division, and the ordering of NaN and signed zero. Tables carry
 * the input beside the expected value, and failures are told apart by exception type. The inputs
 * sit mostly on the limits, where an off-by-one in a range check would show.
 */
#include "platform/lang/math.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/lang/exceptions.h"

using Engine::Math;
using Engine::MidpointRounding;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(Math, RoundsHalfToEvenByDefault) {
    struct Case {
        double value;
        int32_t digits;
        MidpointRounding mode;
        double want;
    };
    const auto even = MidpointRounding::ToEven;
    const auto away = MidpointRounding::AwayFromZero;
    // Digits are handled by scaling: 1.25 with one digit becomes 12.5, which goes to the even 12
    // and back to 1.2, or away from zero to 13 and 1.3. Modes agree when there is no tie, except
    // for the three directed ones at the end, which ignore distance.
    for (const Case& c : {
             Case{0.5, 0, even, 0.0},
             Case{1.5, 0, even, 2.0},
             Case{2.5, 0, even, 2.0},
             Case{-2.5, 0, even, -2.0},
             Case{-3.5, 0, even, -4.0},
             Case{2.5, 0, away, 3.0},
             Case{-2.5, 0, away, -3.0},
             Case{2.4, 0, away, 2.0},
             Case{1.25, 1, even, 1.2},
             Case{1.35, 1, even, 1.4},
             Case{1.25, 1, away, 1.3},
             Case{2.675, 2, even, 2.68},  // 267.49999... after scaling rounds by the scaled value
             Case{1e16 + 2, 3, even, 1e16 + 2},
             Case{-1.7, 0, MidpointRounding::ToZero, -1.0},
             Case{-1.2, 0, MidpointRounding::ToNegativeInfinity, -2.0},
             Case{1.2, 0, MidpointRounding::ToPositiveInfinity, 2.0},
         }) {
        // Scaling back can miss the decimal literal by the last bit, so this comparison allows a
        // few units of rounding error.
        EXPECT_DOUBLE_EQ(Math::Round(c.value, c.digits, c.mode), c.want) << c.value << " digits " << c.digits;
    }
    EXPECT_EQ(Math::Round(2.5), 2.0);
    // Fifteen is the largest digit count accepted; 16 and -1 throw below.
    EXPECT_EQ(Math::Round(3.14159, 15), 3.14159);
    // NaN is unequal to itself, so EXPECT_EQ could never succeed here.
    EXPECT_TRUE(std::isnan(Math::Round(kNaN, 2)));
    EXPECT_EQ(Math::Round(kInf, 2), kInf);
    EXPECT_THROW(Math::Round(1.0, 16), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Math::Round(1.0, -1), Engine::ArgumentOutOfRangeException);
    // The cast makes a mode outside the enumeration, which is rejected as a plain argument error,
    // not a range error.
    EXPECT_THROW(Math::Round(1.0, static_cast<MidpointRounding>(9)), Engine::ArgumentException);
}

// A bare cast of NaN or of an out-of-range double to an integer is undefined in C++, so each such
// input needs a defined outcome.
TEST(Math, ConvertsDoublesToIntegersWithoutUndefinedBehaviour) {
    struct Case {
        double value;
        int32_t saturated;
        bool fitsChecked;
    };
    // The fraction is dropped before the range is judged. 2147483647.9 therefore fits as
    // INT32_MAX, while 2147483648.0 does not; at the lower end -2147483648.9 still fits.
    for (const Case& c : {
             Case{kNaN, 0, false},
             Case{kInf, INT32_MAX, false},
             Case{-kInf, INT32_MIN, false},
             Case{2147483647.9, INT32_MAX, true},
             Case{2147483648.0, INT32_MAX, false},
             Case{-2147483648.9, INT32_MIN, true},
             Case{-2147483649.0, INT32_MIN, false},
             Case{-1.9, -1, true},
             Case{1e300, INT32_MAX, false},
         }) {
        EXPECT_EQ(Math::SaturatingToInt32(c.value), c.saturated) << c.value;
        // Inside the range both conversions must agree, so one column serves both. Outside it, and
        // for NaN, the checked one throws where the other clamps or gives 0.
        if (c.fitsChecked)
            EXPECT_EQ(Math::CheckedToInt32(c.value), c.saturated) << c.value;
        else
            EXPECT_THROW(Math::CheckedToInt32(c.value), Engine::OverflowException) << c.value;
    }
    // INT64_MAX is about 9.22e18, so 9.3e18 lies just beyond it.
    EXPECT_EQ(Math::SaturatingToInt64(9.3e18), INT64_MAX);
    EXPECT_EQ(Math::SaturatingToInt64(-9.3e18), INT64_MIN);
    EXPECT_EQ(Math::SaturatingToInt64(kNaN), 0);
    EXPECT_EQ(Math::SaturatingToInt64(-12.7), -12);
    EXPECT_THROW(Math::CheckedToInt64(9.3e18), Engine::OverflowException);
    EXPECT_THROW(Math::CheckedToInt32(int64_t{1} << 31), Engine::OverflowException);
}

TEST(Math, IntegerArithmeticFollowsTheRuntime) {
    // The unchecked forms wrap at the type's width without signed overflow, which is undefined in
    // C++. So 65536 * 65536 = 2^32 leaves 0, and INT64_MAX * 2 = 2^64 - 2 reads as -2.
    EXPECT_EQ(Math::UncheckedAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(Math::UncheckedSubtract(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(Math::UncheckedMultiply(int32_t{65536}, int32_t{65536}), 0);
    EXPECT_EQ(Math::UncheckedMultiply(INT64_MAX, int64_t{2}), int64_t{-2});
    // The positive counterpart, 2^31, does not fit and wraps back to the same value.
    EXPECT_EQ(Math::UncheckedNegate(INT32_MIN), INT32_MIN);
    EXPECT_THROW(Math::CheckedAdd(INT32_MAX, 1), Engine::OverflowException);
    EXPECT_THROW(Math::CheckedMultiply(INT64_MAX, int64_t{2}), Engine::OverflowException);
    EXPECT_EQ(Math::CheckedSubtract(int32_t{5}, int32_t{7}), -2);

    // Only the low five bits of the count are used for 32-bit values and six for 64-bit ones: 33
    // and 65 both act as 1. C++ leaves counts at or beyond the width undefined.
    EXPECT_EQ(Math::ShiftLeft(int32_t{1}, 33), 2);
    EXPECT_EQ(Math::ShiftLeft(int32_t{1}, 31), INT32_MIN);
    EXPECT_EQ(Math::ShiftLeft(int64_t{1}, 65), int64_t{2});
    // Signed values shift in copies of the sign bit, so -8 by 1 gives -4; the unsigned case below
    // shifts in zeros.
    EXPECT_EQ(Math::ShiftRight(int32_t{-8}, 33), -4);
    EXPECT_EQ(Math::ShiftRight(uint32_t{0x80000000u}, 31), 1u);

    // Division truncates toward zero and the remainder takes the sign of the dividend: -7 = -3 * 2
    // - 1.
    EXPECT_EQ(Math::Divide(int32_t{-7}, int32_t{2}), -3);
    EXPECT_EQ(Math::Modulo(int32_t{-7}, int32_t{2}), -1);
    EXPECT_EQ(Math::Modulo(int32_t{7}, int32_t{-2}), 1);
    EXPECT_THROW(Math::Divide(int32_t{1}, int32_t{0}), Engine::DivideByZeroException);
    EXPECT_THROW(Math::Modulo(int64_t{1}, int64_t{0}), Engine::DivideByZeroException);
    EXPECT_THROW(Math::Divide(INT32_MIN, int32_t{-1}), Engine::OverflowException);
    // The mathematical remainder is 0, but this throws as the matching division does, whose result
    // 2^63 does not fit.
    EXPECT_THROW(Math::Modulo(INT64_MIN, int64_t{-1}), Engine::OverflowException);

    EXPECT_EQ(Math::Abs(int32_t{-3}), 3);
    EXPECT_THROW(Math::Abs(INT32_MIN), Engine::OverflowException);
    EXPECT_THROW(Math::Abs(INT64_MIN), Engine::OverflowException);
}

TEST(Math, FloatOrderSignMinMaxClamp) {
    struct Case {
        double a, b;
        int32_t want;
    };
    // NaN sorts below everything, even negative infinity, and equals itself, which gives a total
    // order where the operators would answer false. The two zeros compare as equal.
    for (const Case& c : {Case{kNaN, -kInf, -1}, Case{-kInf, kNaN, 1}, Case{kNaN, kNaN, 0}, Case{1, 2, -1},
                          Case{0.0, -0.0, 0}, Case{kInf, 1e30, 1}}) {
        EXPECT_EQ(Math::CompareTo(c.a, c.b), c.want) << c.a << " " << c.b;
        // 1e30 is still finite as a float, so the row against infinity holds after narrowing.
        EXPECT_EQ(Math::CompareTo(static_cast<float>(c.a), static_cast<float>(c.b)), c.want);
    }
    EXPECT_EQ(Math::Sign(-0.0), 0);
    EXPECT_EQ(Math::Sign(-2.5f), -1);
    EXPECT_THROW(Math::Sign(kNaN), Engine::ArithmeticException);
    // NaN wins from either argument position, unlike std::fmin and std::fmax, which return the
    // other number.
    EXPECT_TRUE(std::isnan(Math::Min(kNaN, 1.0)));
    EXPECT_TRUE(std::isnan(Math::Max(1.0, kNaN)));
    // The zeros compare equal, so only the sign bit shows which was returned; Min treats -0.0 as
    // the smaller.
    EXPECT_TRUE(std::signbit(Math::Min(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(Math::Max(-0.0, 0.0)));
    EXPECT_EQ(Math::Max(3, 4), 4);
    EXPECT_EQ(Math::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Math::Clamp(-0.5, 0.0, 1.0), 0.0);
    // Caught by hand to check the message, which names the lower bound first. FAIL covers the case
    // in which nothing is thrown.
    try {
        Math::Clamp(1, 2, 0);
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.Message(), Engine::String("'2' cannot be greater than 0."));
    }
    EXPECT_DOUBLE_EQ(Math::Log(8.0, 2.0), 3.0);
    // Base 1 has logarithm 0, and the result is NaN, not the infinity a plain division of
    // logarithms would give.
    EXPECT_TRUE(std::isnan(Math::Log(8.0, 1.0)));
}
