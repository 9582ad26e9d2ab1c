/*
 * Charges an upgrade's Cost to the saved coins; a balance equal to Cost is enough.
 */
#include "game/store/upgrade_data.h"

#include "game/store/store_coins.h"

void CostUpgradeData::Upgrade() { StoreCoins::Pay(Cost); }

bool CostUpgradeData::Enough() { return StoreCoins::Saved() >= Cost; }
