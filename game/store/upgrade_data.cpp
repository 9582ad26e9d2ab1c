#include "game/store/upgrade_data.h"

#include "game/core/save_manager.h"

void CostUpgradeData::Upgrade() {
    if (SaveManager* save = GameEntity<>::Save(); save != nullptr && save->Data) save->Data->Coin -= Cost;
}

bool CostUpgradeData::Enough() {
    SaveManager* save = GameEntity<>::Save();
    return (save != nullptr ? save->Coin() : 0) >= Cost;
}
