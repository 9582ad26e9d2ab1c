/*
 * Tests the sequence helpers on vectors, lists, dictionaries, strings and lazy generators.
 * Counting records how often a source is walked and how many elements it yields, which exposes the
 * cost of a call as well as its result. Null sequences are checked helper by helper, since some
 * treat them as empty and others throw. One test sets these helpers beside the list versions of
 * the same names, whose results can differ.
 */
#include "framework/extension/ienumerable_extension.h"

#include <gtest/gtest.h>

#include <list>

#include "framework/extension/ilist_extension.h"

using namespace Veko::Extension;
using Engine::String;
using Strings = std::vector<String>;

namespace {

// A lazy sequence that counts its walks and how many elements were produced.
struct Counting {
    int walks = 0;
    int produced = 0;
    Strings items;

    // The generator holds a function that makes the body, so each new walk runs it again from the
    // start and adds to walks. It captures this, so the Counting object must outlive the sequence.
    Engine::Generator<String> Sequence() {
        return Engine::Generator<String>([this]() -> Engine::Generator<String>::Body {
            ++walks;
            for (const auto& s : items) {
                ++produced;
                co_yield s;
            }
        });
    }
};

struct Piece {
    String Name;
    float Weight = 0;
};

}  // namespace

TEST(IEnumerableExtension, NullAndEmptySequences) {
    const Strings* none = nullptr;
    const std::shared_ptr<std::list<int>> noList;
    EXPECT_FALSE(IEnumerableExtension::Any(none));
    EXPECT_TRUE(IEnumerableExtension::IsEmpty(none));  // no failure, unlike the list form
    EXPECT_TRUE(IEnumerableExtension::IsNullOrEmpty(noList));
    EXPECT_FALSE(IEnumerableExtension::IsNotEmpty(Strings{}));
    EXPECT_TRUE(IEnumerableExtension::Any(String("x")));
    // With nothing to return, the single-element forms give the type's default: a null String
    // here, 0 for int below.
    EXPECT_TRUE(IEnumerableExtension::First(none).IsNull());
    EXPECT_TRUE(IEnumerableExtension::Last(none).IsNull());
    EXPECT_EQ(IEnumerableExtension::Last(std::list<int>{}), 0);
    // The counted forms mark a null sequence with an empty optional, which differs from the empty
    // list that a count of 0 gives.
    EXPECT_FALSE(IEnumerableExtension::First(none, 2).has_value());
    EXPECT_FALSE(IEnumerableExtension::Last(none, 2).has_value());
    // A null action returns before the sequence is touched, so even a null sequence passes. With a
    // real action the null sequence throws.
    EXPECT_EQ(&IEnumerableExtension::ForEach(none, nullptr), &none);
    EXPECT_THROW(IEnumerableExtension::ForEach(none, [](const String&) {}), Engine::NullReferenceException);
    EXPECT_THROW(IEnumerableExtension::ToList(none), Engine::NullReferenceException);
    // The error type differs from ToList, which matters to callers that catch it.
    EXPECT_THROW(IEnumerableExtension::ToHashSet(none), Engine::ArgumentNullException);
}

TEST(IEnumerableExtension, FirstAndLastCountsWalkAsDocumented) {
    Counting c{.items = {"a", "b", "c"}};
    auto seq = c.Sequence();
    EXPECT_TRUE(IEnumerableExtension::Any(seq));
    EXPECT_EQ(c.produced, 1);  // only the first step
    EXPECT_EQ(IEnumerableExtension::First(seq, 5), (Strings{"a", "b", "c"}));
    EXPECT_TRUE(IEnumerableExtension::First(seq, 0).empty());
    // The calls above have already walked the source, so the counter is cleared to measure the
    // next call alone.
    c.walks = 0;
    EXPECT_EQ(IEnumerableExtension::Last(seq, 2), (Strings{"b", "c"}));
    // One counted Last walks the source twice, so a lazy source does its work and side effects
    // twice.
    EXPECT_EQ(c.walks, 2);
    EXPECT_TRUE(IEnumerableExtension::Last(seq, 0).empty());
    // A count beyond the length gives the whole sequence, with no padding and no error.
    EXPECT_EQ(IEnumerableExtension::Last(seq, 9), (Strings{"a", "b", "c"}));
    EXPECT_EQ(IEnumerableExtension::Last(seq), String("c"));
    // Has returns the matching element itself, not a bool.
    EXPECT_EQ(IEnumerableExtension::Has(seq, [](const String& s) { return s == String("b"); }), String("b"));
    EXPECT_TRUE(IEnumerableExtension::Find(seq, [](const String& s) { return s == String("z"); }).IsNull());
    EXPECT_EQ(IEnumerableExtension::FindAll(seq, [](const String& s) { return s != String("b"); }), (Strings{"a", "c"}));
}

