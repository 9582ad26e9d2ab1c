#pragma once
// The instances of one template in a named pool: live (spawned) ones and parked (despawned)
// ones, which are inactive under the list's Parent and wait for reuse. Main thread only.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/math/vector3.h"

namespace Veko::Pool {

namespace Detail {
// The scene object of a component template or instance (null for null).
template <typename T>
Engine::Ref<Engine::SceneObject> SceneObjectOf(const Engine::Ref<T>& component) {
    return component ? component->SceneObject() : Engine::Ref<Engine::SceneObject>();
}
}  // namespace Detail

class EntityPoolList {
public:
    using SpawnCallback = std::function<void(const Engine::Ref<Engine::SceneObject>&)>;
    template <typename T>
    using TypedCallback = std::function<void(const Engine::Ref<T>&)>;

    EntityPoolList() = default;
    explicit EntityPoolList(Engine::Ref<Engine::Transform> parent) : parent_(std::move(parent)) {}
    EntityPoolList(const EntityPoolList&) = delete;
    EntityPoolList& operator=(const EntityPoolList&) = delete;

    // Parked instances, and new ones spawned without a parent, go under it. May be null.
    const Engine::Ref<Engine::Transform>& Parent() const noexcept { return parent_; }
    int32_t SpawnPrefabsCount() const noexcept { return static_cast<int32_t>(spawnList_.size()); }
    int32_t DeSpawnPrefabsCount() const noexcept { return static_cast<int32_t>(deSpawnList_.size() - parkedHead_); }
    int32_t AllPrefabsCount() const noexcept { return SpawnPrefabsCount() + DeSpawnPrefabsCount(); }
    // The live list itself, in spawn order.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Values() const noexcept { return spawnList_; }
    // The parked instances, first to be reused first.
    std::span<const Engine::Ref<Engine::SceneObject>> Parked() const noexcept {
        return std::span<const Engine::Ref<Engine::SceneObject>>(deSpawnList_).subspan(parkedHead_);
    }

    // Reuses the first parked instance, else clones the template (named "<template>_<n>"); places
    // it at `position` (local under `parent`, else world), resets local scale and rotation,
    // activates it, appends it to the live list, then calls onSpawn.
    Engine::Ref<Engine::SceneObject> Spawn(const Engine::Ref<Engine::SceneObject>& prefab,
                                           const Engine::Ref<Engine::Transform>& parent, const Engine::Vector3& position,
                                           const SpawnCallback& onSpawn = nullptr);

    // Typed spawns: the instance's first T (null when it has none), handed to onSpawn.
    template <typename T>
    Engine::Ref<T> Spawn(const Engine::Ref<Engine::SceneObject>& prefab, const Engine::Ref<Engine::Transform>& parent,
                         const Engine::Vector3& position, const TypedCallback<T>& onSpawn = nullptr) {
        Engine::Ref<Engine::SceneObject> ins = Spawn(prefab, parent, position);
        Engine::Ref<T> component = ins ? ins->template GetComponent<T>() : Engine::Ref<T>();
        if (onSpawn) onSpawn(component);
        return component;
    }
    template <typename T>
    Engine::Ref<T> Spawn(const Engine::Ref<Engine::SceneObject>& prefab, const Engine::Ref<Engine::Transform>& parent,
                         const TypedCallback<T>& onSpawn = nullptr) {
        return Spawn<T>(prefab, parent, Engine::Vector3::Zero(), onSpawn);
    }
    template <typename T>
        requires(!std::is_same_v<T, Engine::SceneObject>)
    Engine::Ref<T> Spawn(const Engine::Ref<T>& prefab, const Engine::Ref<Engine::Transform>& parent = nullptr,
                         const Engine::Vector3& position = Engine::Vector3::Zero(),
                         const TypedCallback<T>& onSpawn = nullptr) {
        Engine::Ref<T> spawned = Spawn<T>(Detail::SceneObjectOf(prefab), parent, position, onSpawn);
        return spawned ? spawned->SceneObject()->template GetComponent<T>() : Engine::Ref<T>();
    }
    template <typename T>
        requires(!std::is_same_v<T, Engine::SceneObject>)
    Engine::Ref<T> Spawn(const Engine::Ref<T>& prefab, const Engine::Ref<Engine::Transform>& parent,
                         const TypedCallback<T>& onSpawn) {
        return Spawn<T>(prefab, parent, Engine::Vector3::Zero(), onSpawn);
    }

    // Gives a live instance back: parked (inactive, under Parent, world placement kept) or, with
    // `destroy`, destroyed. An instance that is not live here is left alone.
    void DeSpawn(const Engine::Ref<Engine::SceneObject>& ins, bool destroy = false);
    template <typename T>
        requires(!std::is_same_v<T, Engine::SceneObject>)
    void DeSpawn(const Engine::Ref<T>& ins, bool destroy = false) {
        if (ins) DeSpawn(ins->SceneObject(), destroy);
    }
    // Every live instance, from the last to the first.
    void DeSpawnAll(bool destroy = false);
    // Destroys the first parked instance, else the oldest live one.
    void AutoDestroy();
    // Forgets every instance; with `destroy`, destroys them (live ones first).
    void Clear(bool destroy = true);
    bool Contains(const Engine::Ref<Engine::SceneObject>& ins) const;

private:
    // The first parked instance, taken without shifting the rest.
    Engine::Ref<Engine::SceneObject> TakeParked();

    std::vector<Engine::Ref<Engine::SceneObject>> spawnList_;
    std::vector<Engine::Ref<Engine::SceneObject>> deSpawnList_;  // parked from parkedHead_ on
    std::size_t parkedHead_ = 0;
    Engine::Ref<Engine::Transform> parent_;
};

}  // namespace Veko::Pool
