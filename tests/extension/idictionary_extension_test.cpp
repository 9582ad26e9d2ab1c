/*
 * Tests the dictionary helpers on typed dictionaries and on the untyped Hashtable: lookups with
 * fallbacks, adding, merging, searching, walking, removal and random choice. Many checks depend on
 * entries being met in the order they were added. Random draws come from ScriptedDraws, which
 * feeds chosen numbers to the helpers' shared generator. Null dictionaries, null keys and stored
 * nulls each have their own outcome, so they are checked apart.
 */
#include "framework/extension/idictionary_extension.h"

#include <gtest/gtest.h>

#include "scripted_random.h"

using namespace Veko::Extension;
using Engine::Dictionary;
using Engine::String;
using VekoTest::ScriptedDraws;
using Pools = Dictionary<String, std::shared_ptr<int>>;

namespace {

// Adds the pairs in the order given, which the key order and first-match checks below rely on.
Dictionary<String, int> Make(std::initializer_list<std::pair<String, int>> pairs) {
    Dictionary<String, int> d;
    for (const auto& [k, v] : pairs) d.Add(k, v);
    return d;
}

}  // namespace

TEST(IDictionaryExtension, GetValueFallsBackWithoutTouchingANullDictionary) {
    const Pools* none = nullptr;
    auto fallback = std::make_shared<int>(9);
    // Given a fallback, a null dictionary returns it without objecting to the null key. The form
    // without a fallback throws.
    EXPECT_EQ(IDictionaryExtension::GetValue(none, String(), fallback), fallback);
    EXPECT_THROW(IDictionaryExtension::GetValue(none, "a"), Engine::NullReferenceException);
    Pools pools;
    pools.Add("stored-null", nullptr);
    EXPECT_EQ(IDictionaryExtension::GetValue(pools, "absent", fallback), fallback);
    EXPECT_EQ(IDictionaryExtension::GetValue(pools, "stored-null", fallback), nullptr);  // present: the stored value
    // With no fallback, an absent key gives the value type's default, here a null pointer, so the
    // caller cannot tell it from a stored null.
    EXPECT_EQ(IDictionaryExtension::GetValue(pools, "absent"), nullptr);
}

TEST(IDictionaryExtension, GetOrAddStoresTheFirstDefaultAndAddOrReplaceOverwrites) {
    Dictionary<String, int> d;
    EXPECT_EQ(IDictionaryExtension::GetOrAdd(d, "k", 1), 1);
    // The key exists by now, so the new default is ignored and the stored 1 comes back.
    EXPECT_EQ(IDictionaryExtension::GetOrAdd(d, "k", 2), 1);
    EXPECT_THROW(IDictionaryExtension::GetOrAdd(d, String(), 3), Engine::ArgumentNullException);
    // The same dictionary is returned by reference, so calls can be chained.
    EXPECT_EQ(&IDictionaryExtension::AddOrReplace(d, "k", 5), &d);
    EXPECT_EQ(d.At("k"), 5);
    EXPECT_THROW(IDictionaryExtension::AddOrReplace(d, String(), 5), Engine::ArgumentNullException);
    EXPECT_THROW(IDictionaryExtension::Add(d, {"k", 6}), Engine::ArgumentException);
    // On a duplicate key TryAdd returns false and leaves the value alone, where Add throws.
    EXPECT_FALSE(IDictionaryExtension::TryAdd(d, "k", 7));
    EXPECT_TRUE(IDictionaryExtension::TryAdd(d, {"j", 7}));
    EXPECT_EQ(d.At("k"), 5);
}

TEST(IDictionaryExtension, AddRangeAndMerge) {
    struct Case {
        bool replace;
        int a;
    };
    // The flag matters just for keys present on both sides: a stays 1 or becomes 2, while b is
    // added either way.
    for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
        auto d = Make({{"a", 1}});
        IDictionaryExtension::AddRange(d, Make({{"a", 2}, {"b", 3}}), c.replace);
        EXPECT_EQ(d.At("a"), c.a);
        EXPECT_EQ(d.At("b"), 3);
    }
    auto a = Make({{"x", 0}});
    const auto b = Make({{"k", 1}, {"y", 1}});
    const auto c = Make({{"k", 2}});
    // Sources are applied in turn and later ones win, so k is first 1 and then 2. Overwriting
    // keeps a key's place, which is why k still comes before y.
    IDictionaryExtension::Merge(a, {&b, &c});
    EXPECT_EQ(a.At("k"), 2);
    EXPECT_EQ(a.Keys(), (std::vector<String>{"x", "k", "y"}));
    EXPECT_THROW(IDictionaryExtension::Merge(a, {&b, static_cast<const Dictionary<String, int>*>(nullptr)}),
                 Engine::NullReferenceException);
}

