/*
 * Keeps a pile of coin models in step with a count and pays coins out of it. A change moves Money
 * and, when there is land data, its RecycleMoney by the same step; RefreshShowMoney then spawns or
 * despawns models at the tail of CacheMoneyList until the list is as long as the count. Init
 * rebuilds the pile from the land's count. A payout shrinks the pile at once, while the coins are
 * added to the save in the callback handed to the flying coin.
 */
#include "game/items/item_money.h"

#include "game/core/save_manager.h"
#include "game/player/player.h"
#include "game/ui/ui_fly_coin.h"
#include "platform/render/camera.h"

using Engine::Ref;
using Engine::Vector3;

void ItemMoney::Init() {
    ItemLandBase::Init();
    // The level start has returned every model to the "Game" pool already.
    CacheMoneyList.clear();
    // Without land data the pile starts empty, and later changes live in Money alone.
    Money = Data() ? Data()->RecycleMoney : 0;
    RefreshShowMoney();
}

void ItemMoney::SpawnMoney(bool addSaveData) {
    if (addSaveData) {
        Money += 1;
        if (Data()) Data()->RecycleMoney += 1;
    }
    RefreshShowMoney();
}

Engine::Vector2Int ItemMoney::Grid() {
    Engine::Vector2Int grid = MoneyGrid;
    // GetMoneyPosition divides by the product of both components and by X, so neither may reach it
    // as 0.
    if (grid.X >= 1 && grid.Y >= 1) return grid;
    if (!warnedGrid_) {
        warnedGrid_ = true;
        Warning("ItemMoney \"" + SceneObject()->Name() + "\": a MoneyGrid component below 1 counts as 1");
    }
    if (grid.X < 1) grid.X = 1;
    if (grid.Y < 1) grid.Y = 1;
    return grid;
}

// A row holds grid.X models and a layer holds grid.Y rows. With a 2 by 3 grid, index 9 gives 6 per
// layer, layer 1, rest 3, row 1 and column 1, so the offset is one MoneySize step on each axis.
Vector3 ItemMoney::GetMoneyPosition(int32_t index) {
    const Engine::Vector2Int grid = Grid();
    const int32_t perLayer = grid.X * grid.Y;
    const int32_t layer = index / perLayer;
    const int32_t rest = index - layer * perLayer;
    const int32_t row = rest / grid.X;
    const int32_t column = rest - row * grid.X;
    return {MoneySize.X * static_cast<float>(row), MoneySize.Y * static_cast<float>(layer),
            MoneySize.Z * static_cast<float>(column)};
}

void ItemMoney::RefreshShowMoney() {
    // The clamp has to come before the cast: -1 as size_t would be a huge count, and the spawn
    // loop below would run towards it.
    const auto want = static_cast<size_t>(Money < 0 ? 0 : Money);
    if (CacheMoneyList.size() >= want) {
        // Taking models from the back leaves the others at the index their position was worked out
        // from, so no gap opens in the pile.
        while (CacheMoneyList.size() > want) {
            GamePool().DeSpawn(CacheMoneyList.back());
            CacheMoneyList.pop_back();
        }
        return;
    }
    // The list size before the push is the new model's index, so position and push must stay in
    // this order.
    while (CacheMoneyList.size() < want) {
        auto model = GamePool().Spawn<GameEntity<>>(MoneyTemplate, Trans);
        // World axes: the offset does not turn with the pile.
        model->Position(Position() + GetMoneyPosition(static_cast<int32_t>(CacheMoneyList.size())));
        CacheMoneyList.push_back(model);
    }
}

void ItemMoney::OnTargetStay(Ref<::Player>) {
    if (Money == 0) return;
    // No camera or no coin effect fails here, before the pile changes.
    const Vector3 screen = MainCamera()->WorldToScreenPoint(Position());
    // Copied so that the callback does not need this item when the coin lands.
    const int32_t value = CoinValue;
    UIFlyCoin::Ins->Fly(UIFlyCoin::Coin, screen, 1, [value] {
        if (auto* save = Save(); save != nullptr && save->Data) save->Data->Coin += value;
    }, nullptr);
    Money -= 1;
    if (Data()) Data()->RecycleMoney -= 1;
    RefreshShowMoney();
}

void ItemMoney::OnTargetExit(Ref<::Player>) {
    if (auto* save = Save()) save->SaveSync();
}
