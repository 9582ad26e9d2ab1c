#pragma once
// A pool of plain objects keyed by source, built to be specialised: TPoolList (an ObjectPoolList
// of the same types with a parameterless constructor) decides creation and destruction. The
// pool's own counters are for derived pools; its operations never change them.
#include <cstdint>
#include <memory>

#include "framework/runtime/pool/ipool.h"
#include "framework/runtime/pool/object_pool_list.h"

namespace Veko::Pool {

template <typename TSource, typename TResult, typename TPoolList = ObjectPoolList<TSource, TResult>>
class ObjectPool : public IPool<TSource, TResult, TPoolList> {
    static_assert(std::is_base_of_v<ObjectPoolList<TSource, TResult>, TPoolList>,
                  "TPoolList must be an ObjectPoolList of the same types");

public:
    using Base = IPool<TSource, TResult, TPoolList>;
    using Result = typename Base::Result;
    using Callback = typename Base::Callback;

    const Callback& OnSpawn() const override { return onSpawn_; }
    const Callback& OnDeSpawn() const override { return onDeSpawn_; }
    const Engine::Dictionary<TSource, std::shared_ptr<TPoolList>>& Cache() const override { return cache_; }
    int32_t Count() const override { return count_; }
    int32_t SpawnCount() const override { return spawnCount_; }
    int32_t DeSpawnCount() const override { return deSpawnCount_; }

    virtual TPoolList& GetPoolList(const TSource& source) {
        if (auto* found = cache_.Find(source)) return **found;
        auto list = std::make_shared<TPoolList>();
        TPoolList& ref = *list;
        cache_.Add(source, std::move(list));
        return ref;
    }

    using Base::Spawn;
    Result Spawn(const TSource& source) override {
        Result result = GetPoolList(source).Spawn(source);
        onSpawn_(result);
        return result;
    }

    // The first list (in cache order) whose live results hold that very object, from their ends.
    void DeSpawn(const Result& instance, bool destroy = false) override {
        if (!instance) return;
        for (const auto& entry : cache_) {
            TPoolList& list = *entry.second;
            const auto& live = list.SpawnList();
            for (auto it = live.rbegin(); it != live.rend(); ++it) {
                if (it->get() == instance.get()) {
                    onDeSpawn_(instance);
                    list.DeSpawn(instance, destroy);
                    return;
                }
            }
        }
    }

    void DeSpawnAll(bool destroy = false) override {
        for (const auto& list : cache_.Values()) list->DeSpawnAll(destroy);
    }

protected:
    void Count(int32_t value) { count_ = value; }
    void SpawnCount(int32_t value) { spawnCount_ = value; }
    void DeSpawnCount(int32_t value) { deSpawnCount_ = value; }

private:
    const Callback onSpawn_ = [](const Result&) {};
    const Callback onDeSpawn_ = [](const Result&) {};
    Engine::Dictionary<TSource, std::shared_ptr<TPoolList>> cache_;
    int32_t count_ = 0;
    int32_t spawnCount_ = 0;
    int32_t deSpawnCount_ = 0;
};

}  // namespace Veko::Pool
