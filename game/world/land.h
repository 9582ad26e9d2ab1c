#pragma once
// Stand-in: a land's saved row, its price and its purchase, as the unlock window uses them.
#include <memory>

#include "framework/runtime/maths/expression_value.h"
#include "game/core/game_entity.h"
#include "game/core/save_manager.h"

class Land : public GameEntity<> {
public:
    Veko::Maths::ExpressionValue UnLockCost;
    std::shared_ptr<LandData> Data;

    int32_t Cost() const { return UnLockCost.GetIntValue({static_cast<float>(Index())}); }
    int32_t Index() const { return Data->Index; }
    bool Lock() const { return Data->Lock; }
    void UnLock() {
        if (!Lock()) return;
        Data->Lock = false;
    }
};
