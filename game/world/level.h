#pragma once
// The root of one loaded level template: lays out the track blocks, collects the trigger items,
// creates the players and owns the row of lands. Main thread only.
#include <memory>
#include <typeindex>
#include <vector>

#include "game/core/game_entity.h"
#include "game/core/save_manager.h"
#include "game/items/item_base.h"
#include "platform/lang/collections.h"

class Land;
class LevelBlock;

class Level : public GameEntity<> {
public:
    int32_t PlayerCount = 1;
    std::vector<Engine::Ref<LevelBlock>> BlockList;
    std::vector<Engine::Ref<ItemBase<>>> ItemList;
    // Items by their exact run-time class.
    Engine::Dictionary<std::type_index, std::vector<Engine::Ref<ItemBase<>>>> ItemDic;
    std::vector<Engine::Ref<LevelBlock>> BlockInsList;
    std::vector<Engine::Ref<Land>> LandList;

    // Blocks, items and players; a reused level also forgets the lands of its last run.
    void Init();
    void InitBlocks();
    void DeSpawnLevelBlocks();
    void InitItem();
    void InitPlayer();
    // Registers the phase that builds the lands from the save record.
    void RegisterLoading();

    std::shared_ptr<LandData> CreateLandData();
    Engine::Ref<Land> CreateLand(const std::shared_ptr<LandData>& data);
    Engine::Ref<Land> CreateNextLand();
    void RefreshLand();

    // Items of exactly class T (subclasses excluded); an empty entry is stored when T has none.
    template <typename T>
    std::vector<Engine::Ref<T>> GetItems() {
        const std::type_index key(typeid(T));
        ItemDic.TryAdd(key, {});
        std::vector<Engine::Ref<T>> out;
        for (const auto& item : ItemDic.At(key)) {
            auto* typed = dynamic_cast<T*>(item.Get());
            out.push_back(typed != nullptr ? Engine::Ref<T>(typed) : Engine::Ref<T>());
        }
        return out;
    }
    template <typename T>
    Engine::Ref<T> GetItem() {
        auto items = GetItems<T>();
        return items.empty() ? Engine::Ref<T>() : items.front();
    }
    void RemoveItem(const Engine::Ref<ItemBase<>>& item);
    void InitItemsRenderer();
};
