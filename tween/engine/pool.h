#pragma once
// The tween object pool: per concrete class (its run-time rttr::type), the instances handed out
// and those given back, reused last in, first out. Instances are made through the class's
// registered parameterless constructor (`.constructor<>()` plus Boxed::RegisterSharedOwner<T>()),
// so every pooled class is registered. No cap, no idle clean-up; nothing is reset on spawn or
// give-back (the taker resets). Giving back an instance twice, or one the pool never handed
// out, is ignored. Main thread only.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/lang/boxed.h"
#include "platform/lang/collections.h"

namespace Veko::Mirel {

class PoolList {
public:
    explicit PoolList(rttr::type type) : type_(type) {}

    rttr::type Type() const noexcept { return type_; }
    // Handed out, and given back waiting for reuse (each a boxed std::shared_ptr of the class).
    const std::vector<rttr::variant>& SpawnList() const noexcept { return spawnList_; }
    const std::vector<rttr::variant>& DeSpawnList() const noexcept { return deSpawnList_; }
    int32_t ActiveCount() const noexcept { return static_cast<int32_t>(spawnList_.size()); }
    int32_t DeActiveCount() const noexcept { return static_cast<int32_t>(deSpawnList_.size()); }
    int32_t Count() const noexcept { return ActiveCount() + DeActiveCount(); }

    // The last instance given back, else a new one (MissingMethodException for a class without a
    // registered parameterless constructor).
    rttr::variant Spawn();
    // `identity` is the address of the most derived object; only an instance handed out moves.
    void DeSpawn(const void* identity);

private:
    rttr::type type_;
    std::vector<rttr::variant> spawnList_;
    std::vector<rttr::variant> deSpawnList_;
    // Membership per instance: its index in spawnList_ (removal swaps the last one in).
    std::unordered_map<const void*, std::size_t> spawned_;
};

namespace Pool {

inline Engine::Dictionary<rttr::type, std::shared_ptr<PoolList>> PoolListDic;

// The class's list, created empty on first use.
PoolList& GetPoolList(const rttr::type& type);
template <typename T>
PoolList& GetPoolList() {
    return GetPoolList(rttr::type::get<T>());
}

rttr::variant Spawn(const rttr::type& type);
template <typename T>
std::shared_ptr<T> Spawn() {
    return Engine::Boxed::Unbox<std::shared_ptr<T>>(GetPoolList<T>().Spawn());
}

// Nothing for null; otherwise the list of the instance's run-time class takes it back.
template <typename T>
void DeSpawn(const std::shared_ptr<T>& instance) {
    if (!instance) return;
    const void* identity;
    if constexpr (std::is_polymorphic_v<T>) identity = dynamic_cast<const void*>(instance.get());
    else identity = instance.get();
    GetPoolList(rttr::type::get(*instance)).DeSpawn(identity);
}

}  // namespace Pool

}  // namespace Veko::Mirel
