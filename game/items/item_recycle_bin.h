#pragma once
// The push-in recycle bin: pieces that physics pushes into it are queued after a short delay; at a
// fixed rhythm, while Gaming, the farthest queued pieces fly to the mouth and are banked. Every
// SpawnMoneyCount banked pieces add a coin stack to the land's pile.
#include <cstdint>
#include <vector>

#include "game/items/item_land_base.h"
#include "platform/math/animation_curve.h"

#include "game/world/rubbish.h"

// Banking shared by both bins.
namespace RecycleBank {
// Each Init starts a run; a flight banks only in the run that started it, so a flight of an
// earlier run (after a level restart) gives its piece back to "Rubbish" and adds nothing.
void Bank(GameEntity<>& bin, const Engine::Ref<::Rubbish>& piece, int32_t& spawnMoneyCounter, int32_t spawnMoneyCount,
          const Engine::Ref<::Land>& land, const Engine::Ref<Engine::Transform>& recyclePos,
          const Engine::AnimationCurve& moneyFlyCurve, float moneyFlyHeight);
// The stop handler of a piece's flight: banks in the same run, else only pools the piece.
template <typename TBin>
auto OnFlightStop(TBin& bin, const Engine::Ref<::Rubbish>& piece) {
    const Engine::Ref<TBin> self(&bin);
    const int32_t run = bin.Run();
    return [self, piece, run] {
        if (!self) return;
        self->BankPiece(piece, run);
    };
}
void ReturnPiece(const Engine::Ref<::Rubbish>& piece);
}  // namespace RecycleBank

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

    void BankPiece(const Engine::Ref<::Rubbish>& piece, int32_t run);
    int32_t Run() const noexcept { return run_; }
    float RecycleTimer() const noexcept { return _recycleTimer; }

private:
    float _recycleTimer = 0.0f;
    int32_t _spawnMoneyCounter = 0;
    int32_t run_ = 0;
};
