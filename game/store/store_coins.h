#pragma once
// The saved coins as the store and the paid upgrades spend them: the save record's Coin, through
// the save manager.
#include <cstdint>

namespace StoreCoins {
// The record's coins; 0 without a save manager or record.
int32_t Saved();
// Takes cost from the record's coins (nothing to take from without a record).
void Pay(int32_t cost);
// Stores the record whole (flushing the saved values written since), so a purchase's flags,
// counters and coins reach storage together.
void SaveRecord();
}  // namespace StoreCoins
