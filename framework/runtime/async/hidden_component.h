#pragma once
// The framework's own service components: found in the loaded scenes, or created on a hidden,
// never-saved object that survives scene loads.
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Veko::Async::Detail {

template <typename T>
Engine::Ref<T> HiddenComponent(Engine::Ref<T>& cache, const char* objectName) {
    if (cache) return cache;
    cache = Engine::Object::FindObjectOfType<T>();
    if (cache) return cache;
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create(objectName);
    holder->Flags(Engine::HideFlags::HideAndDontSave);
    Engine::Object::DontDestroyOnLoad(holder);
    cache = holder->AddComponent<T>();
    return cache;
}

}  // namespace Veko::Async::Detail
