#pragma once
// The push-in recycle bin: pieces that physics pushes into it are queued after a short delay; at a
// fixed rhythm, while Gaming, the farthest queued pieces fly to the mouth and are banked. Every
// SpawnMoneyCount banked pieces add a coin stack to the land's pile.
#include <cstdint>
#include <vector>

#include "game/items/item_land_base.h"
#include "game/items/recycle_bank.h"
#include "platform/math/animation_curve.h"

#include "game/world/rubbish.h"

class ItemRecycleBin : public ItemLandBase<::Rubbish> {
public:
    Engine::Ref<Engine::Transform> RecyclePos;
    int32_t RecycleSpeed = 10;
    int32_t SpawnMoneyCount = 10;
    float RecycleInterval = 0.0f;
    Engine::AnimationCurve MoneyFlyCurve;
    float MoneyFlyHeight = 0.0f;
    Engine::Ref<Engine::SceneObject> RecycleFx;
    std::vector<Engine::Ref<::Rubbish>> CacheRubbishes;
    int32_t CurrentRubbish = 0;

    void Init() override;
    void OnTargetEffect(Engine::Ref<::Rubbish> rubbish) override;
    void FixedUpdate() override;
    void Recycle();

    // A flight of this run ended: the piece is banked.
    void BankPiece(const Engine::Ref<::Rubbish>& piece);
    // Runs started (one per Init) and flights of the current one still in the air.
    int32_t Run() const noexcept { return runs_.Count(); }
    size_t Flying() const noexcept { return runs_.Flying(); }
    float RecycleTimer() const noexcept { return _recycleTimer; }

private:
    float _recycleTimer = 0.0f;
    int32_t _spawnMoneyCounter = 0;
    RecycleBank::Runs runs_;
};
