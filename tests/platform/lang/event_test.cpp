/*
 * Pins down Delegate, a callable bound to a target, and Event, an ordered list of such handlers.
 * The delegate tests settle what makes two handlers equal and when a target counts as null, and
 * the event tests build on that, because removal finds a handler by equality and not by object.
 * Calls are made visible through a text log or a counter, so both their order and their number can
 * be compared.
 */
#include "platform/lang/event.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

using namespace Engine;

namespace {

// Writes its name, the method letter and the argument to a log it does not own. Two listeners
// given the same string therefore show the order of calls across both.
struct Listener {
    std::string name;
    std::string* log;
    void OnA(int v) { *log += name + "A" + std::to_string(v) + " "; }
    void OnB(int v) { *log += name + "B" + std::to_string(v) + " "; }
};

struct Base {
    virtual ~Base() = default;
    int calls = 0;
};
struct Other {
    virtual ~Other() = default;
    int pad = 0;
};
// Base comes second, so a Base pointer into this object normally has a different address from the
// object itself. The virtual destructors make the types polymorphic, which allows the way back to
// the whole object.
struct Derived : Other, Base {
    void Hit(int) { ++calls; }
};

void Free(int) {}
void OtherFree(int) {}

using Handler = Delegate<void(int)>;

TEST(DelegateTest, EqualityIsTargetAndMethod) {
    std::string log;
    Listener a{"a", &log}, b{"b", &log};
    // A lambda has no comparable identity, so the address of a static variable stands in for it.
    // The values do not matter, but each token must be a separate variable. Two different lambdas
    // with the same token and target are equal.
    static const char token = 0, otherToken = 0;
    struct Case {
        const char* what;
        Handler x, y;
        bool equal;
    } cases[] = {
        {"same target and method", Handler::Bind(&a, &Listener::OnA), Handler::Bind(&a, &Listener::OnA), true},
        {"other method", Handler::Bind(&a, &Listener::OnA), Handler::Bind(&a, &Listener::OnB), false},
        {"other target", Handler::Bind(&a, &Listener::OnA), Handler::Bind(&b, &Listener::OnA), false},
        {"same function", Handler::FromFunction(&Free), Handler::FromFunction(&Free), true},
        {"other function", Handler::FromFunction(&Free), Handler::FromFunction(&OtherFree), false},
        {"same token", Handler::FromLambda(&token, [](int) {}), Handler::FromLambda(&token, [](int) {}), true},
        {"other token", Handler::FromLambda(&token, [](int) {}), Handler::FromLambda(&otherToken, [](int) {}), false},
        {"token, other target", Handler::FromLambda(DelegateTarget::Of(&a), &token, [](int) {}),
         Handler::FromLambda(DelegateTarget::Of(&b), &token, [](int) {}), false},
        {"null / null", Handler(), Handler(nullptr), true},
        {"null / bound", Handler(), Handler::FromFunction(&Free), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.x == c.y, c.equal) << c.what;
        // Hashes are compared only for equal pairs; unequal handlers are allowed to collide.
        if (c.equal) {
            EXPECT_EQ(std::hash<Handler>{}(c.x), std::hash<Handler>{}(c.y)) << c.what;
        }
    }
    std::unordered_set<Handler> set{Handler::Bind(&a, &Listener::OnA), Handler::Bind(&a, &Listener::OnA)};
    EXPECT_EQ(set.size(), 1u);
}

TEST(DelegateTest, TargetIdentityIsTheWholeObject) {
    auto derived = std::make_shared<Derived>();
    std::shared_ptr<Base> asBase = derived;
    auto d = Handler::Bind(derived, &Derived::Hit);
    // The target made from the Base pointer must equal the one made from the Derived pointer, or
    // the same object would count as two targets.
    EXPECT_EQ(d.Target(), DelegateTarget::Of(asBase.get()));
    EXPECT_EQ(d.Target().Identity(), static_cast<const void*>(derived.get()));
    d(1);
    EXPECT_EQ(derived->calls, 1);
}

TEST(DelegateTest, NullAndDestroyedTargets) {
    EXPECT_THROW(Handler()(1), NullReferenceException);
    // A free function has no target and can still be called, so a null target alone does not mean
    // an empty delegate.
    EXPECT_TRUE(Handler::FromFunction(&Free).Target().IsNull());
    EXPECT_THROW(Handler::Bind(static_cast<Derived*>(nullptr), &Derived::Hit), ArgumentNullException);

    // A strong binding keeps the object alive, as the runtime's delegates do.
    std::weak_ptr<Derived> watch;
    // Declared outside the block so that it is the sole owner once the local pointer is gone.
    Handler strong;
    {
        auto derived = std::make_shared<Derived>();
        watch = derived;
        strong = Handler::Bind(derived, &Derived::Hit);
    }
    EXPECT_FALSE(watch.expired());
    EXPECT_FALSE(strong.Target().IsNull());

    // A weak binding counts as null once the object is gone, yet keeps its identity for removal.
    auto derived = std::make_shared<Derived>();
    auto weak = Handler::BindWeak(derived, &Derived::Hit);
    // Made while the object still exists, to compare with the first binding after the object is
    // destroyed.
    auto again = Handler::BindWeak(derived, &Derived::Hit);
    weak(1);
    EXPECT_EQ(derived->calls, 1);
    derived.reset();
    EXPECT_TRUE(weak.Target().IsNull());
    EXPECT_EQ(weak, again);
    EXPECT_THROW(weak(1), NullReferenceException);

    // The engine's hook: liveness asked of the owner.
    bool alive = true;
    static const char token = 0;
    // The callback reads the flag by reference each time it is asked, so the flag must outlive the
    // delegate. The first argument supplies only the identity.
    auto hooked = Handler::FromLambda(DelegateTarget::WithLiveness(&alive, [&alive] { return alive; }), &token, [](int) {});
    EXPECT_FALSE(hooked.Target().IsNull());
    alive = false;
    EXPECT_TRUE(hooked.Target().IsNull());
}

TEST(EventTest, InvokesInOrderAndRemovesLastEqual) {
    std::string log;
    Listener a{"a", &log}, b{"b", &log};
    Event<void(int)> ev;
    ev += Handler::Bind(&a, &Listener::OnA);
    ev += Handler::Bind(&b, &Listener::OnA);
    ev += Handler::Bind(&a, &Listener::OnB);
    // The same handler may be added twice and is then called twice.
    ev += Handler::Bind(&a, &Listener::OnA);
    ev += Handler();  // ignored
    EXPECT_EQ(ev.Count(), 4);
    ev(1);
    EXPECT_EQ(log, "aA1 bA1 aB1 aA1 ");

    log.clear();
    // A newly built handler is enough for removal. The second aA entry goes and the first keeps
    // its place at the front, as the next log shows.
    EXPECT_TRUE(ev.Remove(Handler::Bind(&a, &Listener::OnA)));  // the last one
    ev(2);
    EXPECT_EQ(log, "aA2 bA2 aB2 ");
    EXPECT_FALSE(ev.Remove(Handler::Bind(&b, &Listener::OnB)));
    ev -= Handler::Bind(&b, &Listener::OnA);
    EXPECT_EQ(ev.Count(), 2);
    EXPECT_TRUE(ev.Contains(Handler::Bind(&a, &Listener::OnB)));
    ev.Clear();
    EXPECT_EQ(ev.Count(), 0);
    ev(3);  // no handlers: nothing happens
}

TEST(EventTest, InvocationWalksASnapshotAndStopsAtTheFirstException) {
    Event<void(int)> ev;
    std::string log;
    static const char first = 0, second = 0, third = 0, added = 0;
    Handler addedHandler = Handler::FromLambda(&added, [&](int) { log += "added "; });
    // This handler changes the list while it is being walked. The running call still reaches
    // second and does not reach added; afterwards the list holds first and added.
    ev += Handler::FromLambda(&first, [&](int) {
        log += "first ";
        ev += addedHandler;
        // The empty lambda is never called; its token is what finds the handler to remove.
        ev -= Handler::FromLambda(&second, [](int) {});
    });
    ev += Handler::FromLambda(&second, [&](int) { log += "second "; });
    ev(0);
    EXPECT_EQ(log, "first second ");  // changes apply to the next invocation
    EXPECT_EQ(ev.Count(), 2);

    Event<void(int)> failing;
    log.clear();
    failing += Handler::FromLambda(&first, [&](int) { log += "first "; });
    // The exception reaches the caller of the event, and the handlers behind this one are skipped.
    failing += Handler::FromLambda(&second, [](int) { throw InvalidOperationException(); });
    failing += Handler::FromLambda(&third, [&](int) { log += "third "; });
    EXPECT_THROW(failing(0), InvalidOperationException);
    EXPECT_EQ(log, "first ");
}

}  // namespace
