/*
 * Builds a level in two stages. Init lays the track blocks, collects the items and spawns the
 * players; RegisterLoading then queues the creation of one land per saved row. After that, buying
 * a land calls CreateNextLand, which adds a row and its land together. LandList and the saved rows
 * must stay in the same order, because lands find their neighbours by index.
 */
#include "game/world/level.h"

#include "framework/extension/ilist_extension.h"
#include "game/core/game_manager.h"
#include "game/core/settings.h"
#include "game/player/player.h"
#include "game/player/player_state.h"
#include "game/ui/ui_loading.h"
#include "game/world/land.h"
#include "game/world/track/level_block.h"

using namespace Engine;

void Level::Init() {
    // A level taken from the pool again still lists the lands of its last run, which the level
    // start has parked: the loading phase builds the row afresh.
    LandList.clear();
    // Blocks come first, so that InitItem also finds the items lying under them.
    InitBlocks();
    InitItem();
    InitPlayer();
}

void Level::DeSpawnLevelBlocks() {
    for (const auto& block : BlockInsList) GamePool().DeSpawn(block);
    BlockInsList.clear();
}

void Level::InitBlocks() {
    DeSpawnLevelBlocks();
    Vector3 position = Vector3::Zero();
    Vector3 forward = Vector3::Forward();
    // Blocks are chained: each starts where the previous one ended and faces its end direction,
    // the first at the origin facing forward. Position and direction are set before Init and the
    // end is read after it.
    for (const auto& blockTemplate : BlockList) {
        Ref<LevelBlock> block = GamePool().Spawn<LevelBlock>(blockTemplate, Trans);
        block->Position(position);
        block->Forward(forward);
        block->Init();
        position = block->EndPosition();
        forward = block->EndForward();
        BlockInsList.push_back(block);
    }
}

void Level::InitItem() {
    ItemList = GetComponentsInChildren<ItemBase<>>(true);
    for (const auto& item : ItemList) item->Init();
    // Items made by an Init are included.
    ItemList = GetComponentsInChildren<ItemBase<>>(true);
    ItemDic = {};
    for (const auto& item : ItemList) {
        // Keyed by the item's exact runtime class, so a derived item is not listed under its base
        // class.
        const std::type_index key(typeid(*item.Get()));
        ItemDic.TryAdd(key, {});
        ItemDic.At(key).push_back(item);
    }
}

void Level::InitPlayer() {
    auto& game = *GameManager::Ins;
    game.PlayerList.clear();
    for (int32_t i = 0; i < PlayerCount; ++i) {
        Ref<::Player> player = GamePool().Spawn<::Player>(game.PlayerTemplate, Trans);
        player->State->Index = i;
        player->State->IsPlayer = false;
        game.PlayerList.push_back(player);
    }
    // One player is drawn at random as the controlled one; the pick needs PlayerCount to be at
    // least 1.
    Ref<::Player> chosen = Veko::Extension::IListExtension::Random(game.PlayerList);
    chosen->State->IsPlayer = true;
    game.Player = chosen;
    // Runs after the choice, so each Init can already rely on IsPlayer and game.Player.
    for (const auto& player : game.PlayerList) player->Init();
}

void Level::RegisterLoading() {
    auto& rows = SaveManager::Ins->Data->LandDatas;
    bool newGame = false;
    // An empty save gets two rows, land 0 bought and land 1 locked, so loading then takes two
    // steps. Just such a new game receives the initial rubbish, on land 0.
    if (rows.empty()) {
        CreateLandData();
        CreateLandData();
        newGame = true;
    }
    const Ref<::Level> self(this);
    UILoading::Ins->RegisterLoading(
        CountOf(rows), [self](int32_t i) { self->CreateLand(ListAt(SaveManager::Ins->Data->LandDatas, i)); },
        [self, newGame] {
            // Each land's walls depend on its successor, which did not exist when it was refreshed.
            for (const auto& land : self->LandList) land->RefreshWall();
            if (!newGame) return;
            const int32_t count = GeneralSetting::Ins()->InitRubbishCount;
            const Ref<Land> first = ListAt(self->LandList, 0);
            for (int32_t i = 0; i < count; ++i) first->CreateRandRubbish();
        });
}

std::shared_ptr<LandData> Level::CreateLandData() {
    auto& rows = SaveManager::Ins->Data->LandDatas;
    auto row = std::make_shared<LandData>();
    // Taken before the row is added, so it equals the row's place: the first gets 0 and is open,
    // the third gets 2 and is locked.
    row->Index = CountOf(rows);
    row->Lock = row->Index != 0;
    rows.push_back(row);
    return row;
}

Ref<Land> Level::CreateLand(const std::shared_ptr<LandData>& data) {
    Ref<Land> land = GamePool().Spawn<Land>(GameManager::Ins->LandTemplate, Trans);
    // Init runs before the land joins LandList, so a land never finds a successor during its own
    // Init.
    land->Init(data);
    LandList.push_back(land);
    return land;
}

Ref<Land> Level::CreateNextLand() {
    Ref<Land> land = CreateLand(CreateLandData());
    // The former last land now has a successor, so its walls need redrawing.
    RefreshLand();
    return land;
}

void Level::RefreshLand() {
    for (const auto& land : LandList) land->Refresh();
}

void Level::RemoveItem(const Ref<ItemBase<>>& item) {
    // Runs ahead of the null test, so a null argument clears null entries from ItemList and leaves
    // ItemDic alone.
    std::erase(ItemList, item);
    if (!item) return;
    // Looks up the same runtime-class key that InitItem used; an emptied list stays in the
    // dictionary.
    if (auto* list = ItemDic.Find(std::type_index(typeid(*item.Get())))) std::erase(*list, item);
}

void Level::InitItemsRenderer() {
    for (const auto& item : ItemList) item->InitRenderer();
}
