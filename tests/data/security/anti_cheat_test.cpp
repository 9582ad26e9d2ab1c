/*
 * Checks value types that hold their content in scrambled form and give the plain value back on
 * request. Typed suites run one body over the integer, floating and component families, while
 * single tests cover truth values, text, the run key and the type mapping. A typical check wraps a
 * plain value, compares it with another wrapper and with the plain value, then passes it through
 * SerializationInfo and rebuilds it. The integer key is drawn once per process, so expectations
 * come from cGlobal::Key() or from round trips, not from fixed stored numbers.
 */
#include <gtest/gtest.h>

#include <rttr/type.h>
#include <rttr/variant.h>

#include <climits>
#include <limits>
#include <thread>
#include <vector>

#include "framework/data/persistent/saved_values.h"
#include "framework/data/security/anti_cheat_bool.h"
#include "framework/data/security/anti_cheat_components.h"
#include "framework/data/security/anti_cheat_extension.h"
#include "framework/data/security/anti_cheat_floating.h"
#include "framework/data/security/anti_cheat_integer.h"
#include "framework/data/security/anti_cheat_string.h"
#include "framework/data/security/serialization_info.h"
#include "platform/lang/boxed.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"
#include "tests/data/persistent/save_fixture.h"

namespace Veko::Data::Security {
namespace {

using Engine::Color;
using Engine::Decimal;
using Engine::String;
using Engine::Vector3;

// ---- integers -------------------------------------------------------------------------------

template <typename C>
class AntiCheatIntegerTest : public ::testing::Test {};
using IntegerTypes = ::testing::Types<cByte, cChar, cShort, cInt, cLong>;
TYPED_TEST_SUITE(AntiCheatIntegerTest, IntegerTypes);

// Has no body because it is only named inside decltype. Passing a cInt makes the compiler deduce T
// from AntiCheatInteger<T>, which yields int32_t.
template <typename T>
T PlainOf(const AntiCheatInteger<T>&);
template <typename C>
using PlainT = decltype(PlainOf(std::declval<C>()));

TYPED_TEST(AntiCheatIntegerTest, HoldsEveryValueAndComparesAsThePlainValue) {
    using T = PlainT<TypeParam>;
    for (T v : {T(0), T(7), std::numeric_limits<T>::max(), std::numeric_limits<T>::min()}) {
        TypeParam a = v, b = v;
        EXPECT_EQ(a.Value(), v);
        EXPECT_EQ(static_cast<T>(a), v);
        EXPECT_TRUE(a == b);
        EXPECT_TRUE(a.Equals(v));
        EXPECT_TRUE(a.Equals(rttr::variant(b)));
        EXPECT_FALSE(a.Equals(rttr::variant(v)));  // a boxed plain value is not a scrambled one
        EXPECT_EQ(a.GetHashCode(), Engine::Boxed::GetHashCode(rttr::variant(v)));
        EXPECT_EQ(TypeParam::Decode(TypeParam::Encode(v)), v);
        EXPECT_EQ(a.CompareTo(v), 0);
    }
    TypeParam seven = T(7), eight = T(8);
    EXPECT_FALSE(seven == eight);
    EXPECT_TRUE(seven != eight);
    EXPECT_EQ(seven.CompareTo(T(8)), -1);
    // An empty variant sorts below a real value, so the result is 1, while a boxed value of a
    // foreign type cannot be ordered and raises.
    EXPECT_EQ(seven.CompareTo(rttr::variant()), 1);
    EXPECT_THROW(seven.CompareTo(rttr::variant(String("x"))), Engine::ArgumentException);
    EXPECT_EQ(seven.GetTypeCode(), TypeCode::Int32);
    EXPECT_EQ(seven.ToInt64(), 7);
    EXPECT_THROW(seven.ToDateTime(), Engine::InvalidCastException);
}

TYPED_TEST(AntiCheatIntegerTest, SerialisesThePlainValue) {
    using T = PlainT<TypeParam>;
    TypeParam original = T(42);
    SerializationInfo info;
    original.GetObjectData(info);
    ASSERT_EQ(info.MemberCount(), 1);
    EXPECT_EQ(info.GetValue<T>("Value"), T(42));
    // A later run rebuilds from the plain entry, whatever key it draws.
    EXPECT_EQ(TypeParam(info).Value(), T(42));
}

TEST(AntiCheatInteger, NeverWrittenStorageReadsAsNotKeyAndDefaultReadsZero) {
    // Storage that was never written holds zero, and decoding XORs it with ~Key, so ~Key itself
    // comes out. With a key of 100000 that reads as -100001. DefaultAntiCheatValue instead encodes
    // a real zero, which the last check relies on.
    EXPECT_EQ(cInt().Value(), ~cGlobal::Key());
    EXPECT_LT(cInt().Value(), 0);
    const rttr::variant made = AntiCheatExtension::DefaultAntiCheatValue(rttr::type::get<cInt>());
    EXPECT_EQ(made.get_value<cInt>().Value(), 0);
}

TEST(AntiCheatInteger, StorageIsXorOfNotKeyAtTheMembersWidth) {
    const int32_t k = cGlobal::Key();
    EXPECT_GE(k, 100000);
    EXPECT_LE(k, 999999);
    // XOR undoes itself, so encoding and decoding are the same operation. With k = 100000, ~k is
    // -100001 and 7 is stored as -100008; applying ~k again returns 7. The stored number could
    // equal the plain one only if ~k were zero, which the key range rules out.
    EXPECT_EQ(cInt::InternalEncode(7), 7 ^ ~k);
    EXPECT_EQ(cInt::InternalDecode(cInt::InternalEncode(-5)), -5);
    EXPECT_NE(cInt::InternalEncode(7), 7);
}

TEST(AntiCheatInteger, StepsWrapAtTheRange) {
    cShort s = int16_t(32767);
    ++s;
    EXPECT_EQ(s.Value(), -32768);
    cInt i = INT32_MAX;
    i++;
    EXPECT_EQ(i.Value(), INT32_MIN);
    --i;
    EXPECT_EQ(i.Value(), INT32_MAX);
    cLong l = INT64_MIN;
    --l;
    EXPECT_EQ(l.Value(), INT64_MAX);
    cInt coins = 10;
    coins += 5;
    coins -= 20;
    EXPECT_EQ(coins, -5);
    EXPECT_TRUE(coins < 0);
    cShort product = int16_t(300);
    product *= int16_t(300);  // wraps, never undefined
    // 300 * 300 is 90000, and 90000 - 65536 leaves 24464, which fits a signed 16-bit value.
    EXPECT_EQ(product.Value(), static_cast<int16_t>(90000 & 0xFFFF));
}

TEST(AntiCheatInteger, TextForms) {
    EXPECT_EQ(cInt(-1234).ToString(), String("-1234"));
    EXPECT_EQ(cInt(1234).ToString(String("N0"), Engine::CultureInfo::InvariantCulture()), String("1,234"));
    EXPECT_EQ(cByte(uint8_t(255)).ToString(String("X2"), Engine::CultureInfo::InvariantCulture()), String("FF"));
    EXPECT_EQ(cChar(u'z').ToString(), String("z"));
    EXPECT_THROW(cInt(300).ToByte(), Engine::OverflowException);
}

// ---- floating values --------------------------------------------------------------------------

template <typename C>
class AntiCheatFloatingTest : public ::testing::Test {};
using FloatingTypes = ::testing::Types<cFloat, cDouble, cDecimal>;
TYPED_TEST_SUITE(AntiCheatFloatingTest, FloatingTypes);

TYPED_TEST(AntiCheatFloatingTest, RoundTripsStepsAndSerialises) {
    using T = typename TypeParam::T;
    TypeParam v = T(2.5);
    EXPECT_TRUE(v.Equals(T(2.5)));
    ++v;
    EXPECT_TRUE(v.Equals(T(3.5)));
    v--;
    EXPECT_TRUE(v.Equals(T(2.5)));
    EXPECT_EQ(v.ToString(), String("2.5"));
    EXPECT_EQ(v.GetTypeCode(), TypeCode::Int32);
    EXPECT_EQ(v.ToInt32(), 2);  // half to even
    SerializationInfo info;
    v.GetObjectData(info);
    EXPECT_TRUE(TypeParam(info).Equals(T(2.5)));
    EXPECT_TRUE(v.Equals(rttr::variant(TypeParam(T(2.5)))));
    EXPECT_FALSE(v.Equals(rttr::variant(T(2.5))));
}

struct ToleranceCase {
    double a, b;
    bool equal;
};

TEST(AntiCheatFloating, ToleranceBetweenScrambledValuesExactAgainstPlain) {
    // Near 1 a float step is about 0.00000012, so 1.0000005 is a different float from 1 and the
    // match comes from the tolerance, not from rounding. The two cases bracket the limit: a gap of
    // 0.0000005 passes and 0.00001 does not.
    for (const ToleranceCase& c : {ToleranceCase{1.0, 1.0000005, true}, ToleranceCase{1.0, 1.00001, false}}) {
        const cFloat a = float(c.a), b = float(c.b);
        EXPECT_EQ(a == b, c.equal) << c.b;
        EXPECT_EQ(a != b, !c.equal) << c.b;
    }
    EXPECT_FALSE(cFloat(1.0f).Equals(1.0000005f));
    for (const ToleranceCase& c : {ToleranceCase{1.0, 1.0 + 1e-9, true}, ToleranceCase{1.0, 1.0 + 1e-7, false}}) {
        EXPECT_EQ(cDouble(c.a) == cDouble(c.b), c.equal) << c.b;
        EXPECT_EQ(cDouble(c.a) != cDouble(c.b), !c.equal) << c.b;
    }
    // Decimals hold these numbers exactly, so the limit can be probed closely: a gap of 0.000001
    // counts as different and 0.0000001 as equal.
    const cDecimal one = Decimal::Parse(String("1.000000"));
    EXPECT_FALSE(one == cDecimal(Decimal::Parse(String("1.000001"))));
    EXPECT_TRUE(one != cDecimal(Decimal::Parse(String("1.000001"))));
    EXPECT_TRUE(cDecimal(Decimal::Parse(String("1.0000000"))) == cDecimal(Decimal::Parse(String("1.0000001"))));
    EXPECT_FALSE(cDecimal(Decimal::Parse(String("1.0000000"))) != cDecimal(Decimal::Parse(String("1.0000001"))));
}

TEST(AntiCheatFloating, NaNNeverEqualsScrambledButEqualsPlainNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const cFloat a = nan;
    // A difference taken with NaN is NaN and passes no tolerance check, so the value does not even
    // equal itself. Equals against a plain float treats two NaNs as the same, and CompareTo places
    // NaN before ordinary numbers.
    EXPECT_FALSE(a == a);
    EXPECT_TRUE(a != a);
    EXPECT_TRUE(a.Equals(nan));
    EXPECT_EQ(a.CompareTo(1.0f), -1);
}

TEST(AntiCheatFloating, DefaultTextIsCultureIndependentAndDecimalOverflowRaises) {
    Engine::CultureInfo::CurrentCulture(Engine::CultureInfo(String("de-DE")));
    EXPECT_EQ(cFloat(1.5f).ToString(), String("1.5"));
    EXPECT_EQ(cFloat(1.5f).ToString(String("F1")), String("1,5"));
    // The current culture is shared state, so it has to be put back or later tests could format
    // numbers with a decimal comma.
    Engine::CultureInfo::CurrentCulture(Engine::CultureInfo::InvariantCulture());
    cDecimal max = Decimal::MaxValue;
    EXPECT_THROW(++max, Engine::OverflowException);
}

// ---- components -------------------------------------------------------------------------------

template <typename C>
class AntiCheatComponentsTest : public ::testing::Test {};
using ComponentTypes = ::testing::Types<cVector2, cVector3, cVector4, cQuaternion, cColor>;
TYPED_TEST_SUITE(AntiCheatComponentsTest, ComponentTypes);

template <typename T>
T PlainOfComponents(const AntiCheatComponents<T>&);

TYPED_TEST(AntiCheatComponentsTest, ComponentsRoundTripCompareAndSerialise) {
    using T = decltype(PlainOfComponents(std::declval<TypeParam>()));
    T plain{};
    float next = 1.0f;
    // Numbering the members 1, 2, 3 and so on gives them different values, so swapped components
    // would show up in the comparisons.
    for (auto member : ComponentLayout<T>::Members) plain.*member = next++;
    const TypeParam a = plain;
    EXPECT_TRUE(a.Value().Equals(plain));
    EXPECT_TRUE(a.Equals(plain));
    EXPECT_EQ(a.GetHashCode(), static_cast<int32_t>(std::hash<T>()(plain)));
    EXPECT_EQ(a.ToString(), plain.ToString());

    T nearly = plain, off = plain;
    // Only the last member is nudged, which proves that the comparison reaches the end of the
    // layout. In a four-part type that member is 4, where floats are about 0.00000048 apart, so
    // adding 0.0000005 still moves it by one step.
    nearly.*ComponentLayout<T>::Members.back() += 5e-7f;
    off.*ComponentLayout<T>::Members.back() += 1.0f;
    EXPECT_TRUE(a == TypeParam(nearly));
    EXPECT_FALSE(a != TypeParam(nearly));
    EXPECT_FALSE(a == TypeParam(off));
    EXPECT_TRUE(a != TypeParam(off));

    SerializationInfo info;
    a.GetObjectData(info);
    ASSERT_EQ(info.MemberCount(), static_cast<int32_t>(ComponentLayout<T>::Names.size()));
    EXPECT_EQ(info.GetValue<float>(ComponentLayout<T>::Names[0]), 1.0f);
    EXPECT_TRUE(TypeParam(info).Value().Equals(plain));
    EXPECT_TRUE(a.Equals(rttr::variant(TypeParam(plain))));
}

TEST(AntiCheatComponents, ColourEqualsPlainExactlyButScrambledWithinTolerance) {
    const cColor red = Color(1, 0, 0, 1);
    EXPECT_TRUE(red.Equals(Color(1, 0, 0, 1)));
    EXPECT_FALSE(red.Equals(Color(1, 0, 0.0000001f, 1)));
    EXPECT_TRUE(red == cColor(Color(1, 0, 0.0000001f, 1)));
    const cVector3 v = Vector3(1, 2, 3);
    // Colours compare exactly with a plain colour, but a vector accepts a small gap even against a
    // plain vector: 3.0000005 still matches 3.
    EXPECT_TRUE(v.Equals(Vector3(1, 2, 3.0000005f)));
    EXPECT_FALSE(v == Vector3(1, 2, 4));
}

// ---- truth value and text ---------------------------------------------------------------------

TEST(AntiCheatBool, OnlyTheTrueFormReadsTrue) {
    EXPECT_FALSE(cBool().Value());
    cBool b = true;
    EXPECT_TRUE(b.Value());
    b.Value(false);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(b.GetTypeCode(), TypeCode::Int32);
    EXPECT_EQ(cBool(true).ToInt32(), 1);
    SerializationInfo info;
    cBool(true).GetObjectData(info);
    EXPECT_TRUE(cBool(info).Value());
}

TEST(AntiCheatString, CipherTextsCompareAndPlainTextReadsBack) {
    cString a = String("abc"), b = String("abc");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == cString(String("abd")));
    EXPECT_EQ(a.Value(), String("abc"));
    // The explicit length keeps the two trailing nulls, which a plain literal would stop at. They
    // do not survive the storage, so five units go in and three come back.
    EXPECT_EQ(cString(String(std::u16string(u"abc\0\0", 5))).Value(), String("abc"));
    EXPECT_EQ(cString(String("")).Value(), String(""));
    EXPECT_EQ(a.GetHashCode(), String("abc").GetHashCode());
    EXPECT_EQ(a.CompareTo(String("abd")), -1);
    EXPECT_EQ(a.GetTypeCode(), TypeCode::Int32);
    EXPECT_EQ(cString(String("42")).ToInt32(), 42);
    EXPECT_THROW(cString(String("x")).ToInt32(), Engine::FormatException);
    EXPECT_TRUE(a.Clone().get_value<cString>() == a);

