#pragma once
// Script components the UI tests call through reflection.
#include "platform/engine/script_component.h"

namespace UiTest {

class ClickCounter : public Engine::ScriptComponent {
public:
    void Count() { ++Clicks; }
    void Add(int32_t amount) { Total += amount; }
    int32_t Clicks = 0;
    int32_t Total = 0;
};

}  // namespace UiTest