TEST(IEnumerableExtension, TheListFormWinsForLists) {
    using namespace IEnumerableExtension;
    using namespace IListExtension;
    const Strings abc{"a", "b", "c"};
    // With both namespaces open, the unqualified call picks the list overload for a vector. Naming
    // IEnumerableExtension, as in the next line, gives source order instead.
    EXPECT_EQ(Last(abc, 2), (Strings{"c", "b"}));  // the list form: order met from the back
    EXPECT_EQ(IEnumerableExtension::Last(abc, 2), (Strings{"b", "c"}));
    EXPECT_EQ(First(abc), String("a"));
}

TEST(IEnumerableExtension, MaxAndMinSkipNullsAndKeepTheEarlierOfEqualKeys) {
    auto a = std::make_shared<Piece>(Piece{"a", 2});
    auto b = std::make_shared<Piece>(Piece{"b", 2});
    auto light = std::make_shared<Piece>(Piece{"light", 1});
    // The leading null must be skipped before the selector runs, since weight dereferences its
    // argument. a and b both weigh 2, and a wins because it comes first.
    const std::vector<std::shared_ptr<Piece>> pieces{nullptr, a, light, b};
    auto weight = [](const std::shared_ptr<Piece>& p) { return p->Weight; };
    float key = -1;
    EXPECT_EQ(IEnumerableExtension::Max(pieces, weight, key), a);
    EXPECT_EQ(key, 2.0f);
    EXPECT_EQ(IEnumerableExtension::Min(pieces, weight), light);
    const std::vector<std::shared_ptr<Piece>> onlyNulls{nullptr, nullptr};
    // With no usable element the key is reset to its default, so the 7 must not survive.
    key = 7;
    EXPECT_EQ(IEnumerableExtension::Max(onlyNulls, weight, key), nullptr);
    EXPECT_EQ(key, 0.0f);
    // A null key is stored for the first element, and a later null key meets the comparison.
    const Strings names{"x", "y"};
    // Two names are needed: the first null key is stored without a comparison, so a single element
    // would not throw.
    EXPECT_THROW(IEnumerableExtension::Max(names, [](const String&) { return String(); }), Engine::NullReferenceException);
}

TEST(IEnumerableExtension, SelectIsLazyAndWalksAfreshEachTime) {
    const Strings source{"x", "-", "y"};
    int calls = 0;
    // The last argument, false, drops null results, so the dash disappears; keepNulls below leaves
    // it out and gets three elements.
    auto mapped = IEnumerableExtension::Select(
        source, [&](const String& s) { ++calls; return s == String("-") ? String() : s; }, false);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(IEnumerableExtension::ToList(mapped), (Strings{"x", "y"}));
    EXPECT_EQ(IEnumerableExtension::ToList(mapped), (Strings{"x", "y"}));
    // Creating the result called nothing; two walks over three elements then make six calls, as
    // results are not cached.
    EXPECT_EQ(calls, 6);
    auto keepNulls = IEnumerableExtension::Select(source, [](const String& s) { return s == String("-") ? String() : s; });
    EXPECT_EQ(IEnumerableExtension::ToList(keepNulls).size(), 3u);
    // A temporary source is kept by the result.
    auto lengths = IEnumerableExtension::Select(Strings{"ab", "c"}, [](const String& s) { return s.Length(); });
    EXPECT_EQ(IEnumerableExtension::ToArray(lengths), (std::vector<int32_t>{2, 1}));
    // A failing selector ends the walk and passes its error on.
    auto failing = IEnumerableExtension::Select(source, [](const String&) -> int { throw Engine::FormatException(); });
    EXPECT_THROW(IEnumerableExtension::ToList(failing), Engine::FormatException);
}

TEST(IEnumerableExtension, WalksAndCopies) {
    Engine::Dictionary<String, int> d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    Strings seen;
    IEnumerableExtension::ForEach(d, [&](const std::pair<String, int>& p) { seen.push_back(p.first); });
    EXPECT_EQ(seen, (Strings{"a", "b", "c"}));
    seen.clear();
    // The first function filters and the second acts, so the entry with value 1 is passed over.
    IEnumerableExtension::ForEach(
        d, [](const std::pair<String, int>& p) { return p.second > 1; }, [&](const std::pair<String, int>& p) { seen.push_back(p.first); });
    EXPECT_EQ(seen, (Strings{"b", "c"}));
    EXPECT_EQ(IEnumerableExtension::ToList(d, [](const std::pair<String, int>& p) { return p.second; }), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(IEnumerableExtension::ToHashSet(Strings{"a", "a", "b"}).Count(), 2);
    // A String is walked as UTF-16 code units, so the copy is a list of char16_t.
    EXPECT_EQ(IEnumerableExtension::ToList(String("hi")), (std::vector<char16_t>{u'h', u'i'}));
}
