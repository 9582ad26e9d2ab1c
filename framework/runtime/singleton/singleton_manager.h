#pragma once
// The registry of singletons by type, and creation of missing ones.
//
// Plain singletons (Singleton<T>, SingletonProperty<T>) are made through T's non-public
// parameterless constructor; T grants access with `friend struct Veko::Singletons::SingletonAccess;`.
// A public constructor does not count. The plain registry is locked (Ins may run on any thread);
// everything about scene singletons is main-thread only.
#include <rttr/type.h>

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"

namespace Veko::Singletons {

// Non-generic base of plain singletons: the type it is registered under.
class SingletonBase {
public:
    virtual ~SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
    std::type_index Type() const noexcept { return type_; }

protected:
    explicit SingletonBase(std::type_index type) : type_(type) {}

private:
    std::type_index type_;
};

// Non-generic base of scene singletons.
class SceneSingletonBase : public Engine::ScriptComponent {
public:
    std::type_index Type() const noexcept { return type_; }

    // A new application run in the same process (tests, a program restarting its host): forgets
    // which singletons were destroyed by the last run's teardown, so Ins creates them again.
    static void ResetAppQuitting();

protected:
    // Each singleton's destroyed flag, registered when it is first set.
    static void RegisterQuitFlag(bool* flag);

    std::type_index type_ = std::type_index(typeid(void));
};

// The door to non-public constructors.
struct SingletonAccess {
    template <typename T>
    static constexpr bool CanCreate() {
        return requires { new T(); };
    }
    template <typename T>
    static T* New() {
        return new T();
    }
};

namespace Detail {
// "PoolManager" for Veko::Pool::PoolManager (or its registered name "Veko.Pool.PoolManager").
Engine::String SimpleTypeName(const rttr::type& type);
// "Veko.Pool.PoolManager".
Engine::String FullTypeName(const rttr::type& type);
std::shared_ptr<SingletonBase> FindSingleton(std::type_index type);
Engine::Ref<SceneSingletonBase> FindSceneSingleton(std::type_index type);
Engine::Ref<Engine::SceneObject> CreateHiddenHolder(const Engine::String& name);
}  // namespace Detail

class SingletonManager {
public:
    SingletonManager() = delete;

    // The registered object of type T, or a new one.
    template <typename T>
    static std::shared_ptr<T> GetSingleton() {
        if (auto found = std::dynamic_pointer_cast<T>(Detail::FindSingleton(std::type_index(typeid(T))))) return found;
        return CreateSingleton<T>();
    }

    // Always a new T through its non-public parameterless constructor; a plain singleton is
    // registered. Throws "Non-Public Constructor() not found! in <T>" when there is none.
    template <typename T>
    static std::shared_ptr<T> CreateSingleton() {
        if constexpr (std::is_default_constructible_v<T> || !SingletonAccess::CanCreate<T>()) {
            throw Engine::Exception(Engine::String("Non-Public Constructor() not found! in ") +
                                    Detail::FullTypeName(rttr::type::get<T>()));
        } else {
            std::shared_ptr<T> made(SingletonAccess::New<T>());
            if constexpr (std::is_base_of_v<SingletonBase, T>) RegisterSingleton(made);
            return made;
        }
    }

    // The registered component of type T, or one found in the loaded scenes or created.
    template <typename T>
    static Engine::Ref<T> GetSceneSingleton() {
        Engine::Ref<SceneSingletonBase> found = Detail::FindSceneSingleton(std::type_index(typeid(T)));
        if (found) return found.template As<T>();
        return CreateSceneSingleton<T>();
    }

    // The first T on an active object of the loaded scenes; else a new T on a hidden object named
    // after T that survives scene loads.
    template <typename T>
    static Engine::Ref<T> CreateSceneSingleton() {
        if (Engine::Ref<T> existing = Engine::Object::FindObjectOfType<T>()) return existing;
        Engine::Ref<Engine::SceneObject> holder = Detail::CreateHiddenHolder(Detail::SimpleTypeName(rttr::type::get<T>()));
        Engine::Ref<T> made = holder->AddComponent<T>();
        Engine::Object::DontDestroyOnLoad(holder);
        return made;
    }

    // Adds or replaces the entry under the object's type.
    static void RegisterSingleton(const std::shared_ptr<SingletonBase>& singleton);
    // Removes the entry under the object's type when it is that object.
    static void DeRegisterSingleton(const SingletonBase& singleton);
    // Add or replace, and remove, the entry under the component's type; only while playing.
    static void RegisterSceneSingleton(SceneSingletonBase& singleton);
    static void DeRegisterSceneSingleton(SceneSingletonBase& singleton);
};

}  // namespace Veko::Singletons
