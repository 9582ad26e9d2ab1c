/*
 * Drives Generator<T>, a lazy range made from a factory that returns a coroutine Body. Counting
 * wraps a body that records its progress in a Trace, while a Guard local to the coroutine marks
 * the moment its frame is torn down. The tests step by hand through GetEnumerator and MoveNext, or
 * run a whole range-for loop in Collect, and compare the counters with the values seen. The body
 * holds the Trace by reference, so it has to outlive the generators and enumerators using it.
 */
#include "platform/lang/generator.h"

#include <gtest/gtest.h>

#include <memory>
#include <ranges>
#include <string>
#include <vector>

using namespace Engine;

namespace {

static_assert(std::ranges::input_range<Generator<int>>);

// Counts how often a body started and whether the guard it holds was released.
struct Trace {
    int started = 0;
    // Raised just before co_yield, so it matches the number of values handed out.
    int steps = 0;
    int released = 0;
};

// Lives in the coroutine frame, so it is destroyed when the body ends, when an exception leaves
// it, or when a suspended frame is dropped.
struct Guard {
    Trace* trace;
    ~Guard() { ++trace->released; }
};

// The default failAt of -1 matches no index, so the body runs to n. With failAt 2, the values 0
// and 1 come out and the third step throws.
Generator<int> Counting(Trace& trace, int n, int failAt = -1) {
    return Generator<int>([&trace, n, failAt]() -> Generator<int>::Body {
        ++trace.started;
        Guard guard{&trace};
        for (int i = 0; i < n; ++i) {
            if (i == failAt) throw InvalidOperationException(String("boom"));
            ++trace.steps;
            co_yield i;
        }
    });
}

std::vector<int> Collect(const Generator<int>& g) {
    std::vector<int> out;
    for (int v : g) out.push_back(v);
    return out;
}

TEST(GeneratorTest, NothingRunsBeforeTheFirstStep) {
    Trace trace;
    auto g = Counting(trace, 3);
    auto e = g.GetEnumerator();
    EXPECT_EQ(trace.started, 0);
    EXPECT_THROW(e.Current(), InvalidOperationException);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(trace.started, 1);
    EXPECT_EQ(trace.steps, 1);  // one step at a time
    EXPECT_EQ(e.Current(), 0);
}

TEST(GeneratorTest, EachEnumerationStartsAfresh) {
    Trace trace;
    auto g = Counting(trace, 3);
    EXPECT_EQ(Collect(g), (std::vector<int>{0, 1, 2}));
    auto copy = g;
    // A started count of 2 afterwards shows that the copy ran the body again instead of replaying
    // stored values.
    EXPECT_EQ(Collect(copy), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(trace.started, 2);
    EXPECT_EQ(trace.released, 2);
    // A generator with no factory behaves as an empty range.
    EXPECT_TRUE(Collect(Generator<int>()).empty());
}

TEST(GeneratorTest, EnumeratorRules) {
    Trace trace;
    auto e = Counting(trace, 1).GetEnumerator();  // the enumerator keeps the body's captures alive
    EXPECT_THROW(e.Reset(), NotSupportedException);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    // A finished enumerator stays finished and does not restart the body.
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.Current(), InvalidOperationException);
    EXPECT_EQ(trace.released, 1);
}

TEST(GeneratorTest, DestroyingReleasesTheSourceAlsoAfterAFailure) {
    Trace trace;
    {
        auto e = Counting(trace, 10).GetEnumerator();
        e.MoveNext();
        e.MoveNext();
        EXPECT_EQ(trace.released, 0);
    }
    EXPECT_EQ(trace.released, 1);

    auto failing = Counting(trace, 10, 2);
    auto e = failing.GetEnumerator();
    EXPECT_TRUE(e.MoveNext());
    EXPECT_TRUE(e.MoveNext());
    EXPECT_THROW(e.MoveNext(), InvalidOperationException);
    // The throw unwinds the body at once, so the guard is released while the enumerator is still
    // in scope.
    EXPECT_EQ(trace.released, 2);
    EXPECT_FALSE(e.MoveNext());

    auto disposed = Counting(trace, 10).GetEnumerator();
    disposed.MoveNext();
    disposed.Dispose();
    EXPECT_EQ(trace.released, 3);
    EXPECT_FALSE(disposed.MoveNext());

    // A shared resource captured by the factory lives exactly as long as the generator and its runs.
    auto resource = std::make_shared<std::string>("src");
    std::weak_ptr<std::string> watch = resource;
    {
        Generator<char> chars([resource]() -> Generator<char>::Body {
            for (char c : *resource) co_yield c;
        });
        // From here the string is owned through the lambda's capture alone.
        resource.reset();
        auto run = chars.GetEnumerator();
        ASSERT_TRUE(run.MoveNext());
        EXPECT_EQ(run.Current(), 's');
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(GeneratorTest, YieldsConvertedAndMoveOnlyFriendlyValues) {
    Generator<std::string> words([]() -> Generator<std::string>::Body {
        co_yield "a";
        std::string b = "b";
        co_yield b;
        co_yield std::string("c");
    });
    std::string joined;
    for (const auto& w : words) joined += w;
    EXPECT_EQ(joined, "abc");
}

}  // namespace
