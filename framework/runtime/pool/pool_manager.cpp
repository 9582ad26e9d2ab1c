/*
 * Creates entity pools by name and drives them. Item looks a name up and falls back to CreatePool,
 * which enters the pool in both pools_ and poolList_ and its holder's transform in holders_. The
 * three must change together: lookup uses the first, Update and Clear walk the second, and Clear
 * needs the third to destroy the holders.
 */
#include "framework/runtime/pool/pool_manager.h"

#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"

namespace Veko::Pool {

EntityPool& PoolManager::Item(const Engine::String& poolName) {
    if (auto* found = pools_.Find(poolName)) return **found;
    return CreatePool(poolName);
}

EntityPool& PoolManager::CreatePool(const Engine::String& poolName, int32_t maxPrefabs, bool autoDestory,
                                    float autoDestoryIntervial) {
    // Both checks come before the holder is created, so a refused name leaves no stray object in
    // the scene.
    if (poolName.IsNull()) throw Engine::ArgumentNullException("key");
    if (pools_.ContainsKey(poolName)) Engine::Detail::ThrowDuplicateKey();
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create(poolName);
    holder->Transform()->SetParent(Transform(), true);
    Engine::Ref<Engine::Transform> parent = holder->Transform();
    holders_.Set(poolName, parent);
    auto pool = std::make_shared<EntityPool>(parent, maxPrefabs, autoDestory, autoDestoryIntervial);
    pools_.Add(poolName, pool);
    poolList_.push_back(pool);
    return *pool;
}

void PoolManager::Clear(bool destroy) {
    // Walks a copy, so a pool added while another is being cleared can't invalidate the loop.
    for (const auto& pool : std::vector<std::shared_ptr<EntityPool>>(poolList_)) pool->Clear(destroy);
    pools_.Clear();
    poolList_.clear();
    if (destroy)
        for (const auto& entry : holders_)
            if (entry.second) Engine::Object::Destroy(entry.second->SceneObject());
    holders_.Clear();
}

void PoolManager::Update() {
    const float dt = Engine::Time::DeltaTime();
    // By index: a tick may make a new pool (through a destroyed object's hooks).
    for (std::size_t i = 0; i < poolList_.size(); ++i) {
        // The copied pointer keeps the pool alive if its own tick leads to Clear.
        std::shared_ptr<EntityPool> pool = poolList_[i];
        pool->Tick(dt);
    }
}

}  // namespace Veko::Pool
