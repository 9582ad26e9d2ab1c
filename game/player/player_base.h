#pragma once
// Stand-in: the player parts the UI reaches.
#include "game/core/component_base.h"

class PlayerMove;
class PlayerState;

class PlayerBase : public ComponentBase<PlayerBase> {
public:
    Engine::Ref<PlayerMove> Move;
    Engine::Ref<PlayerState> State;
};
