#pragma once
// One plot of the playfield. Lands lie one after another along -Z, land 0 first; land 0 is always
// bought, the last land is always locked. A bought land spawns trucks that dump rubbish on it, and
// land 0 decides the rubbish-count win and lose. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/runtime/maths/expression_value.h"
#include "game/core/game_entity.h"
#include "game/core/save_manager.h"
#include "platform/math/vector3.h"

class ItemMoney;
class ItemRecycleBin;
class ItemRecycleBin2;
class ItemShowUI;
class Rubbish;
class Truck;
class TruckPoint;

class Land : public GameEntity<> {
public:
    Engine::Vector3 Size;
    Engine::Vector3 SpawnSize;
    Engine::Vector3 SpawnOffset;
    int32_t RubbishMax = 0;
    Veko::Maths::ExpressionValue UnLockCost;
    Engine::Ref<Rubbish> RubbishTemplate;
    Engine::Ref<Engine::SceneObject> LockTrans;
    Engine::Ref<Engine::SceneObject> UnlockTrans;
    std::vector<Engine::Ref<Engine::SceneObject>> Walls;
    Engine::Ref<Engine::SceneObject> WallFirst;
    Engine::Ref<Engine::SceneObject> WallNormal;
    Engine::Ref<Engine::Transform> TruckPointTrans;
    Engine::Ref<::Truck> TruckTemplate;
    std::vector<Engine::Ref<TruckPoint>> TruckPoints;
    float TruckSpawnInterval = 0.0f;
    std::vector<Engine::Ref<::Truck>> TruckList;
    std::shared_ptr<LandData> Data;
    Engine::Ref<ItemShowUI> ItemUnlockLand;
    Engine::Ref<::ItemRecycleBin> ItemRecycleBin;
    Engine::Ref<::ItemRecycleBin2> ItemRecycleBin2;
    Engine::Ref<::ItemMoney> ItemMoney;
    Engine::Ref<ItemShowUI> ItemUpgradeBox;
    std::vector<Engine::Ref<Rubbish>> RubbishList;

    void Update() override;

    // The unlock price for this land's index, rounded half to even.
    int32_t Cost() const;
    // NullReferenceException before Init has given the land its row.
    int32_t Index() const { return Row().Index; }
    bool Lock() const { return Row().Lock; }
    Engine::Ref<Land> BeforeLand() const;
    Engine::Ref<Land> AfterLand() const;
    Engine::Vector3 GetPosition(int32_t index) const { return {0.0f, 0.0f, -Size.Z * static_cast<float>(index)}; }

    void Init(const std::shared_ptr<LandData>& data);
    void Refresh();
    void RefreshWall();
    void RefreshUpgradeBox();
    void UnLock();
    Engine::Ref<::Truck> CreateTruck();
    void SaveSync();

    // Rubbish placement.
    void RegisterLoading();
    Engine::Ref<Rubbish> CreateRandRubbish();
    Engine::Vector3 GetRandPosition(bool excludeItemPosition);
    // The restore phase's step count for a saved rubbish count: round-half-even(count / 50) + 1.
    static int32_t RestoreSteps(int32_t rubbishCount);

    // Fills TruckPoints with the truck points under the land, in hierarchy order.
    void AutoCache();

    // Seconds gathered towards the next truck spawn attempt.
    float SpawnTimer() const noexcept { return spawnTimer_; }

    // Candidates drawn before the free-spot search gives up on a covered spawn box.
    static constexpr int32_t MaxFreeSpotTries = 100;

private:
    const LandData& Row() const;
    void UpdateTruckSpawn();
    bool InItemRange(Engine::Vector3 position) const;

    float spawnTimer_ = 0.0f;
    bool warnedCoveredSpawnBox_ = false;
};
