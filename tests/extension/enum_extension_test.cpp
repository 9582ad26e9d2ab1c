/*
 * Tests the enum helpers for flag arithmetic, parsing by name and member index, then the boolean
 * helpers with values and predicates. Parsing and indexing read the names and values registered
 * with RTTR for the fixture enums. The predicate checks count calls to show when evaluation stops
 * early.
 */
#include "framework/extension/enum_extension.h"

#include <gtest/gtest.h>

#include "enum_fixture.h"
#include "framework/extension/boolean_extensions.h"

using namespace Veko::Extension;
using namespace ExtensionFixture;
using Engine::String;

TEST(EnumExtension, FlagArithmetic) {
    using namespace EnumExtension;
    EXPECT_EQ(static_cast<int>(SetFlag(Flags::A, Flags::C)), 5);
    // 7 is A, B and C together; clearing 1 and 4 leaves 2, which is B.
    EXPECT_EQ(ClearFlags(static_cast<Flags>(7), {Flags::A, Flags::C}), Flags::B);
    EXPECT_EQ(ClearFlag(static_cast<Flags>(7), Flags::B), static_cast<Flags>(5));
    EXPECT_EQ(static_cast<int>(SetFlag(Flags::A, static_cast<Flags>(8))), 9);  // undeclared values are fine
    EXPECT_EQ(SetFlags(Flags::None, std::vector<Flags>{Flags::A, Flags::B}), static_cast<Flags>(3));
    EXPECT_THROW(SetFlags(Flags::A, static_cast<const std::vector<Flags>*>(nullptr)), Engine::NullReferenceException);
    // Huge is 1 shifted left by 40, which does not fit in 32 bits, so the call throws instead of
    // dropping the high bits.
    EXPECT_THROW(SetFlag(Wide::Huge, Wide::Huge), Engine::OverflowException);

    // The flag's number is a bit position: B (2) tests bit 2, the value 4.
    EXPECT_TRUE(ContainsFlag(static_cast<Flags>(5), Flags::B));
    // 3 has bits 0 and 1 set but not bit 2. ContainsFlagUnsafe below takes B as a mask instead, so
    // the same two arguments give true there.
    EXPECT_FALSE(ContainsFlag(static_cast<Flags>(3), Flags::B));
    // 35 modulo 32 is 3, and bit 3 is the one set.
    EXPECT_TRUE(ContainsFlag(static_cast<Flags>(1 << 3), static_cast<Flags>(35)));  // modulo 32
    EXPECT_TRUE(ContainsFlagUnsafe(static_cast<Flags>(3), Flags::B));
    EXPECT_FALSE(ContainsFlagUnsafe(static_cast<Flags>(5), Flags::B));
}

TEST(EnumExtension, ParsingByExactName) {
    using namespace EnumExtension;
    EXPECT_EQ(FromString(Flags::A, "C"), Flags::C);
    // Matching is case-sensitive, and a name that is not found gives the zero value, not an error.
    EXPECT_EQ(FromString(Flags::A, "b"), Flags::None);
    EXPECT_EQ(FromString(Flags::A, "1"), Flags::None);  // numeric texts are not names
    Flags r = Flags::C;
    EXPECT_TRUE(TryParse(Flags::A, "C", r));
    EXPECT_EQ(r, Flags::C);
    // A failed parse overwrites r, so the C from the earlier success does not survive.
    EXPECT_FALSE(TryParse(Flags::A, "Q", r));
    EXPECT_EQ(r, Flags::None);
    EXPECT_THROW(FromString(Flags::A, String()), Engine::ArgumentNullException);
}

TEST(EnumExtension, IndexFollowsUnsignedMemberOrder) {
    using namespace EnumExtension;
    // Compared as unsigned numbers the order is 10, 20, 30, -1, so 20 has index 1. A number that
    // is no member gives -1.
    EXPECT_EQ(EnumIndex(Steps::Ten, 20), 1);
    EXPECT_EQ(EnumIndex(Steps::Ten, 25), -1);
    EXPECT_EQ(EnumIndex(Steps::Ten, -1), 3);  // the negative member sorts last
    EXPECT_EQ(EnumIndex(Small::Low, uint8_t{200}), 1);
    // The number must have the enum's exact underlying type; an int is refused for a uint8_t enum
    // even though 1 is a member.
    EXPECT_THROW(EnumIndex(Small::Low, 1), Engine::InvalidCastException);
    EXPECT_THROW(EnumIndex(Steps::Ten, uint8_t{10}), Engine::InvalidCastException);
}

TEST(BooleanExtensions, ValuesAndShortCircuitPredicates) {
    using namespace BooleanExtensions;
    EXPECT_EQ(ToYesNoString(true), String("Yes"));
    EXPECT_EQ(ToYesNoString(false), String("No"));
    EXPECT_EQ(ToBinaryNumber(true), 1);
    EXPECT_TRUE(AndNot(true, false));
    EXPECT_FALSE(OrNot(false, true));

    int calls = 0;
    auto yes = [&] { ++calls; return true; };
    EXPECT_FALSE(And(false, yes));
    EXPECT_FALSE(AndNot(false, yes));
    EXPECT_TRUE(Or(true, yes));
    EXPECT_TRUE(OrNot(true, yes));
    // In the four calls above the first operand settles the result, so the predicate must not have
    // run.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(And(true, yes));
    // false or not true is false, and reaching that answer needs the predicate, which brings the
    // count to 2.
    EXPECT_FALSE(OrNot(false, yes));
    EXPECT_EQ(calls, 2);

    EXPECT_FALSE(Or(false, nullptr));
    // A missing predicate makes the result false, even in the negated forms; it is not read as a
    // predicate that returned false, which would give true here.
    EXPECT_FALSE(OrNot(false, nullptr));
    EXPECT_FALSE(AndNot(true, nullptr));
    EXPECT_FALSE(And(true, std::function<bool(int)>(), 1));

    // Arguments are passed in order.
    auto ordered = [](int a, const String& b, double c, char d, bool e) { return a == 1 && b == String("b") && c == 3.0 && d == 'd' && e; };
    EXPECT_TRUE(And(true, ordered, 1, String("b"), 3.0, 'd', true));
    EXPECT_THROW(Or(false, [](int) -> bool { throw Engine::FormatException(); }, 1), Engine::FormatException);
}
