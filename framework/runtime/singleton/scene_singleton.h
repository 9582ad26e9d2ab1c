#pragma once
// A script-component singleton: Ins is the one T component, found in the loaded scenes or
// created on a hidden object (named after T) that survives scene loads.
//
//   class PoolManager : public Veko::Singletons::SceneSingleton<PoolManager> { ... };
//
// Subclasses that override Awake or OnDestroy call the base step first. Once the instance has
// been destroyed (shutdown, scene teardown), Ins returns null instead of creating another one,
// until a new T component is created. Main thread only.
#include "framework/runtime/singleton/singleton_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/transform.h"

namespace Veko::Singletons {

template <typename T>
class SceneSingleton : public SceneSingletonBase {
public:
    static Engine::Ref<T> Ins() {
        if (isAppQuiting_ || !Engine::Application::IsPlaying()) return Engine::Ref<T>();
        if (!instance_) instance_ = SingletonManager::GetSceneSingleton<T>();
        return instance_;
    }
    // Set once the instance of T has been destroyed.
    static bool IsAppQuiting() noexcept { return isAppQuiting_; }

    // The creation step.
    void Awake() override {
        if (Engine::Application::IsPlaying() && !Transform()->Parent()) Engine::Object::DontDestroyOnLoad(SceneObject());
        isAppQuiting_ = false;
        type_ = std::type_index(typeid(T));
        SingletonManager::RegisterSceneSingleton(*this);
        if (!instance_) instance_ = Engine::Ref<T>(static_cast<T*>(this));
    }
    // The destruction step.
    void OnDestroy() override {
        SingletonManager::DeRegisterSceneSingleton(*this);
        instance_.Reset();
        RegisterQuitFlag(&isAppQuiting_);
        isAppQuiting_ = true;
    }

protected:
    SceneSingleton() { isAppQuiting_ = false; }

private:
    static inline Engine::Ref<T> instance_;
    static inline bool isAppQuiting_ = false;
};

}  // namespace Veko::Singletons
