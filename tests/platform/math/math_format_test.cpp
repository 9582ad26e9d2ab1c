/*
 * Checks number-to-text conversion against a table of format strings for floats and a short list
 * for integers. Standard formats are a letter with an optional precision, and other strings are
 * read as digit patterns. The expected texts fix rounding, sign, grouping and exponent width, and
 * unsupported formats must throw.
 */
#include "platform/math/math_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/lang/exceptions.h"

using namespace Engine;

namespace {

TEST(MathFormatTest, StandardAndCustomFormats) {
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    // Rounding works on the stored float: 1.005f lies slightly below 1.005 and gives 1.00, while
    // 3.125f is exact and rounds up to 3.13. A negative value that rounds to zero loses its sign.
    // Standard E writes at least three exponent digits, but a custom E+0 writes as few as needed.
    const Case cases[] = {
        {1.005f, "F2", "1.00"},          {-1.5f, "F0", "-2"},            {-0.004f, "F2", "0.00"},
        {1234.5f, "N1", "1,234.5"},      {-1234567.0f, "N0", "-1,234,567"}, {0.256f, "P1", "25.6 %"},
        {1234.5f, "E2", "1.23E+003"},    {-0.00012f, "e1", "-1.2e-004"}, {1.5f, "", "1.5"},
        {1e10f, "G", "1E+10"},           {0.1f, "R", "0.1"},             {3.14159f, "0.00", "3.14"},
        {3.1f, "0.0#", "3.1"},           {3.125f, "0.0#", "3.13"},       {1234567.0f, "#,##0", "1,234,567"},
        {0.5f, "#.#", ".5"},             {-2.0f, "00.0", "-02.0"},       {0.25f, "0%", "25%"},
        {7.0f, "[0]", "[7]"},
        // Through the number formatter: halves away from zero in every format, the float's own
        // "G" text, and the runtime's custom pattern features.
        {1.25f, "E1", "1.3E+000"},       {0.125f, "G2", "0.13"},         {1500.0f, "0.0E+0", "1.5E+3"},
        {2.5f, "'x'0", "x3"},            {-0.0f, "F1", "0.0"},           {0.5f, "C", "\u00A40.50"},
    };
    // The format is printed on failure, since the texts alone do not identify the row.
    for (const auto& c : cases) EXPECT_EQ(Detail::FormatFloat(c.value, c.format), c.text) << c.format;
    // Non-finite values ignore the requested precision.
    EXPECT_EQ(Detail::FormatFloat(std::numeric_limits<float>::quiet_NaN(), "F2"), "NaN");
    EXPECT_EQ(Detail::FormatFloat(-std::numeric_limits<float>::infinity(), "F2"), "-Infinity");
    EXPECT_THROW(Detail::FormatFloat(1, "Z"), FormatException);
    // Patterns with separate sections divided by a semicolon are refused.
    EXPECT_THROW(Detail::FormatFloat(1, "0;0"), FormatException);
}

TEST(MathFormatTest, IntegerFormats) {
    EXPECT_EQ(Detail::FormatInt(-42, ""), "-42");
    // The precision counts digits without the sign, so 42 is padded to 0042 and the minus is put
    // in front.
    EXPECT_EQ(Detail::FormatInt(-42, "D4"), "-0042");
    EXPECT_EQ(Detail::FormatInt(255, "X4"), "00FF");
    // Hexadecimal shows the 32-bit two's complement pattern, and the letter's case sets the case
    // of the digits.
    EXPECT_EQ(Detail::FormatInt(-1, "x"), "ffffffff");
    EXPECT_EQ(Detail::FormatInt(1234, "N0"), "1,234");
    EXPECT_EQ(Detail::FormatInt(5, "F1"), "5.0");
    // R is accepted for floats above but is an error for integers.
    EXPECT_THROW(Detail::FormatInt(5, "R"), FormatException);
}

}  // namespace
