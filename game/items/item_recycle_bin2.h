#pragma once
// The take-out recycle bin: while the current player (with a cleaner) stands in it, each stay call
// moves the upper half of the carried stack into the queue; queued pieces fly in a randomised arc
// to near the mouth after random delays and are banked. Every SpawnMoneyCount banked pieces add a
// coin stack to the land's pile. Authored with EffectMode Stay, DeSpawnMode None and a LayerMask
// that admits the player.
#include <cstdint>
#include <vector>

#include "game/items/item_land_base.h"
#include "game/items/recycle_bank.h"
#include "platform/math/animation_curve.h"

#include "game/player/player.h"
#include "game/world/rubbish.h"

class ItemRecycleBin2 : public ItemLandBase<::Player> {
public:
    Engine::Ref<Engine::Transform> RecyclePos;
    int32_t SpawnMoneyCount = 10;
    Engine::AnimationCurve RubbishFlyCurve;
    Engine::AnimationCurve MoneyFlyCurve;
    float MoneyFlyHeight = 0.0f;
    Engine::Ref<Engine::SceneObject> RecycleFx;
    std::vector<Engine::Ref<::Rubbish>> CacheRubbishes;
    int32_t CurrentRubbish = 0;
    // A player with a cleaner is inside; kept across Init.
    bool IsEnter = false;

    void Init() override;
    // Enter and exit look at the game's current player, not at the argument.
    void OnTargetEffect(Engine::Ref<::Player> player) override;
    void OnTargetStay(Engine::Ref<::Player> player) override;
    void OnTargetExit(Engine::Ref<::Player> player) override;
    // Sends one queued piece, drawn at random; nothing when the queue is empty.
    void Recycle();

    // A flight of this run ended: the piece is banked.
    void BankPiece(const Engine::Ref<::Rubbish>& piece);
    // Runs started (one per Init) and flights of the current one still in the air.
    int32_t Run() const noexcept { return runs_.Count(); }
    size_t Flying() const noexcept { return runs_.Flying(); }
    int32_t SpawnMoneyCounter() const noexcept { return _spawnMoneyCounter; }

private:
    int32_t _spawnMoneyCounter = 0;
    RecycleBank::Runs runs_;
};
