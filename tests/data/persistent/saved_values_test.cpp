/*
 * Checks how values kept under a text key are read, written through to the save store, compared
 * and converted. A test builds a value from a key and a default, changes it, then compares the
 * object with the text that Stored returns. An object answers reads from its own cache, whereas
 * the store and the change callback are shared between objects with the same key. Conversions and
 * hashes are expected to match those of the plain value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/data/persistent/saved_values.h"
#include "tests/data/persistent/save_fixture.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;

class SavedValuesTest : public Testing::SaveFixture {};

TEST_F(SavedValuesTest, ReadsDefaultThenWritesThroughOnIncrement) {
    sInt level(String("LevelIndex"), 1);
    EXPECT_EQ(level.Value(), 1);
    ++level;
    EXPECT_EQ(Stored("LevelIndex"), String("2"));
    EXPECT_EQ(level.Value(), 2);
    EXPECT_EQ(level * 3, 6);
    EXPECT_EQ(level - 5, -3);
    EXPECT_EQ(Stored("LevelIndex"), String("2"));  // arithmetic stores nothing
    SaveData::Save();
    // The raw store key carries a "Veko." prefix that the saved value's own key leaves out, so
    // this read has to spell it out. It proves that Save put the 2 where a new run finds it.
    EXPECT_EQ(Restart()->GetString(String("Veko.LevelIndex")), String("2"));
}

TEST_F(SavedValuesTest, SameKeySharesStoreAndCallbackNotCache) {
    sInt a(String("Coin"), 0);
    sInt b(String("Coin"), 0);
    std::vector<int32_t> seen;
    a.AddOnChangeValue([&](const int32_t& v) { seen.push_back(v); });
    EXPECT_EQ(a.Value(), 0);  // a now caches
    b.Value(5);
    b.Value(5);  // same value: stored and notified again
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 5}));
    EXPECT_EQ(b.Value(), 5);
    EXPECT_EQ(a.Value(), 0);  // its cache is only refreshed by a write through it
    // The dictionary keeps one object per key and the later one wins: b was built after a, so it
    // holds the entry.
    EXPECT_EQ(sInt::ParamDic()[String("Coin")], &b);
    // The callback refers to the local vector and is shared beyond this object, so leaving it set
    // would let a later write reach a variable that no longer exists.
    a.OnChangeValue(nullptr);  // back to an empty callback for everyone
}

TEST_F(SavedValuesTest, HandlerReadsTheReReadValue) {
    sFloat speed(String("Speed"), 1.5f);
    float inHandler = 0;
    speed.AddOnChangeValue([&](const float&) { inHandler = speed.Value(); });
    // One third as a float is about 0.33333334, but the stored text keeps seven digits, and
    // 0.3333333 parses to the next lower float. The exact comparison of inHandler would therefore
    // fail if the cache kept the original number.
    speed.Value(1.0f / 3.0f);
    EXPECT_EQ(Stored("Speed"), String("0.3333333"));
    EXPECT_EQ(inHandler, 0.3333333f);  // parsed back from the stored text
    speed.OnChangeValue(nullptr);
}

TEST_F(SavedValuesTest, BoolAndStringForms) {
    sBool sound(String("Sound"), true);
    EXPECT_TRUE(sound.Value());
    sound.Value(false);
    EXPECT_EQ(Stored("Sound"), String("False"));
    EXPECT_FALSE(static_cast<bool>(sound));
    EXPECT_TRUE(sound.Equals(Security::cBool(false)));

    sString a(String("NameA"), String());
    sString b(String("NameB"), String());
    EXPECT_TRUE(a.Value().IsNull());
    EXPECT_TRUE(a == b);
    a.Value(String("x"));
    EXPECT_EQ(a.ToString(), String("x"));
}

TEST_F(SavedValuesTest, IntWrapsAtTheTop) {
    sInt top(String("Top"), INT32_MAX);
    ++top;
    EXPECT_EQ(top.Value(), INT32_MIN);
}

TEST_F(SavedValuesTest, ConversionInterfaceReadsTheValue) {
    // 300 lies outside a byte's range of 0 to 255, so one value serves both the working
    // conversions and the overflow check.
    sInt i(String("I"), 300);
    sFloat f(String("F"), 2.75f);
    sBool b(String("B"), true);
    sString s(String("S"), String("42"));
    // Every form reports the 32-bit integer code, whatever it holds.
    EXPECT_EQ(i.GetTypeCode(), Security::TypeCode::Int32);
    EXPECT_EQ(f.GetTypeCode(), Security::TypeCode::Int32);
    EXPECT_EQ(b.GetTypeCode(), Security::TypeCode::Int32);
    EXPECT_EQ(s.GetTypeCode(), Security::TypeCode::Int32);
    EXPECT_TRUE(i.ToBoolean());
    EXPECT_EQ(i.ToInt64(), 300);
    EXPECT_EQ(i.ToDouble(), 300.0);
    EXPECT_EQ(i.ToDecimal(), Engine::Decimal(300));
    EXPECT_THROW(i.ToByte(), Engine::OverflowException);
    EXPECT_EQ(f.ToInt32(), 3);  // rounds half to even
    EXPECT_EQ(f.ToSingle(), 2.75f);
    EXPECT_EQ(b.ToInt32(), 1);
    EXPECT_EQ(b.ToString(Engine::CultureInfo::InvariantCulture()), String("True"));
    EXPECT_EQ(s.ToInt32(), 42);  // text is parsed
    EXPECT_EQ(s.ToUInt16(), 42);
    EXPECT_THROW(sString(String("T"), String("x")).ToInt32(), Engine::FormatException);
    EXPECT_THROW(i.ToDateTime(), Engine::InvalidCastException);
    EXPECT_THROW(s.ToDateTime(), Engine::InvalidCastException);
    EXPECT_EQ(i.ToType(rttr::type::get<String>()).get_value<String>(), String("300"));
    EXPECT_EQ(s.ToType(rttr::type::get<int64_t>()).get_value<int64_t>(), 42);
}

TEST_F(SavedValuesTest, HashesAndScrambledEquality) {
    sInt i(String("I"), 7);
    sFloat f(String("F"), 1.5f);
    EXPECT_EQ(i.GetHashCode(), Engine::Boxed::GetHashCode(rttr::variant(int32_t{7})));
    EXPECT_EQ(f.GetHashCode(), Engine::Boxed::GetHashCode(rttr::variant(1.5f)));
    EXPECT_EQ(sString(String("S"), String("a")).GetHashCode(), Engine::Boxed::GetHashCode(rttr::variant(String("a"))));
    EXPECT_EQ(sBool(String("B"), true).GetHashCode(), Engine::Boxed::GetHashCode(rttr::variant(true)));
    EXPECT_TRUE(i.Equals(Security::cInt(7)));
    EXPECT_FALSE(i.Equals(Security::cInt(8)));
    EXPECT_TRUE(f.Equals(Security::cFloat(1.5f)));
    EXPECT_FALSE(f.Equals(Security::cFloat(2.5f)));
}
}  // namespace
}  // namespace Veko::Data::Persistent
