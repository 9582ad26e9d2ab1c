#pragma once
// The start scene's one script: drives its object in a circle so a run shows frames, time and
// transforms advancing.
#include <cstdint>

#include "platform/engine/script_component.h"

class BootDriver : public Engine::ScriptComponent {
public:
    float Speed = 1.0f;     // units per second
    float TurnRate = 45.0f; // degrees per second
    int32_t Updates = 0;

    void Update() override;
};
