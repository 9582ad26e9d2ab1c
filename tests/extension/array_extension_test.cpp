/*
 * Checks the container helpers for typed vectors and for lists of boxed values, including
 * shuffling, block copying, searching and sorting. Random order is made repeatable by scripting
 * the generator that each helper class owns and counting the draws taken from it. Many helpers
 * accept a reference, a raw pointer or a shared pointer, and the tests record how each treats
 * null: some pass it through, some answer false and others throw.
 */
#include "framework/extension/array_extension.h"

#include <gtest/gtest.h>

#include "framework/extension/array_list_extension.h"
#include "framework/extension/list_extension.h"
#include "scripted_random.h"

using namespace Veko::Extension;
using Engine::String;
using VekoTest::ScriptedDraws;

TEST(ArrayExtension, RandSortDrawsThreeTimesCountPairs) {
    std::vector<int> empty;
    {
        // The inner block ends this script before the next one is installed on the same generator.
        ScriptedDraws draws(ArrayExtension::Rand, {});
        ArrayExtension::RandSort(empty);
        EXPECT_EQ(draws.Draws(), 0);
    }
    std::vector<int> one{7};
    {
        // One element still costs three rounds of two draws, six in all, though every swap is of
        // index 0 with itself.
        ScriptedDraws draws(ArrayExtension::Rand, {0, 0, 0, 0, 0, 0});
        // Comparing addresses shows that the shuffle works in place and returns its argument for
        // chaining.
        EXPECT_EQ(&ArrayExtension::RandSort(one), &one);
        EXPECT_EQ(draws.Draws(), 6);
        EXPECT_EQ(one, std::vector<int>{7});
    }
    // Each round swaps the pair (i, j) drawn in that order; each class draws from its own generator.
    std::vector<String> abc{"a", "b", "c"};
    ScriptedDraws list(ListExtension::Rand, {0, 2, 1, 1, 0, 1, 2, 2, 0, 0, 1, 0, 2, 1, 0, 0, 0, 0});
    ListExtension::RandSort(abc);
    EXPECT_EQ(list.Draws(), 18);
    // (0,2) cba, (1,1) cba, (0,1) bca, (2,2) bca, (0,0) bca, (1,0) cba, (2,1) cab, rest no-ops
    EXPECT_EQ(abc, (std::vector<String>{"c", "a", "b"}));
    ArrayList boxed{rttr::variant(1), rttr::variant(2)};
    // Two elements mean six rounds. The first pair (0,1) swaps them to 2, 1, and the others name
    // the same index twice, so 2 stays in front.
    ScriptedDraws untyped(ArrayListExtension::Rand, {0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0});
    ArrayListExtension::RandSort(boxed);
    EXPECT_EQ(untyped.Draws(), 12);
    EXPECT_EQ(boxed[0].get_value<int>(), 2);
}

