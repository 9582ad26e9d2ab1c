#pragma once
// A named pool: one EntityPoolList per template, keyed by the template's instance id and walked
// in the order the templates first reached the pool. Optional cap per template and periodic
// destruction of idle instances, driven by the pool manager's per-frame tick. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/runtime/pool/entity_pool_list.h"
#include "platform/engine/routine.h"
#include "platform/lang/collections.h"

namespace Veko::Pool {

class EntityPool : public std::enable_shared_from_this<EntityPool> {
public:
    using SpawnCallback = EntityPoolList::SpawnCallback;
    template <typename T>
    using TypedCallback = EntityPoolList::TypedCallback<T>;

    EntityPool() : EntityPool(nullptr) {}
    explicit EntityPool(Engine::Ref<Engine::Transform> parent, int32_t maxPrefabs = -1, bool autoDestroy = false,
                        float autoDestroyInterval = 5.0f);
    EntityPool(const EntityPool&) = delete;
    EntityPool& operator=(const EntityPool&) = delete;

    // Template instance id -> its list; entries are never removed.
    const Engine::Dictionary<int32_t, std::shared_ptr<EntityPoolList>>& PoolListDic() const noexcept { return lists_; }
    const Engine::Ref<Engine::Transform>& Parent() const noexcept { return parent_; }

    // The cap on the instances of one template, clamped to -1..99999; 0 or less: no cap.
    int32_t MaxPrefabs() const noexcept { return maxPrefabs_; }
    void MaxPrefabs(int32_t value);
    bool AutoDestroy = false;
    // Seconds between periodic destructions, clamped to 0.1..99999.
    float AutoDestroyInterval() const noexcept { return autoDestroyInterval_; }
    void AutoDestroyInterval(float value);
    float AutoDestroyTimer() const noexcept { return autoDestroyTimer_; }

    void Set(int32_t maxPrefabs, bool autoDestroy, float autoDestroyInterval);
    // Replaces Parent unless null; existing lists keep theirs.
    void SetParent(const Engine::Ref<Engine::Transform>& parent);

    // The template's list, made with the current Parent on first use. ArgumentNullException("key")
    // for a null or destroyed template.
    EntityPoolList& Item(const Engine::Ref<Engine::SceneObject>& prefab);
    EntityPoolList& operator[](const Engine::Ref<Engine::SceneObject>& prefab) { return Item(prefab); }
    EntityPoolList& CreatePoolList(const Engine::Ref<Engine::SceneObject>& prefab);

    Engine::Ref<Engine::SceneObject> Spawn(const Engine::Ref<Engine::SceneObject>& prefab,
                                           const Engine::Ref<Engine::Transform>& parent = nullptr,
                                           const Engine::Vector3& position = Engine::Vector3::Zero(),
                                           const SpawnCallback& onSpawn = nullptr) {
        return Item(prefab).Spawn(prefab, parent, position, onSpawn);
    }
    template <typename T>
    Engine::Ref<T> Spawn(const Engine::Ref<Engine::SceneObject>& prefab, const Engine::Ref<Engine::Transform>& parent = nullptr,
                         const Engine::Vector3& position = Engine::Vector3::Zero(),
                         const TypedCallback<T>& onSpawn = nullptr) {
        return Item(prefab).template Spawn<T>(prefab, parent, position, onSpawn);
    }
    template <typename T>
        requires(!std::is_same_v<T, Engine::SceneObject>)
    Engine::Ref<T> Spawn(const Engine::Ref<T>& prefab, const Engine::Ref<Engine::Transform>& parent = nullptr,
                         const Engine::Vector3& position = Engine::Vector3::Zero(),
                         const TypedCallback<T>& onSpawn = nullptr) {
        return Spawn<T>(Detail::SceneObjectOf(prefab), parent, position, onSpawn);
    }

    // `count` spawns at position zero, in spawn order (empty for a count of 0 or less).
    std::vector<Engine::Ref<Engine::SceneObject>> SpawnList(const Engine::Ref<Engine::SceneObject>& prefab,
                                                            const Engine::Ref<Engine::Transform>& parent = nullptr,
                                                            int32_t count = 1, const SpawnCallback& onSpawn = nullptr);
    template <typename T>
    std::vector<Engine::Ref<T>> SpawnList(const Engine::Ref<Engine::SceneObject>& prefab,
                                          const Engine::Ref<Engine::Transform>& parent = nullptr, int32_t count = 1,
                                          const TypedCallback<T>& onSpawn = nullptr) {
        std::vector<Engine::Ref<T>> out;
        if (count <= 0) return out;
        EntityPoolList& list = Item(prefab);
        out.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) out.push_back(list.template Spawn<T>(prefab, parent, Engine::Vector3::Zero(), onSpawn));
        return out;
    }
    template <typename T>
        requires(!std::is_same_v<T, Engine::SceneObject>)
    std::vector<Engine::Ref<T>> SpawnList(const Engine::Ref<T>& prefab, const Engine::Ref<Engine::Transform>& parent = nullptr,
                                          int32_t count = 1, const TypedCallback<T>& onSpawn = nullptr) {
        return SpawnList<T>(Detail::SceneObjectOf(prefab), parent, count, onSpawn);
    }

    // Finds the instance in the live lists (templates in first-use order, each from its end) and
    // gives it back there. Null, destroyed, parked or foreign instances are left alone.
    void DeSpawn(const Engine::Ref<Engine::SceneObject>& ins, bool destroy = false);
    template <typename T>
        requires(!std::is_same_v<T, Engine::SceneObject>)
    void DeSpawn(const Engine::Ref<T>& ins, bool destroy = false) {
        if (ins) DeSpawn(ins->SceneObject(), destroy);
    }
    void DeSpawnAll(bool destroy = false);
    // Every list forgets its instances (destroying them with `destroy`); the lists stay.
    void Clear(bool destroy = true);
    bool Contains(const Engine::Ref<Engine::SceneObject>& ins) const;

    // Afterwards the template has at least `count` parked instances.
    void PreLoad(const Engine::Ref<Engine::SceneObject>& prefab, int32_t count = 1,
                 const Engine::Ref<Engine::Transform>& parent = nullptr, const SpawnCallback& onSpawn = nullptr);
    // The same spread over frames: a frame's wait after each instance whose index is a multiple
    // of yiledInterval (below 1 counts as 1), while spawning and again while despawning. Stops
    // early if the pool is gone (when it is owned by a shared_ptr).
    Engine::Routine PreLoadAsync(const Engine::Ref<Engine::SceneObject>& prefab, int32_t count = 1,
                                 const Engine::Ref<Engine::Transform>& parent = nullptr, int32_t yiledInterval = 10,
                                 const SpawnCallback& onSpawn = nullptr);

    // The per-frame tick (the pool manager calls it with the frame's scaled delta time).
    void Tick(float deltaTime);

private:
    Engine::Dictionary<int32_t, std::shared_ptr<EntityPoolList>> lists_;
    Engine::Ref<Engine::Transform> parent_;
    int32_t maxPrefabs_ = -1;
    float autoDestroyInterval_ = 5.0f;
    float autoDestroyTimer_ = 0.0f;
};

}  // namespace Veko::Pool
