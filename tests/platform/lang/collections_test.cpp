/*
 * Checks the insertion-ordered Dictionary and HashSet, and the bounds-checked helpers that work on
 * a plain std::vector. Order is tested by removing and re-adding entries, which would expose a
 * container that reuses freed places. The other tests fix which exception a duplicate, missing or
 * null key and a bad index raise, and what is left behind after a failure.
 */
#include "platform/lang/collections.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::Dictionary;
using Engine::HashSet;
using Engine::String;

namespace {

// Goes through the container's own iterators, so the returned order is the enumeration order under
// test.
template <typename D>
std::vector<String> KeysOf(const D& d) {
    std::vector<String> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    return keys;
}

}  // namespace

TEST(Dictionary, EnumeratesInInsertionOrderAfterRemovalAndReinsertion) {
    Dictionary<String, int> d;
    for (const char* k : {"c", "a", "d", "b"}) d.Add(k, 0);
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_FALSE(d.Remove("a"));
    EXPECT_EQ(KeysOf(d), (std::vector<String>{"c", "d", "b"}));
    // The removed "a" left a gap between "c" and "d". Neither the new "e" nor the re-added "a" may
    // fill it; both go to the end.
    d.Add("e", 5);
    d.Add("a", 1);
    EXPECT_EQ(KeysOf(d), (std::vector<String>{"c", "d", "b", "e", "a"}));
    d["d"] = 9;  // replacing keeps the position
    EXPECT_EQ(KeysOf(d), (std::vector<String>{"c", "d", "b", "e", "a"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{0, 9, 0, 5, 1}));
    EXPECT_EQ(d.ElementAt(4).first, String("a"));
    EXPECT_THROW(d.ElementAt(5), Engine::ArgumentOutOfRangeException);
}

TEST(Dictionary, AddIndexerAndLookupFollowTheRuntime) {
    Dictionary<String, int> d;
    d.Add("x", 1);
    try {
        d.Add("x", 2);
        // Reached when the duplicate was accepted, which the handler alone would not notice.
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.Message(), String("An item with the same key has already been added."));
    }
    EXPECT_EQ(d["x"].Value(), 1);
    EXPECT_FALSE(d.TryAdd("x", 3));
    // Value() forces the read. On a non-const dictionary the indexer also serves assignment, so a
    // missing key is an error when read but not when written.
    EXPECT_THROW(d["missing"].Value(), Engine::KeyNotFoundException);
    const auto& cd = d;
    EXPECT_THROW(cd["missing"], Engine::KeyNotFoundException);
    EXPECT_EQ(d.Count(), 1);  // a failed read inserts nothing

    d["y"] = 7;
    int y = d["y"];
    EXPECT_EQ(y, 7);
    int out = -1;
    EXPECT_TRUE(d.TryGetValue("y", out));
    EXPECT_EQ(out, 7);
    // A failed lookup overwrites the output with the default, so the 7 from the previous lookup
    // must not survive.
    EXPECT_FALSE(d.TryGetValue("z", out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(d.ContainsKey("y"));
    EXPECT_TRUE(d.ContainsValue(7));
    EXPECT_FALSE(d.ContainsValue(8));
    EXPECT_TRUE(d.Remove("y", out));
    EXPECT_EQ(out, 7);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
}

TEST(Dictionary, NullKeysAreArgumentErrors) {
    // A null key is refused by lookups and removal as well as by insertion, instead of counting as
    // merely absent.
    Dictionary<String, int> d;
    int out = 0;
    EXPECT_THROW(d.Add(String(), 1), Engine::ArgumentNullException);
    EXPECT_THROW(d[String()] = 1, Engine::ArgumentNullException);
    EXPECT_THROW(d.TryGetValue(String(), out), Engine::ArgumentNullException);
    EXPECT_THROW(d.ContainsKey(String()), Engine::ArgumentNullException);
    EXPECT_THROW(d.Remove(String()), Engine::ArgumentNullException);
    d.Add("", 1);  // empty is not null
    EXPECT_EQ(d.Count(), 1);

    Dictionary<std::shared_ptr<int>, int> byRef;
    EXPECT_THROW(byRef.Add(nullptr, 1), Engine::ArgumentNullException);
}

TEST(HashSet, KeepsInsertionOrderAndRejectsDuplicates) {
    // The second 3 is dropped and the first keeps its place, giving 3, 1, 2. Removing and
    // re-adding 3 then moves it to the end.
    HashSet<int> s{3, 1, 3, 2};
    EXPECT_EQ(s.Count(), 3);
    EXPECT_FALSE(s.Add(1));
    EXPECT_TRUE(s.Remove(3));
    EXPECT_TRUE(s.Add(3));
    EXPECT_EQ(std::vector<int>(s.begin(), s.end()), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(s.Contains(2));
    EXPECT_FALSE(s.Remove(9));
}

TEST(ListAccess, NeverReachesPastAnEnd) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(Engine::ListAt(list, 2), 3);
    // ListAt returns a reference, so the assignment reaches the vector itself.
    Engine::ListAt(list, 0) = 5;
    EXPECT_EQ(list[0], 5);
    // The nearest bad index on each side of three elements. ListAt and ArrayAt read the same
    // vector but report the error with different exception types.
    for (int bad : {-1, 3}) {
        EXPECT_THROW(Engine::ListAt(list, bad), Engine::ArgumentOutOfRangeException) << bad;
        EXPECT_THROW(Engine::ArrayAt(list, bad), Engine::IndexOutOfRangeException) << bad;
        EXPECT_THROW(Engine::ListRemoveAt(list, bad), Engine::ArgumentOutOfRangeException) << bad;
    }
    Engine::ListInsert(list, 3, 4);  // the end is a valid insert position
    // The list now holds four elements, so 4 would be the last valid insert position. The final
    // comparison also shows that this failed call added nothing.
    EXPECT_THROW(Engine::ListInsert(list, 5, 0), Engine::ArgumentOutOfRangeException);
    Engine::ListRemoveAt(list, 0);
    // ListRemoveAt takes an index and ListRemove a value: the first drops the 5 at index 0, the
    // second drops the element equal to 3.
    EXPECT_TRUE(Engine::ListRemove(list, 3));
    EXPECT_EQ(list, (std::vector<int>{2, 4}));
    try {
        Engine::ListAt(list, 7);
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), String("index"));
        EXPECT_EQ(e.ActualValue(), String("7"));
    }
}
