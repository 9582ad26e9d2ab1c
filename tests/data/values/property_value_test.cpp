/*
 * Covers observable values made of a base, a buff and an equip part. In the int and float forms
 * the whole is the sum of the parts, and writing the whole writes only the base. Writing a part
 * raises that part's callback and then the callback for the whole. The object form picks the buff
 * over the base instead of adding, and the plain base class stores its whole separately from the
 * parts. Journal records the callbacks as text, so a test can compare their order and arguments at
 * once.
 */
#include "framework/data/values/property_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/data/json/culture_scope.h"

namespace Veko::Data {
namespace {

using Engine::String;

// Records "<callback>(old,new)" for each of the four callbacks.
template <typename T>
struct Journal {
    // One list for all four callbacks, because the order between them is part of what is tested.
    std::vector<std::string> Calls;

    void Attach(PropertyValue<T>& value) {
        Hook(value.OnValueChange, "Value");
        Hook(value.OnBaseValueChange, "Base");
        Hook(value.OnBuffValueChange, "Buff");
        Hook(value.OnEquipValueChange, "Equip");
    }

private:
    // The lambda keeps the journal's address, so the journal must neither move nor end before the
    // last write to the value it is attached to.
    void Hook(typename PropertyValue<T>::Callback& callback, const char* name) {
        callback.Add(Engine::Delegate<void(T, T)>::FromLambda(name, [this, name](T a, T b) {
            Calls.push_back(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
        }));
    }
};

// Fills the parts before any listener exists, so the setup never shows up in a journal.
PropertyInt MakeInt(int32_t base, int32_t buff, int32_t equip) {
    PropertyInt p(base);
    p.BuffValue(buff);
    p.EquipValue(equip);
    return p;
}

TEST(PropertyIntTest, ValueIsTheSumAndWritesTheBase) {
    PropertyInt p = MakeInt(10, 5, 3);
    EXPECT_EQ(p.Value(), 18);
    Journal<int32_t> journal;
    journal.Attach(p);
    // Replaces the base 10 by 20; buff 5 and equip 3 stay, so the whole reads 28 and not the 20
    // just written.
    p.Value(20);
    EXPECT_EQ(p.BaseValue(), 20);
    EXPECT_EQ(p.Value(), 28);
    EXPECT_EQ(journal.Calls, (std::vector<std::string>{"Base(10,20)", "Value(18,28)"}));
    journal.Calls.clear();
    // Writing the value a part already has still raises both callbacks; there is no check for
    // equality.
    p.BuffValue(5);
    EXPECT_EQ(journal.Calls, (std::vector<std::string>{"Buff(5,5)", "Value(28,28)"}));
    // The sum wraps around: the int32 maximum plus 1 gives the minimum.
    PropertyInt wrap = MakeInt(std::numeric_limits<int32_t>::max(), 1, 0);
    EXPECT_EQ(wrap.Value(), std::numeric_limits<int32_t>::min());
}

TEST(PropertyIntTest, ResetReportsSixCallsInOrder) {
    PropertyInt p = MakeInt(10, 5, 3);
    Journal<int32_t> journal;
    journal.Attach(p);
    // The parts are written one after another, so listeners see the totals in between: 18 to 13
    // with the new base, 8 without the buff, 5 without the equip part.
    p.Reset(5);
    EXPECT_EQ(journal.Calls, (std::vector<std::string>{"Base(10,5)", "Value(18,13)", "Buff(5,0)", "Value(13,8)",
                                                       "Equip(3,0)", "Value(8,5)"}));
}

TEST(PropertyIntTest, APartCallbackThatWritesAnotherPartShowsInTheWholeChange) {
    PropertyInt p(1);
    Journal<int32_t> journal;
    // Added before the journal, so it runs first and its nested buff write is recorded ahead of
    // the base change that caused it.
    p.OnBaseValueChange.Add(Engine::Delegate<void(int32_t, int32_t)>::FromLambda(
        &p, [&p](int32_t, int32_t) { p.BuffValue(100); }));
    journal.Attach(p);
    // The old whole, 1, is taken before the write, and the new one is read after the base
    // callback. The outer report is therefore (1,102), although the nested write has already
    // reported (2,102).
    p.BaseValue(2);
    EXPECT_EQ(journal.Calls,
              (std::vector<std::string>{"Buff(0,100)", "Value(2,102)", "Base(1,2)", "Value(1,102)"}));
}

TEST(PropertyIntTest, IncrementMakesAFreshObject) {
    PropertyInt p = MakeInt(10, 5, 3);
    int calls = 0;
    p.OnValueChange.Add(
        Engine::Delegate<void(int32_t, int32_t)>::FromLambda(&calls, [&calls](int32_t, int32_t) { ++calls; }));
    const auto next = PropertyInt::Increment(p);
    // The whole, 18+1, becomes the base of the new object, whose other parts are zero.
    EXPECT_EQ(next->BaseValue(), 19);
    EXPECT_EQ(next->BuffValue(), 0);
    EXPECT_EQ(next->EquipValue(), 0);
    // The listener on the source is not carried over, so this write leaves the counter at 0.
    next->BaseValue(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(PropertyInt::Decrement(p)->Value(), 17);
    EXPECT_EQ(p.Value(), 18);
}

TEST(PropertyIntTest, EqualityHashTextAndOrder) {
    const auto a = PropertyInt::From(18);
    // Its parts differ from those of the first object but add up to the same 18, and equality,
    // hash and order look only at the sum.
    const PropertyInt b = MakeInt(10, 5, 3);
    EXPECT_TRUE(PropertyInt::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(PropertyInt::AreEqual(a.get(), nullptr));
    EXPECT_TRUE(PropertyInt::AreNotEqual(nullptr, a.get()));
    EXPECT_TRUE(PropertyInt::AreEqual(a.get(), &b));
    EXPECT_TRUE(b.Equals(18));
    EXPECT_TRUE(b.Equals(a.get()));
    EXPECT_FALSE(b.Equals(static_cast<const PropertyInt*>(nullptr)));
    EXPECT_EQ(b.GetHashCode(), 18);
    EXPECT_EQ(PropertyInt(-42).ToString(), String("-42"));
    EXPECT_EQ(b.CompareTo(17), 1);
    EXPECT_EQ(b.CompareTo(18), 0);
    EXPECT_EQ(b.CompareTo(19), -1);
    const int32_t plain = b;
    EXPECT_EQ(plain, 18);
}

TEST(PropertyFloatTest, EqualityWithinTolerance) {
    const PropertyFloat a(1.0f);
    // The nearest float to this literal is one step above 1, different in its bits but within the
    // tolerance.
    const PropertyFloat b(1.0000001f);
    EXPECT_TRUE(PropertyFloat::AreEqual(&a, &b));
    EXPECT_FALSE(PropertyFloat::AreNotEqual(&a, &b));
    EXPECT_TRUE(a.Equals(&b));
    // Values that count as equal can have different hashes, so do not rely on this equality in a
    // hashed container.
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    const PropertyFloat c(1.1f);
    EXPECT_FALSE(PropertyFloat::AreEqual(&a, &c));
    EXPECT_TRUE(PropertyFloat::AreNotEqual(&a, &c));
    const PropertyFloat nan(std::numeric_limits<float>::quiet_NaN());
    // With NaN both comparisons are false, so AreNotEqual cannot be replaced by the negation of
    // AreEqual.
    EXPECT_FALSE(PropertyFloat::AreEqual(&a, &nan));
    EXPECT_FALSE(PropertyFloat::AreNotEqual(&a, &nan));
    EXPECT_TRUE(PropertyFloat::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(PropertyFloat::AreNotEqual(nullptr, nullptr));
    EXPECT_TRUE(PropertyFloat::AreNotEqual(&a, nullptr));
    EXPECT_TRUE(a.Equals(1.0000001f));
    // Negative zero hashes like zero although its sign bit is set; other values give their IEEE
    // bit pattern, as the next check shows.
    EXPECT_EQ(PropertyFloat(-0.0f).GetHashCode(), 0);
    EXPECT_EQ(PropertyFloat(1.0f).GetHashCode(), 0x3F800000);
}

TEST(PropertyFloatTest, ValueAddsInOrderAndText) {
    // These fractions are exact in binary, so the sum can be compared without a tolerance.
    PropertyFloat p(0.25f);
    p.BuffValue(0.125f);
    p.EquipValue(0.125f);
    EXPECT_EQ(p.Value(), 0.5f);
    Json::Testing::CultureScope culture("de-DE");
    // Without a format the text ignores the culture; with one it follows it, hence the comma in
    // the next check.
    EXPECT_EQ(p.ToString(), String("0.5"));
    EXPECT_EQ(p.ToString(String("F2")), String("0,50"));
    EXPECT_EQ(PropertyFloat::Increment(p)->Value(), 1.5f);
    EXPECT_EQ(PropertyFloat::Decrement(p)->BuffValue(), 0.0f);
}

TEST(PropertyObjectTest, BuffWinsAndEquipNeverShows) {
    auto a = std::make_shared<String>("A");
    auto b = std::make_shared<String>("B");
    auto c = std::make_shared<String>("C");
    PropertyObject<String> p(a);
    p.EquipValue(c);
    // The shared pointers are compared, so this asks for the same object, not for equal text.
    EXPECT_EQ(p.Value(), a);
    p.BuffValue(b);
    EXPECT_EQ(p.Value(), b);
    // Writing the whole changes the base even while a buff hides it; the new object shows only
    // after the buff is set back to null.
    p.Value(c);
    EXPECT_EQ(p.BaseValue(), c);
    EXPECT_EQ(p.Value(), b);
    p.BuffValue(nullptr);
    EXPECT_EQ(p.Value(), c);
    const std::shared_ptr<String> plain = *PropertyObject<String>::From(a);
    EXPECT_EQ(plain, a);
}

TEST(PropertyValueTest, BaseClassValueIsPlainStorage) {
    PropertyValue<int32_t> p(4);
    int calls = 0;
    p.OnValueChange.Add(
        Engine::Delegate<void(int32_t, int32_t)>::FromLambda(&calls, [&calls](int32_t, int32_t) { ++calls; }));
    EXPECT_EQ(p.BaseValue(), 4);
    // The whole has its own storage, which starts at 0 and takes nothing from the base of 4.
    // Writing it changes neither the base nor the call count.
    EXPECT_EQ(p.Value(), 0);
    p.Value(9);
    EXPECT_EQ(p.Value(), 9);
    EXPECT_EQ(p.BaseValue(), 4);
    EXPECT_EQ(calls, 0);
    // With no listener left, writing a part must still work.
    p.OnValueChange.Clear();
    p.BuffValue(1);
    EXPECT_EQ(p.BuffValue(), 1);
}

}  // namespace
}  // namespace Veko::Data
