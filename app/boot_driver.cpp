/*
 * Turns its object and moves it forward each frame, both scaled by the frame time; at the default
 * 45 degrees per second a full turn takes 8 seconds.
 */
#include "app/boot_driver.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

void BootDriver::Update() {
    const float dt = Engine::Time::DeltaTime();
    Transform()->Rotate(Engine::Vector3(0, TurnRate * dt, 0));
    Transform()->Translate(Engine::Vector3(0, 0, Speed * dt));
    ++Updates;
}

RTTR_REGISTRATION {
    Engine::RegisterComponent<BootDriver>("BootDriver")
        .property("Speed", &BootDriver::Speed)
        .property("TurnRate", &BootDriver::TurnRate);
}
