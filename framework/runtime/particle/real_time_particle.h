#pragma once
// Keeps an effect moving by real time while the game's time scale is not 1 (pause, slow motion).
#include <vector>

#include "platform/engine/script_component.h"
#include "platform/fx/particle_system.h"

namespace Veko::Particle {

class RealTimeParticle : public Engine::ScriptComponent {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> Particles;

    // Gathers the active particle systems of the object and its descendants when `reload` or when
    // none are known.
    void Load(bool reload = false);

    void Awake() override;
    void Update() override;

private:
    float _deltaTime = 0.0f;
    float _timeAtLastFrame = 0.0f;
};

}  // namespace Veko::Particle
