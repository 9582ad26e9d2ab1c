/*
 * Exercises the list and collection helpers through small literal lists and checks both the value
 * returned and the list left behind. Picks that involve chance are made repeatable by a
 * ScriptedDraws over IListExtension::Rand, which supplies the listed numbers and counts how many
 * were used. That script has to be in place before the pick it controls, so each scenario builds
 * its own in its own scope. Rows of Case structs cover behaviour that differs only in its inputs.
 */
#include "framework/extension/ilist_extension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "framework/extension/icollection_extension.h"
#include "platform/math/vector3.h"
#include "scripted_random.h"

using namespace Veko::Extension;
using Engine::String;
using VekoTest::ScriptedDraws;
using Strings = std::vector<String>;

namespace {

// Used only through shared_ptr, to show that the default for a list of references is null and not
// a new object.
struct Node {
    int Id = 0;
};

}  // namespace

TEST(IListExtension, TotalReadsOfNullAndEmptyListsGiveTheDefault) {
    const std::vector<int>* nullInts = nullptr;
    const std::vector<String>* nullStrings = nullptr;
    const std::vector<std::shared_ptr<Node>> noNodes;
    const std::vector<Engine::Vector3> noVectors;
    // The script is left empty and is checked at the end of the single reads, so a read of an
    // empty list that still asked for a number would show up in the count.
    ScriptedDraws draws(IListExtension::Rand, {});

    // A null pointer to a list is treated like an empty one by the single reads. The result is the
    // element type's default: 0 for int, a null String, a null shared_ptr, a zero Vector3.
    EXPECT_EQ(IListExtension::First(nullInts), 0);
    EXPECT_EQ(IListExtension::Last(nullInts), 0);
    EXPECT_TRUE(IListExtension::First(nullStrings).IsNull());
    EXPECT_EQ(IListExtension::First(noNodes), nullptr);
    EXPECT_EQ(IListExtension::Last(noNodes), nullptr);
    EXPECT_EQ(IListExtension::Random(noNodes), nullptr);
    EXPECT_EQ(IListExtension::Last(noVectors), Engine::Vector3());
    EXPECT_EQ(IListExtension::Random(noVectors), Engine::Vector3());
    EXPECT_EQ(IListExtension::Random(noVectors, [](const Engine::Vector3&) { return true; }), Engine::Vector3());
    EXPECT_EQ(IListExtension::First(std::shared_ptr<std::vector<int>>()), 0);
    EXPECT_EQ(draws.Draws(), 0);  // nothing drawn for an empty list

    // Given a pointer, the counted reads return an optional, and a null list gives no value at
    // all. That is different from the empty vector which a count of 0 gives.
    EXPECT_FALSE(IListExtension::First(nullInts, 2).has_value());
    EXPECT_FALSE(IListExtension::Last(nullInts, 2, [](const int&) { return true; }).has_value());
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(nullInts));
    // Only the IsNullOrEmpty form accepts null. IsEmpty needs a real list and throws, so the two
    // can't be swapped freely.
    EXPECT_THROW(IListExtension::IsEmpty(nullInts), Engine::NullReferenceException);
    EXPECT_TRUE(IListExtension::ToDictionary(nullInts, [](const int& v) { return v; }).Count() == 0);
    EXPECT_FALSE(IListExtension::Max(nullInts, 1).has_value());
}

