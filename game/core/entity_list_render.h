/*
 * Keeps a list of instances from the Game pool whose poses follow from their list index. Spawning
 * appends, despawning removes from the end, and both run Refresh, which asks GetTransInfo for each
 * pose again. A derived class shapes the row by overriding GetTransInfo. RenderTrans must be set
 * before the first Spawn, since the base reads the position from it.
 */
#pragma once
// A row of pooled look-alike entities under one anchor, laid out by index.
#include <functional>
#include <tuple>
#include <vector>

#include "game/core/game_entity.h"

template <typename T>
class EntityListRender : public GameEntity<> {
public:
    using SpawnCallback = std::function<void(const Engine::Ref<T>&)>;

    Engine::Ref<T> Template;
    Engine::Ref<Engine::Transform> RenderTrans;
    std::vector<Engine::Ref<T>> InsList;

    virtual void Init() { DeSpawnAll(); }

    virtual Engine::Ref<T> Spawn(const SpawnCallback& onSpawned = nullptr) {
        Engine::Ref<T> instance = GamePool().template Spawn<T>(Template, RenderTrans, Engine::Vector3::Zero());
        InsList.push_back(instance);
        Refresh();
        // Runs after the layout, so a pose set by the callback lasts only until the next Refresh.
        if (onSpawned) onSpawned(instance);
        return instance;
    }

    virtual std::vector<Engine::Ref<T>> Spawn(int32_t count, const SpawnCallback& onSpawned = nullptr) {
        std::vector<Engine::Ref<T>> made;
        for (int32_t i = 0; i < count; ++i) made.push_back(Spawn(onSpawned));
        return made;
    }

    virtual void DeSpawn() {
        if (InsList.empty()) return;
        // Taking the newest keeps the indices of the others; Refresh still runs, as an override
        // may lay the row out by its length.
        GamePool().DeSpawn(InsList.back());
        InsList.pop_back();
        Refresh();
    }

    virtual void DeSpawn(int32_t count) {
        for (int32_t i = 0; i < count; ++i) DeSpawn();
    }

    // The size is read once, before the list shrinks: with 3 instances DeSpawn runs 3 times.
    virtual void DeSpawnAll() { DeSpawn(static_cast<int32_t>(InsList.size())); }

    virtual void Refresh() {
        for (size_t i = 0; i < InsList.size(); ++i) {
            auto [position, eulerAngles, localScale] = GetTransInfo(static_cast<int32_t>(i));
            const Engine::Ref<T>& instance = InsList[i];
            instance->Position(position);
            instance->EulerAngles(eulerAngles);
            instance->LocalScale(localScale);
        }
    }

    // Position, Euler angles and local scale of the instance at index: all at the anchor here.
    virtual std::tuple<Engine::Vector3, Engine::Vector3, Engine::Vector3> GetTransInfo(int32_t index) {
        (void)index;
        return {RenderTrans->Position(), Engine::Vector3::Zero(), Engine::Vector3::One()};
    }
};
