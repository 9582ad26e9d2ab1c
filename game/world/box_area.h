#pragma once
// An editor-only area helper: nothing in the game asks it, and its queries answer nothing.
#include "platform/engine/script_component.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

class BoxArea : public Engine::ScriptComponent {
public:
    Engine::Vector3 Center;
    Engine::Vector3 Size;
    Engine::Color GizmosColor;

    Engine::Vector3 GetRandPosition() const { return Engine::Vector3::Zero(); }
    bool IsInArea(Engine::Vector3 position) const {
        (void)position;
        return false;
    }
    bool IsOutOfArea(Engine::Vector3 position) const {
        (void)position;
        return false;
    }
};
