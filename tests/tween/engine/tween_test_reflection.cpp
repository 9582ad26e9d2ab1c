// Registrations of the test fixtures (the pool makes instances through them).
#include "platform/engine/component_registry.h"
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "tests/tween/engine/tween_test_support.h"
#include "tests/tween/engine/typed_test_support.h"

namespace {

// Shortcut for held types that register no properties or attributes. Those that do call
// RegisterHeldClass themselves to chain on its result, and must then add the RegisterSharedOwner
// call by hand.
template <class T>
void Pooled(const char* name) {
    Engine::RegisterHeldClass<T>(name);
    Engine::Boxed::RegisterSharedOwner<T>();
}

}  // namespace

// RTTR runs this block during static initialisation, before main, so the names exist when the
// first test asks for them. The file must be linked into the test program although no other code
// calls it. The casts on GradientValue choose between its getter and setter overloads, which share
// a name. CallCounter is a component, so it goes through RegisterComponent and exposes Count by
// name.
RTTR_REGISTRATION {
    Engine::RegisterComponent<TweenTests::CallCounter>("Tests.CallCounter").method("Count", &TweenTests::CallCounter::Count);
    Pooled<TweenTests::StoredFloat>("Tests.StoredFloat");
    Pooled<TweenTests::StoredInteger>("Tests.StoredInteger");
    Pooled<TweenTests::StoredLong>("Tests.StoredLong");
    Pooled<TweenTests::PositionTweener>("Tests.PositionTweener");
    using ColorBase = Veko::Mirel::TweenValueColor<Engine::Object>;
    Engine::RegisterHeldClass<TweenTests::ColorTweener>("Tests.ColorTweener")
        .property("ColorMode", &ColorBase::ColorMode)(Engine::Reflection::AsField())
        .property("Gradient", static_cast<Engine::Gradient (ColorBase::*)() const>(&ColorBase::GradientValue),
                  static_cast<void (ColorBase::*)(Engine::Gradient)>(&ColorBase::GradientValue));
    Engine::Boxed::RegisterSharedOwner<TweenTests::ColorTweener>();
    Engine::RegisterHeldClass<TweenTests::RecordingTweener>("Tests.RecordingTweener")(
        Engine::Reflection::Attributes(Veko::Mirel::TweenerAttribute("Recorder", "Tests")));
    Engine::Boxed::RegisterSharedOwner<TweenTests::RecordingTweener>();
    Engine::RegisterHeldClass<TweenTests::TargetTweener>("Tests.TargetTweener")
        .property("Target", &TweenTests::TargetTweener::Target)(Engine::Reflection::AsField());
    Engine::Boxed::RegisterSharedOwner<TweenTests::TargetTweener>();
}
