#pragma once
// An item that belongs to a land (bins, money pile).
#include <memory>

#include "game/core/save_manager.h"
#include "game/items/item_base.h"
#include "platform/math/vector3.h"

class Land;

template <typename T>
class ItemLandBase : public ItemBase<T> {
public:
    Engine::Vector3 Size;
    Engine::Vector3 SpawnSize;
    Engine::Ref<::Land> Land;

    // The ground rectangle Size around the item, edges included; the height is ignored.
    bool CheckInRange(Engine::Vector3 position) const {
        const Engine::Vector3 p = this->Transform()->Position();
        return position.X >= p.X - Size.X / 2 && position.X <= p.X + Size.X / 2 && position.Z >= p.Z - Size.Z / 2 &&
               position.Z <= p.Z + Size.Z / 2;
    }
};
