/*
 * Checks the event objects that a tween raises, which carry two sets of listeners: code handlers
 * in Action and an optional editor event in Event. Invoke runs the editor side first and lets
 * exceptions through. The sets part ways on copying, where only the editor side is cloned, and
 * meet again in Reset, which drops both. The last test looks the types up by name and sends a
 * value through a typed event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"
#include "tween/engine/tween_event.h"
#include "tween/engine/value_events.h"

namespace {

using namespace Veko::Mirel;
using Names = std::vector<std::string>;

// Handlers form a list, not a set: two additions give 2 calls, one removal leaves one entry for a
// total of 3, and removing an absent handler is harmless.
TEST(TweenEvent, CodeListenersAddedTwiceRunTwiceAndRemoveTakesOne) {
    OnStopEvent event;
    event.Invoke();  // fresh: nothing
    int calls = 0;
    static const char token = 0;
    // Lambdas cannot be compared, so the address of the token gives the handler an identity that a
    // removal can match.
    const auto handler = TweenEvent::Handler::FromLambda(&token, [&] { ++calls; });
    event.AddListener(handler);
    event.AddListener(handler);
    event.Invoke();
    EXPECT_EQ(calls, 2);
    event.RemoveListener(handler);
    event.Invoke();
    EXPECT_EQ(calls, 3);
    event.RemoveListener(handler);
    event.RemoveListener(handler);  // not there: nothing
    event.Invoke();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(event.Action.IsEmpty());
}

// The code listener is added first on purpose, to show that the order comes from the kind of
// listener and not from the time it was added.
TEST(TweenEvent, EditorListenersRunFirstAndResetDropsBoth) {
    OnCompleteEvent event;
    Names order;
    event.AddListener([&] { order.push_back("code"); });
    event.Event = std::make_shared<Engine::EditorEvent<>>();
    event.Event->AddListener([&] { order.push_back("editor"); });
    event.Invoke();
    EXPECT_EQ(order, (Names{"editor", "code"}));
    event.Reset();
    EXPECT_EQ(event.Event, nullptr);
    order.clear();
    event.Invoke();
    EXPECT_TRUE(order.empty());
}

// Invoke has no guard of its own, so one throwing listener keeps those added after it from
// running.
TEST(TweenEvent, ListenerExceptionsPropagateAndStopTheRest) {
    OnPlayEvent event;
    int later = 0;
    event.AddListener([] { throw Engine::InvalidOperationException("listener"); });
    event.AddListener([&] { ++later; });
    EXPECT_THROW(event.Invoke(), Engine::InvalidOperationException);
    EXPECT_EQ(later, 0);
}

// InitEvent creates the editor event and also leaves one entry in Action. The Invoke after it has
// no expectation and passes by not throwing.
TEST(TweenEvent, InitEventAndCopies) {
    OnUpdateEvent event;
    event.InitEvent();
    ASSERT_NE(event.Event, nullptr);
    EXPECT_EQ(event.Action.Count(), 1);
    event.Invoke();

    // Added after the last Invoke on this event, so the named target need not exist; only its
    // count and method name are read.
    Engine::PersistentCall call;
    call.Target = "Bin";
    call.Method = "Open";
    event.Event->AddPersistentListener(call);
    OnUpdateEvent copy(event);
    ASSERT_NE(copy.Event, nullptr);
    EXPECT_NE(copy.Event, event.Event);  // deep: a clone owns its editor event
    EXPECT_EQ(copy.Event->GetPersistentEventCount(), 1);
    EXPECT_TRUE(copy.Action.IsEmpty());  // code listeners stay with their event

    // The loader's view: an absent event reads empty and stays absent unless calls are declared.
    OnUpdateEvent absent;
    EXPECT_EQ(absent.GetEditorEvent().GetPersistentEventCount(), 0);
    absent.SetEditorEvent(Engine::EditorEvent<>());
    EXPECT_EQ(absent.Event, nullptr);
    // This source declares one call, so an editor event is now created, where the empty one before
    // it left Event null.
    absent.SetEditorEvent(*event.Event);
    ASSERT_NE(absent.Event, nullptr);
    EXPECT_EQ(absent.Event->GetPersistentMethodName(0), Engine::String("Open"));
}

TEST(ValueEvents, RegisteredForAssets) {
    for (const char* name : {"Veko.Mirel.OnValueFloatEvent", "Veko.Mirel.OnValueRectOffsetEvent", "Veko.Mirel.OnValueStringEvent",
                             "Engine.EditorEvent<Color>", "Engine.EditorEvent<long>", "Engine.EditorEvent<Vector4>",
                             "Veko.Mirel.OnStopEvent"}) {
        // The lookup is by string, so renaming a registered type breaks this at run time and not
        // at compile time. Creating an instance also needs a registered constructor.
        const rttr::type t = Engine::Reflection::FindType(name);
        ASSERT_TRUE(t.is_valid()) << name;
        EXPECT_TRUE(t.create().is_valid()) << name;
    }
    EXPECT_TRUE(rttr::type::get<OnStopEvent>().get_property("Event").is_valid());
    OnValueVector3Event event;
    Engine::Vector3 seen;
    event.AddListener([&](Engine::Vector3 v) { seen = v; });
    event.Invoke(Engine::Vector3(1, 2, 3));
    EXPECT_EQ(seen, Engine::Vector3(1, 2, 3));
}

}  // namespace
