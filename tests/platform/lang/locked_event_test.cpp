/*
 * Checks that an event's handler list can change while the event is being raised, both from
 * another thread and from a running handler. Handlers are matched by the address of a token, not
 * by their lambda, so an equal handler can be built again later to remove or look up the first.
 * The expectations amount to this: an invocation works on the list as it stood at its start, and
 * changes show from the next one.
 */
#include "platform/lang/locked_event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

using Handler = LockedEvent<void(int)>::Handler;

TEST(LockedEventTest, SubscribersOnAnotherThreadNeverTearTheList) {
    LockedEvent<void(int)> event;
    std::atomic<int> calls{0};
    constexpr int Kept = 200, Churned = 200;
    // Sized once and never resized, because the element addresses identify the handlers and must
    // stay stable.
    std::vector<char> tokens(Kept + Churned);
    auto handler = [&](int i) {
        return Handler::FromLambda(&tokens[size_t(i)], [&calls](int) { calls.fetch_add(1, std::memory_order_relaxed); });
    };

    std::atomic<bool> done{false};
    std::thread subscriber([&] {
        for (int i = 0; i < Kept; ++i) {
            event += handler(i);
            event += handler(Kept + i);
            // At most one churned handler is present at a time, which gives the bound Kept + 1
            // used by the raising loop.
            event -= handler(Kept + i);
        }
        done = true;
    });
    // Each invocation runs one whole list: never more handlers than were ever present at once.
    int raises = 0;
    // The second condition guarantees ten invocations even if the subscriber finishes first.
    // Handlers run inside Invoke on this thread, so the counter difference belongs to a single
    // invocation.
    while (!done || raises < 10) {
        const int before = calls.load();
        event.Invoke(raises++);
        const int ran = calls.load() - before;
        ASSERT_GE(ran, 0);
        ASSERT_LE(ran, Kept + 1);
    }
    // The final count is exact only once the subscriber has finished its last removal.
    subscriber.join();

    EXPECT_EQ(event.Count(), Kept);
    for (int i = 0; i < Kept; ++i) EXPECT_TRUE(event.Contains(handler(i)));
    EXPECT_FALSE(event.Contains(handler(Kept)));
    calls = 0;
    event.Invoke(0);
    EXPECT_EQ(calls.load(), Kept);
}

TEST(LockedEventTest, HandlersMayChangeTheListWhileItRuns) {
    LockedEvent<void()> event;
    static const char selfToken = 0, addedToken = 0;
    std::vector<const char*> ran;
    auto added = LockedEvent<void()>::Handler::FromLambda(&addedToken, [&] { ran.push_back("added"); });
    // Never subscribed; it serves as the key for removal, since it shares selfToken with the
    // handler added below.
    auto self = LockedEvent<void()>::Handler::FromLambda(&selfToken, [&] { ran.push_back("self"); });
    event += LockedEvent<void()>::Handler::FromLambda(&selfToken, [&] {
        ran.push_back("self");
        event -= self;   // removes itself: no deadlock, still runs this time
        event += added;  // joins from the next invocation
    });
    event.Invoke();
    // "added" joined during this run but did not take part in it.
    EXPECT_EQ(ran, (std::vector<const char*>{"self"}));
    ran.clear();
    event.Invoke();
    EXPECT_EQ(ran, (std::vector<const char*>{"added"}));
    event.Clear();
    EXPECT_TRUE(event.IsEmpty());
    event.Invoke();  // no listeners: nothing happens
}

}  // namespace
