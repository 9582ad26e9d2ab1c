/*
 * Runs one plot from its saved row. Init binds the row and clears what an earlier run left,
 * Refresh turns Index and Lock into a position, walls and active objects, and Update spawns trucks
 * and can end the game on land 0. Index and Lock are read from the row, so Init must come before
 * the methods that use them. SaveSync copies the live money and rubbish counts back into the row,
 * and RegisterLoading rebuilds the pieces from that saved count.
 */
#include "game/world/land.h"

#include <cmath>

#include "framework/runtime/util/rand_util.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/settings.h"
#include "game/items/item_money.h"
#include "game/items/item_recycle_bin.h"
#include "game/items/item_recycle_bin2.h"
#include "game/items/item_show_ui.h"
#include "game/ui/ui_loading.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "game/world/truck.h"
#include "game/world/truck_point.h"
#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/format.h"
#include "platform/lang/log.h"

using namespace Engine;

namespace {
// Pieces one restore step offers to place.
constexpr int32_t RestoreBatch = 50;

const std::vector<Ref<Land>>& CurrentLands() { return LevelManager::Ins->Level->LandList; }
}  // namespace

const LandData& Land::Row() const {
    if (!Data) throw NullReferenceException("The land has no saved row yet: Init(data) gives it one.");
    return *Data;
}

int32_t Land::Cost() const { return UnLockCost.GetIntValue({static_cast<float>(Index())}); }

// Neighbours are looked up by position in the level's list, which works because a land's Index
// equals its place in that list.
Ref<Land> Land::BeforeLand() const {
    if (Index() == 0) return nullptr;
    return ListAt(CurrentLands(), Index() - 1);
}

Ref<Land> Land::AfterLand() const {
    const auto& lands = CurrentLands();
    if (Index() >= CountOf(lands) - 1) return nullptr;
    return ListAt(lands, Index() + 1);
}

void Land::Init(const std::shared_ptr<LandData>& data) {
    // Bound first: Refresh and the items' Init below may ask this land for its Index or Lock,
    // which throw without a row.
    Data = data;
    const Ref<Land> self(this);
    if (ItemRecycleBin) ItemRecycleBin->Land = self;
    if (ItemRecycleBin2) ItemRecycleBin2->Land = self;
    if (ItemMoney) ItemMoney->Land = self;
    for (const auto& item : GetComponentsInChildren<ItemBase<>>(false)) item->Init();
    Refresh();
    // The pieces of the last run go back to their pool; their models were parked with the rest of
    // the "Game" pool by the level start and may serve other pieces by now.
    for (const auto& piece : RubbishList) {
        if (!piece) continue;
        piece->ForgetRender();
        RubbishPool().DeSpawn(piece);
    }
    RubbishList.clear();
    // A random head start of up to a second, so lands created together tend not to try their
    // spawns in the same frame.
    spawnTimer_ = Veko::Util::RandUtil::RandFloat(0.0f, 1.0f);
    for (const auto& point : TruckPoints) point->Truck = nullptr;
    TruckList.clear();
    warnedCoveredSpawnBox_ = false;
}

void Land::Refresh() {
    // Index places the land: with Size.Z 20, land 2 stands at Z -40.
    Position(GetPosition(Index()));
    LockTrans->SetActive(Lock());
    UnlockTrans->SetActive(!Lock());
    if (ItemUnlockLand) ItemUnlockLand->SceneObject()->SetActive(Lock());
    RefreshUpgradeBox();
    RefreshWall();
    TruckPointTrans->EulerAngles(Index() == 0 ? Vector3(0.0f, 90.0f, 0.0f) : Vector3::Zero());
}

void Land::RefreshWall() {
    ListAt(Walls, 0)->SetActive(Index() == 0);
    // Null for the last land, and also while Init runs during loading, as later lands are not in
    // the list yet. Wall 1 then stays off until RefreshWall runs again; with land 0 bought and
    // land 1 locked, land 0 shows it and land 1 does not.
    const Ref<Land> after = AfterLand();
    ListAt(Walls, 1)->SetActive(after && after->Lock());
    WallFirst->SetActive(Index() == 0);
    WallNormal->SetActive(Index() != 0);
}

void Land::RefreshUpgradeBox() {
    if (ItemUpgradeBox) ItemUpgradeBox->SceneObject()->SetActive(!GeneralSetting::Ins()->IsBoxMaxLevel());
}

void Land::Update() {
    const auto* game = GameManager::Ins.Get();
    if (game == nullptr || game->GamePhase != GamePhaseType::Gaming) return;
    UpdateTruckSpawn();
    const auto setting = GeneralSetting::Ins();
    // Just land 0 decides, and only with WinLoseTest on. Losing is tested first, so it wins if the
    // count meets both limits.
    if (setting->WinLoseTest && Index() == 0) {
        const int32_t count = CountOf(RubbishList);
        if (count >= setting->LoseRubbishCount)
            GameManager::Ins->Enter(GamePhaseType::Lose, {});
        else if (count <= setting->WinRubbishCount)
            GameManager::Ins->Enter(GamePhaseType::Win, {});
    }
}

