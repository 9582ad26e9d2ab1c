/*
 * The price follows the store's buy count, while the unlock value stays at entry 0 however many
 * are bought.
 */
#include "game/store/avatar_data.h"

#include "platform/lang/exceptions.h"

int32_t AvatarData::Cost() const { return StoreDetail::At(Store().Costs, Store().BuyCount(), "Costs"); }

int32_t AvatarData::UnlockValue() const { return StoreDetail::At(Store().UnlockValues, 0, "UnlockValues"); }
