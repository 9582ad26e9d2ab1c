/*
 * Pins the exact text NumberFormatter gives for doubles, floats and integers under standard
 * letters, custom patterns and cultures. Tables of value, format and expected text run through one
 * loop, while type-dependent cases stand alone because the argument's type picks the overload.
 * Later tests go below Format and hand ready decimal digits to FormatDigits, then check that
 * malformed or unsuitable specifiers raise FormatException.
 */
#include "platform/lang/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

using NumberFormatter::Format;

// Gives a reference to the shared invariant settings, so a test that needs other settings must
// copy them before editing.
const NumberFormatInfo& Inv() { return NumberFormatInfo::InvariantInfo(); }

struct DoubleCase {
    double value;
    const char16_t* format;
    const char* expected;
};

// A letter without a precision takes a default: two places for F, N, P and C here, six for E. E
// writes at least three exponent digits and G at least two, so 1234.5678 gives 1.234568E+003 under
// E but 1.23E+03 under G3. The letter's case carries over to the exponent mark.
TEST(NumberFormatTest, StandardFormatsOfDoubles) {
    // The nearest double to 2.675 lies slightly below it, so rounding the binary value to two
    // places would give 2.67. Cutting to 15 digits first restores 2.675, which then rounds to
    // 2.68. G17 and R skip that cut and show the tail of 0.1 + 0.2.
    const DoubleCase cases[] = {
        {3.14159, u"F2", "3.14"},
        {2.5, u"F0", "3"},            // half away from zero
        {-2.5, u"F0", "-3"},
        {0.125, u"F2", "0.13"},
        {2.675, u"F2", "2.68"},       // 15 digits first, then the format's rounding
        {-0.001, u"F2", "0.00"},      // rounded to zero loses its sign
        {1234.5, u"F", "1234.50"},
        {1234567.891, u"N", "1,234,567.89"},
        {-1234.5, u"N1", "-1,234.5"},
        {0.5, u"N0", "1"},
        {1234.5678, u"E", "1.234568E+003"},
        {1234.5678, u"e2", "1.23e+003"},
        {0.0, u"E2", "0.00E+000"},
        {-0.00012, u"E1", "-1.2E-004"},
        {0.25, u"P", "25.00 %"},
        {-0.1234, u"P1", "-12.3 %"},
        {1234.5, u"C", "\u00A41,234.50"},
        {-1234.5, u"C0", "(\u00A41,235)"},
        {1e7, u"G", "10000000"},
        {1234.5678, u"G3", "1.23E+03"},
        {0.0001, u"G", "0.0001"},
        {0.00001, u"G", "1E-05"},
        {123456789.0, u"g4", "1.235e+08"},
        {0.1 + 0.2, u"G17", "0.30000000000000004"},
        {0.1 + 0.2, u"R", "0.30000000000000004"},
        {0.1 + 0.2, u"", "0.3"},
    };
    // The streamed value and format identify the failing row, since all rows share this one
    // assertion.
    for (const DoubleCase& c : cases) EXPECT_EQ(Format(c.value, c.format, Inv()), c.expected) << c.value << " " << String(c.format);
    // Beyond 15 digits a double writes zeros, as the runtime does.
    EXPECT_EQ(Format(1e300, u"F0", Inv()), String("1") + String(300, u'0'));
    // The first 15 digits, 123456789012345, are followed by a 6 and round up to 123456789012346;
    // three zeros then fill the places up to the units.
    EXPECT_EQ(Format(123456789012345678.0, u"F0", Inv()), "123456789012346000");
}

// The digit limit also moves the switch to exponent form: 1e7f becomes 1E+07, while the double 1e7
// above is still written in full.
TEST(NumberFormatTest, FloatsUseSevenDigits) {
    EXPECT_EQ(Format(1e7f, u"", Inv()), "1E+07");
    EXPECT_EQ(Format(12345678.0f, u"G", Inv()), "1.234568E+07");
    EXPECT_EQ(Format(1e-5f, u"G", Inv()), "1E-05");
    EXPECT_EQ(Format(0.0001f, u"G", Inv()), "0.0001");
    // The stored float is about 0.10000000149. Seven digits leave just the 1, so F10 pads with
    // zeros, while G9 asks for nine digits and reveals the tail.
    EXPECT_EQ(Format(0.1f, u"F10", Inv()), "0.1000000000");
    EXPECT_EQ(Format(0.1f, u"G9", Inv()), "0.100000001");
    EXPECT_EQ(Format(0.1f, u"R", Inv()), "0.1");
    // Seven digits would read back as 16777220, so R has to write all eight.
    EXPECT_EQ(Format(16777216.0f, u"R", Inv()), "16777216");
    EXPECT_EQ(Format(3.14159f, u"F2", Inv()), "3.14");
}

