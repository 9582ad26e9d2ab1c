#pragma once
// Stand-in: the player's visual part as the items read it.
#include "game/core/game_entity.h"

class PlayerRender : public GameEntity<> {
public:
    Engine::Ref<Engine::Transform> RenderTrans;
};
