/*
 * Exercises a tagged value that pairs a kind, held in Type, with raw bytes whose meaning depends
 * on that kind. Construction chooses the kind from the C++ argument, and Get either converts from
 * the current kind or, when handed a kind, reads the same bytes as that kind. Type and SetValue
 * change one half without the other, so several tests check what stays behind in the bytes. In
 * arithmetic the left operand decides: the right one is converted to its kind first, and small
 * integers then produce Int32. Equality looks at kind and leading bytes, while the hash looks at
 * bytes alone.
 */
#include "framework/data/values/variant_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"
#include "tests/data/json/culture_scope.h"

namespace Veko::Data {
namespace {

using Engine::Decimal;
using Engine::String;

// A null value reads as the default of whatever type is asked for, yet ToString throws. Text from
// a possibly null value therefore has to come through Get<String>, which returns a null String
// instead.
TEST(VariantValueTest, DefaultIsNullAndReadsDefaults) {
    const VariantValue v;
    EXPECT_EQ(v.Type, VariantType::Null);
    EXPECT_EQ(v.Get<int32_t>(), 0);
    EXPECT_FALSE(v.Get<bool>());
    EXPECT_TRUE(v.Get<String>().IsNull());
    EXPECT_FALSE(v.Get().is_valid());
    EXPECT_EQ(v.GetHashCode(), 0);
    // Null is not only a tag: a default-constructed value also has zeroed storage, which the hash
    // of 0 above depends on.
    for (uint8_t b : v.GetValue().Bytes) EXPECT_EQ(b, 0);
    EXPECT_THROW(v.ToString(), Engine::NullReferenceException);
}

TEST(VariantValueTest, ImplicitConversionsSetTheMatchingKind) {
    struct Case {
        VariantValue Value;
        VariantType Kind;
        const char* Text;
    };
    // The kind follows the exact argument type, so every number is braced or suffixed to select
    // one constructor. The decimal keeps its scale, so "1.50" prints with its trailing zero. A
    // null String yields kind Null, not a String kind holding nothing.
    const Case cases[] = {
        {true, VariantType::Boolean, "True"},
        {uint8_t{200}, VariantType::Byte, "200"},
        {uint16_t{60000}, VariantType::UInt16, "60000"},
        {int16_t{-5}, VariantType::Int16, "-5"},
        {uint32_t{4000000000u}, VariantType::UInt32, "4000000000"},
        {int32_t{-7}, VariantType::Int32, "-7"},
        {uint64_t{18446744073709551615ull}, VariantType::UInt64, "18446744073709551615"},
        {int64_t{-9000000000}, VariantType::Int64, "-9000000000"},
        {1.5f, VariantType::Float32, "1.5"},
        {2.25, VariantType::Float64, "2.25"},
        {Decimal::Parse(String("1.50")), VariantType::Float128, "1.50"},
        {String("hi"), VariantType::String, "hi"},
        {String(), VariantType::Null, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Value.Type, c.Kind) << static_cast<int>(c.Kind);
        // The null row has no text, because ToString on a Null kind throws.
        if (c.Text) {
            EXPECT_EQ(c.Value.ToString(), String(c.Text));
        }
    }
}

TEST(VariantValueTest, GetConvertsBetweenKinds) {
    EXPECT_EQ(VariantValue(String("12")).Get<int32_t>(), 12);
    EXPECT_THROW(VariantValue(String("abc")).Get<int32_t>(), Engine::FormatException);
    // Halves round to the even neighbour when a floating value becomes an integer: 2.5 gives 2 and
    // 3.5 gives 4. Truncation would give 3 for the second, and rounding away from zero would give
    // 3 for the first.
    EXPECT_EQ(VariantValue(2.5).Get<int32_t>(), 2);
    EXPECT_EQ(VariantValue(3.5).Get<int32_t>(), 4);
    // Narrowing is range-checked: 300 is above the byte maximum of 255, so it throws and does not
    // wrap to 44.
    EXPECT_THROW(VariantValue(int32_t{300}).Get<uint8_t>(), Engine::OverflowException);
    // Parsing a bool ignores letter case and surrounding blanks, but accepts no synonyms such as
    // "yes".
    EXPECT_TRUE(VariantValue(String(" tRUe ")).Get<bool>());
    EXPECT_THROW(VariantValue(String("yes")).Get<bool>(), Engine::FormatException);
    EXPECT_EQ(VariantValue(true).Get<double>(), 1.0);
    EXPECT_EQ(VariantValue(int32_t{5}).Get(rttr::type::get<int64_t>()).get_value<int64_t>(), 5);
    // With a run-time target type, null comes back as an invalid variant. The template form
    // returns 0 in the same situation, so callers of this overload must test is_valid first.
    EXPECT_FALSE(VariantValue().Get(rttr::type::get<int64_t>()).is_valid());
    // Asking for a variant unwraps the value in its own stored type, with no conversion.
    const rttr::variant raw = VariantValue(int16_t{3}).Get<rttr::variant>();
    EXPECT_TRUE(raw.is_type<int16_t>());
    const int32_t implicitInt = VariantValue(String("41"));
    EXPECT_EQ(implicitInt, 41);
}

TEST(VariantValueTest, TextFollowsTheCurrentCulture) {
    // Must stay alive for both checks: formatting and parsing each take the decimal comma from the
    // culture in force at the time of the call.
    Json::Testing::CultureScope culture("de-DE");
    EXPECT_EQ(VariantValue(1.5).ToString(), String("1,5"));
    EXPECT_EQ(VariantValue(String("2,5")).Get<double>(), 2.5);
}

TEST(VariantValueTest, GetReadsTheStorageAsTheAskedKind) {
    // The low byte of 0x0102 is 0x02, so reading the storage as Byte gives 2 where a converting
    // Get would overflow on 258. The same storage read as Boolean is true.
    VariantValue v(int32_t{0x0102});
    EXPECT_EQ(v.Get(VariantType::Byte).get_value<uint8_t>(), 2);
    EXPECT_TRUE(v.Get(VariantType::Boolean).get_value<bool>());
    EXPECT_FALSE(v.Get(VariantType::Null).is_valid());
    EXPECT_FALSE(v.Get(static_cast<VariantType>(13)).is_valid());
    // Type is freely assignable, so Get can meet a kind it does not recognise. It answers with an
    // invalid variant and does not throw.
    v.Type = static_cast<VariantType>(99);
    EXPECT_FALSE(v.Get().is_valid());
    // Bytes that do not name a held text are refused, not dereferenced.
    EXPECT_THROW(VariantValue(int64_t{12345}).Get(VariantType::String), Engine::InvalidCastException);
}

TEST(VariantValueTest, SetKeepsTheBytesBehindANarrowMember) {
    // 300 is 0x012C, stored as bytes 2C 01. Setting a byte of 5 overwrites only the first, leaving
    // 05 01. Get reads 5 because the kind is now Byte, but Equals sees the leftover 01 and differs
    // from a freshly built 5.
    VariantValue v(int64_t{300});
    v.Set(uint8_t{5});
    EXPECT_EQ(v.Type, VariantType::Byte);
    EXPECT_EQ(v.Get<int32_t>(), 5);
    EXPECT_EQ(v.GetValue().Bytes[1], 1);
    EXPECT_FALSE(v.Equals(VariantValue(uint8_t{5})));

    VariantValue w(int32_t{9});
    // Passing a boxed variant does not write its number into the storage: the earlier 9 is still
    // read, not 4. The char16_t below leaves the 9 in place as well.
    w.Set(rttr::variant(int32_t{4}));
    EXPECT_EQ(w.Type, VariantType::Int32);
    EXPECT_EQ(w.Get<int32_t>(), 9);
    w.Set(u'c');
    EXPECT_EQ(w.Get<int32_t>(), 9);
    // A null String switches the kind to Null and leaves the old bytes, which is why the raw Int32
    // member still shows 9.
    w.Set(String());
    EXPECT_EQ(w.Type, VariantType::Null);
    EXPECT_EQ(w.GetValue().Int32, 9);
    // Moves the kind away from Null so that the next Set has a visible effect.
    w.Type = VariantType::Int32;
    w.Set(rttr::variant());
    EXPECT_EQ(w.Type, VariantType::Null);
}

TEST(VariantValueTest, ValueReplacesTheStorageAndKeepsTheKind) {
    VariantValue v(int32_t{1});
    // Only the bytes travel. The two-byte 7 arrives with zeros above it, so it also reads as 7
    // through the unchanged Int32 kind.
    v.SetValue(VariantValue(uint16_t{7}).GetValue());
    EXPECT_EQ(v.Type, VariantType::Int32);
    EXPECT_EQ(v.Get<int32_t>(), 7);
    VariantValue text(String("abc"));
    VariantValue copy;
    copy.SetValue(text.GetValue());
    // SetValue left the kind at Null, so it has to be assigned before the bytes can be read as
    // text. The copy then refers to the same text as the source, which is what makes Equals true.
    copy.Type = VariantType::String;
    EXPECT_EQ(copy.Get<String>(), String("abc"));
    EXPECT_TRUE(copy.Equals(text));
}

// Text on the left has its own rules. Plus appends and minus removes each non-overlapping match
// from left to right: "banana" minus "an" leaves "ba", and "aaa" minus "aa" leaves "a". Times and
// divide return the left text unchanged.
TEST(VariantValueTest, Arithmetic) {
    struct Case {
        VariantValue Result;
        VariantType Kind;
        rttr::variant Expected;
    };
    // The right operand is converted before the operation: in 5 - 2.6 the 2.6 becomes 3, giving 2,
    // and a null right operand counts as 0. Sums that leave the range of Int32 or UInt32 wrap, so
    // 0 - 1 is 4294967295. Integer division cuts towards zero, so -7 / 2 is -3.
    const Case cases[] = {
        {VariantValue(uint8_t{200}) + VariantValue(uint8_t{100}), VariantType::Int32, int32_t{300}},
        {VariantValue(true) + VariantValue(true), VariantType::Int32, int32_t{2}},
        {VariantValue(uint32_t{0}) - VariantValue(uint32_t{1}), VariantType::UInt32, uint32_t{4294967295u}},
        {VariantValue(std::numeric_limits<int32_t>::max()) + VariantValue(int32_t{1}), VariantType::Int32,
         std::numeric_limits<int32_t>::min()},
        {VariantValue(int32_t{1}) + VariantValue(), VariantType::Int32, int32_t{1}},
        {VariantValue(int32_t{-7}) / VariantValue(int32_t{2}), VariantType::Int32, int32_t{-3}},
        {VariantValue(uint64_t{10}) * VariantValue(String("3")), VariantType::UInt64, uint64_t{30}},
        {VariantValue(int64_t{5}) - VariantValue(2.6), VariantType::Int64, int64_t{2}},
        {VariantValue(1.5f) * VariantValue(int32_t{2}), VariantType::Float32, 3.0f},
        {VariantValue(1.0) / VariantValue(int32_t{4}), VariantType::Float64, 0.25},
        {VariantValue(int16_t{-3}) * VariantValue(int16_t{1000}), VariantType::Int32, int32_t{-3000}},
        {VariantValue(String("a")) + VariantValue(int32_t{1}), VariantType::String, String("a1")},
        {VariantValue(String("a")) + VariantValue(), VariantType::String, String("a")},
        {VariantValue(String("banana")) - VariantValue(String("an")), VariantType::String, String("ba")},
        {VariantValue(String("aaa")) - VariantValue(String("aa")), VariantType::String, String("a")},
        {VariantValue(String("x")) * VariantValue(String("zz")), VariantType::String, String("x")},
        {VariantValue(String("x")) / VariantValue(), VariantType::String, String("x")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Result.Type, c.Kind) << c.Expected.to_string();
        // The held type is checked on its own, so the right number in the wrong type fails
        // whatever the variant comparison makes of it.
        EXPECT_EQ(c.Result.Get().get_type(), c.Expected.get_type()) << c.Expected.to_string();
        EXPECT_EQ(c.Result.Get(), c.Expected) << c.Expected.to_string();
    }
    const VariantValue sum = VariantValue(Decimal::Parse(String("1.25"))) + VariantValue(String("1.5"));
    EXPECT_EQ(sum.Type, VariantType::Float128);
    EXPECT_EQ(sum.ToString(), String("2.75"));
    // A null on the left stays null whatever stands on the right, whereas 1 + null above is 1.
    for (const VariantValue& r : {VariantValue() + VariantValue(int32_t{3}), VariantValue() * VariantValue(String("a"))}) {
        EXPECT_EQ(r.Type, VariantType::Null);
        EXPECT_TRUE(r.Equals(VariantValue()));
    }
}

TEST(VariantValueTest, ArithmeticFailures) {
    // The result kind would be Int32, but 70000 must first fit the left operand's Int16, whose
    // maximum is 32767. The conversion throws before any addition happens.
    EXPECT_THROW(VariantValue(int16_t{1}) + VariantValue(int32_t{70000}), Engine::OverflowException);
    EXPECT_THROW(VariantValue(int32_t{1}) + VariantValue(String("x")), Engine::FormatException);
    EXPECT_THROW(VariantValue(int32_t{1}) / VariantValue(int32_t{0}), Engine::DivideByZeroException);
    EXPECT_THROW(VariantValue(uint8_t{1}) / VariantValue(uint8_t{0}), Engine::DivideByZeroException);
    // The quotient 9223372036854775808 is one above the int64 maximum. Unlike addition, which
    // wraps, this division throws.
    EXPECT_THROW(VariantValue(std::numeric_limits<int64_t>::min()) / VariantValue(int64_t{-1}),
                 Engine::OverflowException);
    EXPECT_THROW(VariantValue(Decimal::MaxValue) + VariantValue(Decimal::One), Engine::OverflowException);
    EXPECT_THROW(VariantValue(Decimal::One) / VariantValue(Decimal::Zero), Engine::DivideByZeroException);
    // Floating division by zero follows IEEE rules and yields infinity, unlike the integer and
    // decimal cases above.
    EXPECT_TRUE(std::isinf((VariantValue(1.0) / VariantValue(0.0)).Get<double>()));
}

TEST(VariantValueTest, IncrementAndDecrement) {
    VariantValue b(uint8_t{255});
    // Stepping a byte widens it just as addition does, so 255 becomes Int32 256 and the kind
    // changes in place.
    ++b;
    EXPECT_EQ(b.Type, VariantType::Int32);
    EXPECT_EQ(b.Get<int32_t>(), 256);
    VariantValue flag(true);
    // The postfix form hands back the value from before the step. Booleans do not step at all:
    // true stays true in both directions and keeps its kind, although true + true gives Int32 2.
    const VariantValue old = flag++;
    EXPECT_TRUE(old.Equals(VariantValue(true)));
    EXPECT_TRUE(flag.Equals(VariantValue(true)));
    --flag;
    EXPECT_EQ(flag.Type, VariantType::Boolean);
    EXPECT_TRUE(flag.Get<bool>());
    VariantValue u(uint32_t{0});
    --u;
    EXPECT_EQ(u.Get().get_value<uint32_t>(), 4294967295u);
    VariantValue big(std::numeric_limits<int64_t>::max());
    ++big;
    EXPECT_EQ(big.Get().get_value<int64_t>(), std::numeric_limits<int64_t>::min());
    VariantValue d(Decimal::Parse(String("1.5")));
    ++d;
    EXPECT_EQ(d.ToString(), String("2.5"));
    VariantValue f(0.5f);
    --f;
    EXPECT_EQ(f.Get().get_value<float>(), -0.5f);
    VariantValue s(String("t"));
    // Text and null are left untouched by a step and raise no error.
    ++s;
    EXPECT_EQ(s.Get<String>(), String("t"));
    VariantValue n;
    ++n;
    EXPECT_EQ(n.Type, VariantType::Null);
}

// Equality is bitwise on the kind and eight bytes, not numeric. Zero and negative zero differ in
// the sign bit, and a NaN equals itself.
TEST(VariantValueTest, EqualityReadsTheFirstEightBytes) {
    EXPECT_FALSE(VariantValue(0.0).Equals(VariantValue(-0.0)));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(VariantValue(nan).Equals(VariantValue(nan)));
    // 1.5 and 2.5 are 15 and 25 at scale 1, and 1.50 is 150 at scale 2. The compared bytes tell
    // the scales apart but not the digits, so the first pair is equal and the second is not.
    EXPECT_TRUE(VariantValue(Decimal::Parse(String("1.5"))).Equals(VariantValue(Decimal::Parse(String("2.5")))));
    EXPECT_FALSE(VariantValue(Decimal::Parse(String("1.5"))).Equals(VariantValue(Decimal::Parse(String("1.50")))));
    // Text compares by identity: two separately built "ab" strings differ, while two values made
    // from one String match.
    EXPECT_FALSE(VariantValue(String("ab")).Equals(VariantValue(String("ab"))));
    const String shared("ab");
    EXPECT_TRUE(VariantValue(shared).Equals(VariantValue(shared)));
    EXPECT_FALSE(VariantValue(int32_t{1}).Equals(VariantValue(uint32_t{1})));
    // A boxed argument must hold a VariantValue. A bare boxed int32 is unequal even when kind and
    // number would agree.
    EXPECT_TRUE(VariantValue(int32_t{1}).Equals(rttr::variant(VariantValue(int32_t{1}))));
    EXPECT_FALSE(VariantValue(int32_t{1}).Equals(rttr::variant(int32_t{1})));
    EXPECT_FALSE(VariantValue(int32_t{1}).Equals(rttr::variant()));
}

TEST(VariantValueTest, HashIgnoresTheKind) {
    // The two 32-bit halves are combined by exclusive or: 5 ^ 3 = 6. Since the kind takes no part,
    // values that Equals separates can share a hash.
    EXPECT_EQ(VariantValue(int64_t{0x0000000500000003}).GetHashCode(), 6);
    EXPECT_EQ(VariantValue(int32_t{7}).GetHashCode(), VariantValue(uint32_t{7}).GetHashCode());
    const VariantInternal a = VariantValue(int32_t{7}).GetValue();
    const VariantInternal b = VariantValue(uint8_t{7}).GetValue();
    // The storage carries no kind, so an Int32 7 and a Byte 7 are the same bytes and compare equal
    // here, though the values wrapping them would not.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(a.GetHashCode(), 7);
    EXPECT_TRUE(a.Equals(rttr::variant(b)));
    EXPECT_FALSE(a.Equals(rttr::variant(int32_t{7})));
}

TEST(VariantValueTest, ALiteralIsText) {
    // C++ prefers the built-in pointer-to-bool conversion over a user-defined one to String.
    // Without an overload for literals, this would become Boolean true.
    const VariantValue v = "a";
    EXPECT_EQ(v.Type, VariantType::String);
    EXPECT_EQ(v.Get<String>(), String("a"));
    const VariantValue w = u"b";
    EXPECT_EQ(w.Type, VariantType::String);
    VariantValue x;
    x.Set("c");
    EXPECT_EQ(x.Get<String>(), String("c"));
    EXPECT_EQ(VariantValue(true).Type, VariantType::Boolean);
}
}  // namespace
}  // namespace Veko::Data
