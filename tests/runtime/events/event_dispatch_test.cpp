/*
 * Exercises event dispatch by key, where a key is an enumeration value, a string or a type, and
 * handlers run by descending priority. Tests record each call in a list, mostly the shared
 * Calls(), and compare it afterwards, so both order and number of calls are checked. A direct
 * dispatch runs handlers at once; the safe form and ExecuteUpdate queue work that runs in the next
 * Host::Step, and the tests call EventManager::Init before using them. Hooks on UEventCallback are
 * shared state, so tests that replace them clear them again or leave that to the fixture.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "event_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

using namespace Veko::Events;
using namespace RuntimeTest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EventDispatch : public EventFixture {};

// A plain listener whose methods are registered by hand.
struct Probe {
    // Every method except Throws adds one entry, tagged with the signature that ran and the values
    // it got, so a test can tell how the arguments were bound.
    std::vector<std::string> Seen;
    void NoArgs() { Seen.push_back("none"); }
    void Key(Signal eventType) { Seen.push_back("key " + std::to_string(static_cast<int>(eventType))); }
    // The key arrives boxed in a variant here, not as a Signal, and has to be unpacked before it
    // can be printed.
    void KeyAndInt(rttr::variant eventType, int a) {
        Seen.push_back("object key " + std::to_string(static_cast<int>(eventType.get_value<Signal>())) + " " +
                       std::to_string(a));
    }
    void TwoInts(int a, int b) { Seen.push_back("ints " + std::to_string(a) + " " + std::to_string(b)); }
    void Array(const EventArgs& args) { Seen.push_back("array " + std::to_string(args.size())); }
    void KeyArray(Signal, const EventArgs& args) { Seen.push_back("key+array " + std::to_string(args.size())); }
    void Throws() { throw Engine::InvalidOperationException("boom"); }
};

TEST_F(EventDispatch, PriorityOrderKeepsAdditionOrderAmongEqualPriorities) {
    UEvent::Listen(Signal::Win, Record("first 0"));
    // Added second but run first, because the higher priority wins; the empty braces leave the
    // group unset. The two entries with the default priority keep the order in which they were
    // added.
    UEvent::Listen(Signal::Win, Record("five"), {}, 5);
    UEvent::Listen(Signal::Win, Record("second 0"));
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("five", "first 0", "second 0"));

    Calls().clear();
    UEvent::Listen(Signal::Lose, Record("a"));
    UEvent::Listen(Signal::Lose, Record("b"));
    UEvent::Listen(Signal::Lose, Record("c"));
    UEvent::Dispatch(Signal::Lose);
    EXPECT_THAT(Calls(), ElementsAre("a", "b", "c"));
    // With equal priorities, adding at the end already keeps the order, and after the dispatch no
    // sorting may be left pending.
    EXPECT_FALSE(EventManager::GetDispatcher<Signal>().Group(rttr::variant(Signal::Lose)).NeedSort());
}

TEST_F(EventDispatch, InterruptStopsAfterTheHandlerRanEvenWhenItFailed) {
    Probe probe;
    UEventCallback::OnError().Clear();  // the fixture restores the reporters
    UEvent::Listen(Signal::Win, Record("high"), {}, 9);
    // The last argument marks this handler as interrupting. It runs after priority 9 and before
    // priority 1, and since it throws, "low" staying silent proves that the interrupt holds even
    // for a failed call.
    UEvent::Listen(Signal::Win, EventTarget::Of(&probe), EventMethod::Of("Throws", &Probe::Throws), {}, 5, true);
    UEvent::Listen(Signal::Win, Record("low"), {}, 1);
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("high"));
}

TEST_F(EventDispatch, FilteredDispatchesIgnoreInterruptsOfHandlersTheyDidNotRun) {
    Probe a, b;
    const auto name = EventMethod::Of("NoArgs", &Probe::NoArgs);
    // Both handlers interrupt and a's comes first. If a filtered dispatch honoured the flag of a
    // handler it had passed over, it would stop at a and never reach b.
    UEvent::Listen(Signal::Start, EventTarget::Of(&a), name, rttr::variant(1), 0, true);
    UEvent::Listen(Signal::Start, EventTarget::Of(&b), name, rttr::variant(2), 0, true);
    UEvent::DispatchTo(Signal::Start, &b);
    UEvent::DispatchGroup(Signal::Start, rttr::variant(2));
    EXPECT_TRUE(a.Seen.empty());
    // One call came from the dispatch by target and one from the dispatch by group.
    EXPECT_EQ(b.Seen.size(), 2u);

    // The predicate form picks targets by any test; here it compares the identity pointer, so only
    // a's handler runs.
    UEvent::DispatchTo(Signal::Start, EventDispatcher::TargetPredicate([&](const EventTarget& t) {
                           return t.Identity.Identity() == &a;
                       }));
    EXPECT_EQ(a.Seen.size(), 1u);
    // A plain dispatch reaches the grouped handlers too; the first one interrupts.
    UEvent::Dispatch(Signal::Start);
    // a goes from 1 to 2 and interrupts, so b stays at 2 although its handler matches as well.
    EXPECT_EQ(a.Seen.size(), 2u);
    EXPECT_EQ(b.Seen.size(), 2u);
    // An absent group matches only handlers without one.
    UEvent::DispatchGroup(Signal::Start, rttr::variant());
    EXPECT_EQ(a.Seen.size(), 2u);
}

TEST_F(EventDispatch, MethodHandlersReceiveValuesByTheirParameterList) {
    struct Case {
        std::shared_ptr<const EventMethod> Method;
        EventArgs Args;
        const char* Expected;
    };
    // The table shows the binding rules, with 3 being the number of Signal::Win. A leading key
    // parameter gets the key, not the first argument: (7, 8) gives key 3 and a = 7, and the
    // surplus 8 is dropped. A missing int becomes 0, and an EventArgs parameter takes the whole
    // list.
    const Case cases[] = {
        {EventMethod::Of("Key", &Probe::Key), {}, "key 3"},
        {EventMethod::Of("KeyAndInt", &Probe::KeyAndInt, {"eventType", "a"}), {rttr::variant(7), rttr::variant(8)},
         "object key 3 7"},
        {EventMethod::Of("NoArgs", &Probe::NoArgs), {rttr::variant(1)}, "none"},
        {EventMethod::Of("TwoInts", &Probe::TwoInts, {"a", "b"}), {rttr::variant(1)}, "ints 1 0"},
        {EventMethod::Of("TwoInts", &Probe::TwoInts, {"a", "b"}), {rttr::variant(4), rttr::variant(5)}, "ints 4 5"},
        {EventMethod::Of("Array", &Probe::Array), {rttr::variant(1), rttr::variant(2)}, "array 2"},
        {EventMethod::Of("KeyArray", &Probe::KeyArray), {rttr::variant(1)}, "key+array 1"},
    };
    for (const Case& c : cases) {
        Probe probe;
        // Removes the handler of the previous case. It points to a Probe that died at the end of
        // that iteration, so dispatching to it would use a dangling pointer.
        EventManager::GetDispatcher<Signal>().RemoveAllListener();
        UEvent::Listen(Signal::Win, EventTarget::Of(&probe), c.Method);
        UEvent::Dispatch(Signal::Win, c.Args);
        EXPECT_THAT(probe.Seen, ElementsAre(c.Expected)) << c.Method->Name().ToUtf8();
    }
}

TEST_F(EventDispatch, FailuresAreReportedAndNeverEscape) {
    Probe probe;
    Engine::Log::Capture log;
    EventManager::Init();
    UEvent::Listen(Signal::Win, EventTarget::Of(&probe), EventMethod::Of("Throws", &Probe::Throws));
    // (int, int) dispatched with a string: a cast failure, reported the same way.
    UEvent::Listen(Signal::Win, EventTarget::Of(&probe), EventMethod::Of("TwoInts", &Probe::TwoInts));
    UEvent::Listen(Signal::Win, Record("after"));
    // Standard output is captured only around the dispatch, so that the lines counted below come
    // from the failure reports alone.
    testing::internal::CaptureStdout();
    // The string is no use to Throws, which takes no arguments, but it cannot be turned into
    // TwoInts' first int. The two handlers thus fail in different ways while "after" still gets
    // its turn.
    EXPECT_NO_THROW(UEvent::Dispatch(Signal::Win, "text"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_THAT(Calls(), ElementsAre("after"));
    // One line per failing handler; a report spread over several lines would break this count.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
    EXPECT_THAT(out, HasSubstr("InvalidOperationException: boom"));
    EXPECT_THAT(out, HasSubstr("InvalidCastException"));
    // The same failures also go to the log as errors, in the order in which the handlers ran.
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToUtf8(), "InvalidOperationException: boom");
}

TEST_F(EventDispatch, HandlerRemovingItselfSkipsTheNextOneInThatDispatch) {
    // The callback removes itself through a new delegate with an empty body. That matches because
    // the delegates share the same Token; the lambda's code plays no part.
    const UEvent::Callback self = UEvent::Callback::FromLambda(&Token, [] {
        Calls().emplace_back("self");
        UEvent::Remove(Signal::Win, UEvent::Callback::FromLambda(&Token, [] {}));
    });
    UEvent::Listen(Signal::Win, self);
    UEvent::Listen(Signal::Win, Record("skipped"));
    UEvent::Listen(Signal::Win, Record("third"));
    // When "self" leaves slot 0, "skipped" moves into it while the dispatch goes on to slot 1,
    // which now holds "third". The missed handler is still registered, as the second dispatch
    // shows.
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("self", "third"));
    Calls().clear();
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("skipped", "third"));
}

TEST_F(EventDispatch, RemovalFormsMatchOnlyTheirOwnKind) {
    Probe a, b;
    const auto noArgs = EventMethod::Of("NoArgs", &Probe::NoArgs);
    const UEvent::Callback plain = Record("plain");
    // This delegate uses &a only as its identity, so removing a's method handler below must not
    // take it away.
    const UEvent::ActionT<Signal> typed =
        UEvent::ActionT<Signal>::FromLambda(&a, [](Signal) { Calls().emplace_back("typed"); });
    UEvent::Listen(Signal::Win, plain);
    UEvent::Listen(Signal::Win, typed);
    UEvent::Listen(Signal::Win, EventTarget::Of(&a), noArgs);
    UEvent::Listen(Signal::Win, EventTarget::Of(&b), noArgs);
    EXPECT_EQ(UEvent::Get(Signal::Win).size(), 4u);

    // A's method: B's handler and the target-less plain callback stay.
    UEvent::Remove(Signal::Win, &a, *noArgs);
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("plain", "typed"));
    EXPECT_TRUE(a.Seen.empty());
    EXPECT_EQ(b.Seen.size(), 1u);

    Calls().clear();
    // A delegate is removed by passing an equal delegate of the same form. The count goes from 4
    // to 3 with a's method and to 1 here, leaving only b's handler.
    UEvent::Remove(Signal::Win, plain);
    UEvent::Remove(Signal::Win, typed);
    UEvent::Dispatch(Signal::Win);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(UEvent::Get(Signal::Win).size(), 1u);
    EXPECT_EQ(UEvent::Get(Signal::Win, &b).size(), 1u);
    EXPECT_TRUE(UEvent::Get(Signal::Win, &a).empty());
}

TEST_F(EventDispatch, KeylessRegistrationListensToTheTypeIdentity) {
    // With no key given, the type itself is the key. A Message has no value key of its own, so a
    // dispatched instance is delivered here.
    UEvent::Listen<Message>(UEvent::ActionT<Message>::FromLambda(&Token, [](std::shared_ptr<Message> m) {
        Calls().push_back("message " + std::to_string(m->Value));
    }));
    // Listens under the type Signal, which is a different key from any of its values, so
    // dispatching Signal::Win must not reach it.
    UEvent::Listen<Signal>(Record("type"));
    UEvent::Dispatch(Signal::Win);
    EXPECT_TRUE(Calls().empty()) << "an enumeration value is its own key";
    auto message = std::make_shared<Message>();
    message->Value = 4;
    UEvent::Dispatch(message);
    EXPECT_THAT(Calls(), ElementsAre("message 4"));
    EXPECT_TRUE(UEvent::Contains<Message>());
    EXPECT_FALSE(UEvent::Contains(Signal::Pause));
}

TEST_F(EventDispatch, StringKeysCompareByContent) {
    UEvent::Listen(Engine::String("Ping"), UEvent::ActionTArgs<Engine::String>::FromLambda(
                                               &Token, [](Engine::String key, const EventArgs& args) {
                                                   Calls().push_back(key.ToUtf8() + " " +
                                                                     std::to_string(args[0].get_value<int>()));
                                               }));
    // The key is joined at run time, so it is a different string object from the registered one
    // and can match only by its characters.
    UEvent::Dispatch(Engine::String("Pi") + Engine::String("ng"), 3);
    // A key without listeners is simply ignored.
    UEvent::Dispatch(Engine::String("Pong"), 4);
    EXPECT_THAT(Calls(), ElementsAre("Ping 3"));
}

TEST_F(EventDispatch, DestroyedTargetsAreSkipped) {
    struct Lamp : Engine::ScriptComponent {
        void On() { Calls().emplace_back("on"); }
    };
    auto holder = Engine::SceneObject::Create("Lamp");
    auto lamp = holder->AddComponent<Lamp>();
    UEvent::Listen(Signal::Win, EventTarget::Of(lamp.Get()), EventMethod::Of("On", &Lamp::On));
    // A delegate cannot tell by itself that its target is gone, so it is given a liveness check.
    // The captured reference turns false once the component is destroyed, even though the lambda
    // still holds it.
    UEvent::Listen(Signal::Win, UEvent::ActionArgs::FromLambda(Engine::DelegateTarget::WithLiveness(lamp.Get(), [lamp] {
                                                                  return static_cast<bool>(lamp);
                                                              }),
                                                              &Token, [](const EventArgs&) { Calls().emplace_back("typed"); }));
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("on", "typed"));
    // The immediate form takes effect without a frame, so the next dispatch already meets a
    // destroyed target. Neither handler was removed by hand; both have to be passed over.
    Engine::Object::DestroyImmediate(holder);
    Calls().clear();
    UEvent::Dispatch(Signal::Win);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventDispatch, SafeDispatchQueuesUntilTheNextFrame) {
    EventManager::Init();
    // Priorities 2, 1 and the default 0 fix the order, so the interrupting handler sits between
    // one that must run and one that must not.
    UEvent::Listen(Signal::Win, Record("first"), {}, 2);
    UEvent::Listen(Signal::Win, Record("interrupting"), {}, 1, true);
    UEvent::Listen(Signal::Win, Record("never"));
    UEvent::DispatchSafe(Signal::Win);
    EXPECT_TRUE(Calls().empty());
    // NoUpdate turns false as soon as something is queued and true again once the queue has been
    // drained.
    EXPECT_FALSE(EventManager::NoUpdate());
    // Removed after queueing: still runs at the drain.
    UEvent::Remove(Signal::Win, Record("first"));
    // Interrupts count in the queued run as well, so "never" is not called.
    Engine::Host::Step(0.02f);
    EXPECT_THAT(Calls(), ElementsAre("first", "interrupting"));
    EXPECT_TRUE(EventManager::NoUpdate());
}

TEST_F(EventDispatch, SafeDispatchFromAWorkerRunsOnTheMainThreadNextFrame) {
    EventManager::Init();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> onMain{false};
    UEvent::Listen(Signal::Ready,
                   UEvent::ActionArgs::FromLambda(&onMain, [&onMain, mainThread](const EventArgs& args) {
                       // True only if the handler ran on the main thread and the argument came
                       // through the queue. The flag is atomic because a faulty dispatch could
                       // write it from the worker.
                       onMain = std::this_thread::get_id() == mainThread && args.size() == 1;
                   }));
    std::thread worker([] { UEvent::DispatchSafe(Signal::Ready, 1); });
    // Joining first makes sure the event has been queued before the frame runs, and that a call
    // made directly on the worker would already have happened.
    worker.join();
    EXPECT_FALSE(onMain);
    Engine::Host::Step(0.02f);
    EXPECT_TRUE(onMain);
}

TEST_F(EventDispatch, QueuedActionsThatQueueOrThrowRunOnce) {
    EventManager::Init();
    Engine::Log::Capture log;
    int thrown = 0;
    // Queued first and throwing, so "outer" also proves that one failing action does not stop
    // those behind it.
    EventManager::ExecuteUpdate([&] {
        ++thrown;
        throw Engine::InvalidOperationException("queued failure");
    });
    EventManager::ExecuteUpdate([] {
        Calls().emplace_back("outer");
        // Queued while the queue is being drained, so it must wait for the following frame.
        // Otherwise an action that keeps queueing itself could hold up a frame forever.
        EventManager::ExecuteUpdate([] { Calls().emplace_back("nested"); });
    });
    Engine::Host::Step(0.02f);
    EXPECT_THAT(Calls(), ElementsAre("outer"));
    // A failed queued action is logged as an exception, unlike a failed handler, which is reported
    // as an error.
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "InvalidOperationException: queued failure"));
    // Runs only the nested action. The throwing one was taken off the queue despite its failure,
    // so the counter stays at 1.
    Engine::Host::Step(0.02f);
    EXPECT_THAT(Calls(), ElementsAre("outer", "nested"));
    EXPECT_EQ(thrown, 1);
}

TEST_F(EventDispatch, PlainObjectSafeDispatchOfATypeIdentityUsesTheTypeIdentityDispatcher) {
    EventManager::Init();
    UEvent::Listen<Message>(Record("message type"));
    // Here the payload is the type object and not a Message, so the listener for Message stays
    // silent. Only the instance sent afterwards reaches it.
    EventManager::DispatchSafe(rttr::variant(rttr::type::get<Message>()));
    Engine::Host::Step(0.02f);
    EXPECT_TRUE(Calls().empty());
    EventManager::DispatchSafe(rttr::variant(std::make_shared<Message>()));
    Engine::Host::Step(0.02f);
    EXPECT_THAT(Calls(), ElementsAre("message type"));
}

// Methods without parameters and typed callbacks are called without boxing the key; the hooks
// still see it boxed, and a failing handler still reports as before.
TEST_F(EventDispatch, UnboxedCallsStillGiveTheHooksTheKey) {
    Probe probe;
    std::vector<std::string> seen;
    // Only its address is used, as the identity shared by the hook delegates and the typed
    // callback.
    const int token = 0;
    auto keyText = [](const rttr::variant& key) { return std::to_string(static_cast<int>(key.get_value<Signal>())); };
    UEventCallback::OnError().Clear();  // the fixture restores the reporters
    UEventCallback::OnError().Add(UEventCallback::ErrorHook::Handler::FromLambda(
        &token, [&](const EventHandler&, const rttr::variant& key, const EventArgs&, const std::exception& e) {
            seen.push_back("error " + keyText(key) + " " + UEventCallback::ExceptionText(e).ToUtf8());
        }));
    UEventCallback::OnDispatched().Add(UEventCallback::DispatchHook::Handler::FromLambda(
        &token, [&](const EventHandler&, const rttr::variant& key, const EventArgs&) {
            seen.push_back("dispatched " + keyText(key));
        }));
    UEvent::Listen(Signal::Lose, EventTarget::Of(&probe), EventMethod::Of("NoArgs", &Probe::NoArgs));
    UEvent::Listen(Signal::Lose, EventTarget::Of(&probe), EventMethod::Of("Throws", &Probe::Throws));
    UEvent::Listen(Signal::Lose, UEvent::ActionT<Signal>::FromLambda(&token, [&](Signal s) {
                       seen.push_back("typed " + std::to_string(static_cast<int>(s)));
                   }));
    UEvent::Dispatch(Signal::Lose);
    // This hook refers to local variables of the test, so it has to be gone before they are.
    UEventCallback::OnDispatched().Clear();
    const std::string lose = std::to_string(static_cast<int>(Signal::Lose));
    EXPECT_THAT(probe.Seen, ElementsAre("none"));
    // The dispatched hook fires after each handler, the failing one included: Throws gives "error"
    // and then "dispatched", while the typed callback records itself before its hook. NoArgs
    // writes to the probe instead, so its hook entry stands alone at the front.
    EXPECT_THAT(seen, ElementsAre("dispatched " + lose, "error " + lose + " InvalidOperationException: boom",
                                  "dispatched " + lose, "typed " + lose, "dispatched " + lose));
}

TEST_F(EventDispatch, HooksSeeAdditionsRemovalsAndDispatches) {
    std::vector<std::string> seen;
    const int token = 0;
    UEventCallback::OnAdded().Add(UEventCallback::HandlerHook::Handler::FromLambda(
        &token, [&](const EventHandler& h) { seen.push_back("added " + std::to_string(h.Priority)); }));
    UEventCallback::OnRemoved().Add(UEventCallback::HandlerHook::Handler::FromLambda(
        &token, [&](const EventHandler& h) { seen.push_back("removed " + std::to_string(h.Priority)); }));
    UEventCallback::OnDispatched().Add(UEventCallback::DispatchHook::Handler::FromLambda(
        &token, [&](const EventHandler&, const rttr::variant&, const EventArgs&) { seen.emplace_back("dispatched"); }));
    const auto cb = Record("x");
    UEvent::Listen(Other::A, cb, {}, 3);
    UEvent::Dispatch(Other::A);
    // The removal hook gets the handler with its priority still set, so it reports the same 3 as
    // the addition.
    UEvent::Remove(Other::A, cb);
    // The hooks write to a local vector, so they must not outlive the test.
    UEventCallback::OnAdded().Clear();
    UEventCallback::OnRemoved().Clear();
    UEventCallback::OnDispatched().Clear();
    EXPECT_THAT(seen, ElementsAre("added 3", "dispatched", "removed 3"));
}

}  // namespace
