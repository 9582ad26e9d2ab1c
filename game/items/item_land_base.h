#pragma once
// An item that belongs to a land (bins, money pile); the land sets Land when it initialises.
#include <memory>

#include "framework/runtime/util/rand_util.h"
#include "game/core/save_manager.h"
#include "game/items/item_base.h"
#include "game/world/land.h"
#include "platform/math/vector3.h"

template <typename T>
class ItemLandBase : public ItemBase<T> {
public:
    // The ground rectangle for range tests, and the box of random positions.
    Engine::Vector3 Size;
    Engine::Vector3 SpawnSize;
    Engine::Ref<::Land> Land;

    // The land's saved row; null before the land has one.
    const std::shared_ptr<LandData>& Data() const {
        static const std::shared_ptr<LandData> none;
        return Land ? Land->Data : none;
    }

    // The ground rectangle Size around the item, edges included; the height is ignored.
    bool CheckInRange(Engine::Vector3 position) const {
        const Engine::Vector3 p = this->Transform()->Position();
        return position.X >= p.X - Size.X / 2 && position.X <= p.X + Size.X / 2 && position.Z >= p.Z - Size.Z / 2 &&
               position.Z <= p.Z + Size.Z / 2;
    }

    // A point drawn per axis in the SpawnSize box around the item, at height 0.
    Engine::Vector3 GetRandPosition() const {
        const Engine::Vector3 p = this->Transform()->Position();
        Engine::Vector3 r = Veko::Util::RandUtil::RandVector3(p - SpawnSize / 2.0f, p + SpawnSize / 2.0f);
        r.Y = 0.0f;
        return r;
    }
};
