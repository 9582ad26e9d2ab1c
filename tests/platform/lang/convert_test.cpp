/*
 * Checks Convert between numbers, bools, chars, text and dates, first through the typed functions
 * and then through ChangeType, which picks the conversion from an rttr type at run time. Three
 * kinds of failure are kept apart: OverflowException for a value outside the target's range,
 * FormatException for unreadable text, and InvalidCastException for a pair of types with no
 * conversion. Cultures are mostly passed in, so that separators do not depend on the machine's
 * settings.
 */
#include "platform/lang/convert.h"

#include <gtest/gtest.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

const CultureInfo& Inv() { return CultureInfo::InvariantCulture(); }

// A type Convert has no rule for, used to test the refusals in ChangeType. Its value lets the test
// see that converting to its own type keeps the content.
struct Opaque {
    int v = 0;
    bool operator==(const Opaque&) const = default;
};

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is judged after
// rounding: 2147483647.4 still fits an int32, whereas 2147483647.5 rounds to 2147483648 and
// overflows.
TEST(ConvertTest, FloatsRoundHalfToEvenIntoIntegers) {
    struct Case {
        double value;
        int32_t expected;
    };
    // 0.49999999999999994 is the largest double below one half. Adding 0.5 and cutting off the
    // fraction would give 1, because the sum itself rounds up to 1.0.
    for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{-1.5, -2}, Case{0.49999999999999994, 0},
                          Case{2147483647.4, 2147483647}, Case{-2147483648.5, -2147483648}})
        EXPECT_EQ(Convert::ToInt32(c.value), c.expected) << c.value;
    EXPECT_EQ(Convert::ToInt64(2.5f), 2);
    EXPECT_EQ(Convert::ToByte(254.5), 254);
    EXPECT_THROW(Convert::ToInt32(2147483647.5), OverflowException);
    EXPECT_THROW(Convert::ToInt32(std::nan("")), OverflowException);
    // This is 2 to the 63rd, one more than the largest int64. That maximum has no exact double, so
    // comparing against it after conversion to double would let this value through.
    EXPECT_THROW(Convert::ToInt64(9223372036854775808.0), OverflowException);
    EXPECT_EQ(Convert::ToInt64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    // -0.6 rounds to -1 and is out of range, while -0.5 is a tie that rounds to zero and is
    // accepted.
    EXPECT_THROW(Convert::ToUInt64(-0.6), OverflowException);
    EXPECT_EQ(Convert::ToUInt64(-0.5), 0u);
    // Decimal follows the same tie rule: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Convert::ToInt32(Decimal(25) / Decimal(10)), 2);
    EXPECT_EQ(Convert::ToInt32(Decimal(35) / Decimal(10)), 4);
}

TEST(ConvertTest, CheckedNarrowingBoolsAndChars) {
    try {
        Convert::ToInt16(int32_t{40000});
        FAIL();
    } catch (const OverflowException& e) {
        EXPECT_EQ(e.Message(), "Value was either too large or too small for an Int16.");
    }
    EXPECT_THROW(Convert::ToUInt32(int32_t{-1}), OverflowException);
    // One past the largest signed byte, 127. The source is unsigned, so the check must not depend
    // on a signed comparison.
    EXPECT_THROW(Convert::ToSByte(uint64_t{128}), OverflowException);
    EXPECT_EQ(Convert::ToInt64(uint32_t{4000000000u}), 4000000000);
    EXPECT_EQ(Convert::ToInt32(true), 1);
    EXPECT_EQ(Convert::ToDouble(false), 0.0);
    EXPECT_TRUE(Convert::ToBoolean(-0.1));
    EXPECT_FALSE(Convert::ToBoolean(int64_t{0}));
    // NaN counts as true because it is not equal to zero.
    EXPECT_TRUE(Convert::ToBoolean(std::nan("")));
    EXPECT_EQ(Convert::ToChar(int32_t{65}), u'A');
    EXPECT_EQ(Convert::ToInt32(u'A'), 65);
    EXPECT_THROW(Convert::ToChar(int32_t{70000}), OverflowException);
    try {
        // A bool converts to numbers but not to a char. This is a matter of types, so it fails
        // whatever the value.
        Convert::ToChar(true);
        FAIL();
    } catch (const InvalidCastException& e) {
        EXPECT_EQ(e.Message(), "Invalid cast from 'Boolean' to 'Char'.");
    }
    // A char converts to an integer, as above, but not to a floating-point number or a bool.
    EXPECT_THROW(Convert::ToDouble(u'A'), InvalidCastException);
    EXPECT_THROW(Convert::ToBoolean(u'A'), InvalidCastException);
    EXPECT_THROW(Convert::ToInt32(DateTime::MinValue), InvalidCastException);
}

