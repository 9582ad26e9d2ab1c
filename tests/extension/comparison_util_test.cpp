/*
 * Tests comparisons built from lists of key getters, the comparer objects that wrap them, and
 * range helpers for comparable values. A comparison asks the getters in order and stops at the
 * first key that differs. Results are mostly checked by sign, because a key's own comparison may
 * return any size of number. Bad getter lists are accepted when the comparison is built and fail
 * when it is used.
 */
#include "framework/extension/comparison_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/extension/comparer_util.h"
#include "framework/extension/icomparable_extension.h"

using namespace Veko::Extension;
using Engine::String;

namespace {

// Ascending is read only by the directed getter test. The other tests leave it out of their braces
// and get the default.
struct Item {
    int Level = 0;
    String Name;
    bool Ascending = true;
};

struct Counted {
    int levelReads = 0;
    int nameReads = 0;
};

}  // namespace

TEST(ComparisonUtil, AscendingByLevelThenNameConsultsNameOnlyOnTies) {
    Counted counted;
    auto cmp = ComparisonUtil::GetAscComparison<Item>({
        [&](const Item& i) { ++counted.levelReads; return rttr::variant(i.Level); },
        [&](const Item& i) { ++counted.nameReads; return rttr::variant(i.Name); },
    });
    EXPECT_LT(cmp({1, "b"}, {2, "a"}), 0);
    // One comparison reads the key once for each operand, hence two reads.
    EXPECT_EQ(counted.levelReads, 2);
    EXPECT_EQ(counted.nameReads, 0);  // levels differ: the name getter never runs
    EXPECT_GT(cmp({1, "b"}, {1, "a"}), 0);
    EXPECT_EQ(counted.nameReads, 2);
    EXPECT_EQ(cmp({1, "a"}, {1, "a"}), 0);
}

TEST(ComparisonUtil, DescendingSortsAndKeepsTheKeyResult) {
    auto desc = ComparisonUtil::GetDescComparison<int, int>({[](const int& v) { return v; }});
    std::vector<int> v{3, 1, 2};
    // The three-way result is turned into the "comes before" test that the sort needs by checking
    // for a negative value.
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) { return desc(a, b) < 0; });
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    // A key's own comparison result passes unreduced: strings give the collation's value.
    auto byName = ComparisonUtil::GetAscComparison<Item, String>({[](const Item& i) { return i.Name; }});
    EXPECT_EQ(byName({0, "a"}, {0, "b"}), String("a").CompareTo(String("b")));
}

TEST(ComparisonUtil, DirectedGetterTakesTheFirstOperandsDirection) {
    auto cmp = ComparisonUtil::GetCustomComparison<Item, int>(
        {[](const Item& i) { return std::pair<int, bool>(i.Level, i.Ascending); }});
    const Item upOne{1, "", true}, downTwo{2, "", false};
    // The direction comes from the left operand, so both orders can answer "before". Items sorted
    // together need the same flag, as mixed flags give no consistent order.
    EXPECT_LT(cmp(upOne, downTwo), 0);   // 1 vs 2 ascending
    EXPECT_LT(cmp(downTwo, upOne), 0);   // 2 vs 1 descending: still "before"
}

TEST(ComparisonUtil, KeyGetterArrayFaults) {
    auto empty = ComparisonUtil::GetAscComparison<int, int>(std::vector<KeyGetter<int, int>>{});
    // An empty list has no first getter to ask, so it fails instead of treating the items as
    // equal. The cases below separate a null array, a null getter and a null key.
    EXPECT_THROW(empty(1, 2), Engine::IndexOutOfRangeException);
    auto nullArray = ComparisonUtil::GetAscComparison<int, int>(KeyGetterArray<int, int>());
    EXPECT_THROW(nullArray(1, 2), Engine::NullReferenceException);
    auto nullGetter = ComparisonUtil::GetAscComparison<int, int>({KeyGetter<int, int>()});
    EXPECT_THROW(nullGetter(1, 2), Engine::NullReferenceException);
    auto nullKey = ComparisonUtil::GetAscComparison<int>({[](const int&) { return rttr::variant(); }});
    EXPECT_THROW(nullKey(1, 2), Engine::NullReferenceException);
    auto mixed = ComparisonUtil::GetAscComparison<int>(
        {[](const int& v) { return v == 1 ? rttr::variant(1) : rttr::variant(String("x")); }});
    // The value 1 gives an int key and 2 a string key. Keys of different types cannot be ordered,
    // so this throws.
    EXPECT_THROW(mixed(1, 2), Engine::ArgumentException);
}

TEST(ComparerUtil, ComparerKeepsTheCallersArray) {
    auto getters = std::make_shared<std::vector<KeyGetter<int, int>>>();
    getters->push_back([](const int& v) { return v; });
    auto comparer = ComparerUtil::GetAscComparer(getters);
    // The comparer holds the shared array and reads it at each call, so replacing a getter below
    // reverses the order without building a new comparer.
    EXPECT_LT(comparer->Compare(1, 2), 0);
    (*getters)[0] = [](const int& v) { return -v; };  // later edits change the ordering
    EXPECT_GT(comparer->Compare(1, 2), 0);
    EXPECT_EQ(comparer->KeyGetters(), getters);

    // The untyped form: boxed elements and boxed keys.
    auto untyped = ComparerUtil::GetDescComparer<rttr::variant>({[](const rttr::variant& v) { return v; }});
    EXPECT_GT(untyped->Compare(rttr::variant(1), rttr::variant(5)), 0);
    const CommonComparer<rttr::variant>& base = *untyped;
    // The comparison taken through the base type still follows the derived descending order: 5
    // comes before 1.
    EXPECT_LT(base.Comparison()(rttr::variant(5), rttr::variant(1)), 0);
}

TEST(IComparableExtension, RangeAndClamp) {
    using namespace IComparableExtension;
    // Both ends are excluded by default. The first flag includes the lower end and the second the
    // upper, so 5 passes in the next line and 1 in the one after.
    EXPECT_FALSE(Between(5, 1, 5));
    EXPECT_TRUE(Between(5, 1, 5, false, true));
    EXPECT_TRUE(Between(1, 1, 5, true));
    EXPECT_FALSE(Between(1, 1, 5));
    EXPECT_TRUE(Between(3, 1, 5));
    EXPECT_EQ(Clamp(0, 1, 5), 1);
    EXPECT_EQ(Clamp(9, 1, 5), 5);
    EXPECT_EQ(Clamp(3, 1, 5), 3);
    EXPECT_EQ(Clamp(0, 5, 1), 5);  // inverted bounds are not checked
    EXPECT_TRUE(LessThan(String("a"), String("b")));
    EXPECT_TRUE(GreaterOrEqual(2.0f, 2.0f));
    // A null left operand is reported as a null argument, not as a null dereference.
    EXPECT_THROW(LessOrEqual(String(), String("a")), Engine::ArgumentNullException);
}
