/*
 * Fills the listener tables for the classes in listener_test_types.h, linking each registered
 * method to the event values or types it answers.
 */
#include <rttr/registration.h>

#include "framework/runtime/events/listen_class.h"
#include "listener_test_types.h"

using namespace Veko::Events;
using namespace RuntimeTest;

// A member because &Entity::Secret can only be named with access to Entity's private part. The
// registration block below calls it after Entity's other methods are listed.
void Entity::RegisterPrivate() {
    ListenClass<Entity, SceneListener>("Entity")
        .Method("Secret", &Entity::Secret, {}, MethodAccess::Private, ListenAttribute(Signal::UpgradeBox));
}

// The values are listed in declaration order, with -1 first, so a test can tell this order from an
// unsigned one.
RTTR_REGISTRATION {
    rttr::registration::enumeration<Phase>("RuntimeTest.Phase")(
        rttr::value("Minus", Phase::Minus), rttr::value("Zero", Phase::Zero), rttr::value("One", Phase::One),
        rttr::value("Two", Phase::Two), rttr::value("Three", Phase::Three), rttr::value("Four", Phase::Four));
}

// Derived lists only its own method and names Entity as its base.
VEKO_LISTEN_REGISTRATION {
    ListenClass<Entity, SceneListener>("Entity")
        .Method("OnWin", &Entity::OnWin, ListenAttribute(Signal::Win, 3))
        .Method("OnMany", &Entity::OnMany, ListenAttribute{Signal::Ready, Signal::Start, Signal::Pause})
        .Method("OnPhase", &Entity::OnPhase, ListenTypeAttribute::Of<Phase>())
        .Method("OnGroup", &Entity::OnGroup, ListenGroupAttribute(Signal::Lose, rttr::variant(7)));
    Entity::RegisterPrivate();
    ListenClass<Derived, Entity>("Derived").Method("OnDerived", &Derived::OnDerived, ListenAttribute(Signal::Win));
    ListenClass<Watcher>("Watcher").Method("OnWin", &Watcher::OnWin, ListenAttribute(Signal::Win));
    ListenClass<Plain>("Plain").Method("OnWin", &Plain::OnWin, ListenAttribute(Signal::Win));
}