TEST(ConvertTest, Text) {
    EXPECT_EQ(Convert::ToString(int32_t{1}, Inv()), "1");
    EXPECT_EQ(Convert::ToString(2.5f, Inv()), "2.5");
    EXPECT_EQ(Convert::ToString(true, Inv()), "True");
    EXPECT_EQ(Convert::ToString(2.5, CultureInfo("de-DE")), "2,5");
    EXPECT_EQ(Convert::ToString(u'x'), "x");
    EXPECT_EQ(Convert::ToInt32(" -1 ", Inv()), -1);
    // Null text gives the default of the target: 0 here, false for a bool and the minimum date
    // further down. ToChar is the exception and throws.
    EXPECT_EQ(Convert::ToInt32(String(), Inv()), 0);
    EXPECT_THROW(Convert::ToInt32("1.5", Inv()), FormatException);
    EXPECT_THROW(Convert::ToInt32("2147483648", Inv()), OverflowException);
    EXPECT_EQ(Convert::ToDouble("1,234.5", Inv()), 1234.5);
    EXPECT_EQ(Convert::ToDouble("1.234,5", CultureInfo("de-DE")), 1234.5);
    // The expected result is worked out from the letters: a T in first or second place, or a
    // leading t, means true. The second place covers " TRUE ", where a space comes first.
    for (const char* t : {"True", "true", " TRUE ", "\tfalse\n", "False"})
        EXPECT_EQ(Convert::ToBoolean(t), t[0] == 'T' || t[1] == 'T' || t[0] == 't') << t;
    EXPECT_FALSE(Convert::ToBoolean(String()));
    EXPECT_THROW(Convert::ToBoolean("yes"), FormatException);
    EXPECT_THROW(Convert::ToBoolean("1"), FormatException);
    EXPECT_EQ(Convert::ToChar("z"), u'z');
    EXPECT_THROW(Convert::ToChar("zz"), FormatException);
    EXPECT_THROW(Convert::ToChar(String()), ArgumentNullException);
    // The trailing zero survives, so a decimal keeps the number of places it was written with.
    EXPECT_EQ(Convert::ToDecimal("1.50", Inv()).ToString(), "1.50");
    EXPECT_EQ(Convert::ToDateTime(String(), Inv()), DateTime::MinValue);
}

TEST(ConvertTest, ChangeType) {
    const rttr::type intType = rttr::type::get<int32_t>();
    EXPECT_EQ(Convert::ChangeType(rttr::variant(String("-1")), intType, Inv()).get_value<int32_t>(), -1);
    EXPECT_EQ(Convert::ChangeType(rttr::variant(2.5), intType, Inv()).get_value<int32_t>(), 2);
    // Checks the type and not the value, since an int64 7 passed through unconverted would also
    // look right as a number.
    EXPECT_EQ(Convert::ChangeType(rttr::variant(int64_t{7}), intType, Inv()).get_type(), intType);
    EXPECT_EQ(Convert::ChangeType(rttr::variant(2.5f), rttr::type::get<String>(), Inv()).get_value<String>(), "2.5");
    EXPECT_EQ(Convert::ChangeType(rttr::variant(true), rttr::type::get<String>(), Inv()).get_value<String>(), "True");
    EXPECT_TRUE(Convert::ChangeType(rttr::variant(String(" false ")), rttr::type::get<bool>(), Inv()).is_type<bool>());
    EXPECT_THROW(Convert::ChangeType(rttr::variant(String("x")), intType, Inv()), FormatException);
    // 2 to the 40th does not fit 32 bits. Cutting it off would silently give 0.
    EXPECT_THROW(Convert::ChangeType(rttr::variant(int64_t{1} << 40), intType, Inv()), OverflowException);
    // Null: null for text and references, an error for value types.
    EXPECT_TRUE(Convert::ChangeType(rttr::variant(), rttr::type::get<String>(), Inv()).get_value<String>().IsNull());
    EXPECT_THROW(Convert::ChangeType(rttr::variant(), intType, Inv()), InvalidCastException);
    // A variant holding a null String counts as null too, so it fails here, although ToInt32 on a
    // null String returns 0.
    EXPECT_THROW(Convert::ChangeType(rttr::variant(String()), intType, Inv()), InvalidCastException);
    // Values outside the convertible kinds convert only to their own type.
    const rttr::variant opaque = Opaque{3};
    EXPECT_EQ(Convert::ChangeType(opaque, rttr::type::get<Opaque>(), Inv()).get_value<Opaque>().v, 3);
    EXPECT_THROW(Convert::ChangeType(opaque, intType, Inv()), InvalidCastException);
    // Having the target type registered is not enough: a number is not turned into a struct, an
    // enum or a date.
    EXPECT_THROW(Convert::ChangeType(rttr::variant(1), rttr::type::get<Opaque>(), Inv()), InvalidCastException);
    EXPECT_THROW(Convert::ChangeType(rttr::variant(1), rttr::type::get<DayOfWeek>(), Inv()), InvalidCastException);
    EXPECT_THROW(Convert::ChangeType(rttr::variant(1), rttr::type::get<DateTime>(), Inv()), InvalidCastException);
    // The object target passes the convertible kinds and refuses the rest.
    const rttr::type objectType = rttr::type::get<rttr::variant>();
    EXPECT_EQ(Convert::ChangeType(rttr::variant(5), objectType, Inv()).get_value<int32_t>(), 5);
    EXPECT_EQ(Convert::ChangeType(rttr::variant(String("a")), objectType, Inv()).get_value<String>(), "a");
    // The same value converts to its own type above, but the object target does not take it.
    EXPECT_THROW(Convert::ChangeType(opaque, objectType, Inv()), InvalidCastException);
}

TEST(ConvertTest, Base64) {
    const std::vector<uint8_t> bytes{'h', 'i', '!', 0xFF};
    // The first three bytes fill the group "aGkh". The lone 0xFF needs two characters, "/w", and
    // two padding signs to complete the second group.
    EXPECT_EQ(Convert::ToBase64String(bytes), "aGkh/w==");
    EXPECT_EQ(Convert::FromBase64String("aGkh/w=="), bytes);
    // One character carries six bits, too few for a byte.
    EXPECT_THROW(Convert::FromBase64String("a"), FormatException);
}

}  // namespace
}  // namespace Engine
