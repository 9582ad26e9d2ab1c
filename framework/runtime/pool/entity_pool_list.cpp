/*
 * Moves the instances of one template between a live vector and a parked queue. Spawn takes from
 * the front of the queue or clones, and DeSpawn appends to its back, so the longest parked
 * instance is reused first. Entries before parkedHead_ are already taken, and code that reads the
 * queue must start from that index. Engine calls and callbacks can re-enter the list, so the
 * vectors are updated before instances are deactivated, destroyed or handed out.
 */
#include "framework/runtime/pool/entity_pool_list.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/object.h"
#include "platform/math/quaternion.h"

namespace Veko::Pool {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;

// Needs at least one parked instance; callers compare parkedHead_ with the size first.
Ref<SceneObject> EntityPoolList::TakeParked() {
    Ref<SceneObject> ins = std::move(deSpawnList_[parkedHead_++]);
    if (parkedHead_ == deSpawnList_.size()) {
        deSpawnList_.clear();
        // Used slots are erased only when they are more than 32 and more than half of the vector,
        // which keeps the cost of shifting low. At head 33, a size of 60 is compacted to 27
        // entries, while a size of 100 is left alone.
        parkedHead_ = 0;
    } else if (parkedHead_ > 32 && parkedHead_ * 2 > deSpawnList_.size()) {
        deSpawnList_.erase(deSpawnList_.begin(), deSpawnList_.begin() + static_cast<std::ptrdiff_t>(parkedHead_));
        parkedHead_ = 0;
    }
    return ins;
}

Ref<SceneObject> EntityPoolList::Spawn(const Ref<SceneObject>& prefab, const Ref<Transform>& parent,
                                       const Engine::Vector3& position, const SpawnCallback& onSpawn) {
    Ref<SceneObject> ins;
    // A parked instance that other code destroyed cannot be reused; it is dropped.
    while (!ins && parkedHead_ < deSpawnList_.size()) ins = TakeParked();
    if (ins) {
        // Without a parent argument, a reused instance stays where parking put it.
        if (parent && ins->Transform()->Parent() != parent) ins->Transform()->SetParent(parent, false);
    } else {
        ins = parent ? Engine::Object::Instantiate(prefab, position, Engine::Quaternion::Identity(), parent)
                     : Engine::Object::Instantiate(prefab, position, Engine::Quaternion::Identity());
        // The number is the live count plus one, so it can repeat after despawns and is no unique
        // key.
        ins->Name(prefab->Name() + Engine::String("_") + Engine::String(std::to_string(spawnList_.size() + 1)));
        if (parent_ && !parent) ins->Transform()->SetParent(parent_, false);
    }
    Transform& t = ins->TransformRef();
    if (parent) {
        t.LocalPosition(position);
    } else {
        t.Position(position);
    }
    // The placement above marks the whole instance changed; scale and rotation are set only
    // where they differ, so that a reused instance is walked once.
    if (!t.LocalScale().Equals(Engine::Vector3::One())) t.LocalScale(Engine::Vector3::One());
    if (!t.LocalRotation().Equals(Engine::Quaternion::Identity())) t.LocalRotation(Engine::Quaternion::Identity());
    // Comes after the placement, so hooks run by activating a parked instance see its new
    // position.
    ins->SetActive(true);
    spawnList_.push_back(ins);
    // Already in the live list here, so the callback may give the instance back.
    if (onSpawn) onSpawn(ins);
    return ins;
}

void EntityPoolList::DeSpawn(const Ref<SceneObject>& ins, bool destroy) {
    if (!ins) return;
    // From the end: the latest spawns usually go back first. A live instance is never parked.
    auto live = std::find(spawnList_.rbegin(), spawnList_.rend(), ins);
    if (live == spawnList_.rend()) return;
    // A reverse iterator's base lies one element further on, so stepping once more makes it point
    // at the match itself.
    spawnList_.erase(std::next(live).base());
    if (destroy) {
        Engine::Object::Destroy(ins);
        return;
    }
    deSpawnList_.push_back(ins);
    ins->Transform()->SetParent(parent_, true);
    ins->SetActive(false);
}

void EntityPoolList::DeSpawnAll(bool destroy) {
    // By index from the end: despawn hooks may give back other instances meanwhile.
    for (auto i = static_cast<int64_t>(spawnList_.size()) - 1; i >= 0; --i) {
        // If 5 are live and the first despawn's hooks return 3 more, one remains: indexes 3, 2 and
        // 1 are skipped and 0 is handled.
        if (i >= static_cast<int64_t>(spawnList_.size())) continue;
        // Passes a copy, because DeSpawn erases the element that a direct reference would point
        // into.
        DeSpawn(Ref<SceneObject>(spawnList_[static_cast<std::size_t>(i)]), destroy);
    }
}

void EntityPoolList::AutoDestroy() {
    Ref<SceneObject> victim;
    if (parkedHead_ < deSpawnList_.size()) {
        victim = TakeParked();
    } else if (!spawnList_.empty()) {
        victim = spawnList_.front();
        // The reference was copied out first, since this erase ends the stored one.
        spawnList_.erase(spawnList_.begin());
    } else {
        return;
    }
    Engine::Object::Destroy(victim);
}

void EntityPoolList::Clear(bool destroy) {
    // Both vectors are emptied before anything is destroyed, so code run by the destruction finds
    // no old entries here.
    std::vector<Ref<SceneObject>> live = std::move(spawnList_);
    std::vector<Ref<SceneObject>> parked = std::move(deSpawnList_);
    const std::size_t head = std::exchange(parkedHead_, 0);
    spawnList_.clear();
    deSpawnList_.clear();
    if (!destroy) return;
    for (const auto& o : live) Engine::Object::Destroy(o);
    // Starts at the old head because earlier slots were moved out by TakeParked.
    for (std::size_t i = head; i < parked.size(); ++i) Engine::Object::Destroy(parked[i]);
}

bool EntityPoolList::Contains(const Ref<SceneObject>& ins) const {
    if (!ins) return false;
    const auto parked = Parked();
    return std::find(spawnList_.begin(), spawnList_.end(), ins) != spawnList_.end() ||
           std::find(parked.begin(), parked.end(), ins) != parked.end();
}

}  // namespace Veko::Pool
