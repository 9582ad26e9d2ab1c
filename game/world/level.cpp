#include "game/world/level.h"

void Level::InitItemsRenderer() {}
