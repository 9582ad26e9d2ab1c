#pragma once
// What the service managers and back-ends share: their hidden, kept-for-good holder objects and
// the lazily made bridge to the native plug-in.
#include <memory>

#include "framework/runtime/platform/android_helper.h"
#include "platform/engine/scene_object.h"

namespace ServiceObjects {

// A component of T on a new object of that name, hidden from the hierarchy and kept across
// scene loads.
template <typename T>
Engine::Ref<T> CreateHidden(const char* name) {
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create(name);
    holder->Flags(Engine::HideFlags::HideInHierarchy);
    Engine::Object::DontDestroyOnLoad(holder);
    return holder->template AddComponent<T>();
}

// The plug-in's singleton (its static "getInstance"), bound on first use.
inline Veko::Platform::AndroidHelper& Plugin(std::unique_ptr<Veko::Platform::AndroidHelper>& slot, const char* javaClass) {
    if (!slot) slot = std::make_unique<Veko::Platform::AndroidHelper>(javaClass, "getInstance");
    return *slot;
}

}  // namespace ServiceObjects
