/*
 * Moves boxed instances between two vectors per class. Spawn takes one from the returned instances
 * or constructs it by reflection, then records its address and slot in spawned_; DeSpawn uses that
 * address to find the slot again.
 */
#include "tween/engine/pool.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"

namespace Veko::Mirel {

namespace {

// The address of the object a boxed shared_ptr made by CreateInstance points to: the most
// derived object, since the constructor made exactly that class.
const void* IdentityOf(const rttr::variant& instance) { return Engine::Boxed::detail::SharedOwner(instance).get(); }

}  // namespace

rttr::variant PoolList::Spawn() {
    rttr::variant instance;
    if (!deSpawnList_.empty()) {
        instance = std::move(deSpawnList_.back());
        deSpawnList_.pop_back();
    } else {
        instance = Engine::Reflection::CreateInstance(type_);
    }
    const void* identity = IdentityOf(instance);
    if (identity == nullptr)
        throw Engine::InvalidOperationException(Engine::String("The pooled class ") + Engine::Boxed::FullTypeName(type_) +
                                                Engine::String(" is not registered as a shared owner."));
    // The size before the push is the slot the instance is about to take.
    spawned_[identity] = spawnList_.size();
    spawnList_.push_back(instance);
    return instance;
}

void PoolList::DeSpawn(const void* identity) {
    auto found = spawned_.find(identity);
    if (found == spawned_.end()) return;
    const std::size_t index = found->second;
    spawned_.erase(found);
    // Moved out before the slot is refilled. Giving back A from [A, B, C] puts C in slot 0,
    // updates C's index to 0 and drops the tail, leaving [C, B].
    deSpawnList_.push_back(std::move(spawnList_[index]));
    if (index + 1 != spawnList_.size()) {
        spawnList_[index] = std::move(spawnList_.back());
        spawned_[IdentityOf(spawnList_[index])] = index;
    }
    spawnList_.pop_back();
}

namespace Pool {

PoolList& GetPoolList(const rttr::type& type) {
    // The list is held by shared_ptr, so the returned reference survives growth of the dictionary.
    if (auto* list = PoolListDic.Find(type)) return **list;
    auto list = std::make_shared<PoolList>(type);
    PoolListDic.Add(type, list);
    return *list;
}

rttr::variant Spawn(const rttr::type& type) { return GetPoolList(type).Spawn(); }

}  // namespace Pool

}  // namespace Veko::Mirel
