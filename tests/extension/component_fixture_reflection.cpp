/*
 * Registers CacheBase and CacheHost with RTTR so that their members can be found and set at run
 * time. The metadata tells fields, a property with a non-public setter and a read-only property
 * apart.
 */
#include "component_fixture.h"

#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"

// The casts on Trail choose between its getter and setter overloads, which share a name.
// Registering hidden_ needs the friend macro inside CacheBase.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace ComponentFixture;
    Engine::RegisterComponent<CacheBase>("ComponentFixture.CacheBase")
        .property("BaseAnimator", &CacheBase::BaseAnimator)(AsField())
        .property("hidden_", &CacheBase::hidden_, registration::private_access)(AsField());
    Engine::RegisterComponent<CacheHost>("ComponentFixture.CacheHost")
        .property("Body", &CacheHost::Body)(AsField())
        .property("Any", &CacheHost::Any)(AsField())
        .property("Filter", &CacheHost::Filter)(AsField())
        .property("OwnAnimation", &CacheHost::OwnAnimation)(AsField())
        .property("Count", &CacheHost::Count)(AsField())
        .property("Trail", select_const(static_cast<Engine::Ref<Engine::TrailRenderer> (CacheHost::*)() const>(&CacheHost::Trail)),
                  static_cast<void (CacheHost::*)(Engine::Ref<Engine::TrailRenderer>)>(&CacheHost::Trail))(NonPublicSetter())
        .property_readonly("Eye", &CacheHost::Eye);
}
