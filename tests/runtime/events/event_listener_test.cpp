/*
 * Checks listeners that register their declared methods by themselves: scene components while they
 * are enabled, and other objects for as long as their ObjectListener lives. Tests create
 * listeners, dispatch keys and compare the recorded names, which start with the name given to the
 * listener. When a listener is switched off, everything aimed at it must leave the dispatchers,
 * while handlers of others stay.
 */
#include <gmock/gmock.h>

#include "listener_test_types.h"
#include "platform/engine/scene_object.h"

using namespace Veko::Events;
using namespace RuntimeTest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EventListeners : public EventFixture {
protected:
    void TearDown() override {
        // Phase keys have a dispatcher of their own, so it is emptied here before the base fixture
        // cleans up.
        EventManager::GetDispatcher<Phase>().RemoveAllListener();
        EventFixture::TearDown();
    }
    // The name given here is what later appears before the dot in recorded calls, as in "E.OnWin".
    template <typename T>
    static Engine::Ref<T> Make(const char* name) {
        return Engine::SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(EventListeners, SceneListenerListensExactlyWhileEnabled) {
    auto entity = Make<Entity>("E");
    // Priority 1 lies below the 3 declared for OnWin, so the listener's method comes first
    // although both are present.
    UEvent::Listen(Signal::Win, Record("hand"), {}, 1);
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("E.OnWin", "hand"));

    entity->Enabled(false);
    Calls().clear();
    // Covers several keys, and a second key type on the next line, because a listener may be
    // spread over more than one dispatcher.
    for (auto key : {Signal::Win, Signal::Ready, Signal::Lose, Signal::UpgradeBox}) UEvent::Dispatch(key);
    UEvent::Dispatch(Phase::Two);
    EXPECT_THAT(Calls(), ElementsAre("hand")) << "every handler of the listener left every dispatcher";
    EXPECT_THAT(entity->Listener()->RegisteredDispatchers(), IsEmpty());

    // Re-enabled: appended again, with its declared priority.
    entity->Enabled(true);
    Calls().clear();
    // The handler was added again behind "hand", so running first shows that its priority was
    // restored too.
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("E.OnWin", "hand"));

    // Covers destruction of a listener that has already deregistered; it must leave the handler
    // added by hand in place.
    entity->Enabled(false);
    Engine::Object::DestroyImmediate(entity->SceneObject());
    Calls().clear();
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("hand"));
}

TEST_F(EventListeners, DestroyingAnEnabledListenerRemovesItsHandlers) {
    auto entity = Make<Entity>("E");
    Engine::Object::Destroy(entity->SceneObject());
    Engine::Host::Step(0.02f);
    EXPECT_TRUE(UEvent::Get(Signal::Win).empty());
}

TEST_F(EventListeners, DeclarationsExpandToOneHandlerPerKey) {
    auto entity = Make<Entity>("E");
    for (auto key : {Signal::Ready, Signal::Start, Signal::Pause}) EXPECT_EQ(UEvent::Get(key).size(), 1u);

    std::vector<int> phases;
    for (const auto& r : EventListener::MethodMap(typeid(Entity), true))
        if (r.EventType.is_type<Phase>()) phases.push_back(static_cast<int>(r.EventType.get_value<Phase>()));
    // Taken as an unsigned number, -1 is the largest value and so comes after 4.
    EXPECT_THAT(phases, ElementsAre(0, 1, 2, 3, 4, -1)) << "ascending as unsigned numbers";

    UEvent::Dispatch(Phase::Minus);
    UEvent::Dispatch(Signal::Start);
    EXPECT_THAT(Calls(), ElementsAre("E.OnPhase -1", "E.OnMany 1"));

    Calls().clear();
    // Group 7 matches and the plain dispatch ignores groups, but group 8 does not match: three
    // dispatches, two calls.
    UEvent::DispatchGroup(Signal::Lose, rttr::variant(7));
    UEvent::Dispatch(Signal::Lose);
    UEvent::DispatchGroup(Signal::Lose, rttr::variant(8));
    EXPECT_THAT(Calls(), ElementsAre("E.OnGroup", "E.OnGroup"));
}

TEST_F(EventListeners, OwnMethodsComeFirstAndBasePrivateOnesStayHidden) {
    auto derived = Make<Derived>("D");
    auto unlisted = Make<Unlisted>("U");
    auto entity = Make<Entity>("E");
    // Derived and Unlisted do not take over the private method of their base, so only the Entity
    // itself answers.
    UEvent::Dispatch(Signal::UpgradeBox);
    EXPECT_THAT(Calls(), ElementsAre("E.Secret"));

    // The map's order only settles ties. OnDerived stands first in it, yet runs last below because
    // its priority is lower.
    const auto& map = EventListener::MethodMap(typeid(Derived), true);
    ASSERT_FALSE(map.empty());
    EXPECT_EQ(map.front().Method->Name().ToUtf8(), "OnDerived");

    Calls().clear();
    UEvent::Dispatch(Signal::Win);
    // OnWin has priority 3, OnDerived 0.
    EXPECT_THAT(Calls(), ElementsAre("D.OnWin", "U.OnWin", "E.OnWin", "D.OnDerived"));
}

TEST_F(EventListeners, RegisteringTwiceDoublesUpdateRegisterDoesNot) {
    auto entity = Make<Entity>("E");
    // Enabling has already registered the listener, and Register does not check for that, so each
    // method is now listed twice. UpdateRegister brings it back to one.
    entity->Listener()->Register();
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("E.OnWin", "E.OnWin"));
    entity->Listener()->UpdateRegister();
    Calls().clear();
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("E.OnWin"));
}

TEST_F(EventListeners, DeRegisterAlsoRemovesHandAddedHandlersOfTheListener) {
    auto entity = Make<Entity>("E");
    // Added by hand but aimed at the listener object. Deregistering goes by target and not by
    // declaration, so this handler disappears as well.
    UEvent::Listen(Signal::Win, EventTarget::Of(entity.Get()), EventMethod::Of("Manual", &Entity::Manual));
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), ElementsAre("E.OnWin", "E.Manual"));
    entity->Enabled(false);
    EXPECT_TRUE(UEvent::Get(Signal::Win).empty());
}

TEST_F(EventListeners, ObjectListenersAreRegisteredForTheirLifetime) {
    {
        auto watcher = ObjectListener::Create<Watcher>("W");
        auto plain = std::make_shared<Plain>();
        // Wraps an existing shared object, where Create above builds the listener itself; either
        // way registration ends with the enclosing block.
        ObjectListener over(plain);
        UEvent::Dispatch(Signal::Win);
        EXPECT_THAT(Calls(), ElementsAre("W.OnWin", "plain.OnWin"));
        EventManager::Init();
        // Queued while both listeners are still registered, so the calls outlast the
        // deregistration at the end of the block.
        UEvent::DispatchSafe(Signal::Win);
    }
    // Both deregistered. The queued calls still run, but the watcher is gone, so only the plain
    // object (kept alive by its handler) is called.
    Calls().clear();
    Engine::Host::Step(0.02f);
    EXPECT_THAT(Calls(), ElementsAre("plain.OnWin"));
    Calls().clear();
    UEvent::Dispatch(Signal::Win);
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
