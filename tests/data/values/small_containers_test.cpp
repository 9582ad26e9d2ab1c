/*
 * Tests a set of small containers and keys: a dictionary that fills in missing entries, pair keys
 * with or without order, a dictionary built on such keys, a window onto a list, a tuple and groups
 * of flags. Much of it pins down behaviour that differs from ordinary containers, such as reads
 * that store an entry or indexes that may pass the window's count.
 */
#include "framework/data/values/small_containers.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

namespace Veko::Data {
namespace {

using Engine::String;

TEST(KeyValueSetTest, ReadsStoreTheDefaultOfAMissingKey) {
    KeyValueSet<int32_t, int32_t> set;
    // Reading is a write here: the missing key gets the type's default and stays in the
    // dictionary.
    EXPECT_EQ(set.Get(7), 0);
    EXPECT_TRUE(set.Dic.ContainsKey(7));
    EXPECT_EQ(set.Get(8, 42), 42);
    // The first read stored 42, so the default offered now has no effect.
    EXPECT_EQ(set.Get(8, 1), 42);
    EXPECT_EQ(set[9], 0);
    // The typed read also leaves an entry, which makes four keys in all: 7, 8, 9 and 10.
    EXPECT_EQ(set.Get<int64_t>(10), 0);
    EXPECT_TRUE(set.Dic.ContainsKey(10));
    EXPECT_EQ(set.Set(8, 5), 5);
    EXPECT_EQ(set.Get(8, 99), 5);
    EXPECT_EQ(set.Dic.Count(), 4);
    set.Clear();
    EXPECT_EQ(set.Dic.Count(), 0);
}

TEST(KeyValueSetTest, IndexerReadsWithItsDefaultAndWritesIgnoringIt) {
    KeyValueSet<int32_t, int32_t> set;
    EXPECT_EQ(set(3, 7), 7);  // read with a default: stored first
    // Looks into the dictionary through its const operator, bypassing the set's own filling of
    // missing keys.
    EXPECT_EQ(std::as_const(set.Dic)[3], 7);
    EXPECT_EQ(set(3, 9), 7);
    set(4, 99) = 5;  // write: the default plays no part
    set[5] = 6;
    EXPECT_EQ(set.Get(4), 5);
    EXPECT_EQ(set.Get(5), 6);
    // Both sides are indexer results, so the assignment has to copy the value of key 5 into key 6
    // rather than copy the accessor itself.
    set[6] = set[5];
    EXPECT_EQ(set.Get(6), 6);
    EXPECT_EQ(set.Dic.Count(), 4);
    KeyValueSet<> text;
    text[String("a")] = String("b");
    // The indexer returns an accessor and not a String, so the comparison needs the explicit
    // conversion.
    EXPECT_EQ(static_cast<String>(text(String("a"), String("z"))), String("b"));
    EXPECT_EQ(static_cast<String>(text(String("c"), String("z"))), String("z"));
}

TEST(KeyValueSetTest, TypedSetAndGetConvertInvariantly) {
    KeyValueSet<String, String> set;
    // The variant is stored as text but returned in the requested type, which lets the same entry
    // be read as a string or a number.
    EXPECT_EQ(set.Set<int32_t>(String("n"), rttr::variant(int32_t{5})), 5);
    EXPECT_EQ(set.Get(String("n")), String("5"));
    EXPECT_EQ(set.Set<double>(String("f"), rttr::variant(1.5)), 1.5);
    EXPECT_EQ(set.Get(String("f")), String("1.5"));
    EXPECT_EQ(set.Get<int32_t>(String("n")), 5);
    // A failed conversion is logged and reads as the default.
    EXPECT_EQ(set.Get<int32_t>(String("f")), 0);
}

TEST(KeyValueSetTest, Json) {
    KeyValueSet<String, String> empty;
    EXPECT_EQ(empty.ToJson(), String("{}"));
    EXPECT_EQ(empty.ToString(), String("{}"));
    // Empty and null text both give an empty set, while the broken array further down throws.
    EXPECT_EQ(KeyValueSet<>(String("")).Dic.Count(), 0);
    EXPECT_EQ(KeyValueSet<>(String()).Dic.Count(), 0);
    const KeyValueSet<> loaded(String(R"({"a":"1","b":"x"})"));
    EXPECT_EQ(loaded.Dic.Count(), 2);
    EXPECT_EQ(loaded.Dic.At(String("b")), String("x"));
    EXPECT_ANY_THROW(KeyValueSet<>(String("[1,2")));
    KeyValueSet<int32_t, int32_t> numbers;
    numbers.Set(1, 2);
    const String json = numbers.ToJson();
    // JSON object keys are strings, so the integer key 1 appears in quotes. The line break checked
    // next shows that the output is indented.
    EXPECT_NE(json.View().find(u"\"1\""), std::u16string_view::npos);
    EXPECT_NE(json.View().find(u'\n'), std::u16string_view::npos);
}

TEST(KeyValueSetTest, ObjectsAreKeptAsJsonTexts) {
    KeyValueSet<> set;
    set.SetObject(String("list"), std::vector<int32_t>{1, 2});
    EXPECT_EQ(set.Get(String("list")), String("[1,2]"));
    EXPECT_EQ(set.GetObject<std::vector<int32_t>>(String("list")), (std::vector<int32_t>{1, 2}));
    // A bare number is refused, and the check below proves that nothing was stored before the
    // failure.
    EXPECT_ANY_THROW(set.SetObject(String("n"), int32_t{5}));
    EXPECT_FALSE(set.Dic.ContainsKey(String("n")));
    // The read inside GetObject first stores the default, a null String, and the null text then
    // causes the exception. The key therefore remains afterwards.
    EXPECT_THROW(set.GetObject<std::vector<int32_t>>(String("missing")), Engine::ArgumentNullException);
    EXPECT_TRUE(set.Dic.ContainsKey(String("missing")));
}

TEST(CompositeKeyTest, OrderedAndUnorderedEquality) {
    using Key = CompositeKey<int32_t, int32_t>;
    // Without the leading true the order of the parts does not matter; with it, (1,2) and (2,1)
    // are different keys.
    EXPECT_TRUE(Key(1, 2).Equals(Key(2, 1)));
    EXPECT_FALSE(Key(true, 1, 2).Equals(Key(true, 2, 1)));
    EXPECT_TRUE(Key(true, 1, 2).Equals(Key(true, 1, 2)));
    // The hash of an unordered key is the XOR of its parts, as 5^3=6 below shows. Equal parts
    // cancel to 0, and keys such as (1,1), (2,2) and (0,0) count as one key.
    EXPECT_TRUE(Key(1, 1).Equals(Key(2, 2)));
    EXPECT_TRUE(Key(0, 0).Equals(Key(2, 2)));
    EXPECT_EQ(Key(5, 3).GetHashCode(), 6);
    EXPECT_FALSE(Key(1, 2).Equals(rttr::variant()));
    EXPECT_TRUE(Key(1, 2).Equals(rttr::variant(Key(2, 1))));
    // An empty variant is merely unequal, but a value of another type throws.
    EXPECT_THROW(Key(1, 2).Equals(rttr::variant(int32_t{3})), Engine::InvalidCastException);
    using TextKey = CompositeKey<String, String>;
    EXPECT_EQ(TextKey(String(), String()).GetHashCode(), 0);
    EXPECT_TRUE(TextKey(String("a"), String("b")).Equals(TextKey(String("b"), String("a"))));
}

TEST(MultiDictionaryTest, UnorderedKeysShareOneEntry) {
    MultiDictionary<int32_t, int32_t, String> dic;
    EXPECT_FALSE(dic.CheckKeySequence());
    dic.Add(1, 2, String("x"));
    EXPECT_EQ(dic.At(2, 1), String("x"));
    EXPECT_THROW(dic.Add(2, 1, String("y")), Engine::ArgumentException);
    // Stored under (1,1) and found under (2,2) and (0,0) as well, because the composite keys
    // compare equal.
    dic.Set(1, 1, String("same"));
    EXPECT_TRUE(dic.ContainsKey(2, 2));
    EXPECT_TRUE(dic.ContainsKey(0, 0));
    String found;
    EXPECT_TRUE(dic.TryGetValue(0, 0, found));
    EXPECT_EQ(found, String("same"));
    EXPECT_THROW(dic.At(4, 8), Engine::KeyNotFoundException);
    // Removing an absent key does nothing, whereas At throws for it.
    dic.Remove(4, 8);
    // Removes the entry that was added as (1,2), so only the one stored under (1,1) is left.
    dic.Remove(2, 1);
    EXPECT_FALSE(dic.ContainsKey(1, 2));
    EXPECT_EQ(dic.Count(), 1);
}

TEST(MultiDictionaryTest, OrderedKeysAreDistinct) {
    MultiDictionary<int32_t, int32_t, int32_t> dic(true);
    dic.Add(1, 2, 10);
    dic.Add(2, 1, 20);
    EXPECT_EQ(dic.Count(), 2);
    EXPECT_EQ(dic.At(1, 2), 10);
    EXPECT_EQ(dic.At(2, 1), 20);
    // Set replaces the value of an existing key, where Add would throw.
    dic.Set(1, 2, 11);
    EXPECT_EQ(dic.At(1, 2), 11);
    int32_t value = 0;
    EXPECT_FALSE(dic.TryGetValue(1, 1, value));
}

TEST(ListSectionTest, IndexesFromTheStartWithOnlyTheListsBounds) {
    auto list = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Starts at index 3 with a count of 4. The count is not a limit for indexing: section[5] reads
    // list[8], outside the window but inside the list.
    ListSection<int32_t> section = ListSectionExtension::GetSection(list, 3, 4);
    EXPECT_EQ(section.Count(), 4);
    EXPECT_EQ(section[0], 3);
    EXPECT_EQ(section[5], 8);
    // Writes through to the shared list at 3+1=4; the section holds no copy.
    section[1] = 40;
    EXPECT_EQ((*list)[4], 40);
    // 3+7=10 is one past the end of the list, and 3-4=-1 lies before its start.
    EXPECT_THROW(section[7], Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(section[-4], Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(section.List(), list);
    EXPECT_THROW(ListSection<int32_t>(nullptr, 0, 1)[0], Engine::NullReferenceException);
}

TEST(TupleTest, EqualityTreatsAbsentItemsAlike) {
    using Pair = Tuple<int32_t, String>;
    // Two null items are equal, and a null item differs from a present one whichever side it is
    // on.
    EXPECT_TRUE(Pair(1, String()).Equals(Pair(1, String())));
    EXPECT_FALSE(Pair(1, String()).Equals(Pair(1, String("b"))));
    EXPECT_FALSE(Pair(1, String("b")).Equals(Pair(1, String())));
    EXPECT_TRUE(Pair(1, String("b")).Equals(Pair(1, String("b"))));
    EXPECT_FALSE(Pair(2, String("b")).Equals(Pair(1, String("b"))));
    const auto made = CreateTuple(int32_t{1}, String("b"));
    EXPECT_EQ(made->Item1(), 1);
    EXPECT_TRUE(Pair(1, String("b")).Equals(rttr::variant(made)));
    // A variant of another type is simply unequal here, unlike with CompositeKey, which throws.
    EXPECT_FALSE(Pair(1, String("b")).Equals(rttr::variant(int32_t{1})));
    // A null item adds nothing to the hash, so the 6 remains; otherwise the item hashes are
    // combined with XOR.
    EXPECT_EQ(Pair(6, String()).GetHashCode(), 6);
    EXPECT_EQ(Pair(6, String("b")).GetHashCode(), 6 ^ String("b").GetHashCode());
}

TEST(BoolSetTest, Summaries) {
    struct Case {
        bool AnyTrue, AllTrue, AnyFalse, AllFalse;
    };
    // Generic, so that one check serves the types with two, three and four flags.
    auto check = [](const auto& flags, Case expected) {
        EXPECT_EQ(flags.AnyTrue(), expected.AnyTrue);
        EXPECT_EQ(flags.AllTrue(), expected.AllTrue);
        EXPECT_EQ(flags.AnyFalse(), expected.AnyFalse);
        EXPECT_EQ(flags.AllFalse(), expected.AllFalse);
    };
    check(Bool3{true, false, false}, {true, false, true, false});
    // Without initial values the flags are all false.
    check(Bool3{}, {false, false, true, true});
    check(Bool2{true, true}, {true, true, false, false});
    // Only the last flag is false, so a summary that skipped the fourth one would be noticed.
    check(Bool4{true, true, true, false}, {true, false, true, false});
    check(Bool4{true, true, true, true}, {true, true, false, false});
}

}  // namespace
}  // namespace Veko::Data
