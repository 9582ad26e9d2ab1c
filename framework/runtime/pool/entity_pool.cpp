/*
 * Keeps one list of instances per template and routes each request to it. Spawning finds or makes
 * the list through Item, while despawning has only the instance and so searches the live lists for
 * it. Preloading is built from these same two operations. Tick trims lists that exceed the cap
 * and, on a timer, removes further instances.
 */
#include "framework/runtime/pool/entity_pool.h"

#include <algorithm>

#include "platform/lang/exceptions.h"

namespace Veko::Pool {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;

EntityPool::EntityPool(Ref<Transform> parent, int32_t maxPrefabs, bool autoDestroy, float autoDestroyInterval)
    : parent_(std::move(parent)) {
    Set(maxPrefabs, autoDestroy, autoDestroyInterval);
}

// -5 becomes -1, while 0 stays 0; Tick reads both as no cap because it tests for a value above
// zero.
void EntityPool::MaxPrefabs(int32_t value) { maxPrefabs_ = std::clamp(value, -1, 99999); }

void EntityPool::AutoDestroyInterval(float value) {
    // NaN is clamped to the lower end.
    autoDestroyInterval_ = value >= 0.1f ? std::min(value, 99999.0f) : 0.1f;
}

// Goes through the setters so that constructor arguments are clamped too.
void EntityPool::Set(int32_t maxPrefabs, bool autoDestroy, float autoDestroyInterval) {
    MaxPrefabs(maxPrefabs);
    AutoDestroy = autoDestroy;
    AutoDestroyInterval(autoDestroyInterval);
}

void EntityPool::SetParent(const Ref<Transform>& parent) {
    if (parent) parent_ = parent;
}

EntityPoolList& EntityPool::Item(const Ref<SceneObject>& prefab) {
    if (!prefab) throw Engine::ArgumentNullException("key");
    if (auto* found = lists_.Find(prefab.InstanceId())) return **found;
    return CreatePoolList(prefab);
}

// Does not look for an existing list; Item does that before it calls here.
EntityPoolList& EntityPool::CreatePoolList(const Ref<SceneObject>& prefab) {
    if (!prefab) throw Engine::ArgumentNullException("key");
    auto list = std::make_shared<EntityPoolList>(parent_);
    // Taken before the pointer is moved into the dictionary. It stays valid afterwards because the
    // dictionary owns the list and entries are not removed.
    EntityPoolList& ref = *list;
    lists_.Add(prefab.InstanceId(), std::move(list));
    return ref;
}

std::vector<Ref<SceneObject>> EntityPool::SpawnList(const Ref<SceneObject>& prefab, const Ref<Transform>& parent,
                                                    int32_t count, const SpawnCallback& onSpawn) {
    std::vector<Ref<SceneObject>> out;
    // Tested before Item, so a count of zero makes no list and raises nothing for a null template.
    if (count <= 0) return out;
    EntityPoolList& list = Item(prefab);
    out.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) out.push_back(list.Spawn(prefab, parent, Engine::Vector3::Zero(), onSpawn));
    return out;
}

void EntityPool::DeSpawn(const Ref<SceneObject>& ins, bool destroy) {
    if (!ins) return;
    for (const auto& entry : lists_) {
        EntityPoolList& list = *entry.second;
        const auto& live = list.Values();
        for (auto it = live.rbegin(); it != live.rend(); ++it) {
            if (*it == ins) {
                list.DeSpawn(ins, destroy);
                // Must leave at once: the call above erased from the vector that both loops are
                // still walking.
                return;
            }
        }
    }
}

void EntityPool::DeSpawnAll(bool destroy) {
    // The lists are never removed and their values are shared, so a snapshot of them is stable.
    const auto lists = lists_.Values();
    for (const auto& list : lists) list->DeSpawnAll(destroy);
}

