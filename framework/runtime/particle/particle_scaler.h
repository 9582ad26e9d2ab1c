#pragma once
// Editor-only scale values of an effect; nothing reads them at run time.
#include "platform/engine/script_component.h"
#include "platform/math/vector3.h"

namespace Veko::Particle {

class ParticleScaler : public Engine::ScriptComponent {
public:
    Engine::Vector3 ScaleVector = Engine::Vector3::One();
    float ScaleValue = 1.0f;
};

}  // namespace Veko::Particle
