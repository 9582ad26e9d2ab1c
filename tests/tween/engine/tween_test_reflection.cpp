// Registrations of the test fixtures (the pool makes instances through them).
#include "platform/lang/reflection_registration.h"
#include "tests/tween/engine/tween_test_support.h"

RTTR_REGISTRATION {
    rttr::registration::class_<TweenTests::RecordingTweener>("Tests.RecordingTweener").constructor<>();
    Engine::Boxed::RegisterSharedOwner<TweenTests::RecordingTweener>();
}
