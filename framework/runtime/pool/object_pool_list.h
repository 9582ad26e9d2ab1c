/*
 * Holds the results of one source in two vectors, live and parked, and moves shared pointers
 * between them. Spawn takes from the end of the parked vector or calls Instantiate, DeSpawn moves
 * a live result to that end or hands it to Destroy, and DeSpawnAll repeats DeSpawn. Both vectors
 * own their results, so a live one outlasts its caller's pointer until it is despawned.
 */
#pragma once
// The default pool list: new results come from TResult's parameterless constructor, destroying
// does nothing, reuse takes the most recently parked result. Derived lists replace Instantiate
// and Destroy.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "framework/runtime/pool/ipool_list.h"
#include "platform/lang/reflection.h"

namespace Veko::Pool {

template <typename TSource, typename TResult>
class ObjectPoolList : public IPoolList<TSource, TResult> {
public:
    using Result = typename IPoolList<TSource, TResult>::Result;

    const std::vector<Result>& SpawnList() const noexcept { return spawnList_; }
    const std::vector<Result>& DeSpawnList() const noexcept { return deSpawnList_; }
    int32_t Count() const override { return SpawnCount() + DeSpawnCount(); }
    int32_t SpawnCount() const override { return static_cast<int32_t>(spawnList_.size()); }
    int32_t DeSpawnCount() const override { return static_cast<int32_t>(deSpawnList_.size()); }

    Result Instantiate(const TSource&) override {
        if constexpr (std::is_default_constructible_v<TResult> && !std::is_abstract_v<TResult>) {
            return std::make_shared<TResult>();
        } else {
            throw Engine::MissingMethodException("No parameterless constructor defined for the pooled type.");
        }
    }
    void Destroy(const Result&) override {}

    using IPoolList<TSource, TResult>::Spawn;
    // The source matters only when nothing is parked, so one list must serve one source. If
    // Instantiate throws, neither vector has changed.
    Result Spawn(const TSource& source) override {
        Result result;
        if (!deSpawnList_.empty()) {
            result = std::move(deSpawnList_.back());
            deSpawnList_.pop_back();
        } else {
            result = Instantiate(source);
        }
        spawnList_.push_back(result);
        return result;
    }

    void DeSpawn(const Result& instance, bool destroy = false) override {
        auto it = std::find(spawnList_.begin(), spawnList_.end(), instance);
        // A null, foreign or already parked instance is ignored, so a second DeSpawn can't park
        // the same object twice.
        if (!instance || it == spawnList_.end()) return;
        Result kept = std::move(*it);
        spawnList_.erase(it);
        if (destroy) {
            Destroy(kept);
        } else {
            deSpawnList_.push_back(std::move(kept));
        }
    }

    // Walks from the end: live A, B, C are parked as C, B, A, and the next Spawn returns A.
    // Results already parked stay parked, even with destroy.
    void DeSpawnAll(bool destroy = false) override {
        for (auto i = static_cast<int64_t>(spawnList_.size()) - 1; i >= 0; --i) {
            // A Destroy override may have shrunk the live list since the last step.
            if (i >= static_cast<int64_t>(spawnList_.size())) continue;
            DeSpawn(Result(spawnList_[static_cast<std::size_t>(i)]), destroy);
        }
    }

private:
    std::vector<Result> spawnList_;
    std::vector<Result> deSpawnList_;
};

}  // namespace Veko::Pool
