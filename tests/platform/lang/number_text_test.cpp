/*
 * Checks number text that takes no culture: the default text, the round-trip text, general form at
 * a chosen precision, and the digits and exponent beneath them. Most tests compare against fixed
 * literals. The float digit test compares RoundedDigits with std::to_chars instead, over bit
 * patterns spread across the finite range and over values chosen to hit rounding ties.
 */
#include "platform/lang/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <string>
#include <limits>

#include "platform/lang/exceptions.h"

using namespace Engine;

namespace {

struct FloatCase {
    float value;
    const char* text;
};

struct DoubleCase {
    double value;
    const char* text;
};

// Exponent form starts when the power of ten reaches the digit count or drops below -4, so 9999999
// and 0.0001 stay plain while 1e7 and 0.00001 do not.
TEST(NumberTextTest, FloatDefaultTextIsG7) {
    const float inf = std::numeric_limits<float>::infinity();
    // The float just below 2 is about 1.9999999, which rounds to 2.000000 and loses its zeros. The
    // largest float is about 3.40282347E+38 and must be rounded once from its exact value: going
    // through the eight-digit 3.4028235 first could end in 4 instead of 3.
    const FloatCase cases[] = {
        {0.0f, "0"},          {-0.0f, "0"},          {1.0f, "1"},           {3.0f, "3"},
        {0.5f, "0.5"},        {-2.25f, "-2.25"},     {1.5f, "1.5"},         {0.1f, "0.1"},
        {1234567.0f, "1234567"}, {1e7f, "1E+07"},    {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},  {0.00001f, "1E-05"},   {1.5e-7f, "1.5E-07"},  {1e20f, "1E+20"},
        {9999999.0f, "9999999"}, {std::nextafter(2.0f, 0.0f), "2"}, {3.14159265f, "3.141593"},
        {-1e-10f, "-1E-10"},  {3.4028235e38f, "3.402823E+38"}, {1e-45f, "1.401298E-45"},
        {inf, "Infinity"},    {-inf, "-Infinity"},   {std::nanf(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::ToString(c.value), String(c.text)) << c.text;
}

// Fifteen digits hide the error of 0.1 + 0.2, and 1e15, which has sixteen digits, is the first
// power of ten in exponent form.
TEST(NumberTextTest, DoubleDefaultTextIsG15) {
    const DoubleCase cases[] = {
        {0.0, "0"},           {-0.0, "0"},           {100.0, "100"},        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},   {1.0 / 3.0, "0.333333333333333"}, {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},   {0.00001, "1E-05"},    {1e20, "1E+20"},       {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},    {1.7976931348623157e308, "1.79769313486232E+308"}, {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "Infinity"}, {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::ToString(c.value), String(c.text)) << c.text;
}

TEST(NumberTextTest, RoundTripTextReadsBackExactly) {
    EXPECT_EQ(NumberText::ToRoundTrip(0.1 + 0.2), String("0.30000000000000004"));
    EXPECT_EQ(NumberText::ToRoundTrip(0.1), String("0.1"));
    EXPECT_EQ(NumberText::ToRoundTrip(1e15), String("1E+15"));
    // This value needs sixteen digits to read back, so it stays plain, while 1e15 above needs one
    // digit and takes the exponent form. The floats 16777216 and 1e7 differ in the same way.
    EXPECT_EQ(NumberText::ToRoundTrip(1234567890123456.0), String("1234567890123456"));
    EXPECT_EQ(NumberText::ToRoundTrip(16777216.0f), String("16777216"));
    EXPECT_EQ(NumberText::ToRoundTrip(1e7f), String("1E+07"));
    EXPECT_EQ(NumberText::ToRoundTrip(0.1f), String("0.1"));
    EXPECT_EQ(NumberText::ToRoundTrip(3.14159265f), String("3.1415927"));
    EXPECT_EQ(NumberText::ToRoundTrip(-0.0), String("-0"));
    EXPECT_EQ(NumberText::ToRoundTrip(-std::numeric_limits<double>::infinity()), String("-Infinity"));
    // Thirds, the smallest and largest doubles and a tiny value must compare equal after strtod,
    // with no tolerance.
    for (double v : {1.0 / 3.0, 5e-324, 1.7976931348623157e308, 123.456e-300})
        EXPECT_EQ(std::strtod(NumberText::ToRoundTrip(v).ToUtf8().c_str(), nullptr), v);
}

TEST(NumberTextTest, GeneralPrecisionAndDigits) {
    // The precision also sets the exponent threshold: a power of 3 is too large for two digits but
    // fits within six, which gives 1234.57. A precision of 0 selects the type's default, as the
    // 2.5f case shows.
    EXPECT_EQ(NumberText::ToGeneral(1234.5678, 2), String("1.2E+03"));
    EXPECT_EQ(NumberText::ToGeneral(1234.5678, 6), String("1234.57"));
    EXPECT_EQ(NumberText::ToGeneral(0.1, 17), String("0.10000000000000001"));
    EXPECT_EQ(NumberText::ToGeneral(0.1, 30), String("0.10000000000000001"));  // cut to 17 digits
    EXPECT_EQ(NumberText::ToGeneral(2.5f, 0), String("2.5"));
    EXPECT_EQ(NumberText::FormatGeneral(NumberText::ToDigits(1.5e-7, 0), 15, 'e'), "1.5e-07");

    // The exponent belongs to the first digit, so "12345" with 3 means 1.2345 times 1000. The sign
    // is held apart from the digits, which lets negative zero keep it.
    EXPECT_EQ(NumberText::ToDigits(-1234.5, 0), (DecimalDigits{"12345", 3, true}));
    EXPECT_EQ(NumberText::ToDigits(0.000125, 2), (DecimalDigits{"13", -4, false}));
    EXPECT_EQ(NumberText::ToDigits(-0.0, 0), (DecimalDigits{"0", 0, true}));
    // Rounding to four digits carries through the nines to 1000, so the exponent rises from 2 to 3
    // and the trailing zeros go.
    EXPECT_EQ(NumberText::ToDigits(999.96f, 4), (DecimalDigits{"1", 3, false}));
    EXPECT_THROW(NumberText::ToDigits(std::nan(""), 0), ArgumentException);
    EXPECT_THROW(NumberText::ToDigits(1.0, -1), ArgumentOutOfRangeException);
}

// The float digits are computed in integers; they must be what std::to_chars rounds the exact
// value to (half to even), across every exponent, on exact ties and at every precision.
TEST(NumberTextTest, FloatDigitsMatchCorrectRounding) {
    auto reference = [](float v, int precision, int& exponent) {
        char buffer[64];
        // Widening a float to double is exact, so to_chars rounds the true value once. Scientific
        // precision counts the digits after the point, hence one less than the significant digits
        // wanted.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(v),
                                     std::chars_format::scientific, precision - 1);
        std::string digits;
        const char* c = buffer[0] == '-' ? buffer + 1 : buffer;
        for (; *c != 'e'; ++c)
            if (*c != '.') digits.push_back(*c);
        // from_chars does not accept a leading plus sign, so it is stepped over.
        std::from_chars(c[1] == '+' ? c + 2 : c + 1, r.ptr, exponent);
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        if (digits == "0") exponent = 0;
        return digits;
    };
    // The output is read by its returned count, not by a terminator. A failed ASSERT leaves just
    // this lambda, so the loops below carry on with later values.
    auto check = [&](float v, int precision) {
        char out[NumberText::MaxDigitChars];
        int exponent = 0, expected = 0;
        const int count = NumberText::RoundedDigits(v, precision, out, exponent);
        const std::string want = reference(v, precision, expected);
        ASSERT_EQ(std::string(out, static_cast<std::size_t>(count)), want) << v << " at " << precision;
        ASSERT_EQ(exponent, expected) << v << " at " << precision;
    };
    // The bound is the bit pattern of infinity, so each sample is finite. An exponent covers 2^23
    // patterns, so a step of 4099 lands in each one about two thousand times.
    for (uint64_t bits = 0; bits < 0x7F800000u; bits += 4099) {
        const float v = std::bit_cast<float>(static_cast<uint32_t>(bits));
        check(v, 7);
        check(-v, static_cast<int>(bits % 9) + 1);
    }
    for (int i = 0; i < 20000; ++i) {
        // 22.5 at two digits is an exact tie and goes to the even 22, whereas 7.5 at one digit
        // goes to 8.
        check(static_cast<float>(i) + 0.5f, 1 + i % 7);    // halves: ties at the last place
        check(static_cast<float>(i * 997) * 0.0625f, 6);  // sixteenths
        check(static_cast<float>(i) * 1e7f + 5e6f, 1 + i % 9);
    }
}

// The 8-bit types are usually character types, so they could come out as characters if not treated
// as numbers.
TEST(NumberTextTest, IntegerAndBoolTexts) {
    EXPECT_EQ(NumberText::ToString(int32_t{-3}), String("-3"));
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<int64_t>::min()), String("-9223372036854775808"));
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<uint64_t>::max()), String("18446744073709551615"));
    EXPECT_EQ(NumberText::ToString(uint8_t{255}), String("255"));
    EXPECT_EQ(NumberText::ToString(int8_t{-128}), String("-128"));
    EXPECT_EQ(NumberText::ToString(true), String("True"));
    EXPECT_EQ(NumberText::ToString(false), String("False"));
}

}  // namespace