void EntityPool::Clear(bool destroy) {
    const auto lists = lists_.Values();
    for (const auto& list : lists) list->Clear(destroy);
}

bool EntityPool::Contains(const Ref<SceneObject>& ins) const {
    for (const auto& entry : lists_)
        if (entry.second->Contains(ins)) return true;
    return false;
}

void EntityPool::PreLoad(const Ref<SceneObject>& prefab, int32_t count, const Ref<Transform>& parent,
                         const SpawnCallback& onSpawn) {
    if (!prefab || count <= 0) return;
    std::vector<Ref<SceneObject>> spawned;
    spawned.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) spawned.push_back(Spawn(prefab, parent, Engine::Vector3::Zero(), onSpawn));
    // Parking starts only when all are spawned. If each were parked straight away, the next Spawn
    // would take it again and one instance would serve every turn. With 3 already parked and a
    // count of 5, the loop above reuses 3, clones 2, and 5 end up parked.
    for (const auto& ins : spawned) DeSpawn(ins, false);
}

namespace {
// The parameters are values because the routine outlives the call that made it; references to the
// caller's arguments could dangle after the first wait.
Engine::Routine PreLoadSteps(std::weak_ptr<EntityPool> owned, EntityPool* raw, Ref<SceneObject> prefab, int32_t count,
                             Ref<Transform> parent, int32_t interval, EntityPool::SpawnCallback onSpawn) {
    // A pool owned by a shared_ptr is held only during a step, never while the routine waits.
    const bool shared = !owned.expired();
    std::vector<Ref<SceneObject>> spawned;
    for (int32_t i = 0; i < count; ++i) {
        {
            std::shared_ptr<EntityPool> keep = owned.lock();
            // Checked on every turn, since the pool or the template may be destroyed during a
            // wait.
            if ((shared && !keep) || !prefab) co_return;
            spawned.push_back(raw->Spawn(prefab, parent, Engine::Vector3::Zero(), onSpawn));
        }
        // With a count of 5 and an interval of 2 it waits after indexes 0, 2 and 4.
        if (i % interval == 0) co_yield nullptr;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(spawned.size()); ++i) {
        {
            std::shared_ptr<EntityPool> keep = owned.lock();
            if (shared && !keep) co_return;
            raw->DeSpawn(spawned[static_cast<std::size_t>(i)], false);
        }
        if (i % interval == 0) co_yield nullptr;
    }
}
}  // namespace

Engine::Routine EntityPool::PreLoadAsync(const Ref<SceneObject>& prefab, int32_t count, const Ref<Transform>& parent,
                                         int32_t yiledInterval, const SpawnCallback& onSpawn) {
    // A null template turns into a count of 0, so the routine ends without spawning. The lower
    // bound of 1 keeps the modulo in the steps from dividing by zero. For a pool not owned by a
    // shared_ptr the weak pointer is empty, and the caller must keep the pool alive until the
    // routine ends.
    return PreLoadSteps(weak_from_this(), this, prefab, prefab ? count : 0, parent, std::max(1, yiledInterval), onSpawn);
}

void EntityPool::Tick(float deltaTime) {
    const bool capped = maxPrefabs_ > 0;
    if (!capped && !AutoDestroy) return;
    // Time adds up only while AutoDestroy is on; switching it off keeps the value reached.
    if (AutoDestroy) autoDestroyTimer_ += deltaTime;
    const auto lists = lists_.Values();
    for (const auto& list : lists) {
        // Removes at most one instance per list and tick: with a cap of 10 and 13 instances, the
        // cap needs three ticks to take effect.
        if (capped && list->AllPrefabsCount() > maxPrefabs_) list->AutoDestroy();
        if (AutoDestroy && list->AllPrefabsCount() > 0 && autoDestroyTimer_ > autoDestroyInterval_) {
            autoDestroyTimer_ = 0.0f;
            list->AutoDestroy();
        }
    }
}

}  // namespace Veko::Pool
