/*
 * Checks how text becomes numbers: which characters each style admits, how a culture's separators
 * and symbols are read, and how a failure is reported. Integer cases go through Try, which turns
 * parse exceptions into an Outcome so that good, malformed and out-of-range text fit in one table.
 * Floating-point cases call Double and Single directly, where a value too large becomes infinity
 * instead of an exception. The last test looks at the digit buffer that TryParseNumber fills.
 */
#include "platform/lang/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

const CultureInfo& Inv() { return CultureInfo::InvariantCulture(); }

// Format and Overflow stand for the two parse exceptions. Any other exception is not mapped, so it
// leaves Try and fails the test.
enum class Outcome { Ok, Format, Overflow };

// The type of value selects the parser at compile time. The chain has no final else, so a test for
// another width needs its own branch here. When Parse throws, the assignment does not happen and
// value keeps what the caller put in it.
template <typename T>
Outcome Try(const String& text, NumberStyles styles, const CultureInfo& culture, T& value) {
    try {
        if constexpr (std::is_same_v<T, int32_t>) value = Int32::Parse(text, styles, culture);
        else if constexpr (std::is_same_v<T, int64_t>) value = Int64::Parse(text, styles, culture);
        else if constexpr (std::is_same_v<T, uint8_t>) value = Byte::Parse(text, styles, culture);
        else if constexpr (std::is_same_v<T, int8_t>) value = SByte::Parse(text, styles, culture);
        else if constexpr (std::is_same_v<T, uint64_t>) value = UInt64::Parse(text, styles, culture);
        return Outcome::Ok;
    } catch (const OverflowException&) {
        return Outcome::Overflow;
    } catch (const FormatException&) {
        return Outcome::Format;
    }
}

// The value field is compared only for Ok rows; in the failing rows its 0 is a filler.
struct IntCase {
    const char* text;
    NumberStyles styles;
    Outcome outcome;
    int64_t value;
};

