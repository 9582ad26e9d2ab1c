#pragma once
// Static-batches its object and the object's children at start.
#include "platform/engine/script_component.h"

namespace Veko::Behaviours {

class StaticBatch : public Engine::ScriptComponent {
public:
    void Start() override;
};

}  // namespace Veko::Behaviours
