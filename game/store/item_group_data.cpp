/*
 * Prices and unlock values both move on with the store's buy count, and item look indexes are
 * mapped onto the templates that exist.
 */
#include "game/store/item_group_data.h"

#include <algorithm>
#include <string>

#include "platform/lang/exceptions.h"

int32_t ItemGroupData::Cost() const { return StoreDetail::At(Store().Costs, Store().BuyCount(), "Costs"); }

int32_t ItemGroupData::UnlockValue() const {
    return StoreDetail::At(Store().UnlockValues, Store().BuyCount(), "UnlockValues");
}

Engine::Ref<Engine::SceneObject> ItemGroupData::operator[](int32_t index) const {
    if (index < 0) {
        throw Engine::ArgumentOutOfRangeException("index", Engine::String("An item look index is 0 or more, not ") +
                                                               Engine::String(std::to_string(index)) + ".");
    }
    // Must precede the clamp, because size() - 1 wraps around on an empty list. With three
    // templates, index 5 gives min(5, 2), the last one.
    if (Templates.empty()) return nullptr;
    return Templates[std::min(static_cast<size_t>(index), Templates.size() - 1)];
}