TEST(NumberFormatTest, SpecialValuesUseTheCultureSymbols) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Format(nan, u"F2", Inv()), "NaN");
    EXPECT_EQ(Format(inf, u"", Inv()), "Infinity");
    // A value that is not finite bypasses the custom pattern; its symbol is written whole, without
    // grouping.
    EXPECT_EQ(Format(-inf, u"#,##0", Inv()), "-Infinity");
    EXPECT_EQ(Format(-0.0, u"", Inv()), "0");
    // R keeps the sign of negative zero so that the text reads back to the same bits; the default
    // format drops it.
    EXPECT_EQ(Format(-0.0, u"R", Inv()), "-0");
}

// X prints the two's complement bits at the argument's own width, so the braced types matter: -1
// is FF as int8_t and FFFFFFFF as int32_t. The precision of D counts digits without the sign,
// hence -00042 for D5.
TEST(NumberFormatTest, IntegerFormats) {
    EXPECT_EQ(Format(int32_t{-42}, u"", Inv()), "-42");
    EXPECT_EQ(Format(int32_t{42}, u"D5", Inv()), "00042");
    EXPECT_EQ(Format(int32_t{-42}, u"D5", Inv()), "-00042");
    EXPECT_EQ(Format(int32_t{255}, u"X", Inv()), "FF");
    EXPECT_EQ(Format(int32_t{255}, u"x4", Inv()), "00ff");
    EXPECT_EQ(Format(int32_t{-1}, u"X", Inv()), "FFFFFFFF");
    EXPECT_EQ(Format(int8_t{-1}, u"X", Inv()), "FF");
    EXPECT_EQ(Format(int16_t{-2}, u"x", Inv()), "fffe");
    // The magnitude of this minimum does not fit in int64_t, so a plain signed negation would
    // overflow.
    EXPECT_EQ(Format(std::numeric_limits<int64_t>::min(), u"", Inv()), "-9223372036854775808");
    EXPECT_EQ(Format(std::numeric_limits<uint64_t>::max(), u"N0", Inv()), "18,446,744,073,709,551,615");
    EXPECT_EQ(Format(int32_t{123456}, u"G3", Inv()), "1.23E+05");
    EXPECT_EQ(Format(int32_t{1234}, u"F1", Inv()), "1234.0");
    EXPECT_EQ(Format(int32_t{5}, u"P0", Inv()), "500 %");
    EXPECT_EQ(Format(int32_t{1234}, u"E2", Inv()), "1.23E+003");
    EXPECT_EQ(Format(uint8_t{200}, u"C", Inv()), "\u00A4200.00");
}