// With an interval of 5 and a timer at 5.02, one attempt is made and 0.02 is kept. One frame makes
// at most one attempt, even when a long frame has gathered several intervals.
void Land::UpdateTruckSpawn() {
    if (Lock()) return;
    spawnTimer_ += DeltaTime();
    if (spawnTimer_ < TruckSpawnInterval) return;
    // A failed attempt loses its interval: there is no catch-up.
    spawnTimer_ -= TruckSpawnInterval;
    // Point 0 alone gates the spawn; the other points are not asked here.
    if (ListAt(TruckPoints, 0)->IsEmpty() && CountOf(RubbishList) < GeneralSetting::Ins()->DumpRubbishLimit) CreateTruck();
}

Ref<Truck> Land::CreateTruck() {
    Ref<::Truck> truck = GamePool().Spawn<::Truck>(TruckTemplate, Trans);
    // Set before Init, so the truck already knows its land when Init runs.
    truck->Land = Ref<Land>(this);
    truck->Init();
    TruckList.push_back(truck);
    return truck;
}

void Land::UnLock() {
    // A repeated call must stop here, or it would append a further land.
    if (!Lock()) return;
    // The row is opened before CreateNextLand, because that call refreshes the whole list and this
    // land must already count as bought. SaveSync comes last so that it sees both the opened row
    // and the new locked one.
    Data->Lock = false;
    LevelManager::Ins->Level->CreateNextLand();
    Refresh();
    SaveManager::Ins->SaveSync();
}

void Land::SaveSync() {
    // Without a money pile the row keeps the amount it had.
    if (ItemMoney) Data->RecycleMoney = ItemMoney->Money;
    Data->RubbishCount = CountOf(RubbishList);
}

// The extra step makes up for rounding down: 120 pieces give 2.4, so 2 + 1 = 3 steps with room for
// 150, and 25 give 0.5, so 0 + 1 = 1 step with room for 50.
int32_t Land::RestoreSteps(int32_t rubbishCount) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(rubbishCount) / RestoreBatch)) + 1;
}

// Spreads the restore over loading steps. A saved count of 120 is placed as 50, 50 and 20, since
// the count is checked before each piece.
void Land::RegisterLoading() {
    const Ref<Land> self(this);
    UILoading::Ins->RegisterLoading(
        RestoreSteps(Data->RubbishCount),
        [self](int32_t) {
            for (int32_t i = 0; i < RestoreBatch; ++i)
                if (CountOf(self->RubbishList) < self->Data->RubbishCount) self->CreateRandRubbish();
        },
        nullptr);
}

Ref<Rubbish> Land::CreateRandRubbish() {
    // Starts 5 units above the picked spot, which itself has Y 0. The piece is moved there before
    // its physics is enabled.
    const Vector3 p = GetRandPosition(true) + Vector3(0.0f, 5.0f, 0.0f);
    Ref<Rubbish> piece = RubbishPool().Spawn<Rubbish>(RubbishTemplate, Trans);
    piece->Init();
    piece->Position(p);
    piece->Land = Ref<Land>(this);
    piece->EnablePhysics();
    // The list's size is what the truck limit, the win and lose test and SaveSync count.
    RubbishList.push_back(piece);
    return piece;
}

// Bins and the pile are optional; a land without them excludes nothing.
bool Land::InItemRange(Vector3 position) const {
    return (ItemRecycleBin && ItemRecycleBin->CheckInRange(position)) ||
           (ItemRecycleBin2 && ItemRecycleBin2->CheckInRange(position)) || (ItemMoney && ItemMoney->CheckInRange(position));
}

// Draws from a box of SpawnSize centred on the land plus SpawnOffset, then flattens it to Y 0.
// With the centre at Z -20, a size of 10 and an offset of 1, Z lies between -24 and -14.
Vector3 Land::GetRandPosition(bool excludeItemPosition) {
    for (int32_t tries = 1;; ++tries) {
        const Vector3 centre = Position();
        const Vector3 from = centre - SpawnSize / 2.0f + SpawnOffset;
        const Vector3 to = centre + SpawnSize / 2.0f + SpawnOffset;
        const Vector3 v = Veko::Util::RandUtil::RandVector3(from, to);
        const Vector3 candidate(v.X, 0.0f, v.Z);
        if (!excludeItemPosition || !InItemRange(candidate)) return candidate;
        // A spawn box covered by the bins and the pile would otherwise hang the frame.
        if (tries >= MaxFreeSpotTries) {
            // Warns once per Init, so a crowded land does not fill the log.
            if (!warnedCoveredSpawnBox_) {
                warnedCoveredSpawnBox_ = true;
                Log::Warning(String::Format(
                    "Land {0}: no free spot outside the bins and the money pile after {1} tries; rubbish is placed in their range.",
                    Index(), MaxFreeSpotTries));
            }
            return candidate;
        }
    }
}

// The order matters: the first point found is the one UpdateTruckSpawn tests.
void Land::AutoCache() { TruckPoints = GetComponentsInChildren<TruckPoint>(true); }
