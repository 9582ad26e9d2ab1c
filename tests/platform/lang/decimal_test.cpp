/*
 * Drives Decimal mainly through text: D parses the operands, the operation runs, and S turns the
 * result back into text, so a wrong scale fails as surely as a wrong value. Tables of cases cover
 * text, arithmetic and rounding, while failures are checked by exception type. Further tests go
 * below the text, to the four words of GetBits, the bytes in memory and the conversions to and
 * from integers and binary floating point. The tests share no state and can run in any order.
 */
#include "platform/lang/decimal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

// Style and culture are fixed here, so the current culture cannot change what a literal means. Bad
// text throws out of D, which lets the failure tests wrap it directly.
Decimal D(const char* text) { return Decimal::Parse(text, NumberStyles::Number, CultureInfo::InvariantCulture()); }
// Compared as text because operator== ignores scale: 1.50 and 1.5 are equal as values, yet only
// one of them prints the trailing zero.
std::string S(const Decimal& d) { return d.ToString().ToUtf8(); }

TEST(DecimalTest, TextKeepsTheScale) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Number style admits outer spaces, group commas and a sign on either side. The long integer
    // is 2^96 - 1, the largest value. In the rounding rows a 5 in place 29 is exactly half a unit:
    // 0.5 units goes to the even 0, and 1.5 units goes to 2. The last row has a 1 far behind that
    // 5, so it is more than half and rounds up; a parser that dropped the far digits would take it
    // for a tie.
    for (const Case& c : {Case{"1.50", "1.50"}, Case{"-0.001", "-0.001"}, Case{"0.00", "0.00"}, Case{"  12 ", "12"},
                          Case{"1,234.5", "1234.5"}, Case{"5-", "-5"}, Case{"+7", "7"},
                          Case{"79228162514264337593543950335", "79228162514264337593543950335"},
                          Case{"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
                          // Past 28 places the digits round half to even.
                          Case{"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
                          Case{"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
                          Case{"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
                          Case{"1.000000000000000000000000000050000000000000000000000000000000001",
                               "1.0000000000000000000000000001"}}) {
        EXPECT_EQ(S(D(c.in)), c.out) << c.in;
    }
    EXPECT_EQ(D("1.50"), D("1.5"));
    // Equal values must hash alike or unordered containers would hold both, so the hash may not
    // depend on the scale.
    EXPECT_EQ(std::hash<Decimal>{}(D("1.50")), std::hash<Decimal>{}(D("1.5")));
}

TEST(DecimalTest, FormatsUnderACulture) {
    const CultureInfo de("de-DE");
    EXPECT_EQ(D("1.50").ToString(de).ToUtf8(), "1,50");
    EXPECT_EQ(D("1234.5").ToString("N2", de).ToUtf8(), "1.234,50");
    EXPECT_EQ(D("1.5").ToString("F3", CultureInfo::InvariantCulture()).ToUtf8(), "1.500");
    // Format strings round a tie away from zero: -0.125 becomes -0.13, where the half-to-even rule
    // of arithmetic would give -0.12.
    EXPECT_EQ(D("-0.125").ToString("0.00", CultureInfo::InvariantCulture()).ToUtf8(), "-0.13");
}

TEST(DecimalTest, ParseFailures) {
    // Several of these fail only because of the style: an exponent needs Float and brackets need
    // Any, as the calls after the loop show. The others, such as two points or a leading group
    // comma, are malformed numbers.
    for (const char* bad : {"", " ", "1.2.3", "abc", "1e5", ",1", "--1", "1 2", "(1"}) {
        Decimal r;
        // TryParse and Parse must reject the same texts, one by returning false and the other by
        // throwing.
        EXPECT_FALSE(Decimal::TryParse(bad, NumberStyles::Number, CultureInfo::InvariantCulture(), r)) << bad;
        EXPECT_THROW(D(bad), FormatException) << bad;
    }
    // One above the maximum. The text is well formed, so the error is overflow and not format.
    EXPECT_THROW(D("79228162514264337593543950336"), OverflowException);
    EXPECT_THROW(D(nullptr), ArgumentNullException);
    // The style itself is refused, although "1" would be a valid hexadecimal digit.
    EXPECT_THROW(Decimal::Parse("1", NumberStyles::HexNumber, CultureInfo::InvariantCulture()), ArgumentException);
    EXPECT_EQ(S(Decimal::Parse("1.5e3", NumberStyles::Float, CultureInfo::InvariantCulture())), "1500");
    EXPECT_EQ(S(Decimal::Parse("(2.5)", NumberStyles::Any, CultureInfo::InvariantCulture())), "-2.5");
    EXPECT_EQ(S(Decimal::Parse("1.234,5", NumberStyles::Number, CultureInfo("de-DE"))), "1234.5");
}

TEST(DecimalTest, ArithmeticTable) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* expected;
    };
    // The expected texts pin the scale rules. A sum keeps the larger scale (1.50 + 2.5 = 4.00) and
    // a product adds the scales (1 + 2 places give 3.750). A quotient starts from the difference,
    // so 2.50 / 0.5 keeps one place as 5.0, and takes more places only when needed, as in 1.0 / 4
    // = 0.25. A remainder has the sign of the dividend: -7.5 % 2 is -1.5, but 7.5 % -2 is 1.5.
    const Case cases[] = {
        {"1.50", '+', "2.5", "4.00"},
        {"1.1", '-', "1.10", "0.00"},
        {"-3", '+', "1.25", "-1.75"},
        {"1.5", '*', "2.50", "3.750"},
        {"-0.5", '*', "0.5", "-0.25"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"10", '/', "3", "3.3333333333333333333333333333"},
        {"1.0", '/', "4", "0.25"},
        {"2.50", '/', "0.5", "5.0"},
        {"100", '/', "0.5", "200"},
        {"7", '%', "3", "1"},
        {"-7.5", '%', "2", "-1.5"},
        {"7.5", '%', "-2", "1.5"},
        {"1", '%', "0.3", "0.1"},
        // 96-bit results round half to even.
        {"79228162514264337593543950335", '-', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        {"0.0000000000000000000000000001", '*', "0.5", "0.0000000000000000000000000000"},
        {"1.0000000000000000000000000001", '*', "1.0000000000000000000000000001",
         "1.0000000000000000000000000002"},
    };
    for (const Case& c : cases) {
        const Decimal a = D(c.a), b = D(c.b);
        Decimal r;
        switch (c.op) {
            case '+': r = a + b; break;
            case '-': r = a - b; break;
            case '*': r = a * b; break;
            case '/': r = a / b; break;
            // Only '%' is left for the default branch; an unknown operator in a new row would
            // silently be computed as a remainder.
            default: r = a % b; break;
        }
        EXPECT_EQ(S(r), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(DecimalTest, ArithmeticErrors) {
    EXPECT_THROW(Decimal::MaxValue + Decimal::One, OverflowException);
    EXPECT_THROW(Decimal::MinValue - Decimal::One, OverflowException);
    EXPECT_THROW(Decimal::MaxValue * Decimal(2), OverflowException);
    // Division can overflow too, since dividing by 0.1 multiplies by ten.
    EXPECT_THROW(Decimal::MaxValue / D("0.1"), OverflowException);
    EXPECT_THROW(Decimal::One / Decimal::Zero, DivideByZeroException);
    // A zero divisor is recognised by its value, whatever its scale.
    EXPECT_THROW(Decimal::One % D("0.00"), DivideByZeroException);
    Decimal d = Decimal::MaxValue;
    EXPECT_THROW(++d, OverflowException);
}

TEST(DecimalTest, ComparisonIgnoresScaleAndZeroSign) {
    EXPECT_LT(D("-1"), D("-0.5"));
    EXPECT_LT(D("0.999"), D("1"));
    // As doubles both sides would round to 10, so this holds only if the comparison works on the
    // full digits.
    EXPECT_GT(D("10"), D("9.999999999999999999999999999"));
    EXPECT_EQ(Decimal::Negate(Decimal::Zero), Decimal::Zero);
    EXPECT_EQ(Decimal::Compare(Decimal::MinValue, Decimal::MaxValue), -1);
    EXPECT_EQ(D("2.000").CompareTo(D("2")), 0);
}

TEST(DecimalTest, RoundingTable) {
    struct Case {
        const char* value;
        int decimals;
        MidpointRounding mode;
        const char* expected;
    };
    using M = MidpointRounding;
    // A tie is judged at the requested place: 1.005 to two places is 100.5 hundredths and goes to
    // the even 100, while 1.015 is 101.5 and goes to 102. 2.51 is past the tie, so it gives 3 even
    // with ToEven. Asking for more places than the value has leaves it alone: 1.2 to 5 places
    // stays 1.2 and is not padded.
    const Case cases[] = {
        {"2.5", 0, M::ToEven, "2"},        {"3.5", 0, M::ToEven, "4"},          {"-2.5", 0, M::ToEven, "-2"},
        {"2.5", 0, M::AwayFromZero, "3"}, {"-2.5", 0, M::AwayFromZero, "-3"}, {"1.005", 2, M::ToEven, "1.00"},
        {"1.015", 2, M::ToEven, "1.02"},  {"1.2500", 2, M::ToEven, "1.25"},   {"1.2", 5, M::ToEven, "1.2"},
        {"2.51", 0, M::ToEven, "3"},      {"-1.7", 0, M::ToZero, "-1"},       {"-1.2", 0, M::ToNegativeInfinity, "-2"},
        {"1.2", 0, M::ToPositiveInfinity, "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S(Decimal::Round(D(c.value), c.decimals, c.mode)), c.expected) << c.value << " " << c.decimals;
    }
    EXPECT_EQ(S(Decimal::Truncate(D("-7.9"))), "-7");
    EXPECT_EQ(S(Decimal::Floor(D("-7.1"))), "-8");
    EXPECT_EQ(S(Decimal::Ceiling(D("7.1"))), "8");
    // The result is a zero reached from below, and it must print without a minus sign.
    EXPECT_EQ(S(Decimal::Ceiling(D("-0.5"))), "0");
    // 28 is the largest number of places. The argument is checked even though One has no fraction
    // to round.
    EXPECT_THROW(Decimal::Round(Decimal::One, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(Decimal::Round(Decimal::One, -1), ArgumentOutOfRangeException);
}

TEST(DecimalTest, GetBitsLayoutAndRoundTrip) {
    // GetBits returns the low, middle and high words of the integer, then the flags. For -1.50 the
    // integer is 150; in the flags the top bit is the sign and bits 16 to 23 hold the scale, here
    // 2.
    const auto bits = Decimal::GetBits(D("-1.50"));
    EXPECT_EQ(bits[0], 150);
    EXPECT_EQ(bits[1], 0);
    EXPECT_EQ(bits[2], 0);
    EXPECT_EQ(static_cast<uint32_t>(bits[3]), 0x80020000u);
    // The largest value has its 96 integer bits set, which reads as -1 in each of the three signed
    // words.
    EXPECT_EQ(Decimal::GetBits(Decimal::MaxValue), (std::array<int32_t, 4>{-1, -1, -1, 0}));
    // The digits without the point exceed 64 bits, so the round trip uses the high word as well.
    const Decimal big = D("123456789012345678901234.5678");
    EXPECT_EQ(S(Decimal(std::span<const int32_t>(Decimal::GetBits(big)))), "123456789012345678901234.5678");
    EXPECT_EQ(S(Decimal(150, 0, 0, true, 2)), "-1.50");
    // The storage order is the runtime's: flags, hi, lo, mid.
    uint32_t raw[4];
    const Decimal value = D("1.5");
    // Copying the bytes shows the real layout, which differs from the order GetBits reports: the
    // flags come first here and the low word sits at index 2.
    std::memcpy(raw, &value, sizeof raw);
    EXPECT_EQ(raw[0], 0x00010000u);
    EXPECT_EQ(raw[2], 15u);
    // The scale byte 0x1D is 29, one more than allowed.
    const int32_t badFlags[4] = {1, 0, 0, 0x001D0000};
    EXPECT_THROW(Decimal(std::span<const int32_t>(badFlags)), ArgumentException);
    // Sets a flag bit that belongs to neither sign nor scale; such bits are rejected, not masked
    // off.
    const int32_t stray[4] = {1, 0, 0, 0x00000001};
    EXPECT_THROW(Decimal(std::span<const int32_t>(stray)), ArgumentException);
    EXPECT_THROW(Decimal(1, 0, 0, false, 29), ArgumentOutOfRangeException);
}

TEST(DecimalTest, IntegerConversionsAreChecked) {
    // The magnitude of this value does not fit in int64_t, so negating it as a signed number would
    // overflow.
    EXPECT_EQ(S(Decimal(std::numeric_limits<int64_t>::min())), "-9223372036854775808");
    EXPECT_EQ(S(Decimal(std::numeric_limits<uint64_t>::max())), "18446744073709551615");
    // The fraction is cut off before the range check. Otherwise -2147483648.9 would lie below the
    // minimum, and the -0.5 passed to ToByte further down would count as negative.
    EXPECT_EQ(static_cast<int32_t>(D("-2147483648.9")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Decimal::ToInt32(D("2.9")), 2);
    EXPECT_EQ(Decimal::ToByte(D("-0.5")), 0);
    EXPECT_EQ(Decimal::ToUInt64(D("18446744073709551615")), std::numeric_limits<uint64_t>::max());
    EXPECT_THROW(Decimal::ToInt32(D("2147483648")), OverflowException);
    EXPECT_THROW(Decimal::ToByte(D("256")), OverflowException);
    EXPECT_THROW(Decimal::ToUInt32(D("-1")), OverflowException);
    EXPECT_THROW(Decimal::ToInt64(D("9223372036854775808")), OverflowException);
    try {
        Decimal::ToInt16(D("40000"));
        // Reached only if nothing was thrown. The plain try block is there because EXPECT_THROW
        // cannot look at the message.
        FAIL();
    } catch (const OverflowException& e) {
        EXPECT_EQ(e.Message().ToUtf8(), "Value was either too large or too small for an Int16.");
    }
}

TEST(DecimalTest, BinaryFloatingConversions) {
    EXPECT_EQ(S(Decimal(0.1)), "0.1");
    // A double is taken with 15 significant digits and a float with 7, so binary noise such as the
    // tail of 0.1 disappears. 123456789.123456789 therefore keeps six places after its nine
    // leading digits.
    EXPECT_EQ(S(Decimal(1.0 / 3.0)), "0.333333333333333");
    EXPECT_EQ(S(Decimal(123456789.123456789)), "123456789.123457");
    EXPECT_EQ(S(Decimal(1e20)), "100000000000000000000");
    EXPECT_EQ(S(Decimal(-2.5)), "-2.5");
    EXPECT_EQ(S(Decimal(100.0)), "100");
    // Too small for 28 places, so it becomes a plain zero; values that are too large, NaN and
    // infinity throw instead.
    EXPECT_EQ(S(Decimal(1e-30)), "0");
    EXPECT_EQ(S(Decimal(0.1f)), "0.1");
    EXPECT_EQ(S(Decimal(1.0f / 3.0f)), "0.3333333");
    EXPECT_THROW(Decimal(std::numeric_limits<double>::quiet_NaN()), OverflowException);
    EXPECT_THROW(Decimal(std::numeric_limits<double>::infinity()), OverflowException);
    EXPECT_THROW(Decimal(8e28), OverflowException);
    EXPECT_EQ(Decimal::ToDouble(D("0.1")), 0.1);
    EXPECT_EQ(Decimal::ToDouble(D("-1.50")), -1.5);
    EXPECT_EQ(Decimal::ToDouble(Decimal::MaxValue), 7.922816251426434e28);
    EXPECT_EQ(Decimal::ToSingle(D("0.1")), 0.1f);
    // Halfway between two doubles (2^53 + 1) goes to the even one.
    EXPECT_EQ(Decimal::ToDouble(D("9007199254740993")), 9007199254740992.0);
}

}  // namespace
}  // namespace Engine
