/*
 * Checks that Random repeats its sequence for a given seed, stays inside half-open ranges and
 * rejects reversed ones. It also checks ScriptedRandom, which replays listed values through the
 * same interface, counts the draws and throws when a value does not fit the request or the script
 * has run out.
 */
#include "platform/lang/random.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/lang/exceptions.h"

using Engine::Random;
using Engine::ScriptedRandom;

TEST(Random, SameSeedSameSequenceAndResultsStayInRange) {
    Random a(42), b(42), c(43);
    std::vector<int32_t> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.Next(0, 1000));
        sb.push_back(b.Next(0, 1000));
        sc.push_back(c.Next(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    Random r(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded, so seven values from -3 to 3 are possible; the fixed seed
        // makes the later coverage check repeatable.
        const int32_t v = r.Next(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_LT(r.Next(5), 5);
        ASSERT_GE(r.Next(), 0);
        ASSERT_LT(r.Next(), INT32_MAX);
        ASSERT_LT(r.NextSingle(), 1.0f);
    }
    EXPECT_EQ(seen.size(), 7u);  // every value of a small range turns up
    // An empty range is allowed and returns its lower bound.
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(0), 0);
    // This span is 2^32 - 1, too wide for int32_t arithmetic.
    const int32_t wide = r.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    // Thirteen is no multiple of four or eight, so a fill by whole words must also handle a tail.
    std::vector<uint8_t> bytes(13, 0);
    r.NextBytes(bytes);
    EXPECT_NE(bytes, std::vector<uint8_t>(13, 0));
}

TEST(Random, UnseededGeneratorsDiffer) {
    Random a, b;
    std::vector<int32_t> sa, sb;
    for (int i = 0; i < 8; ++i) {
        sa.push_back(a.Next());
        sb.push_back(b.Next());
    }
    EXPECT_NE(sa, sb);
}

TEST(Random, BadRangesAreArgumentErrors) {
    Random r(1);
    EXPECT_THROW(r.Next(-1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(r.Next(3, 2), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(r.NextInt64(3, 2), Engine::ArgumentOutOfRangeException);
    ScriptedRandom s({1});
    EXPECT_THROW(s.Next(3, 2), Engine::ArgumentOutOfRangeException);
    // The range is checked before the script is read, so a bad call uses up nothing.
    EXPECT_EQ(s.IntegerDraws(), 0);
}

TEST(Random, ScriptedReplaysAndCountsDraws) {
    // The first list serves integers and bytes, the second doubles; each has its own position,
    // while Draws counts both.
    ScriptedRandom s({2, 0, 4, 200}, {0.25});
    Random& r = s;  // used through the base, as the code under test does
    EXPECT_EQ(r.Next(0, 3), 2);
    EXPECT_EQ(r.Next(1), 0);
    EXPECT_EQ(r.NextDouble(), 0.25);
    EXPECT_EQ(s.Draws(), 3);
    EXPECT_THROW(r.Next(0, 4), Engine::InvalidOperationException);  // 4 is outside [0, 4)
    EXPECT_EQ(s.IntegerDraws(), 2);                                 // a refused value is not consumed
    EXPECT_EQ(r.Next(0, 5), 4);
    std::vector<uint8_t> one(1);
    r.NextBytes(one);
    EXPECT_EQ(one[0], 200);
    EXPECT_EQ(s.RemainingIntegers(), 0);
    EXPECT_THROW(r.Next(), Engine::InvalidOperationException);
    EXPECT_THROW(r.NextDouble(), Engine::InvalidOperationException);
    EXPECT_THROW(ScriptedRandom({}, {1.0}).NextDouble(), Engine::InvalidOperationException);
}
