#pragma once
// A pool list of plain objects: the live and parked results of one source. Results are shared
// objects (TResult is a class). The typed Spawn is a non-virtual template over the virtual one.
#include <cstdint>
#include <memory>

namespace Veko::Pool {

template <typename TSource, typename TResult>
class IPoolList {
public:
    using Result = std::shared_ptr<TResult>;
    virtual ~IPoolList() = default;

    virtual int32_t Count() const = 0;
    virtual int32_t SpawnCount() const = 0;
    virtual int32_t DeSpawnCount() const = 0;
    virtual Result Instantiate(const TSource& source) = 0;
    virtual void Destroy(const Result& instance) = 0;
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