TEST(NumberParseTest, Int32UnderStyles) {
    using S = NumberStyles;
    // Syntax is judged before range: 4.5 is well formed under Number and so overflows, while under
    // Integer even 4.0 is malformed. Leading zeros do not count towards the range. Hex text gives
    // the raw bits, so ffffffff is -1, and 100000000 needs a 33rd bit and overflows.
    const IntCase cases[] = {
        {" 42 ", S::Integer, Outcome::Ok, 42},
        {"-2147483648", S::Integer, Outcome::Ok, std::numeric_limits<int32_t>::min()},
        {"+7", S::Integer, Outcome::Ok, 7},
        {"2147483648", S::Integer, Outcome::Overflow, 0},
        {"-2147483649", S::Integer, Outcome::Overflow, 0},
        {"99999999999999999999999", S::Integer, Outcome::Overflow, 0},
        {"4.0", S::Integer, Outcome::Format, 0},
        {"1,000", S::Integer, Outcome::Format, 0},
        {"1,000", S::Number, Outcome::Ok, 1000},
        {"4.0", S::Number, Outcome::Ok, 4},
        {"4.5", S::Number, Outcome::Overflow, 0},  // a fraction is out of an integer's range
        {"5-", S::Number, Outcome::Ok, -5},
        {"(5)", S::Currency, Outcome::Ok, -5},
        {"(5", S::Currency, Outcome::Format, 0},
        {"\u00A45", S::Currency, Outcome::Ok, 5},
        {"1e3", S::Float, Outcome::Ok, 1000},
        {"1e", S::Float, Outcome::Format, 0},
        {"- 5", S::Integer, Outcome::Format, 0},
        {"", S::Integer, Outcome::Format, 0},
        {"   ", S::Integer, Outcome::Format, 0},
        {"-", S::Integer, Outcome::Format, 0},
        {"12a", S::Integer, Outcome::Format, 0},
        {" 1", S::None, Outcome::Format, 0},
        {"-0", S::Integer, Outcome::Ok, 0},
        {"000000000000000000000000001", S::Integer, Outcome::Ok, 1},
        {"FF", S::HexNumber, Outcome::Ok, 255},
        {"ffffffff", S::HexNumber, Outcome::Ok, -1},
        {"100000000", S::HexNumber, Outcome::Overflow, 0},
        {"0x10", S::HexNumber, Outcome::Format, 0},
        {"-1", S::HexNumber, Outcome::Format, 0},
    };
    for (const IntCase& c : cases) {
        // Starting from zero on each pass keeps one row's result from satisfying the next.
        int32_t value = 0;
        EXPECT_EQ(Try(c.text, c.styles, Inv(), value), c.outcome) << c.text;
        if (c.outcome == Outcome::Ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(NumberParseTest, IntegerWidths) {
    int8_t s8 = 0;
    EXPECT_EQ(Try("-128", NumberStyles::Integer, Inv(), s8), Outcome::Ok);
    EXPECT_EQ(Try("128", NumberStyles::Integer, Inv(), s8), Outcome::Overflow);
    // Hex digits fill the eight bits directly, so 80 is accepted and reads as -128, although
    // decimal 128 has just overflowed.
    EXPECT_EQ(Try("80", NumberStyles::HexNumber, Inv(), s8), Outcome::Ok);
    EXPECT_EQ(s8, -128);
    uint8_t u8 = 0;
    // A minus sign is valid syntax for an unsigned type, so the failure is one of range, not of
    // format.
    EXPECT_EQ(Try("-1", NumberStyles::Integer, Inv(), u8), Outcome::Overflow);
    EXPECT_EQ(Try("255", NumberStyles::Integer, Inv(), u8), Outcome::Ok);
    uint64_t u64 = 0;
    EXPECT_EQ(Try("18446744073709551615", NumberStyles::Integer, Inv(), u64), Outcome::Ok);
    EXPECT_EQ(u64, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Try("18446744073709551616", NumberStyles::Integer, Inv(), u64), Outcome::Overflow);
    // Past 19 digits each digit is checked: the 20th may still fit, zeros in front never count.
    EXPECT_EQ(Try("000000000018446744073709551615", NumberStyles::Integer, Inv(), u64), Outcome::Ok);
    EXPECT_EQ(Try("99999999999999999999", NumberStyles::Integer, Inv(), u64), Outcome::Overflow);
    // This is the maximum with a zero appended. Multiplying by ten would wrap around in 64 bits,
    // so the overflow has to be noticed before the digit is taken in.
    EXPECT_EQ(Try("184467440737095516150", NumberStyles::Integer, Inv(), u64), Outcome::Overflow);
    int64_t s64 = 0;
    // The negative range reaches one further than the positive, so the same digits fit with a
    // minus sign and overflow without it.
    EXPECT_EQ(Try("-9223372036854775808", NumberStyles::Integer, Inv(), s64), Outcome::Ok);
    EXPECT_EQ(s64, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Try("9223372036854775808", NumberStyles::Integer, Inv(), s64), Outcome::Overflow);
}

TEST(NumberParseTest, ErrorsAndTryParse) {
    // A null string is an argument error, unlike the empty string in the table above, which is a
    // format error.
    EXPECT_THROW(Int32::Parse(String()), ArgumentNullException);
    try {
        Int32::Parse("abc");
        // FAIL leaves the test at once, so a Parse that returns normally is reported.
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.Message(), "Input string was not in a correct format.");
    }
    try {
        Int16::Parse("40000");
        FAIL();
    } catch (const OverflowException& e) {
        EXPECT_EQ(e.Message(), "Value was either too large or too small for an Int16.");
    }
    // Starting at 5 makes it visible that a failed TryParse writes 0 to the result.
    int32_t r = 5;
    EXPECT_FALSE(Int32::TryParse(String(), r));
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(Int32::TryParse("2147483648", r));
    EXPECT_TRUE(Int32::TryParse("-12", r));
    EXPECT_EQ(r, -12);
    // A bad style is the caller's mistake, not bad input, so it throws ArgumentException even from
    // TryParse, as the last check shows. The hex specifier may not be joined with a sign, and
    // floating-point types refuse it altogether.
    EXPECT_THROW(Int32::Parse("1", static_cast<NumberStyles>(0x1000)), ArgumentException);
    EXPECT_THROW(Int32::Parse("1", NumberStyles::AllowHexSpecifier | NumberStyles::AllowLeadingSign), ArgumentException);
    EXPECT_THROW(Double::Parse("1", NumberStyles::HexNumber), ArgumentException);
    double d = 1;
    EXPECT_THROW(Double::TryParse("1", NumberStyles::HexNumber, Inv(), d), ArgumentException);
}

TEST(NumberParseTest, FloatingPoint) {
    struct Case {
        const char* text;
        double value;
    };
    // The comparison is exact, so each text must give the correctly rounded double. Without
    // explicit styles, blanks, group separators and an exponent are accepted: " -1,234.5e-1 " is
    // -1234.5 divided by ten. Results too small for a double become zero.
    for (const Case& c : {Case{"1.5", 1.5}, Case{" -1,234.5e-1 ", -123.45}, Case{".5", 0.5}, Case{"5.", 5.0},
                          Case{"1E+20", 1e20}, Case{"0.1", 0.1}, Case{"1e400", HUGE_VAL}, Case{"-1e400", -HUGE_VAL},
                          Case{"1e-400", 0.0}, Case{"4.9406564584124654e-324", 4.9406564584124654e-324},
                          Case{"Infinity", HUGE_VAL}, Case{"-infinity", -HUGE_VAL},
                          Case{"0.30000000000000004", 0.30000000000000004}}) {
        EXPECT_EQ(Double::Parse(c.text, Inv()), c.value) << c.text;
    }
    EXPECT_EQ(Double::Parse(String("17976931348623157") + String(292, u'0'), Inv()), std::numeric_limits<double>::max());
    // Both texts have 309 digits. The one ending in 57 rounds to the largest double; the one
    // ending in 59 lies past the midpoint to the next power of two and becomes infinity.
    EXPECT_EQ(Double::Parse(String("17976931348623159") + String(292, u'0'), Inv()), HUGE_VAL);
    EXPECT_TRUE(std::isnan(Double::Parse("NaN", Inv())));
    // Zero and negative zero compare equal, so the sign bit is tested directly.
    EXPECT_TRUE(std::signbit(Double::Parse("-0.0", Inv())));
    EXPECT_EQ(Single::Parse("3.4028236e38", Inv()), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Single::Parse("0.1", Inv()), 0.1f);
    // 16777217 is 2^24 + 1, halfway between two floats, and the tie goes to the even one.
    EXPECT_EQ(Single::Parse("16777217", Inv()), 16777216.0f);  // rounded once, straight to float
    // A group separator needs a digit before it, the special names must match the whole text, and
    // hexadecimal floats, which strtod accepts, are refused.
    for (const char* bad : {"", "1.2.3", "1e", "e5", "--1", ",5", "NaNx", "In finity", "0x1p3"})
        EXPECT_THROW(Double::Parse(bad, Inv()), FormatException) << bad;
}

TEST(NumberParseTest, CultureSeparators) {
    const CultureInfo de("de-DE");
    EXPECT_EQ(Double::Parse("1.234,5", de), 1234.5);
    EXPECT_EQ(Single::Parse("1,5", de), 1.5f);
    // Group positions are not checked, so a separator after a single digit is simply skipped.
    EXPECT_EQ(Single::Parse("1.5", de), 15.0f);  // the point groups digits here
    EXPECT_EQ(Int32::Parse("1.000", NumberStyles::Number, de), 1000);
    EXPECT_EQ(Double::Parse("1.234,50 \u20AC", NumberStyles::Currency, de), 1234.5);
    const CultureInfo fr("fr-FR");
    // A typed space stands for the culture's no-break group separator.
    EXPECT_EQ(Double::Parse("1 234,5", fr), 1234.5);
    // Parse without a culture argument reads the current one, so "2,5" is 2.5 here and 25 after
    // the switch to invariant, where the comma groups digits. The invariant culture then stays
    // current.
    CultureInfo::CurrentCulture(de);
    EXPECT_EQ(Double::Parse("2,5"), 2.5);
    CultureInfo::CurrentCulture(Inv());
    EXPECT_EQ(Double::Parse("2,5"), 25.0);
}

TEST(NumberParseTest, CoreKeepsTrailingZerosForDecimals) {
    NumberParser::NumberBuffer n;
    // The final true keeps trailing zeros, which a decimal needs to remember its written places.
    // The value is 0.digits times ten to the scale: "150" with scale 1 is 1.50. A zero has no
    // digits, so -0.00 records its two places as scale -2.
    ASSERT_TRUE(NumberParser::TryParseNumber(u"1.50", NumberStyles::Number, NumberFormatInfo::InvariantInfo(), n, true));
    EXPECT_EQ(n.digits, "150");
    EXPECT_EQ(n.scale, 1);
    ASSERT_TRUE(NumberParser::TryParseNumber(u"-0.00", NumberStyles::Number, NumberFormatInfo::InvariantInfo(), n, true));
    EXPECT_EQ(n.digits, "");
    EXPECT_EQ(n.scale, -2);
    EXPECT_TRUE(n.negative);
    ASSERT_TRUE(NumberParser::TryParseNumber(u"2.5-", NumberStyles::Number, NumberFormatInfo::InvariantInfo(), n));
    EXPECT_EQ(n.digits, "25");
    EXPECT_TRUE(n.negative);
}

}  // namespace
}  // namespace Engine
