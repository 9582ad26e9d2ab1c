/*
 * Checks the random helpers in two ways: with a fixed seed where bounds, contents or frequencies
 * matter, and with a scripted generator where an exact result must follow from known draws. Both
 * replace the generator that RandUtil shares between calls, so the fixture puts it back after each
 * test. A script is used up in order across calls, which means that adding, removing or moving a
 * call changes what the later lines receive. The enum tests also depend on the registration block
 * further down.
 */
#include "framework/runtime/util/rand_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "framework/runtime/util/file_util.h"
#include "platform/lang/reflection_registration.h"

#include "platform/lang/regex.h"

namespace Veko::Util {
namespace {

using Engine::ScriptedRandom;
using Engine::String;

class RandUtilTest : public testing::Test {
protected:
    void TearDown() override { RandUtil::ResetRandSeed(); }
    // Puts a scripted generator in place and returns it for draw counts.
    std::shared_ptr<ScriptedRandom> Script(std::vector<int64_t> ints, std::vector<double> doubles = {}) {
        auto r = std::make_shared<ScriptedRandom>(std::move(ints), std::move(doubles));
        RandUtil::Rand(r);
        return r;
    }
};

TEST_F(RandUtilTest, RangesFollowTheirBounds) {
    RandUtil::SetRandSeed(7);
    // Equal bounds give that value although the upper bound is otherwise left out, as the loop
    // below shows. Bounds in reverse order throw.
    EXPECT_EQ(RandUtil::RandInt(3, 3), 3);
    EXPECT_EQ(RandUtil::RandFloat(2, 2), 2.0f);
    for (int i = 0; i < 500; ++i) {
        int32_t v = RandUtil::RandInt(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
    }
    EXPECT_THROW(RandUtil::RandInt(5, 4), Engine::ArgumentOutOfRangeException);
}

TEST_F(RandUtilTest, SameSeedSameSequence) {
    RandUtil::SetRandSeed(42);
    std::vector<int32_t> first = RandUtil::RandIntList(0, 1000, 10, true);
    RandUtil::SetRandSeed(42);
    EXPECT_EQ(RandUtil::RandIntList(0, 1000, 10, true), first);
}

TEST_F(RandUtilTest, FloatDrawsAndTheirOrder) {
    // A draw d becomes min + d * (max - min), so 0.5 between 1 and 3 gives 2. The next three draws
    // go to X, Y and Z in that order.
    Script({}, {0.5, 0.25, 0.0, 0.75});
    EXPECT_EQ(RandUtil::RandFloat(1, 3), 2.0f);
    Engine::Vector3 v = RandUtil::RandVector3(Engine::Vector3(0, 0, 0), Engine::Vector3(4, 8, 4));
    EXPECT_EQ(v.X, 1.0f);  // 0.25 * 4
    EXPECT_EQ(v.Y, 0.0f);
    EXPECT_EQ(v.Z, 3.0f);

    Script({}, {0.0, 0.3, 0.99});
    // The argument is a threshold that the draw must exceed, so a larger argument makes true
    // rarer: 0.3 passes 0, but 0.99 does not pass 1.
    EXPECT_FALSE(RandUtil::RandBool(0));  // only an exact 0 draw
    EXPECT_TRUE(RandUtil::RandBool(0));
    EXPECT_FALSE(RandUtil::RandBool(1));

    Script({}, {0.5, 0.5, 0.5});
    // Channels are drawn on a scale of 0 to 255 and divided by 255 without rounding, which is why
    // 127.5 survives. Alpha comes from the last argument, 255 / 255 = 1.
    Engine::Color c = RandUtil::RandColor256(0, 255, 255);
    EXPECT_FLOAT_EQ(c.R, 127.5f / 255.0f);
    EXPECT_FLOAT_EQ(c.A, 1.0f);
}

TEST_F(RandUtilTest, IntListsAndTheirFailures) {
    RandUtil::SetRandSeed(3);
    // Unlike RandInt, the list form includes its upper bound, so 1 to 3 can supply three different
    // values. They are sorted because their order is random.
    std::vector<int32_t> all = RandUtil::RandIntList(1, 3, 3, false);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int32_t>{1, 2, 3}));
    // A count above the size of the range is refused even when repeats are allowed, and reversed
    // bounds are refused even for a count of 0.
    EXPECT_THROW(RandUtil::RandIntList(1, 3, 4, true), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(RandUtil::RandIntArray(5, 4, 0, true), Engine::ArgumentException);
    // A repeat is drawn again when repeats are not allowed.
    auto r = Script({2, 2, 1});
    EXPECT_EQ(RandUtil::RandIntList(1, 2, 2, false), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(r->IntegerDraws(), 3);
    // The inclusive upper bound is the largest int32 here, so working out the range must not
    // overflow.
    EXPECT_EQ(RandUtil::RandIntList(INT32_MAX - 1, INT32_MAX, 0, false).size(), 0u);
}

TEST_F(RandUtilTest, WeightedPicks) {
    const std::vector<char> items{'a', 'b', 'c'};
    // The weights 1, 2, 2 have running totals 1, 3, 5, and the pick is the first item whose total
    // is above the draw. A draw of 0 gives a, 1 and 2 give b, and 4 gives c.
    Script({0, 1, 2, 4});
    EXPECT_EQ(RandUtil::Random(items, std::vector<int32_t>{1, 2, 2}), 'a');  // a = 0
    EXPECT_EQ(RandUtil::Random(items, std::vector<int32_t>{1, 2, 2}), 'b');  // a = 1
    EXPECT_EQ(RandUtil::Random(items, std::vector<int32_t>{1, 2, 2}), 'b');  // a = 2
    EXPECT_EQ(RandUtil::Random(items, std::vector<int32_t>{1, 2, 2}), 'c');  // a = 4
    EXPECT_EQ(RandUtil::Random(items, std::vector<int32_t>{0, 0, 0}), 'a');

    RandUtil::SetRandSeed(11);
    // An item of weight 0 is not picked, and neither is c, which has no weight at all when the
    // list of weights is shorter.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandUtil::Random(items, std::vector<int32_t>{0, 5}), 'b');
    int first = 0;
    for (int i = 0; i < 2000; ++i) first += RandUtil::Random(items, std::vector<int32_t>{1, 1}) == 'a';
    // The expected count is 1000 with a standard deviation of about 22, so a margin of 150 fails
    // on a real bias and not on chance.
    EXPECT_NEAR(first, 1000, 150);

    Script({}, {0.0, 0.5});
    EXPECT_EQ(RandUtil::Random(items, std::vector<float>{0, 0}), 'a');
    // The float form keeps an item whose running total equals the draw, while the integer form
    // moves on to the next one: a draw of 1 against a total of 1 gives a here and b above.
    EXPECT_EQ(RandUtil::Random(items, std::vector<float>{1, 1}), 'a');  // a = 1, running 1 not below
    EXPECT_THROW(RandUtil::Random(items, std::vector<int32_t>{}), Engine::ArgumentOutOfRangeException);
    // The totals are 1 and 6, so a draw of 3 picks index 1, which the single item does not have.
    Script({3});
    EXPECT_THROW(RandUtil::Random(std::vector<char>{'a'}, std::vector<int32_t>{1, 5}), Engine::IndexOutOfRangeException);
}

TEST_F(RandUtilTest, TextsAndShuffles) {
    // A letter takes two draws, one for the character and one for its case, and a digit takes one:
    // 10 and 5 give A, 11 and 4 give b, 3 gives 3.
    Script({10, 5, 11, 4, 3});
    EXPECT_EQ(RandUtil::RandNumAndCharString(3, true), String("Ab3"));
    Script({15, 0});
    EXPECT_EQ(RandUtil::RandHexString(2), String("f0"));
    EXPECT_EQ(RandUtil::Char().size(), 36u);
    EXPECT_EQ(RandUtil::Char()[35], String("z"));

    RandUtil::SetRandSeed(5);
    // Sorting the result shows that no character was lost or repeated, without depending on the
    // order the seed gives.
    String shuffled = RandUtil::StringToRand(String("abcdef"));
    std::u16string sorted(shuffled.View());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, u"abcdef");
    std::vector<int> list{1, 2, 3, 4, 5};
    // The list is shuffled in place and returned by reference, so the caller's own order is gone
    // afterwards.
    std::vector<int>& same = RandUtil::ListToRand(list);
    EXPECT_EQ(&same, &list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_THROW(RandUtil::StringToRand(String()), Engine::NullReferenceException);

    EXPECT_TRUE(Engine::Regex::IsMatch(RandUtil::RandGuid(),
                                       String("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")));
    EXPECT_EQ(RandUtil::RandBytes(5).size(), 5u);
}

TEST_F(RandUtilTest, DateTimesBetweenBounds) {
    // A draw of 0.5 lands halfway through the two days, exactly one day after the first bound.
    Script({}, {0.5});
    Engine::DateTime a(2000, 1, 1), b(2000, 1, 3);
    EXPECT_EQ(RandUtil::RandDateTime(a, b), Engine::DateTime(2000, 1, 2));
}

}  // namespace
}  // namespace Veko::Util

namespace Veko::Util {
namespace {
// The values have gaps, so a draw over the plain range 1 to 9 would give undefined values such as
// 2.
enum class Shade : int32_t { Light = 1, Dark = 5, Pale = 1, Deep = 9 };
}  // namespace
}  // namespace Veko::Util

// Runs during static initialization, before the tests, and gives RandEnum the list of members that
// C++ itself does not offer at run time.
RTTR_REGISTRATION {
    using namespace rttr;
    using Veko::Util::Shade;
    registration::enumeration<Shade>("RandUtilTest.Shade")(value("Light", Shade::Light), value("Dark", Shade::Dark),
                                                           value("Pale", Shade::Pale), value("Deep", Shade::Deep));
}

namespace Veko::Util {
namespace {

TEST_F(RandUtilTest, RandEnumDrawsEachDefinedValueEvenly) {
    RandUtil::SetRandSeed(11);
    std::map<int32_t, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[static_cast<int32_t>(RandUtil::RandEnum<Shade>())];
    // Light and Pale are one value: three values, each about a third.
    ASSERT_EQ(counts.size(), 3u);
    // Each value is expected about 1000 times. If Light and Pale were drawn as separate entries,
    // the value 1 would come up about 1500 times and break the upper limit.
    for (int32_t v : {1, 5, 9}) {
        EXPECT_GT(counts[v], 850) << v;
        EXPECT_LT(counts[v], 1150) << v;
    }
    // Draws come from the shared generator: the scripted index picks the value.
    Script({2});
    // Index 2 is the third distinct value, 9. With Pale kept as its own entry, Deep would not be
    // at this index.
    EXPECT_EQ(RandUtil::RandEnum<Shade>(), Shade::Deep);
    Script({0});
    EXPECT_EQ(RandUtil::RandEnum<FileType>(), FileType::Picture);
}

TEST_F(RandUtilTest, RandEnumNeedsRegisteredMembers) {
    // This enum is left out of the registration, so there are no members to choose from and the
    // call throws instead of making up a value.
    enum class Unregistered { A, B };
    EXPECT_THROW(RandUtil::RandEnum<Unregistered>(), Engine::InvalidOperationException);
}

}  // namespace
}  // namespace Veko::Util
