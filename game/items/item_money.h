#pragma once
// A land's money pile: the bins add coin stacks, a staying player takes one stack per stay call as
// a flying coin, leaving saves. Its count mirrors the land's saved RecycleMoney.
#include <cstdint>
#include <vector>

#include "game/items/item_land_base.h"
#include "platform/math/vector2_int.h"

#include "game/player/player.h"

class ItemMoney : public ItemLandBase<::Player> {
public:
    Engine::Ref<GameEntity<>> MoneyTemplate;
    int32_t CoinValue = 100;
    Engine::Vector3 MoneySize;
    Engine::Vector2Int MoneyGrid;
    int32_t Money = 0;
    std::vector<Engine::Ref<GameEntity<>>> CacheMoneyList;

    void Init() override;
    // Adds one stack (and to the land's saved count) when addSaveData; then re-syncs the models.
    void SpawnMoney(bool addSaveData);
    void RefreshShowMoney();
    // Offset of model `index`: rows along x, columns along z, layers up; from the pile's origin.
    Engine::Vector3 GetMoneyPosition(int32_t index);

    void OnTargetEffect(Engine::Ref<::Player>) override {}
    void OnTargetStay(Engine::Ref<::Player> player) override;
    void OnTargetExit(Engine::Ref<::Player> player) override;

private:
    // MoneyGrid with a component below 1 counted as 1 (one warning).
    Engine::Vector2Int Grid();

    bool warnedGrid_ = false;
};