TEST(IListExtension, PredicateAndCountReads) {
    const std::vector<int> v{1, 2, 3, 4, 5, 6};
    auto even = [](const int& x) { return x % 2 == 0; };
    EXPECT_EQ(IListExtension::First(v, even), 2);
    EXPECT_EQ(IListExtension::Find(v, even), 2);
    EXPECT_EQ(IListExtension::Last(v, even), 6);
    // With no match the result is the default, 0, which a caller can't tell from a stored 0.
    // IndexOf gives -1 in that case and keeps the two apart.
    EXPECT_EQ(IListExtension::First(v, [](const int& x) { return x > 9; }), 0);
    // Matches are taken in list order and the walk ends at the count, so 6 is left out although it
    // is even.
    EXPECT_EQ(IListExtension::First(v, 2, even), (std::vector<int>{2, 4}));
    EXPECT_EQ(IListExtension::First(v, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(IListExtension::Last(v, 2, even), (std::vector<int>{6, 4}));  // order met: last first
    EXPECT_EQ(IListExtension::Last(v, 3), (std::vector<int>{6, 5, 4}));
    // A zero or negative count is not an error and yields an empty vector.
    EXPECT_TRUE(IListExtension::First(v, 0).empty());
    EXPECT_TRUE(IListExtension::Last(v, -1).empty());
    EXPECT_EQ(IListExtension::FindAll(v, even), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(IListExtension::IndexOf(v, [](const int& x) { return x == 4; }), 3);
    EXPECT_EQ(IListExtension::IndexOf(v, [](const int& x) { return x == 9; }), -1);
    EXPECT_TRUE(IListExtension::Contains(v, even));
    // An empty std::function as predicate is refused with an exception. ForEach, by contrast,
    // accepts a null action.
    EXPECT_THROW(IListExtension::First(v, std::function<bool(const int&)>()), Engine::NullReferenceException);

    const Strings abc{"a", "b", "c"};
    EXPECT_EQ(IListExtension::TryGetValue(abc, "b"), String("b"));
    EXPECT_TRUE(IListExtension::TryGetValue(abc, "z").IsNull());
    // "a" is at index 0 and so has no predecessor. A missing item gives the same null, so null
    // alone doesn't say which of the two happened.
    EXPECT_TRUE(IListExtension::Before(abc, "a").IsNull());
    EXPECT_EQ(IListExtension::Before(abc, "c"), String("b"));
    EXPECT_TRUE(IListExtension::Before(abc, "z").IsNull());
    EXPECT_EQ(IListExtension::After(abc, "a"), String("b"));
    EXPECT_TRUE(IListExtension::After(abc, "c").IsNull());
    // A lookup index of -1 plus one would be 0 and would return "a", so absence has to be tested
    // before stepping forward.
    EXPECT_TRUE(IListExtension::After(abc, "z").IsNull());  // an absent item has nothing after it
}

TEST(IListExtension, RandomPicksDrawFromTheClassGenerator) {
    const Strings abcd{"a", "b", "c", "d"};
    {
        // Without weights the drawn number is the index itself, so 2 selects "c".
        ScriptedDraws draws(IListExtension::Rand, {2});
        EXPECT_EQ(IListExtension::Random(abcd), String("c"));
    }
    {
        // Over the matching indexes (1, 3): draw 1 picks the second of them.
        ScriptedDraws draws(IListExtension::Rand, {1});
        EXPECT_EQ(IListExtension::Random(abcd, [](const String& s) { return s == String("b") || s == String("d"); }),
                  String("d"));
    }
    {
        ScriptedDraws draws(IListExtension::Rand, {});
        // No element matches, so there is nothing to choose from and the result is a null String,
        // even with an empty script.
        EXPECT_TRUE(IListExtension::Random(abcd, [](const String&) { return false; }).IsNull());
    }
    {
        // Without repeats a draw equal to one already held is drawn again.
        const Strings aab{"a", "a", "b"};
        // Draw 0 takes "a". Draw 1 is another "a" and is rejected by value although its index is
        // new, draw 0 is rejected again, and draw 2 gives "b". That makes four draws for two
        // results.
        ScriptedDraws draws(IListExtension::Rand, {0, 1, 0, 2});
        EXPECT_EQ(IListExtension::Random(aab, 2), (Strings{"a", "b"}));
        EXPECT_EQ(draws.Draws(), 4);
    }
    {
        // The third argument permits repeats, so index 1 drawn twice is kept twice.
        ScriptedDraws draws(IListExtension::Rand, {1, 1});
        EXPECT_EQ(IListExtension::Random(abcd, 2, true), (Strings{"b", "b"}));
    }
    // Made after the blocks above so that it counts only the calls that follow, which must decide
    // their outcome before drawing.
    ScriptedDraws none(IListExtension::Rand, {});
    // Asking for more than the list holds raises an index error, while too few different values
    // raises an argument error. Callers that catch one don't catch the other.
    EXPECT_THROW(IListExtension::Random(abcd, 5), Engine::IndexOutOfRangeException);
    EXPECT_TRUE(IListExtension::Random(abcd, 0).empty());
    // Two different elements cannot fill three distinct places: refused instead of drawing for ever.
    EXPECT_THROW(IListExtension::Random(Strings{"a", "a", "b"}, 3), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(none.Draws(), 0);
}

// With weights, the draw is a position along the running total of the weights and the element
// whose span covers it is picked.
TEST(IListExtension, WeightedPicks) {
    const Strings ab{"a", "b"};
    struct Case {
        std::vector<int32_t> weights;
        int64_t draw;
        const char* picked;
    };
    // For weights {3, 1} the total is 4: draws 0 to 2 fall on "a" and draw 3 on "b". For {0, 5}
    // the first span is empty, so draw 0 already gives "b". When all weights are zero there is no
    // span to hit and element 0 is used.
    for (const Case& c : std::vector<Case>{
             {{0, 5}, 0, "b"}, {{0, 5}, 4, "b"}, {{1, 1}, 0, "a"}, {{1, 1}, 1, "b"}, {{0, 0}, 0, "a"}, {{3, 1}, 2, "a"}, {{3, 1}, 3, "b"}}) {
        ScriptedDraws draws(IListExtension::Rand, {c.draw});
        EXPECT_EQ(IListExtension::Random(ab, c.weights), String(c.picked)) << c.draw;
    }
    ScriptedDraws none(IListExtension::Rand, {});
    // An empty weight list and a negative weight are both refused up front. The count at the end
    // of the test confirms that no number was used for them.
    EXPECT_THROW(IListExtension::Random(ab, std::vector<int32_t>{}), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(IListExtension::Random(ab, std::vector<int32_t>{1, -2}), Engine::ArgumentOutOfRangeException);
    {
        // A weight list longer than the list picks a position the list lacks: the list's read fails.
        ScriptedDraws draws(IListExtension::Rand, {0});
        // The total is 1, so draw 0 passes the two zero weights and lands on index 2, while the
        // list ends at index 1.
        EXPECT_THROW(IListExtension::Random(ab, std::vector<int32_t>{0, 0, 1}), Engine::ArgumentOutOfRangeException);
    }
    {
        // Several different by weight, in first-draw order; repeats are drawn again.
        const Strings abc{"a", "b", "c"};
        // The spans are 0 for "a", 1 to 2 for "b" and 3 to 5 for "c". Draw 5 gives "c", the second
        // 5 repeats it and is dropped, and 0 gives "a". The last 3 stays unused, which is why the
        // count is three.
        ScriptedDraws draws(IListExtension::Rand, {5, 5, 0, 3});
        EXPECT_EQ(IListExtension::Random(abc, 2, std::vector<int32_t>{1, 2, 3}), (Strings{"c", "a"}));
        EXPECT_EQ(draws.Draws(), 3);
    }
    {
        // Stops at the list's size even when more are asked for.
        ScriptedDraws draws(IListExtension::Rand, {0, 1});
        // The weighted form lowers a count of 5 to the two elements available, where the
        // unweighted form throws for the same request.
        EXPECT_EQ(IListExtension::Random(ab, 5, std::vector<int32_t>{1, 1}), (Strings{"a", "b"}));
    }
    EXPECT_TRUE(IListExtension::Random(ab, 0, std::vector<int32_t>{1, 1}).empty());
    // Only one drawable element (weights 0, 5) cannot give two: refused instead of drawing for ever,
    // and so is an all-zero weight list that draws element 0 alone.
    EXPECT_THROW(IListExtension::Random(ab, 2, std::vector<int32_t>{0, 5}), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(IListExtension::Random(ab, 2, std::vector<int32_t>{0, 0}), Engine::ArgumentOutOfRangeException);
    // Both positions can be drawn, but their values are equal, and distinctness goes by value. One
    // different result is all this list can give.
    EXPECT_THROW(IListExtension::Random(Strings{"a", "a"}, 2, std::vector<int32_t>{1, 1}),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(none.Draws(), 0);
}

// Max and Min return the requested number of elements ordered by key, best first: descending for
// Max, ascending for Min.
TEST(IListExtension, TopNByKey) {
    struct Item {
        String Name;
        float Score;
    };
    const std::vector<Item> items{{"a", 1.0f}, {"b", 3.0f}, {"c", 3.0f}, {"d", 2.0f}};
    // Dereferences the optional without a test, so it may only be given results that hold a value.
    auto names = [](const std::optional<std::vector<Item>>& r) {
        Strings n;
        for (const auto& i : *r) n.push_back(i.Name);
        return n;
    };
    auto score = [](const Item& i) { return i.Score; };
    const auto top = IListExtension::Max(items, 3, score);
    // ASSERT stops the test here when there is no result, before names would read an empty
    // optional.
    ASSERT_TRUE(top.has_value());
    const Strings topNames = names(top);
    // Both have a score of 3, so only their place ahead of "d" is fixed. The check compares the
    // first two without regard to order.
    EXPECT_THAT(Strings(topNames.begin(), topNames.begin() + 2), testing::UnorderedElementsAre("b", "c"));  // ties: any order
    EXPECT_EQ(topNames[2], String("d"));
    EXPECT_EQ(names(IListExtension::Min(items, 2, score)), (Strings{"a", "d"}));
    EXPECT_EQ(IListExtension::Max(std::vector<int>{3, 1, 2}, 2), (std::vector<int>{3, 2}));
    EXPECT_EQ(IListExtension::Min(std::vector<int>{3, 1, 2}, 3), (std::vector<int>{1, 2, 3}));
    // A count of 0 on a list with elements gives a present but empty vector, and the arrow access
    // relies on it being present.
    EXPECT_TRUE(IListExtension::Max(items, 0, score)->empty());
    // A count above the list size is an error here and is not cut down to the size.
    EXPECT_THROW(IListExtension::Max(std::vector<int>{1, 2, 3}, 5), Engine::ArgumentOutOfRangeException);
    EXPECT_FALSE(IListExtension::Max(std::vector<int>{}, 1).has_value());  // null, not an empty list
}

TEST(IListExtension, ForEachRereadsCountWhileReverseReadsItOnce) {
    struct Case {
        const char* name;
        bool reverse;
        std::vector<int> visited;
        std::vector<int> left;
    };
    // Forward, removing 1 shifts 2 into index 0 while the walk goes on to index 1, so it meets 3
    // and then 5, and the shorter list ends the loop. In reverse, a removal shifts nothing that is
    // still to be visited, so each element is met once and the list ends empty.
    for (const Case& c : std::vector<Case>{{"forward", false, {1, 3, 5}, {2, 4}}, {"reverse", true, {5, 4, 3, 2, 1}, {}}}) {
        std::vector<int> list{1, 2, 3, 4, 5};
        std::vector<int> visited;
        auto removeCurrent = [&](const int& x) {
            visited.push_back(x);
            Engine::ListRemove(list, x);
        };
        if (c.reverse) IListExtension::ForEachReverse(list, removeCurrent);
        else IListExtension::ForEach(list, removeCurrent);
        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_EQ(list, c.left) << c.name;
    }
    std::vector<int> growing{1, 2};
    std::vector<int> seen;
    IListExtension::ForEach(growing, [&](const int& x) {
        seen.push_back(x);
        // 1 appends 3, 2 appends 4 and 3 appends 5, while 4 and 5 append nothing. Without this
        // condition the list would grow as fast as it is walked and the loop would not end.
        if (x < 4) growing.push_back(x + 2);  // added elements are walked too
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    seen.clear();
    IListExtension::ForEach(growing, [](const int& x) { return x % 2 == 1; }, [&](const int& x) { seen.push_back(x); });
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 5}));
    // Addresses are compared because the call returns the list it was given, not a copy, so calls
    // can be chained. A null action is accepted and does nothing.
    EXPECT_EQ(&IListExtension::ForEach(growing, nullptr), &growing);
    // An empty predicate means the action isn't run for any element, and the action here fails the
    // test if it is.
    EXPECT_EQ(&IListExtension::ForEachReverse(growing, std::function<bool(const int&)>(), [](const int&) { FAIL(); }), &growing);
}

TEST(IListExtension, ToDictionaryAddsInOrderAndFailsOnRepeatedKeys) {
    const Strings words{"apple", "bean", "cherry"};
    auto byLength = IListExtension::ToDictionary(words, [](const String& s) { return s.Length(); });
    // Keys come back in the order they were added, here the lengths of the words in list order,
    // not sorted.
    EXPECT_EQ(byLength.Keys(), (std::vector<int32_t>{5, 4, 6}));
    std::vector<char> order;
    auto firstLetter = IListExtension::ToDictionary(
        words, [&](const String& s) { order.push_back('k'); return s.Substring(0, 1); },
        [&](const String& s) { order.push_back('v'); return s.Length(); });
    // Key and value are made together for one element before the next is looked at. Selectors with
    // side effects depend on this order.
    EXPECT_EQ(order, (std::vector<char>{'k', 'v', 'k', 'v', 'k', 'v'}));
    EXPECT_EQ(firstLetter.At("c"), 6);

    int keysMade = 0;
    try {
        // "ab" and "cd" both have length 2, so the second one collides and "ef" is never given to
        // the selector.
        IListExtension::ToDictionary(Strings{"ab", "cd", "ef"}, [&](const String& s) { ++keysMade; return s.Length(); });
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.Message(), String("An item with the same key has already been added."));
    }
    EXPECT_EQ(keysMade, 2);  // stops at the first repeat
    // A null key is rejected with its own exception type, separate from the one for a repeated
    // key.
    EXPECT_THROW(IListExtension::ToDictionary(words, [](const String&) { return String(); }), Engine::ArgumentNullException);
    EXPECT_EQ(IListExtension::ToList(words, [](const String& s) { return s.Length(); }), (std::vector<int32_t>{5, 4, 6}));
}

TEST(IListExtension, GetAndRemove) {
    Strings aba{"a", "b", "a"};
    // The index only chooses which value to return. The removal then goes by equality, so the "a"
    // at index 0 leaves and the one at index 2 stays.
    EXPECT_EQ(IListExtension::GetAndRemove(aba, 2), String("a"));
    EXPECT_EQ(aba, (Strings{"b", "a"}));  // the first equal element went
    Strings abc{"a", "b", "c"};
    // An index at or past the end gives null and leaves the list as it was, while a negative index
    // throws.
    EXPECT_TRUE(IListExtension::GetAndRemove(abc, 3).IsNull());
    EXPECT_EQ(abc.size(), 3u);
    EXPECT_THROW(IListExtension::GetAndRemove(abc, -1), Engine::ArgumentOutOfRangeException);
    // For a list of strings, a string argument is the value to remove, and an absent value gives
    // null.
    EXPECT_EQ(IListExtension::GetAndRemove(abc, "b"), String("b"));
    EXPECT_TRUE(IListExtension::GetAndRemove(abc, "z").IsNull());
    EXPECT_EQ(abc, (Strings{"a", "c"}));
    std::vector<int> ints{5, 6};
    EXPECT_EQ(IListExtension::GetAndRemove(ints, 1), 6);  // an int argument is the index
}

TEST(IListExtension, UniqueEditsAndMoves) {
    Strings list{"a", "b"};
    EXPECT_FALSE(IListExtension::AddUnique(list, "a"));
    EXPECT_TRUE(IListExtension::AddUnique(list, "c"));
    EXPECT_FALSE(IListExtension::InsertUnique(list, 0, "c"));
    EXPECT_TRUE(IListExtension::InsertUnique(list, 0, "x"));
    // "y" is not yet in the list, so the position gets checked and 9 is out of range. The list
    // stays unchanged, otherwise the range insert below would count "y" as present.
    EXPECT_THROW(IListExtension::InsertUnique(list, 9, "y"), Engine::ArgumentOutOfRangeException);
    // The list is x, a, b, c at this point. "y" goes to 1, the second "y" and "a" are skipped, and
    // "z" goes to 2, right behind "y". The result is the number inserted, and the new items keep
    // their order.
    EXPECT_EQ(IListExtension::InsertRangeUnique(list, 1, Strings{"y", "y", "a", "z"}), 2);
    EXPECT_EQ(list, (Strings{"x", "y", "z", "a", "b", "c"}));

    struct Case {
        bool up;
        const char* item;
        int step;
        bool moved;
        Strings after;
    };
    // The item is taken out and put back step places away, so "c" up 2 gives c, a, b where a swap
    // would give c, b, a. A move past either end is refused whole and not shortened: index 2 minus
    // 3 and index 1 plus 2 both leave the list alone. A step of 0 or an absent item also counts as
    // not moved.
    for (const Case& c : std::vector<Case>{{true, "c", 2, true, {"c", "a", "b"}},
                                           {true, "c", 3, false, {"a", "b", "c"}},
                                           {true, "a", 0, false, {"a", "b", "c"}},
                                           {false, "a", 2, true, {"b", "c", "a"}},
                                           {false, "b", 2, false, {"a", "b", "c"}},
                                           {false, "q", 1, false, {"a", "b", "c"}}}) {
        Strings abc{"a", "b", "c"};
        EXPECT_EQ(c.up ? IListExtension::MoveUp(abc, c.item, c.step) : IListExtension::MoveDown(abc, c.item, c.step), c.moved)
            << c.item << c.step;
        EXPECT_EQ(abc, c.after) << c.item << c.step;
    }
    EXPECT_FALSE(IListExtension::MoveUp(static_cast<Strings*>(nullptr), "a"));
    Strings abc{"a", "b", "c"};
    // This exchanges two positions and leaves everything between them in place, unlike the moves
    // above.
    EXPECT_EQ(IListExtension::SwitchPos(abc, 0, 2), (Strings{"c", "b", "a"}));
    EXPECT_THROW(IListExtension::SwitchPos(abc, 0, 3), Engine::ArgumentOutOfRangeException);
}

TEST(IListExtension, DistinctAndRunRemoval) {
    Strings d{"a", "b", "a", "c", "b"};
    EXPECT_EQ(IListExtension::Distinct(d), (Strings{"a", "b", "c"}));
    struct Case {
        bool end;
        Strings before;
        bool persistOne;
        Strings after;
    };
    // Only the run touching the chosen end is removed, so in b, a, b, b the first "b" survives. A
    // run needs at least two equal elements, hence a lone "x" stays even when none is to be kept.
    // A list that starts with null strings is left alone because null is the default value.
    for (const Case& c : std::vector<Case>{{true, {"a", "b", "b", "b"}, true, {"a", "b"}},
                                           {true, {"a", "b", "b", "b"}, false, {"a"}},
                                           {true, {"b", "a", "b", "b"}, true, {"b", "a", "b"}},
                                           {true, {"a", "b"}, false, {"a", "b"}},
                                           {false, {"x"}, false, {"x"}},
                                           {false, {"x", "x"}, false, {}},
                                           {false, {"x", "x", "x", "y"}, true, {"x", "y"}},
                                           {false, {String(), String()}, false, {String(), String()}}}) {
        Strings list = c.before;
        if (c.end) IListExtension::RemoveEndRepeat(list, c.persistOne);
        else IListExtension::RemoveStartRepeat(list, c.persistOne);
        EXPECT_EQ(list, c.after);
    }
    std::vector<int> zeros{0, 0};  // a first element of 0 is the default: left alone
    EXPECT_EQ(IListExtension::RemoveStartRepeat(zeros, false), (std::vector<int>{0, 0}));
}

TEST(ICollectionExtension, UniqueAddsOverListsAndSets) {
    Strings list{"a"};
    // "a" is present already and the second "b" repeats the one just added, so one element is
    // added and the result is 1.
    EXPECT_EQ(ICollectionExtension::AddRangeUnique(list, Strings{"a", "b", "b"}), 1);
    EXPECT_EQ(list, (Strings{"a", "b"}));
    // The same helpers work on a set, and the returned flag tells whether the element was new.
    Engine::HashSet<int> set{1};
    EXPECT_FALSE(ICollectionExtension::AddUnique(set, 1));
    EXPECT_TRUE(ICollectionExtension::AddUnique(set, 2));
    EXPECT_EQ(set.Count(), 2);
    const Engine::HashSet<int>* none = nullptr;
    EXPECT_TRUE(ICollectionExtension::IsNullOrEmpty(none));
    EXPECT_THROW(ICollectionExtension::IsEmpty(none), Engine::NullReferenceException);
    EXPECT_FALSE(ICollectionExtension::IsEmpty(set));
}