TEST(IDictionaryExtension, SearchesAndWalks) {
    auto d = Make({{"a", 1}, {"b", 2}, {"c", 2}});
    // A null predicate gives a null result, whereas a predicate without matches gives an empty
    // dictionary. Callers have to tell the two apart.
    EXPECT_EQ(IDictionaryExtension::FindAll(d, nullptr), nullptr);
    auto none = IDictionaryExtension::FindAll(d, [](const String&, const int& v) { return v > 5; });
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(IDictionaryExtension::FindAll(d, [](const String&, const int& v) { return v == 2; })->Keys(),
              (std::vector<String>{"b", "c"}));
    EXPECT_FALSE(IDictionaryExtension::Find(d, [](const String&, const int& v) { return v > 5; }).has_value());
    // Both b and c hold 2; the entry added first is returned.
    auto found = IDictionaryExtension::Find(d, [](const String&, const int& v) { return v == 2; });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->first, String("b"));

    std::vector<String> walked;
    IDictionaryExtension::ForEach(d, [&](const String& k, const int&) { walked.push_back(k); });
    EXPECT_EQ(walked, (std::vector<String>{"a", "b", "c"}));
    walked.clear();
    IDictionaryExtension::ForEach(d, [](const String&, const int& v) { return v == 1; },
                                  [&](const String& k, const int&) { walked.push_back(k); });
    EXPECT_EQ(walked, (std::vector<String>{"a"}));
    // A walk whose callback adds entries stops with the runtime's error, never reading a moved table.
    EXPECT_THROW(IDictionaryExtension::ForEach(d, [&](const String& k, const int&) { d.Set(k + String("!"), 0); }),
                 Engine::InvalidOperationException);

    auto twice = Make({{"a", 1}, {"b", 7}, {"c", 7}});
    // One call removes one entry: b goes, and c stays although it holds 7 as well.
    EXPECT_TRUE(IDictionaryExtension::RemoveValue(twice, 7));
    EXPECT_EQ(twice.Keys(), (std::vector<String>{"a", "c"}));
    EXPECT_FALSE(IDictionaryExtension::RemoveValue(twice, 8));
    Pools withNull;
    withNull.Add("n", nullptr);
    withNull.Add("v", std::make_shared<int>(1));
    // The walk meets the null stored under n before it reaches the wanted value, and comparing
    // with that null throws.
    EXPECT_THROW(IDictionaryExtension::RemoveValue(withNull, withNull.At("v")), Engine::NullReferenceException);

    const Dictionary<String, int>* nullDict = nullptr;
    EXPECT_TRUE(IDictionaryExtension::IsNullOrEmpty(nullDict));
    EXPECT_THROW(IDictionaryExtension::IsEmpty(nullDict), Engine::NullReferenceException);
}

TEST(IDictionaryExtension, RandomPicksAValueByPosition) {
    Dictionary<String, int> empty;
    {
        // The script is empty, and the count of 0 shows that an empty dictionary gives the default
        // without drawing. The inner block ends this script before the next one takes over the
        // same generator.
        ScriptedDraws draws(IDictionaryExtension::Rand, {});
        EXPECT_EQ(IDictionaryExtension::Random(empty), 0);
        EXPECT_EQ(draws.Draws(), 0);
    }
    // Each call below takes one number: 0 for the single entry, then 2 for the third position,
    // whose value is 3.
    ScriptedDraws draws(IDictionaryExtension::Rand, {0, 2});
    EXPECT_EQ(IDictionaryExtension::Random(Make({{"only", 4}})), 4);
    EXPECT_EQ(IDictionaryExtension::Random(Make({{"a", 1}, {"b", 2}, {"c", 3}})), 3);
}

TEST(IDictionaryExtension, UntypedTable) {
    Hashtable t;
    const rttr::variant one(1);
    EXPECT_EQ(IDictionaryExtension::GetOrAdd(t, one, rttr::variant(String("x"))).get_value<String>(), String("x"));
    EXPECT_EQ(IDictionaryExtension::GetValue(t, rttr::variant(1)).get_value<String>(), String("x"));
    EXPECT_FALSE(IDictionaryExtension::GetValue(t, rttr::variant(1L)).is_valid());  // an int64 1 is another key
    EXPECT_EQ(IDictionaryExtension::GetValue(t, rttr::variant(2), rttr::variant(5)).get_value<int>(), 5);
    // As in the typed form, a null table with a fallback returns the fallback even for a null key.
    EXPECT_EQ(IDictionaryExtension::GetValue(static_cast<const Hashtable*>(nullptr), rttr::variant(), rttr::variant(5))
                  .get_value<int>(),
              5);
    EXPECT_THROW(IDictionaryExtension::AddOrReplace(t, rttr::variant(), one), Engine::ArgumentNullException);

    // A key stored with a null value is read as absent, and adding again is the duplicate-key error.
    IDictionaryExtension::AddOrReplace(t, rttr::variant(String("n")), rttr::variant());
    EXPECT_THROW(IDictionaryExtension::GetOrAdd(t, rttr::variant(String("n")), one), Engine::ArgumentException);
    EXPECT_FALSE(IDictionaryExtension::TryAdd(t, rttr::variant(String("n")), one));

    Hashtable more;
    more.Add(rttr::variant(1), rttr::variant(String("y")));
    more.Add(rttr::variant(3), rttr::variant(String("z")));
    // Without replacing, key 1 keeps x and just key 3 is new. Together with n that makes three
    // entries.
    IDictionaryExtension::AddRange(t, more, false);
    EXPECT_EQ(t.At(rttr::variant(1)).get_value<String>(), String("x"));
    EXPECT_EQ(t.Count(), 3);

    int entries = 0;
    IDictionaryExtension::ForEach(t, [&](const DictionaryEntry&) { ++entries; });
    EXPECT_EQ(entries, 3);
    auto found = IDictionaryExtension::Find(t, [](const DictionaryEntry& e) { return e.first == rttr::variant(3); });
    ASSERT_TRUE(found.has_value());
    // The values are x, a null and z; the null is not a String, so two entries match.
    EXPECT_EQ(IDictionaryExtension::FindAll(t, [](const rttr::variant&, const rttr::variant& v) {
                  return Engine::Boxed::Is<String>(v);
              })->Count(),
              2);
    EXPECT_THROW(IDictionaryExtension::RemoveValue(t, String("z")), Engine::NullReferenceException);  // null stored first
    // Position 2 is the last entry added, the one with key 3.
    ScriptedDraws draws(IDictionaryExtension::Rand, {2});
    EXPECT_EQ(IDictionaryExtension::Random(t).get_value<String>(), String("z"));
}