TEST(NumberFormatTest, CustomPatterns) {
    // A comma between digit places turns on grouping, but one after the last digit place divides
    // by 1000: 1234567 becomes 1234.567 and prints as 1,235. A negative section receives the
    // magnitude, so -5 gives (5) with no minus. E+ writes a plus sign on the exponent, while E-
    // and a bare E show a sign for negative exponents alone. A second point is dropped, so 0.0.0
    // acts as 0.00.
    const DoubleCase cases[] = {
        {1234.5678, u"#,##0.00", "1,234.57"},
        {0.5, u"#.##", ".5"},
        {0.0, u"#.##", ""},
        {0.0, u"0.00", "0.00"},
        {5.0, u"000", "005"},
        {1234567.0, u"#,#", "1,234,567"},
        {1234567.0, u"#,##0,", "1,235"},        // scaling comma
        {1234567890.0, u"#,##0,,", "1,235"},
        {0.256, u"0.0%", "25.6%"},
        {0.0256, u"0.0\u2030", "25.6\u2030"},
        {12345.0, u"0.0E+0", "1.2E+4"},
        {12345.0, u"0.00e-00", "1.23e04"},
        {0.00012, u"0.0E-0", "1.2E-4"},
        {12345.0, u"0.0E0", "1.2E4"},
        {-5.0, u"#;(#);zero", "(5)"},
        {5.0, u"#;(#);zero", "5"},
        {0.0, u"#;(#);zero", "zero"},
        {-0.001, u"0.00;(0.00);nil", "nil"},     // rounds to zero: the zero section
        {-5.0, u"#;;zero", "-5"},                // empty negative section: the first, with a sign
        {5.0, u"'#'0\\%", "#5%"},
        {5.0, u"\"abc\"0", "abc5"},
        {-1234.0, u"#,##0", "-1,234"},
        {123.0, u"0000.00", "0123.00"},
        {1.5, u"0.0.0", "1.50"},
        {99.5, u"00", "100"},
        {1234.0, u"00", "1234"},
        {42.0, u"x 0 y", "x 42 y"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(Format(c.value, c.format, Inv()), c.expected) << c.value << " " << String(c.format);
    EXPECT_EQ(Format(int32_t{-7}, u"00;minus 00", Inv()), "minus 07");
    EXPECT_EQ(Format(int64_t{1234567}, u"#,##0.00", Inv()), "1,234,567.00");
}

TEST(NumberFormatTest, CultureSeparatorsAndPatterns) {
    const NumberFormatInfo& de = CultureInfo("de-DE").NumberFormat();
    EXPECT_EQ(Format(1234.5, u"N2", de), "1.234,50");
    EXPECT_EQ(Format(1234.5, u"#,##0.0", de), "1.234,5");
    EXPECT_EQ(Format(1234.5, u"C", de), "1.234,50 \u20AC");
    EXPECT_EQ(Format(-1234.5, u"C", de), "-1.234,50 \u20AC");
    EXPECT_EQ(Format(1.5, u"", de), "1,5");
    EXPECT_EQ(Format(1e20, u"G", de), "1E+20");
    // Copying by value keeps the edits below away from the shared invariant settings.
    NumberFormatInfo custom = Inv();
    custom.NumberGroupSizes = {3, 2};
    custom.NumberNegativePattern = 0;
    // Sizes apply from the right and the last one repeats: 678, then 45, 23 and 1. A final size of
    // 0 ends the grouping instead, which leaves 12345 whole in the next case.
    EXPECT_EQ(Format(-12345678.0, u"N0", custom), "(1,23,45,678)");
    custom.NumberGroupSizes = {3, 0};
    EXPECT_EQ(Format(12345678.0, u"N0", custom), "12345,678");
}

TEST(NumberFormatTest, DigitCoreServesDecimals) {
    using NumberFormatter::FormatDigits;
    using NumberFormatter::NumberKind;
    // The second field is the power of ten of the first digit, so "15" with 0 means 1.5. The
    // trailing argument of FormatDigits is the written scale: the empty format pads to it and
    // gives 1.50, while an explicit G2 ignores it.
    const DecimalDigits oneFifty{"15", 0, false};  // 1.5, written with scale 2
    EXPECT_EQ(FormatDigits(oneFifty, NumberKind::Decimal, u"", Inv(), 2), "1.50");
    EXPECT_EQ(FormatDigits(oneFifty, NumberKind::Decimal, u"G2", Inv(), 2), "1.5");
    EXPECT_EQ(FormatDigits(DecimalDigits{"0", 0, false}, NumberKind::Decimal, u"G", Inv(), 2), "0.00");
    EXPECT_EQ(FormatDigits(DecimalDigits{"12345678901234567890123456789", 28, true}, NumberKind::Decimal, u"", Inv(), 0),
              "-12345678901234567890123456789");
    EXPECT_EQ(FormatDigits(DecimalDigits{"2345", 0, false}, NumberKind::Decimal, u"F2", Inv(), 3), "2.35");
    // Validity depends on the kind as well as the letter: R works for doubles and floats, X for
    // integers, and neither for decimals.
    EXPECT_THROW(FormatDigits(oneFifty, NumberKind::Decimal, u"X", Inv(), 2), FormatException);
    EXPECT_THROW(FormatDigits(oneFifty, NumberKind::Decimal, u"R", Inv(), 2), FormatException);
}

// One letter, alone or with digits, is read as a standard specifier, so unknown letters fail
// instead of being echoed. D and X are known letters but need an integer, and the last entry's
// precision is too large.
TEST(NumberFormatTest, BadSpecifiersAreFormatErrors) {
    for (const char16_t* f : {u"Z", u"K2", u"D", u"X2", u"F1000000000"})
        EXPECT_THROW(Format(1.5, f, Inv()), FormatException) << String(f);
    EXPECT_THROW(Format(int32_t{1}, u"R", Inv()), FormatException);
    EXPECT_THROW(Format(int32_t{1}, u"Q", Inv()), FormatException);
    // A letter followed by non-digits is a custom pattern that echoes its text.
    EXPECT_EQ(Format(1.5, u"Z#0", Inv()), "Z2");
}

}  // namespace
}  // namespace Engine
