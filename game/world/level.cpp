// Stand-in body of the level.
#include "game/world/level.h"

#include "game/ui/ui_loading.h"
#include "game/world/land.h"

void Level::Init() {}
// One step per land already held.
void Level::RegisterLoading() { UILoading::Ins->RegisterLoading(static_cast<int32_t>(LandList.size()), nullptr, nullptr); }

// Lands are made by the land's own owner; the stand-in makes none.
Engine::Ref<Land> Level::CreateNextLand() { return Engine::Ref<Land>(); }

// Items are the items' owner's; the stand-in holds none to dress.
void Level::InitItemsRenderer() {}
