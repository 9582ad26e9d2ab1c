// The effect components by name, for templates and scene files.
#include "framework/runtime/particle/particle_scaler.h"
#include "framework/runtime/particle/particle_spawner.h"
#include "framework/runtime/particle/real_time_particle.h"
#include "framework/runtime/particle/rewind_particle.h"
#include "platform/engine/component_registry.h"

// RTTR runs this block during static initialization, before main. The strings are the keys that
// stored data uses: a C++ member can be renamed freely while its string stays, but a changed
// string no longer matches existing data. A new member stays unreachable by name until it gets a
// property line here. ParticleSpawner and ParticleScaler each bind their own ScaleVector and
// ScaleValue, and RealTimeParticle registers no properties.
RTTR_REGISTRATION {
    using namespace Veko::Particle;
    Engine::RegisterComponent<ParticleSpawner>("Veko.Particle.ParticleSpawner")
        .property("Prefab", &ParticleSpawner::Prefab)
        .property("Duration", &ParticleSpawner::Duration)
        .property("RealTime", &ParticleSpawner::RealTime)
        .property("AutoPlay", &ParticleSpawner::AutoPlay)
        .property("AutoClear", &ParticleSpawner::AutoClear)
        .property("AutoDeSpawn", &ParticleSpawner::AutoDeSpawn)
        .property("Rewind", &ParticleSpawner::Rewind)
        .property("ScaleVector", &ParticleSpawner::ScaleVector)
        .property("ScaleValue", &ParticleSpawner::ScaleValue)
        .property("ClearTrailOnEnable", &ParticleSpawner::ClearTrailOnEnable);
    Engine::RegisterComponent<RealTimeParticle>("Veko.Particle.RealTimeParticle");
    Engine::RegisterComponent<RewindParticle>("Veko.Particle.RewindParticle")
        .property("TimeScale", &RewindParticle::TimeScale);
    Engine::RegisterComponent<ParticleScaler>("Veko.Particle.ParticleScaler")
        .property("ScaleVector", &ParticleScaler::ScaleVector)
        .property("ScaleValue", &ParticleScaler::ScaleValue);
}