    std::u16string walked;
    // The cString is a temporary that dies once the loop variable is set, so the enumerator must
    // not depend on that object. MoveNext comes before the first Current because the position
    // starts ahead of the first character.
    for (auto e = cString(String("hé")).GetEnumerator(); e.MoveNext();) walked += e.Current();
    EXPECT_EQ(walked, u"hé");

    SerializationInfo info;
    a.GetObjectData(info);
    EXPECT_EQ(info.GetValue<String>("Value"), String("abc"));
    EXPECT_EQ(cString(info).Value(), String("abc"));
}

TEST(AntiCheatString, NullStorageAndNullTextFail) {
    EXPECT_THROW(cString().Value(), Engine::ArgumentNullException);
    // Braces are needed because cString(String()); as a statement would declare a function and
    // build nothing. A null text is refused, whereas the empty text is a valid value.
    EXPECT_THROW(cString{String()}, Engine::ArgumentNullException);
}

TEST(SerializationInfoTest, MissingAndDuplicateEntriesRaise) {
    SerializationInfo info;
    // Written with parentheses, this statement would declare a new cInt named info and never look
    // for the entry.
    EXPECT_THROW(cInt{info}, SerializationException);
    info.AddValue("Value", int64_t(5));
    // The name alone decides what is a duplicate: the first value is an int64_t and the second an
    // int, yet the second is refused and the first stays readable.
    EXPECT_THROW(info.AddValue("Value", 1), SerializationException);
    EXPECT_EQ(cInt(info).Value(), 5);  // converted to the member's width
}

// ---- run keys ---------------------------------------------------------------------------------

TEST(AntiCheatGlobal, KeysAreDrawnOnceAcrossThreads) {
    // The vector gets its full size before the threads start, so they write to separate elements
    // that do not move and need no lock. The joins must finish before the results are read.
    std::vector<int32_t> keys(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < keys.size(); ++i) threads.emplace_back([&keys, i] { keys[i] = cGlobal::Key(); });
    for (auto& t : threads) t.join();
    for (int32_t k : keys) EXPECT_EQ(k, cGlobal::Key());
    const String keyStr = cGlobal::KeyStr();
    ASSERT_EQ(keyStr.Length(), 16);
    EXPECT_EQ(keyStr[8], u'-');
    EXPECT_EQ(keyStr[13], u'-');
}

// ---- extension --------------------------------------------------------------------------------

template <typename Plain, typename Scrambled>
void ExpectMapped() {
    using namespace AntiCheatExtension;
    EXPECT_TRUE(IsAntiCheatValue(rttr::type::get<Scrambled>()));
    EXPECT_FALSE(IsAntiCheatValue(rttr::type::get<Plain>()));
    EXPECT_EQ(SourceType(rttr::type::get<Scrambled>()), rttr::type::get<Plain>());
    EXPECT_EQ(AntiCheatType(rttr::type::get<Plain>()), rttr::type::get<Scrambled>());
    // Asking from the wrong side gives an invalid type instead of an exception, so callers must
    // test is_valid.
    EXPECT_FALSE(SourceType(rttr::type::get<Plain>()).is_valid());
    EXPECT_FALSE(AntiCheatType(rttr::type::get<Scrambled>()).is_valid());
}

TEST(AntiCheatExtensionTest, MapsEveryPairBothWays) {
    ExpectMapped<bool, cBool>();
    ExpectMapped<uint8_t, cByte>();
    ExpectMapped<char16_t, cChar>();
    ExpectMapped<Decimal, cDecimal>();
    ExpectMapped<double, cDouble>();
    ExpectMapped<float, cFloat>();
    ExpectMapped<int32_t, cInt>();
    ExpectMapped<int64_t, cLong>();
    ExpectMapped<int16_t, cShort>();
    ExpectMapped<String, cString>();
    ExpectMapped<Color, cColor>();
    ExpectMapped<Engine::Quaternion, cQuaternion>();
    ExpectMapped<Engine::Vector2, cVector2>();
    ExpectMapped<Vector3, cVector3>();
    ExpectMapped<Engine::Vector4, cVector4>();
    // Fifteen matches the pairs listed above, so a new pair has to be added to the list and to
    // this number.
    EXPECT_EQ(AntiCheatExtension::AntiCheatTypeDic().size(), 15u);
    EXPECT_EQ(AntiCheatExtension::SourceType(rttr::variant(cVector3())), rttr::type::get<Vector3>());
}

TEST(AntiCheatExtensionTest, ConvertsBoxedValuesBetweenForms) {
    using namespace AntiCheatExtension;
    EXPECT_EQ(TryParseAntiCheatValue(rttr::variant(5)).get_value<cInt>().Value(), 5);
    EXPECT_EQ(TryParseAntiCheatValue(rttr::variant(String("x"))).get_value<cString>().Value(), String("x"));
    const rttr::variant other(std::vector<int>{1});
    // A type without a scrambled partner passes through unchanged rather than failing.
    EXPECT_TRUE(TryParseAntiCheatValue(other).is_type<std::vector<int>>());
    EXPECT_EQ(TryParseAntiCheatValue(rttr::variant(String("5")), rttr::type::get<cInt>()).get_value<cInt>().Value(), 5);
    EXPECT_EQ(TryParseAntiCheatValue(rttr::variant(int64_t(5)), rttr::type::get<cInt>()).get_value<cInt>().Value(), 5);
    EXPECT_THROW(TryParseAntiCheatValue(rttr::variant(String("x")), rttr::type::get<cInt>()), Engine::FormatException);
    const rttr::variant plain = TryParseSourceValue(rttr::variant(cFloat(2.5f)));
    ASSERT_TRUE(plain.is_type<float>());
    EXPECT_EQ(plain.get_value<float>(), 2.5f);
    EXPECT_EQ(TryParseSourceValue(rttr::variant(2.5f)).get_value<float>(), 2.5f);
    EXPECT_THROW(TryParseSourceValue(rttr::variant()), Engine::NullReferenceException);
    EXPECT_THROW(TryParseAntiCheatValue(rttr::variant()), Engine::NullReferenceException);
}

TEST(AntiCheatExtensionTest, DefaultValues) {
    using namespace AntiCheatExtension;
    EXPECT_EQ(DefaultSourceValue(rttr::type::get<cInt>()).get_value<int32_t>(), 0);
    EXPECT_TRUE(DefaultSourceValue(rttr::type::get<cVector3>()).get_value<Vector3>().Equals(Vector3()));
    EXPECT_TRUE(DefaultAntiCheatValue(rttr::type::get<cVector3>()).get_value<cVector3>().Equals(Vector3()));
    EXPECT_FALSE(DefaultAntiCheatValue(rttr::type::get<cBool>()).get_value<cBool>().Value());
    EXPECT_FALSE(DefaultSourceValue(rttr::type::get<int32_t>()).is_valid());
    // The text type has no default to offer, so asking raises, whereas a type that is not
    // scrambled, such as int32_t, gives an invalid variant.
    EXPECT_THROW(DefaultSourceValue(rttr::type::get<cString>()), Engine::NotSupportedException);
    EXPECT_THROW(DefaultAntiCheatValue(rttr::type::get<cString>()), Engine::NotSupportedException);
}

// ---- saved values convert to their scrambled forms ----------------------------------------------

class AntiCheatSavedTest : public Persistent::Testing::SaveFixture {};

TEST_F(AntiCheatSavedTest, SavedValuesConvertImplicitly) {
    Persistent::sInt coins(String("Coin"), 12);
    Persistent::sFloat speed(String("Speed"), 1.5f);
    Persistent::sBool sound(String("Sound"), true);
    // Copy initialisation accepts only implicit conversions, so these three lines would stop
    // compiling if the conversions became explicit.
    const cInt c = coins;
    const cFloat f = speed;
    const cBool b = sound;
    EXPECT_EQ(c.Value(), 12);
    EXPECT_TRUE(f.Equals(1.5f));
    EXPECT_TRUE(b.Value());
}

}  // namespace
}  // namespace Veko::Data::Security
