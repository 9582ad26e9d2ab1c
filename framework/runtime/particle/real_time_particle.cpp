#include "framework/runtime/particle/real_time_particle.h"

#include <cmath>

#include "platform/engine/time.h"

namespace Veko::Particle {

void RealTimeParticle::Load(bool reload) {
    if (reload || Particles.empty()) Particles = SceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(false);
}

void RealTimeParticle::Awake() {
    // Count real time from creation, not from start-up: the first paused frame must not jump.
    _timeAtLastFrame = Engine::Time::RealtimeSinceStartup();
    Load(false);
}

void RealTimeParticle::Update() {
    for (const auto& system : Particles) {
        if (!system) return;
        // Taken anew per system: each one advances by the time since the previous one's step.
        const float now = Engine::Time::RealtimeSinceStartup();
        _deltaTime = now - _timeAtLastFrame;
        _timeAtLastFrame = now;
        if (std::fabs(Engine::Time::TimeScale() - 1.0f) < 1e-6f) return;
        system->Simulate(_deltaTime, true, false);
        system->Play();
    }
}

}  // namespace Veko::Particle
