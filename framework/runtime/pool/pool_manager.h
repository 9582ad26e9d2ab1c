#pragma once
// The named pools: a scene singleton that makes a pool (and its holder object, a child of the
// manager's object named like the pool) on first use of a name, and ticks every pool once per
// frame while it is enabled. The game's pools: "Game", "Rubbish", "UI", "UIFlyCoin", "Tip",
// "Effect"; Default() is "Default". Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/runtime/pool/entity_pool.h"
#include "framework/runtime/singleton/scene_singleton.h"
#include "platform/lang/collections.h"

namespace Veko::Pool {

class PoolManager : public Veko::Singletons::SceneSingleton<PoolManager> {
public:
    const Engine::Dictionary<Engine::String, std::shared_ptr<EntityPool>>& PoolDic() const noexcept { return pools_; }
    // In creation order.
    const std::vector<std::shared_ptr<EntityPool>>& PoolList() const noexcept { return poolList_; }
    const Engine::Dictionary<Engine::String, Engine::Ref<Engine::Transform>>& TransDic() const noexcept { return holders_; }

    // The pool of that name, created (no cap, no periodic destruction, 5 s) when there is none.
    // ArgumentNullException("key") for a null name.
    EntityPool& Item(const Engine::String& poolName);
    EntityPool& operator[](const Engine::String& poolName) { return Item(poolName); }
    EntityPool& Default() { return Item("Default"); }

    // A new pool and holder. A name that already has a pool is the duplicate-key error.
    EntityPool& CreatePool(const Engine::String& poolName, int32_t maxPrefabs = -1, bool autoDestory = false,
                           float autoDestoryIntervial = 5.0f);
    // Clears every pool and forgets them all; with `destroy`, also destroys the holders.
    void Clear(bool destroy = true);

    void Update() override;

private:
    Engine::Dictionary<Engine::String, std::shared_ptr<EntityPool>> pools_;
    std::vector<std::shared_ptr<EntityPool>> poolList_;
    Engine::Dictionary<Engine::String, Engine::Ref<Engine::Transform>> holders_;
};

}  // namespace Veko::Pool
