/*
 * Reaches the saved coins through the save manager. Pay neither checks the balance nor saves, so
 * callers test Saved first and call SaveRecord afterwards.
 */
#include "game/store/store_coins.h"

#include "game/core/save_manager.h"

namespace StoreCoins {

int32_t Saved() {
    const SaveManager* save = GameEntity<>::Save();
    return save != nullptr ? save->Coin() : 0;
}

void Pay(int32_t cost) {
    if (SaveManager* save = GameEntity<>::Save(); save != nullptr && save->Data) save->Data->Coin -= cost;
}

void SaveRecord() {
    if (SaveManager* save = GameEntity<>::Save()) save->SaveSync();
}

}  // namespace StoreCoins
