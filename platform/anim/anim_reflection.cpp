// Registrations of the animation components.
#include "platform/anim/animator.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<Animator>("Animator")
        .property("Speed", static_cast<float (Animator::*)() const>(&Animator::Speed),
                  static_cast<void (Animator::*)(float)>(&Animator::Speed));
}
