/*
 * Tests the global log through its two kinds of listener: a Capture that stores entries, and
 * subscribed callbacks identified by tokens. Writing an entry hands it to the listeners before the
 * call returns, so results can be checked straight away. The harder cases cover a callback that
 * logs, a callback that throws, and several threads writing at once. Callbacks hold references to
 * local variables, so they are unsubscribed before the test ends.
 */
#include "platform/lang/log.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/lang/exceptions.h"

using Engine::Log;
using Engine::LogEntry;
using Engine::LogType;
using Engine::String;

TEST(Log, CaptureCollectsEveryKindInOrder) {
    Log::Capture capture;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    Log::Assert("four");
    // An engine exception is logged with its type name in front, a standard one with its text
    // alone. The null message after them is recorded as "Null".
    Log::Exception(Engine::InvalidOperationException("bad state"));
    Log::Exception(std::runtime_error("plain"));
    Log::Info(String());
    const std::vector<LogEntry> want{
        {LogType::Log, "one", ""},
        {LogType::Warning, "two", ""},
        {LogType::Error, "three", ""},
        {LogType::Assert, "four", ""},
        {LogType::Exception, "InvalidOperationException: bad state", ""},
        {LogType::Exception, "plain", ""},
        {LogType::Log, "Null", ""},
    };
    EXPECT_EQ(capture.Entries(), want);
    EXPECT_EQ(capture.Messages(LogType::Warning), std::vector<String>{"two"});
    EXPECT_TRUE(capture.Contains(LogType::Error, "three"));
    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(Log, SubscribersGetEntriesUntilTheyUnsubscribe) {
    Log::Capture silence;
    std::vector<String> seen;
    const int64_t token = Log::Subscribe([&](const String& m, const String& trace, LogType type) {
        // Joining the three arguments lets one comparison check them all; the Error type shows up
        // as 0.
        seen.push_back(m + "|" + trace + "|" + String(std::to_string(static_cast<int>(type))));
    });
    Log::Write(LogType::Error, "boom", "at Frame()");
    EXPECT_TRUE(Log::Unsubscribe(token));
    // A token works once: the second attempt reports false instead of failing.
    EXPECT_FALSE(Log::Unsubscribe(token));
    Log::Info("after");
    EXPECT_EQ(seen, std::vector<String>{"boom|at Frame()|0"});
    EXPECT_THROW(Log::Subscribe(nullptr), Engine::ArgumentNullException);
}

TEST(Log, NestedEntriesWaitTheirTurnAndAThrowingHandlerStopsNoOne) {
    Log::Capture capture;
    // Subscribed first, so it logs "inner" before the later subscribers have been given "outer".
    // Immediate delivery would reverse the order seen by the last one. "inner" does not match the
    // condition, which ends the recursion.
    const int64_t echo = Log::Subscribe([](const String& m, const String&, LogType) {
        if (m == String("outer")) Log::Info("inner");
    });
    // Placed ahead of the last subscriber, which therefore receives entries only if the exception
    // is contained.
    const int64_t thrower =
        Log::Subscribe([](const String&, const String&, LogType) { throw std::runtime_error("x"); });
    std::vector<String> order;
    const int64_t last = Log::Subscribe([&](const String& m, const String&, LogType) { order.push_back(m); });
    // Both entries must have been delivered when this returns, because the subscribers are removed
    // right after it.
    Log::Info("outer");
    Log::Unsubscribe(echo);
    Log::Unsubscribe(thrower);
    Log::Unsubscribe(last);
    // Every subscriber saw "outer" before anyone saw "inner".
    EXPECT_EQ(order, (std::vector<String>{"outer", "inner"}));
    EXPECT_EQ(capture.Messages(LogType::Log), (std::vector<String>{"outer", "inner"}));
}

TEST(Log, EntriesFromWorkerThreadsAllArrive) {
    Log::Capture capture;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            // Thread t logs the numbers from t * 100 to t * 100 + 49, so dividing by 100 gives the
            // thread back: 237 belongs to thread 2.
            for (int i = 0; i < 50; ++i) Log::Info(String(std::to_string(t * 100 + i)));
        });
    // Without joining first, the count of 4 * 50 = 200 could be taken too early.
    for (auto& w : workers) w.join();
    const auto messages = capture.Messages(LogType::Log);
    ASSERT_EQ(messages.size(), 200u);
    // Each thread's entries keep their order.
    for (int t = 0; t < 4; ++t) {
        // Threads may interleave freely, so each one's messages are filtered out and must rise by
        // one. A lost, repeated or swapped entry breaks the count.
        int expected = t * 100;
        for (const String& m : messages) {
            if (std::stoi(m.ToUtf8()) / 100 == t) {
                EXPECT_EQ(std::stoi(m.ToUtf8()), expected++);
            }
        }
    }
}
