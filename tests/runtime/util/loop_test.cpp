/*
 * Pins down the bounds and order of the callback loops, the stepwise running of their coroutine
 * versions, and the path rules of the depth-first search. Loop bodies append what they receive to
 * a vector, so a wrong bound, order or number of runs shows up as a different list. The coroutine
 * loops do nothing until MoveNext is called. The searches walk small string graphs and are checked
 * for the path they return as well as for success.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/runtime/util/coroutine_loop.h"
#include "framework/runtime/util/dfs.h"
#include "framework/runtime/util/loop.h"

using namespace Veko::Simplify;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(LoopTest, CountedFormsVisitInclusiveBoundsInOrder) {
    struct Case {
        const char* name;
        std::function<void(std::vector<int>&)> run;
        std::vector<int> expected;
    };
    // A bare count runs from 0 and stops before the count, while the form with two bounds includes
    // the upper one: 1 to 10 by 3 gives 1, 4, 7, 10. A zero or negative count, or a start above
    // the end, runs the body no times and is not an error.
    const Case cases[] = {
        {"count", [](auto& v) { Loop::For(3, [&](int i) { v.push_back(i); }); }, {0, 1, 2}},
        {"zero count", [](auto& v) { Loop::For(0, [&](int i) { v.push_back(i); }); }, {}},
        {"negative count", [](auto& v) { Loop::For(-2, [&](int i) { v.push_back(i); }); }, {}},
        {"stepped", [](auto& v) { Loop::For(1, 10, 3, [&](int i) { v.push_back(i); }); }, {1, 4, 7, 10}},
        {"single", [](auto& v) { Loop::For(5, 5, [&](int i) { v.push_back(i); }); }, {5}},
        {"from above to", [](auto& v) { Loop::For(6, 5, [&](int i) { v.push_back(i); }); }, {}},
        {"no index", [](auto& v) { Loop::For(2, [&] { v.push_back(7); }); }, {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> seen;
        c.run(seen);
        EXPECT_EQ(seen, c.expected);
    }
    std::vector<std::pair<int, int>> pairs;
    // With two indices the second runs through its whole range for each value of the first, so a
    // count of 2 gives four calls.
    Loop::For(2, [&](int i, int j) { pairs.emplace_back(i, j); });
    EXPECT_THAT(pairs, ElementsAre(std::pair(0, 0), std::pair(0, 1), std::pair(1, 0), std::pair(1, 1)));
    // A step of 0 would never move from 0 towards 3, so it is refused rather than looped on.
    EXPECT_THROW(Loop::For(0, 3, 0, [] {}), Engine::ArgumentOutOfRangeException);
}

TEST(LoopTest, WhileAndDoTestAtTheirEnds) {
    std::vector<int> counts;
    int runs = 0;
    // The condition receives the number of runs finished so far, starting at 1. After the third
    // run it gets 3, and 3 < 3 ends the loop.
    Loop::Do([&](int n) { counts.push_back(n); return n < 3; }, [&] { ++runs; });
    EXPECT_EQ(runs, 3);
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));

    runs = 0;
    // While tests before the body and Do after it, so the same false condition gives no run here
    // and one run below. The counter is not cleared in between, which works because this loop
    // leaves it at 0.
    Loop::While([] { return false; }, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Loop::Do([] { return false; }, [&] { ++runs; });
    EXPECT_EQ(runs, 1);

    std::vector<int> indices;
    // Condition and body get the same index from 0; the value 3 fails the condition and never
    // reaches the body.
    Loop::While([](int i) { return i < 3; }, [&](int i) { indices.push_back(i); });
    EXPECT_THAT(indices, ElementsAre(0, 1, 2));

    std::vector<std::string> all;
    // The action comes first and the lists follow; an empty list in the middle adds nothing and
    // does not end the walk.
    Loop::Foreach<std::string>([&](const std::string& s) { all.push_back(s); }, std::vector<std::string>{"a", "b"},
                               std::vector<std::string>{}, std::vector<std::string>{"c"});
    EXPECT_THAT(all, ElementsAre("a", "b", "c"));
}

void Record(std::vector<int>* seen, int i) { seen->push_back(i); }

TEST(LoopTest, CoroutineLoopsRunOneStepPerAdvance) {
    std::vector<int> seen;
    Engine::Routine r = CoroutineLoop::For(3, [&seen](int i) { Record(&seen, i); }, Engine::Wait::Value(42));
    EXPECT_THAT(seen, IsEmpty()) << "unstarted until advanced";
    // One MoveNext runs the body once and stops at the yielded 42, so the vector grows by one per
    // advance.
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(r.MoveNext());
        EXPECT_EQ(seen.size(), static_cast<size_t>(step));
        EXPECT_EQ(std::any_cast<int>(r.Current().Value()), 42);
    }
    // The third advance still yielded after the last body, so a fourth is needed to learn that the
    // loop is over.
    EXPECT_FALSE(r.MoveNext());
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    EXPECT_THROW(r.Reset(), Engine::NotSupportedException);

    std::vector<int> pairs;
    Engine::Routine nested = CoroutineLoop::For(2, [&pairs](int i, int j) { pairs.push_back(i * 10 + j); });
    // In the two-index form one advance covers a whole inner loop: i = 0 adds 0 and 1, then i = 1
    // adds 10 and 11.
    ASSERT_TRUE(nested.MoveNext());
    EXPECT_THAT(pairs, ElementsAre(0, 1));
    ASSERT_TRUE(nested.MoveNext());
    EXPECT_FALSE(nested.MoveNext());
    EXPECT_THAT(pairs, ElementsAre(0, 1, 10, 11));

    int runs = 0;
    Engine::Routine once = CoroutineLoop::Do([] { return false; }, [&runs] { ++runs; });
    ASSERT_TRUE(once.MoveNext());
    EXPECT_FALSE(once.MoveNext());
    EXPECT_EQ(runs, 1);
}

using Graph = std::map<std::string, std::vector<std::string>>;

// Searches from node "a". A node with no entry in the graph is treated as having no successors, so
// leaves need not be listed.
std::pair<bool, std::vector<std::string>> Find(const Graph& g, const std::string& goal, int maxDepth) {
    return DFS<std::string>::Search(
        std::string("a"),
        [&g](const std::string& n) {
            auto it = g.find(n);
            return it == g.end() ? std::vector<std::string>{} : it->second;
        },
        [&goal](const std::string& n) { return n == goal; }, maxDepth);
}

TEST(DfsTest, FindsDistinctPathsWithinTheDepthLimit) {
    const Graph chain{{"a", {"b"}}, {"b", {"c"}}};
    // The limit must be larger than the number of nodes on the path: a, b, c are three nodes and
    // need a limit of 4. A failed search returns an empty path, not the part it had walked.
    EXPECT_EQ(Find(chain, "c", 3), std::make_pair(false, std::vector<std::string>{}));
    EXPECT_EQ(Find(chain, "c", 4), std::make_pair(true, std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Find(chain, "a", 1), std::make_pair(false, std::vector<std::string>{})) << "no goal test at depth 1";

    const Graph fork{{"a", {"b", "c"}}, {"b", {"d"}}};
    // b is listed before c but leads only to d, and nothing of that branch may remain in the
    // returned path.
    EXPECT_EQ(Find(fork, "c", 3), std::make_pair(true, std::vector<std::string>{"a", "c"}));

    int visits = 0;
    const Graph cycle{{"a", {"b"}}, {"b", {"a"}}};
    auto [found, path] = DFS<std::string>::Search(
        std::string("a"), [&](const std::string& n) { ++visits; return cycle.at(n); },
        [](const std::string&) { return false; }, 10);
    EXPECT_FALSE(found);
    EXPECT_THAT(path, IsEmpty());
    // The successor function runs once for a and once for b. The limit of 10 would allow more, so
    // it is the check for nodes already on the path that ends the cycle.
    EXPECT_EQ(visits, 2) << "a is not entered again from b";
}

TEST(DfsTest, ListFormContinuesTheCallersPath) {
    const Graph g{{"b", {"c"}}};
    auto next = [&g](const std::string& n) {
        auto it = g.find(n);
        return it == g.end() ? std::vector<std::string>{} : it->second;
    };
    std::vector<std::string> path{"a", "b"};
    // The search goes on from the last element, b. It finds c with a limit of 3, so the a in front
    // does not use up any depth.
    auto result = DFS<std::string>::Search(path, next, [](const std::string& n) { return n == "c"; }, 3);
    EXPECT_TRUE(result.first);
    // The result refers to the caller's own list instead of holding a copy, so that list must
    // outlive the result.
    EXPECT_EQ(&result.second, &path);
    EXPECT_THAT(path, ElementsAre("a", "b", "c"));

    std::vector<std::string> miss{"a", "b"};
    EXPECT_FALSE(DFS<std::string>::Search(miss, next, [](const std::string&) { return false; }, 3).first);
    // A miss also takes off the element the search started from, so a caller that needs its list
    // unchanged must keep a copy.
    EXPECT_THAT(miss, ElementsAre("a"));
}

}  // namespace
