// Stand-in body of the land.
#include "game/world/land.h"

#include "game/ui/ui_loading.h"

void Land::SaveSync() { Data->RubbishCount = static_cast<int32_t>(RubbishList.size()); }
void Land::RegisterLoading() { UILoading::Ins->RegisterLoading(1, nullptr, nullptr); }
