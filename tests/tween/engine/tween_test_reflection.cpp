// Registrations of the test fixtures (the pool makes instances through them).
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "tests/tween/engine/tween_test_support.h"

RTTR_REGISTRATION {
    Engine::RegisterHeldClass<TweenTests::RecordingTweener>("Tests.RecordingTweener");
    Engine::Boxed::RegisterSharedOwner<TweenTests::RecordingTweener>();
    Engine::RegisterHeldClass<TweenTests::TargetTweener>("Tests.TargetTweener")
        .property("Target", &TweenTests::TargetTweener::Target)(Engine::Reflection::AsField());
    Engine::Boxed::RegisterSharedOwner<TweenTests::TargetTweener>();
}
