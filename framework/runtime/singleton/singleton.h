#pragma once
// A plain-object singleton. T derives from Singleton<T>, has a non-public parameterless
// constructor and befriends SingletonAccess:
//
//   class Config : public Veko::Singletons::Singleton<Config> {
//       friend struct Veko::Singletons::SingletonAccess;
//       Config() = default;
//   };
//   Config::Ins()->...
//
// Ins holds the per-type lock while it creates, so concurrent first calls make one object.
// Dispose forgets the cached instance only: the registry keeps the object, so the next Ins
// returns it again.
#include <memory>
#include <mutex>

#include "framework/runtime/singleton/singleton_manager.h"

namespace Veko::Singletons {

template <typename T>
class Singleton : public SingletonBase {
public:
    static std::shared_ptr<T> Ins() {
        std::scoped_lock lock(InstanceLock());
        if (!instance_) instance_ = SingletonManager::GetSingleton<T>();
        return instance_;
    }

    virtual void Dispose() {
        std::scoped_lock lock(InstanceLock());
        instance_.reset();
    }

    ~Singleton() override { SingletonManager::DeRegisterSingleton(*this); }

protected:
    Singleton() : SingletonBase(std::type_index(typeid(T))) {}

private:
    static std::mutex& InstanceLock() {
        static std::mutex lock;
        return lock;
    }
    static inline std::shared_ptr<T> instance_;
};

// A lazily created instance of any class with a non-public parameterless constructor (that
// befriends SingletonAccess). Dispose drops it; the next Ins creates a new one.
template <typename T>
class SingletonProperty {
public:
    SingletonProperty() = delete;

    static std::shared_ptr<T> Ins() {
        std::scoped_lock lock(InstanceLock());
        if (!instance_) instance_ = SingletonManager::CreateSingleton<T>();
        return instance_;
    }
    static void Dispose() {
        std::scoped_lock lock(InstanceLock());
        instance_.reset();
    }

private:
    static std::mutex& InstanceLock() {
        static std::mutex lock;
        return lock;
    }
    static inline std::shared_ptr<T> instance_;
};

}  // namespace Veko::Singletons
