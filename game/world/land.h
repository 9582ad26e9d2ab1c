#pragma once
// Stand-in: a land as the game manager, the save manager and the unlock window call it.
#include <memory>
#include <vector>

#include "framework/runtime/maths/expression_value.h"
#include "game/core/game_entity.h"
#include "game/core/save_manager.h"

class Rubbish;

class Land : public GameEntity<> {
public:
    Veko::Maths::ExpressionValue UnLockCost;
    std::shared_ptr<LandData> Data;
    std::vector<Engine::Ref<Rubbish>> RubbishList;

    void SaveSync();
    int32_t Cost() const { return UnLockCost.GetIntValue({static_cast<float>(Index())}); }
    int32_t Index() const { return Data->Index; }
    bool Lock() const { return Data->Lock; }
    void UnLock() {
        if (!Lock()) return;
        Data->Lock = false;
    }
    void RegisterLoading();
};
