#include "framework/runtime/pool/entity_pool_list.h"

#include <algorithm>
#include <string>

#include "platform/engine/object.h"
#include "platform/math/quaternion.h"

namespace Veko::Pool {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;

Ref<SceneObject> EntityPoolList::Spawn(const Ref<SceneObject>& prefab, const Ref<Transform>& parent,
                                       const Engine::Vector3& position, const SpawnCallback& onSpawn) {
    Ref<SceneObject> ins;
    // A parked instance that other code destroyed cannot be reused; it is dropped.
    while (!ins && !deSpawnList_.empty()) {
        ins = deSpawnList_.front();
        deSpawnList_.erase(deSpawnList_.begin());
    }
    if (ins) {
        if (parent && ins->Transform()->Parent() != parent) ins->Transform()->SetParent(parent, false);
    } else {
        ins = parent ? Engine::Object::Instantiate(prefab, position, Engine::Quaternion::Identity(), parent)
                     : Engine::Object::Instantiate(prefab, position, Engine::Quaternion::Identity());
        ins->Name(prefab->Name() + Engine::String("_") + Engine::String(std::to_string(spawnList_.size() + 1)));
        if (parent_ && !parent) ins->Transform()->SetParent(parent_, false);
    }
    Transform& t = ins->TransformRef();
    if (parent) {
        t.LocalPosition(position);
    } else {
        t.Position(position);
    }
    t.LocalScale(Engine::Vector3::One());
    t.LocalRotation(Engine::Quaternion::Identity());
    ins->SetActive(true);
    spawnList_.push_back(ins);
    if (onSpawn) onSpawn(ins);
    return ins;
}

void EntityPoolList::DeSpawn(const Ref<SceneObject>& ins, bool destroy) {
    if (!ins) return;
    auto live = std::find(spawnList_.begin(), spawnList_.end(), ins);
    if (live == spawnList_.end()) return;
    if (std::find(deSpawnList_.begin(), deSpawnList_.end(), ins) != deSpawnList_.end()) return;
    spawnList_.erase(live);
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
        if (i >= static_cast<int64_t>(spawnList_.size())) continue;
        DeSpawn(Ref<SceneObject>(spawnList_[static_cast<std::size_t>(i)]), destroy);
    }
}

void EntityPoolList::AutoDestroy() {
    Ref<SceneObject> victim;
    if (!deSpawnList_.empty()) {
        victim = deSpawnList_.front();
        deSpawnList_.erase(deSpawnList_.begin());
    } else if (!spawnList_.empty()) {
        victim = spawnList_.front();
        spawnList_.erase(spawnList_.begin());
    } else {
        return;
    }
    Engine::Object::Destroy(victim);
}

void EntityPoolList::Clear(bool destroy) {
    std::vector<Ref<SceneObject>> live = std::move(spawnList_);
    std::vector<Ref<SceneObject>> parked = std::move(deSpawnList_);
    spawnList_.clear();
    deSpawnList_.clear();
    if (!destroy) return;
    for (const auto& o : live) Engine::Object::Destroy(o);
    for (const auto& o : parked) Engine::Object::Destroy(o);
}

bool EntityPoolList::Contains(const Ref<SceneObject>& ins) const {
    if (!ins) return false;
    return std::find(spawnList_.begin(), spawnList_.end(), ins) != spawnList_.end() ||
           std::find(deSpawnList_.begin(), deSpawnList_.end(), ins) != deSpawnList_.end();
}

}  // namespace Veko::Pool
