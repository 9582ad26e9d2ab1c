#pragma once
// Stand-in: the upgrade manager as the entity accessor reaches it.
#include "game/core/game_entity.h"

class UpgradeManager : public GameEntity<UpgradeManager> {};
