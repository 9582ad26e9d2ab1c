#pragma once
// Scene-object helpers: component lookups that add what is missing, removal, search by name,
// child chains from a path, hierarchy path, root and depth, layer tests and recursive layer and
// tag setting, the longest particle and trail duration under an object and its bounding box.
// Every operation needs a live object (else the null-reference error).
#include <rttr/type.h>

#include <cstdint>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/math/bounds.h"
#include "platform/math/layer_mask.h"

namespace Veko::Extension::SceneObjectExtension {

// True when the object reports a scene without a name: a template placed in no scene.
bool IsPrefab(const Engine::Ref<Engine::SceneObject>& sceneObject);

// Whether the object has a live 3D rigid body, legacy animation or animator.
bool HasRigidbody(const Engine::Ref<Engine::SceneObject>& sceneObject);
bool HasAnimation(const Engine::Ref<Engine::SceneObject>& sceneObject);
bool HasAnimator(const Engine::Ref<Engine::SceneObject>& sceneObject);

template <typename T>
bool TryGetComponent(const Engine::Ref<Engine::SceneObject>& sceneObject, Engine::Ref<T>& component) {
    component = sceneObject->GetComponent<T>();
    return static_cast<bool>(component);
}
// The object, then its ancestors (active objects only).
template <typename T>
bool TryGetComponentInParent(const Engine::Ref<Engine::SceneObject>& sceneObject, Engine::Ref<T>& component) {
    component = sceneObject->GetComponentInParent<T>();
    return static_cast<bool>(component);
}
// The object, then its descendants depth-first (active objects only).
template <typename T>
bool TryGetComponentInChildren(const Engine::Ref<Engine::SceneObject>& sceneObject, Engine::Ref<T>& component) {
    component = sceneObject->GetComponentInChildren<T>();
    return static_cast<bool>(component);
}

template <typename T>
Engine::Ref<T> GetOrAddComponent(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    Engine::SceneObject& o = *sceneObject;
    if (Engine::Ref<T> found = o.GetComponent<T>()) return found;
    return o.AddComponent<T>();
}
Engine::Ref<Engine::Component> GetOrAddComponent(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                 const rttr::type& componentType);

// Destroys the object's component at once; false when it has none.
template <typename T>
bool DestroyComponent(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    Engine::Ref<T> found = sceneObject->GetComponent<T>();
    if (!found) return false;
    Engine::Object::DestroyImmediate(found);
    return true;
}
bool DestroyComponent(const Engine::Ref<Engine::SceneObject>& sceneObject, const rttr::type& componentType);

// Among the components T of the object and all its descendants (inactive ones too), in hierarchy
// order, the first whose object is named exactly searchName.
template <typename T>
Engine::Ref<T> SearchComponent(const Engine::Ref<Engine::SceneObject>& sceneObject, const Engine::String& searchName) {
    for (const Engine::Ref<T>& c : sceneObject->GetComponentsInChildren<T>(true)) {
        if (c && c->SceneObject()->Name() == searchName) return c;
    }
    return nullptr;
}

// The object's own component T, else the nearest ancestor's, whatever their activity.
template <typename T>
Engine::Ref<T> FindComponentInParents(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    for (const Engine::Transform* t = sceneObject->Transform().Get(); t != nullptr; t = t->ParentPtr()) {
        if (Engine::Ref<T> found = t->Owner().GetComponent<T>()) return found;
    }
    return nullptr;
}
Engine::Ref<Engine::Component> FindComponentInParents(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                      const rttr::type& componentType);

// One new active object per piece of the path (empty pieces too), each under the one before, the
// first under the given object; the outermost first.
std::vector<Engine::Ref<Engine::SceneObject>> CreateChild(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                          const Engine::String& pathName, char16_t splitChar = u'/');
// "/Root/.../Name".
Engine::String Path(const Engine::Ref<Engine::SceneObject>& sceneObject);
Engine::Ref<Engine::SceneObject> Root(const Engine::Ref<Engine::SceneObject>& sceneObject);
int32_t Depth(const Engine::Ref<Engine::SceneObject>& sceneObject);

// The integer is read as a mask, not as a layer index.
bool ContainLayer(const Engine::Ref<Engine::SceneObject>& sceneObject, int32_t otherLayerIndex);
bool ContainLayer(const Engine::Ref<Engine::SceneObject>& sceneObject, Engine::LayerMask layerMask);
// Every mask holds the object's layer (true for none).
bool ContainLayers(const Engine::Ref<Engine::SceneObject>& sceneObject, const std::vector<Engine::LayerMask>& layerMasks);
// Some mask holds the object's layer (false for none).
bool ContainOneOfLayers(const Engine::Ref<Engine::SceneObject>& sceneObject,
                        const std::vector<Engine::LayerMask>& layerMasks);

// The layer of the mask's highest bit. An empty mask gives -1, which the object refuses with
// ArgumentOutOfRangeException after the index error is logged.
Engine::Ref<Engine::SceneObject> SetLayer(const Engine::Ref<Engine::SceneObject>& sceneObject, Engine::LayerMask layerMask);
// The object and all its descendants, depth-first, each before its children.
Engine::Ref<Engine::SceneObject> SetLayerRecursion(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                   Engine::LayerMask layerMask);
Engine::Ref<Engine::SceneObject> SetLayerRecursion(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                   int32_t layerIndex);
Engine::Ref<Engine::SceneObject> SetTag(const Engine::Ref<Engine::SceneObject>& sceneObject, const Engine::String& tag);
Engine::Ref<Engine::SceneObject> SetTagRecursion(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                 const Engine::String& tag);

// The longest ParticleSystemExtension::GetDuration of the object's particle system, or with
// children of every system of the object and its descendants (inactive ones when includeInactive);
// -1 when there is none (a looping system that is not allowed counts -1).
float GetParticleDuration(const Engine::Ref<Engine::SceneObject>& sceneObject, bool includeChildren = true,
                          bool includeInactive = false, bool allowLoop = false);
// The longest trail time of the object's trail renderer, or with children of every trail of the
// object and its active descendants; 0 when there is none.
float GetTraiRendererTime(const Engine::Ref<Engine::SceneObject>& sceneObject, bool includeChildren = true);
// The renderer's box when the object has a renderer, else the mesh filter's, else a zero-size box
// at the object's position.
Engine::Bounds GetBounds(const Engine::Ref<Engine::SceneObject>& sceneObject, bool includeChildren = true);

}  // namespace Veko::Extension::SceneObjectExtension
