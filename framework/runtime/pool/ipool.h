#pragma once
// A pool of plain objects keyed by a source value, one pool list per source.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/lang/collections.h"

namespace Veko::Pool {

template <typename TSource, typename TResult, typename TPoolList>
class IPool {
public:
    using Result = std::shared_ptr<TResult>;
    using Callback = std::function<void(const Result&)>;
    virtual ~IPool() = default;

    virtual const Callback& OnSpawn() const = 0;
    virtual const Callback& OnDeSpawn() const = 0;
    virtual const Engine::Dictionary<TSource, std::shared_ptr<TPoolList>>& Cache() const = 0;
    virtual int32_t Count() const = 0;
    virtual int32_t SpawnCount() const = 0;
    virtual int32_t DeSpawnCount() const = 0;
    virtual Result Spawn(const TSource& source) = 0;
    // The spawned result as a T, or null when it is not one.
    template <typename T>
    std::shared_ptr<T> Spawn(const TSource& source) {
        return std::dynamic_pointer_cast<T>(Spawn(source));
    }
    virtual void DeSpawn(const Result& instance, bool destroy = false) = 0;
    virtual void DeSpawnAll(bool destroy = false) = 0;
};

}  // namespace Veko::Pool
