/*
 * Puts CurrentPosition at factor 0, using the subclass's GetPositionByFactor.
 */
#include "game/world/track/level_path.h"

void LevelPath::Init() { CurrentPosition = GetPositionByFactor(0.0f); }
