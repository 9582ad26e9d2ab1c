/*
 * Exercises helpers that take callables and run them around a target: chained control flow,
 * validation, invocation and composition. The callables write to local logs and counters, so the
 * tests can see which ones ran, in what order and how often. Much of the checking concerns which
 * overload a lambda selects, since its parameter types decide whether it gets the target, the test
 * result or an index. State often carries over from one step of a test to the next, so the order
 * of steps matters.
 */
#include "framework/extension/chain_style_extension.h"

#include <gtest/gtest.h>

#include "framework/extension/action_extension.h"
#include "framework/extension/func_extension.h"
#include "framework/extension/validate_extension.h"

using namespace Veko::Extension;
using Engine::String;

namespace {

struct Counter {
    int Value = 0;
};

}  // namespace

TEST(ChainStyleExtension, DoIfWhileRunTheirFunctionsAndGiveTheTargetBack) {
    using namespace ChainStyleExtension;
    Counter c;
    std::vector<String> log;
    // The addresses are compared to show that Do returns the same object and not a copy. The
    // functions may ignore the target or take it by reference, and both kinds fit in one call.
    EXPECT_EQ(&Do(c, [&] { log.push_back("plain"); }, [&](Counter& t) { t.Value += 1; }), &c);
    EXPECT_EQ(c.Value, 1);
    Do(c, std::vector<std::function<void(Counter&)>>{[](Counter& t) { t.Value *= 10; }});
    EXPECT_EQ(c.Value, 10);

    int tests = 0;
    // A plain action runs only when the test holds, and a second action serves as the else branch.
    // An action that takes a bool runs for either outcome, which is why the last call logs "t
    // false" and still sets Value to 0.
    If(c, [&](const Counter& t) { ++tests; return t.Value == 10; }, [&] { log.push_back("then"); });
    If(c, [&] { ++tests; return false; }, [&] { log.push_back("never"); });
    If(c, [&] { ++tests; return false; }, [&] { log.push_back("yes"); }, [&](Counter&) { log.push_back("no"); });
    If(c, [&] { ++tests; return true; }, [&](bool r) { log.push_back(r ? "got true" : "got false"); });
    If(c, [&] { ++tests; return false; }, [&](Counter& t, bool r) { log.push_back(r ? "t true" : "t false"); t.Value = 0; });
    EXPECT_EQ(tests, 5);  // each test made exactly once
    EXPECT_EQ(log, (std::vector<String>{"plain", "then", "no", "got true", "t false"}));
    EXPECT_EQ(c.Value, 0);

    int runs = 0;
    // Value is 0 after the last If, so While tests first and runs nothing, while DoWhile runs once
    // before its test.
    While(c, [](const Counter& t) { return t.Value > 0; }, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    DoWhile(c, [](const Counter& t) { return t.Value > 0; }, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    // Both actions run on each pass. Value goes from 0 to 3 in three passes, which brings runs
    // from 1 to 4.
    While(c, [](const Counter& t) { return t.Value < 3; }, [](Counter& t) { ++t.Value; }, [&] { ++runs; });
    EXPECT_EQ(c.Value, 3);
    EXPECT_EQ(runs, 4);
}

TEST(ChainStyleExtension, IfHandsTheTestResultToABoolActionWhateverTheTarget) {
    using namespace ChainStyleExtension;
    // An int target of 0 converts to false: the action must still get the test's own result,
    // once, whether the test holds or not.
    for (const bool outcome : {true, false}) {
        int target = 0;
        std::vector<bool> got;
        If(target, [&] { return outcome; }, [&](bool r) { got.push_back(r); });
        // This form takes the target in the test and the result by const reference, so the choice
        // of argument must not depend on an exact bool parameter.
        If(target, [&](int) { return outcome; }, [&](const bool& r) { got.push_back(r); });
        EXPECT_EQ(got, (std::vector<bool>{outcome, outcome})) << outcome;
    }
    // An action declared to take the target still runs only when the test holds.
    int target = 7;
    std::vector<int> seen;
    If(target, [] { return false; }, [&](int t) { seen.push_back(t); });
    // A bool would also convert to this int parameter. Were the test result passed by mistake, the
    // log would hold 1 instead of 7.
    If(target, [] { return true; }, [&](int t) { seen.push_back(t); });
    EXPECT_EQ(seen, (std::vector<int>{7}));
    // A bool target with a bool action: the action gets the test's result, not the target.
    bool flag = true;
    std::vector<bool> results;
    If(flag, [] { return false; }, [&](bool r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST(ChainStyleExtension, ForRanges) {
    using namespace ChainStyleExtension;
    Counter c;
    struct Case {
        int from, to, step;
        std::vector<int> seen;
    };
    // The end is excluded, and a range whose start is already at or past it gives no pass. The
    // step sign does not turn the loop round: from 5 to 2 with step -1 still runs nothing, because
    // 5 is not below 2.
    for (const Case& k : std::vector<Case>{{0, 0, 1, {}}, {5, 2, 1, {}}, {0, 10, 3, {0, 3, 6, 9}}, {5, 2, -1, {}}}) {
        std::vector<int> seen;
        For(c, k.from, k.to, k.step, [&](int i) { seen.push_back(i); });
        EXPECT_EQ(seen, k.seen) << k.from << ".." << k.to;
    }
    std::vector<int> seen;
    // The short form starts at 0 and steps by 1. The indexes 0, 1 and 2 add up to 3 in the target.
    For(c, 3, [&](int i, Counter& t) { seen.push_back(i); t.Value += i; });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(c.Value, 3);
    // The next index would be 2147483646 + 5, which does not fit in an int, so the loop has to
    // detect the end without computing it.
    For(c, 2147483646, 2147483647, 5, [&](int i) { seen.push_back(i); });  // no overflow past the end
    EXPECT_EQ(seen.back(), 2147483646);
    // A step that never reaches the end is refused instead of looping for ever.
    EXPECT_THROW(For(c, 0, 3, 0, [](int) {}), Engine::ArgumentOutOfRangeException);
}

TEST(ChainStyleExtension, SwitchCaseDefaultChains) {
    using namespace ChainStyleExtension;
    std::vector<String> ran;
    auto record = [&](String s) { ran.push_back(s); };
    struct Row {
        int value;
        bool breakOnB;
        std::vector<String> ran;
    };
    // A matching case passes its text to the action and, by default, ends the chain. With 2 and no
    // break after "b", the second case for 2 also runs and then breaks, so "d" stays out. The
    // value 5 matches nothing and reaches the default.
    for (const Row& k : std::vector<Row>{{2, true, {"b"}}, {2, false, {"b", "c"}}, {5, true, {"d"}}}) {
        ran.clear();
        auto s = Switch(k.value, record);
        s = Case(s, 1, "a");
        s = Case(s, 2, "b", k.breakOnB);
        s = Case(s, 2, "c");
        Default(s, "d");
        EXPECT_EQ(ran, k.ran) << k.value << k.breakOnB;
    }
    ran.clear();
    // Predicate cases and a switch on a selected value.
    Default(Case(Switch(String("hello"), [](const String& s) { return s.Length(); }, record),
                 [](const int32_t& n) { return n > 3; }, "long", false),
            "after");
    // The selector turns "hello" into its length 5, which passes n > 3. As that case does not
    // break, Default runs as well, even though a case has matched.
    EXPECT_EQ(ran, (std::vector<String>{"long", "after"}));
    // A null chain passes through Case as null, so later links can be called without a check.
    EXPECT_EQ(Case(SwithCasePtr<int, String>(), 1, "x"), nullptr);
    EXPECT_THROW(Case(Switch(String(), record), String("x"), "x"), Engine::NullReferenceException);
}

TEST(ValidateExtension, CollectsMessagesInOrder) {
    using namespace ValidateExtension;
    // The first call creates the result around the value, and later calls add to that same object.
    // The value 5 fails the first two tests, while 5 > 0 holds and leaves no message.
    auto result = Validate(5, [](const int& v) { return v > 10; }, "small");
    Validate(result, [](const int& v) { return v % 2 == 0; }, "odd");
    Validate(result, [](const int& v) { return v > 0; }, "never");
    EXPECT_EQ(result->Entity, 5);
    const auto copy = result->ErrorsArray();
    EXPECT_EQ(copy, (std::vector<String>{"small", "odd"}));
    // Messages are not merged: a second "small" is appended. ErrorsArray gave a snapshot that
    // keeps its two entries, whereas ErrorsList is the live list itself.
    Validate(result, [](const int&) { return false; }, "small");
    EXPECT_EQ(copy.size(), 2u);  // the copy stays
    EXPECT_EQ(&result->ErrorsList(), &result->Errors);
    EXPECT_EQ(result->ErrorsList().back(), String("small"));
}

TEST(ActionAndFuncExtension, InvokeAndCompose) {
    std::vector<String> calls;
    // An empty list of actions is valid and calls nothing.
    ActionExtension::Invoke(std::vector<std::function<void()>>{});
    ActionExtension::Invoke(
        std::vector<std::function<void(int, const String&)>>{[&](int n, const String& s) { calls.push_back(s + String("1") + String(std::to_string(n))); },
                                                           [&](int n, const String& s) { calls.push_back(s + String("2") + String(std::to_string(n))); }},
        7, String("a"));
    EXPECT_EQ(calls, (std::vector<String>{"a17", "a27"}));
    std::vector<char> order;
    auto composed = FuncExtension::Compose([&](int x) { order.push_back('f'); return x + 1; },
                                           [&](int y) { order.push_back('g'); return y * 10; });
    // The first function feeds the second: (2 + 1) * 10 = 30. The other order would give 2 * 10 +
    // 1 = 21.
    EXPECT_EQ(composed(2), 30);
    EXPECT_EQ(composed(0), 10);
    EXPECT_EQ(order, (std::vector<char>{'f', 'g', 'f', 'g'}));
}
