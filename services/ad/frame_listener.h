#pragma once
#include <functional>

#include "platform/engine/script_component.h"

// Calls its action once per frame.
class FrameListener : public Engine::ScriptComponent {
public:
    std::function<void()> action;

    void Update() override {
        if (action) action();
    }
};
