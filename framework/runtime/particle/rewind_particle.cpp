/*
 * Steps a falling time offset for each system and redraws the system at that time. Load sizes the
 * offset list to match the system list, and OnEnable zeroes the offsets so that each activation
 * starts from the end again. A missing first system makes OnEnable and Update throw.
 */
#include "framework/runtime/particle/rewind_particle.h"

#include <algorithm>

#include "framework/runtime/particle/particle_spawner.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"

namespace Veko::Particle {

void RewindParticle::Load(bool reload) {
    if (!reload && !Particles.empty()) return;
    Particles = SceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(false);
    _simulationTimes.assign(Particles.size(), 0.0f);
    _startTime = ParticleDurationOf(SceneObject());
}

void RewindParticle::Awake() { Load(false); }

void RewindParticle::OnEnable() {
    std::fill(_simulationTimes.begin(), _simulationTimes.end(), 0.0f);
    if (Particles.empty() || !Particles.front())
        throw Engine::InvalidOperationException("RewindParticle needs a particle system on its object.");
    Particles.front()->Simulate(_startTime, true, false, true);
}

void RewindParticle::Update() {
    if (Particles.empty() || !Particles.front())
        throw Engine::InvalidOperationException("RewindParticle needs a particle system on its object.");
    Particles.front()->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    for (std::size_t k = Particles.size(); k-- > 0;) {
        const auto& system = Particles[k];
        if (!system) continue;
        const bool autoSeed = system->UseAutoRandomSeed();
        system->UseAutoRandomSeed(false);
        system->Play(false);
        const float delta = system->Main().UseUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        // With a delta of 0.02, a speed of 2 and TimeScale 1 the offset falls by 0.04, so a
        // StartTime of 3 gives t = 2.96 on the first frame.
        _simulationTimes[k] -= delta * system->Main().SimulationSpeed * TimeScale;
        const float t = _startTime + _simulationTimes[k];
        system->Simulate(t, false, true, true);
        system->UseAutoRandomSeed(autoSeed);
        // Before the effect's start there is nothing to draw, so the system is left stopped and
        // emptied while its offset keeps falling.
        if (t < 0.0f) {
            system->Play(false);
            system->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
    }
}

}  // namespace Veko::Particle
