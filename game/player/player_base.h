#pragma once
// Base of the player and each of its part components.
#include "game/core/component_base.h"

class PlayerState;

class PlayerBase : public ComponentBase<PlayerBase> {
public:
    Engine::Ref<PlayerState> State;
    void CacheComponent() override;
};