TEST(ArrayExtension, BlockCopyCutsPadsAndRejectsEndlessBlocks) {
    const std::vector<String> five{"a", "b", "c", "d", "e"};
    using Blocks = std::vector<std::vector<String>>;
    // Block sequences are lazy, so the blocks are collected into a vector for comparison.
    // Stripping the reference and const from the element type lets the vector own its copies.
    auto walk = [](const auto& seq) {
        std::vector<std::remove_cvref_t<decltype(*seq.begin())>> out;
        for (const auto& b : seq) out.push_back(b);
        return out;
    };
    EXPECT_EQ(walk(ArrayExtension::BlockCopy(five, 2)), (Blocks{{"a", "b"}, {"c", "d"}, {"e"}}));
    // With padding on, the last block is filled up to full size with default elements, here a null
    // String.
    EXPECT_EQ(walk(ArrayExtension::BlockCopy(five, 2, true)), (Blocks{{"a", "b"}, {"c", "d"}, {"e", String()}}));
    // This overload takes a start and a count and returns one block. From index 3 only two of the
    // four requested elements exist, so the result is cut short unless padding is asked for.
    EXPECT_EQ(ArrayExtension::BlockCopy(five, 3, 4), (std::vector<String>{"d", "e"}));
    EXPECT_EQ(ArrayExtension::BlockCopy(five, 3, 4, true), (std::vector<String>{"d", "e", String(), String()}));
    EXPECT_EQ(ArrayExtension::BlockCopy(five, 1, 2), (std::vector<String>{"b", "c"}));
    EXPECT_THROW(ArrayExtension::BlockCopy(five, 6, 1), Engine::ArgumentOutOfRangeException);
    // The cast gives the null a type, so that the pointer overload is chosen.
    EXPECT_THROW(ArrayExtension::BlockCopy(static_cast<const std::vector<int>*>(nullptr), 0, 1),
                 Engine::NullReferenceException);
    // A block size of 0 would never advance. The error comes from the call itself, before anything
    // walks the sequence.
    EXPECT_THROW(ArrayExtension::BlockCopy(five, 0), Engine::ArgumentOutOfRangeException);

    // Blocks are cut at the time of each walk, and every walk starts again.
    auto shared = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    auto blocks = ArrayExtension::BlockCopy(shared, 2);
    // Added after the call but before the walk: the sequence reads the shared vector late, so 4
    // joins the second block.
    shared->push_back(4);
    EXPECT_EQ(walk(blocks), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(walk(blocks).size(), 2u);
}

TEST(ArrayExtension, CombineClearAndIndexChecks) {
    auto a = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    auto empty = std::make_shared<std::vector<int>>();
    // If there is nothing to append, the first array itself comes back, not a copy. A null first
    // array gives null even when the second has elements.
    EXPECT_EQ(ArrayExtension::CombineArray(a, std::shared_ptr<std::vector<int>>()), a);
    EXPECT_EQ(ArrayExtension::CombineArray(std::shared_ptr<std::vector<int>>(), a), nullptr);
    EXPECT_EQ(ArrayExtension::CombineArray(a, empty), a);
    // Joining an array to itself builds a new one and leaves the source at two elements.
    auto joined = ArrayExtension::CombineArray(a, a);
    EXPECT_NE(joined, a);
    EXPECT_EQ(*joined, (std::vector<int>{1, 2, 1, 2}));

    std::vector<int> v{1, 2, 3};
    // Index 3 is one past the end. ClearAt ignores it and returns the container unchanged, while
    // SwitchPos below throws for the same index.
    EXPECT_EQ(&ArrayExtension::ClearAt(v, 3), &v);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    // Clearing resets the element to its default and keeps the length: 1, 2, 3 becomes 1, 0, 3.
    ArrayExtension::ClearAt(v, 1);
    EXPECT_EQ(v, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(ArrayExtension::ClearAll(static_cast<std::vector<int>*>(nullptr)), nullptr);
    EXPECT_FALSE(ArrayExtension::WithinIndex(static_cast<const std::vector<int>*>(nullptr), 0));
    EXPECT_FALSE(ArrayExtension::WithinIndex(v, -1));
    // The third argument is accepted as 0 but throws as 1, even with a valid index, so this form
    // can fail where the two-argument one returns false.
    EXPECT_TRUE(ArrayExtension::WithinIndex(v, 2, 0));
    EXPECT_THROW(ArrayExtension::WithinIndex(v, 0, 1), Engine::IndexOutOfRangeException);
    EXPECT_THROW(ArrayExtension::SwitchPos(v, 0, 3), Engine::IndexOutOfRangeException);
    EXPECT_THROW(ArrayExtension::IsEmpty(static_cast<const std::vector<int>*>(nullptr)), Engine::NullReferenceException);
    EXPECT_TRUE(ArrayExtension::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
}

TEST(ArrayExtension, SearchesFollowElementEquality) {
    const std::vector<String> names{"a", "bb", "c", "dd"};
    EXPECT_EQ(ArrayExtension::First(names, [](const String& s) { return s.Length() == 2; }), String("bb"));
    EXPECT_EQ(ArrayExtension::Last(names, [](const String& s) { return s.Length() == 2; }), String("dd"));
    // When nothing matches, the default element is returned, a null String here. For a type such
    // as int, that result cannot be told apart from a real 0.
    EXPECT_TRUE(ArrayExtension::Last(names, [](const String& s) { return s.Length() == 3; }).IsNull());
    EXPECT_EQ(ArrayExtension::Find(names, [](const String& s) { return s.Length() == 1; }), (std::vector<String>{"a", "c"}));
    EXPECT_EQ(ArrayExtension::IndexOf(names, "c"), 2);
    EXPECT_EQ(ArrayExtension::IndexOf(names, "z"), -1);
    // Comparison goes through the elements' own equality, which rejects a null String on either
    // side: as the searched value here, and as a stored element below, where the null sits ahead
    // of the matching "a".
    EXPECT_THROW(ArrayExtension::IndexOf(names, String()), Engine::NullReferenceException);
    EXPECT_TRUE(ArrayExtension::Contains(names, "dd"));
    EXPECT_TRUE(ArrayExtension::Contains(names, [](const String& s) { return s == String("c"); }));
    const std::vector<String> withNull{String(), "a"};
    EXPECT_THROW(ArrayExtension::Contains(withNull, "a"), Engine::NullReferenceException);
}

TEST(ArrayExtension, SortsByComparisonAndKeys) {
    std::vector<int> empty;
    // A missing comparison is rejected even for an empty vector, where it would never be called.
    EXPECT_THROW(ArrayExtension::Sort(empty, Comparison<int>()), Engine::ArgumentNullException);
    int calls = 0;
    ArrayExtension::Sort(empty, [&](const int&, const int&) { return ++calls; });
    EXPECT_EQ(calls, 0);

    std::vector<int> v{3, 1, 2};
    ArrayExtension::SortDesc(v);
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    ArrayExtension::SortAsc(v);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));

    struct Row {
        int Level;
        String Name;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows{{2, "b"}, {1, "z"}, {2, "a"}};
    // Later keys only break ties: level puts the 1 row first, then name orders the two level 2
    // rows as a, b.
    ArrayExtension::SortAsc(rows, {[](const Row& r) { return rttr::variant(r.Level); },
                                   [](const Row& r) { return rttr::variant(r.Name); }});
    EXPECT_EQ(rows, (std::vector<Row>{{1, "z"}, {2, "a"}, {2, "b"}}));
    ListExtension::SortDesc<Row, String>(rows, {[](const Row& r) { return r.Name; }});
    EXPECT_EQ(rows, (std::vector<Row>{{1, "z"}, {2, "b"}, {2, "a"}}));
    // Directed: level ascending, then name descending.
    ListExtension::Sort<Row>(rows, {[](const Row& r) { return std::pair(rttr::variant(r.Level), true); },
                                    [](const Row& r) { return std::pair(rttr::variant(r.Name), false); }});
    // The bool paired with each key gives its direction, true for ascending and false for
    // descending, so one sort can mix both.
    EXPECT_EQ(rows, (std::vector<Row>{{1, "z"}, {2, "b"}, {2, "a"}}));
    std::vector<int> one{1};
    using IntGetters = std::vector<KeyGetter<int, int>>;
    EXPECT_NO_THROW((ArrayExtension::SortAsc<int, int>(one, IntGetters{})));  // no comparison made
    std::vector<int> two{2, 1};
    // Two elements force a comparison, which looks for a first key in the empty getter list. The
    // missing key is therefore noticed only once there is something to compare.
    EXPECT_THROW((ArrayExtension::SortAsc<int, int>(two, IntGetters{})), Engine::IndexOutOfRangeException);
}

TEST(ArrayListExtension, ReadsAndSorts) {
    ArrayList list{rttr::variant(String("x")), rttr::variant(3)};
    EXPECT_EQ(ArrayListExtension::First<String>(list), String("x"));
    // Typed reads unbox without converting: the last element is an int, so asking for a String
    // throws.
    EXPECT_THROW(ArrayListExtension::Last<String>(list), Engine::InvalidCastException);
    EXPECT_EQ(ArrayListExtension::Last<int>(list), 3);
    ArrayList empty;
    // An empty list gives the type's default, and a null list gives an invalid variant from the
    // untyped form. IsEmpty does not share this tolerance and throws on null.
    EXPECT_TRUE(ArrayListExtension::First<String>(empty).IsNull());
    EXPECT_FALSE(ArrayListExtension::First(static_cast<const ArrayList*>(nullptr)).is_valid());
    EXPECT_THROW(ArrayListExtension::IsEmpty(static_cast<const ArrayList*>(nullptr)), Engine::NullReferenceException);
    {
        // The empty script shows that an empty list returns before the generator is touched.
        ScriptedDraws draws(ArrayListExtension::Rand, {});
        EXPECT_FALSE(ArrayListExtension::Random(empty).is_valid());
        EXPECT_EQ(draws.Draws(), 0);
    }
    // The single scripted draw is used as the index, so 1 selects the second element, 3.
    ScriptedDraws draws(ArrayListExtension::Rand, {1});
    EXPECT_EQ(ArrayListExtension::Random<int>(list), 3);

    ArrayList numbers{rttr::variant(2), rttr::variant(5), rttr::variant(1)};
    // The getter returns the boxed element itself, making each number its own sort key.
    ArrayListExtension::SortDesc(numbers, {[](const rttr::variant& v) { return v; }});
    EXPECT_EQ(numbers[0].get_value<int>(), 5);
    EXPECT_EQ(numbers[2].get_value<int>(), 1);
}
