#pragma once
// Plays an effect backwards from StartTime (normally its duration) to its start: every frame each
// system is re-simulated from its restart to a time that falls by the frame's delta, with its
// random seed held, so the same particles are redrawn at an earlier moment.
#include <vector>

#include "platform/engine/script_component.h"
#include "platform/fx/particle_system.h"

namespace Veko::Particle {

class RewindParticle : public Engine::ScriptComponent {
public:
    float TimeScale = 1.0f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> Particles;

    float StartTime() const noexcept { return _startTime; }
    void StartTime(float value) noexcept { _startTime = value; }
    // Offsets from StartTime, one per system (0 or negative).
    const std::vector<float>& SimulationTimes() const noexcept { return _simulationTimes; }

    // Gathers the systems, zeroes the offsets and takes StartTime from the effect's duration, when
    // `reload` or when none are known.
    void Load(bool reload = false);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float _startTime = 0.0f;
    std::vector<float> _simulationTimes;
};

}  // namespace Veko::Particle
