/*
 * Looks up, adds and removes components on a scene object, builds child chains, sets layers and
 * tags, and measures durations and bounds. Hierarchy position, layer bits and box sizes come from
 * the sibling extension helpers, so results follow the rules kept there. No state is held here;
 * each answer is read from the object during the call. The recursive setters share WalkHierarchy,
 * whose callback returns true to go on with the walk.
 */
#include "framework/extension/scene_object_extension.h"

#include <algorithm>

#include "framework/extension/layer_mask_extension.h"
#include "framework/extension/mesh_filter_extension.h"
#include "framework/extension/particle_system_extension.h"
#include "framework/extension/renderer_extension.h"
#include "framework/extension/transform_extension.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/trail_renderer.h"

namespace Veko::Extension::SceneObjectExtension {

// Only the scene's name is tested, and a null name counts the same as an empty one.
bool IsPrefab(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    return Engine::String::IsNullOrEmpty(sceneObject->Scene().Name());
}

bool HasRigidbody(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    return static_cast<bool>(sceneObject->GetComponent<Engine::Rigidbody>());
}
bool HasAnimation(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    return static_cast<bool>(sceneObject->GetComponent<Engine::Animation>());
}
bool HasAnimator(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    return static_cast<bool>(sceneObject->GetComponent<Engine::Animator>());
}

// With includeChildren false only the object's own system counts and includeInactive has no
// effect. With children the maximum is kept, starting from -1: durations 2, -1 and 5 give 5, while
// a lone looping system with allowLoop false leaves -1. Test for a negative result before using it
// as a delay.
float GetParticleDuration(const Engine::Ref<Engine::SceneObject>& sceneObject, bool includeChildren,
                          bool includeInactive, bool allowLoop) {
    const Engine::SceneObject& o = *sceneObject;
    if (!includeChildren) {
        const Engine::Ref<Engine::ParticleSystem> own = o.GetComponent<Engine::ParticleSystem>();
        return own ? ParticleSystemExtension::GetDuration(own, allowLoop) : -1.0f;
    }
    float result = -1.0f;
    for (const Engine::Ref<Engine::ParticleSystem>& system : o.GetComponentsInChildren<Engine::ParticleSystem>(includeInactive))
        if (system) result = std::max(result, ParticleSystemExtension::GetDuration(system, allowLoop));
    return result;
}

// Starts from 0, not -1 as the particle search does, so 0 can mean either no trail or a trail
// whose time is 0.
float GetTraiRendererTime(const Engine::Ref<Engine::SceneObject>& sceneObject, bool includeChildren) {
    const Engine::SceneObject& o = *sceneObject;
    if (!includeChildren) {
        const Engine::Ref<Engine::TrailRenderer> own = o.GetComponent<Engine::TrailRenderer>();
        return own ? own->Time() : 0.0f;
    }
    float result = 0.0f;
    for (const Engine::Ref<Engine::TrailRenderer>& trail : o.GetComponentsInChildren<Engine::TrailRenderer>())
        if (trail) result = std::max(result, trail->Time());
    return result;
}

// The first match decides, so a renderer wins over a mesh filter on the same object.
// includeChildren is only passed on to the chosen helper; an object with neither component gives
// the zero-size box even when its children have renderers.
Engine::Bounds GetBounds(const Engine::Ref<Engine::SceneObject>& sceneObject, bool includeChildren) {
    const Engine::SceneObject& o = *sceneObject;
    if (const Engine::Ref<Engine::Renderer> renderer = o.GetComponent<Engine::Renderer>())
        return RendererExtension::GetBounds(renderer, includeChildren);
    if (const Engine::Ref<Engine::MeshFilter> filter = o.GetComponent<Engine::MeshFilter>())
        return MeshFilterExtension::GetBounds(filter, includeChildren);
    return Engine::Bounds(o.Transform()->Position(), Engine::Vector3::Zero());
}

Engine::Ref<Engine::Component> GetOrAddComponent(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                 const rttr::type& componentType) {
    Engine::SceneObject& o = *sceneObject;
    if (Engine::Ref<Engine::Component> found = o.GetComponent(componentType)) return found;
    return o.AddComponent(componentType);
}

// Removes one component per call, so an object holding two of the type needs two calls.
bool DestroyComponent(const Engine::Ref<Engine::SceneObject>& sceneObject, const rttr::type& componentType) {
    Engine::Ref<Engine::Component> found = sceneObject->GetComponent(componentType);
    if (!found) return false;
    Engine::Object::DestroyImmediate(found);
    return true;
}

// Climbs by plain parent pointers, which own nothing, and ends when the root's parent is null. The
// object itself is tested first, so its own component hides an ancestor's.
Engine::Ref<Engine::Component> FindComponentInParents(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                      const rttr::type& componentType) {
    for (const Engine::Transform* t = sceneObject->Transform().Get(); t != nullptr; t = t->ParentPtr()) {
        if (Engine::Ref<Engine::Component> found = t->Owner().GetComponent(componentType)) return found;
    }
    return nullptr;
}

// With "a/b/c" the first pass creates a under the given object, the second b under a, the third c
// under b. Splitting "a//b" gives an empty middle piece, which becomes an object with an empty
// name.
std::vector<Engine::Ref<Engine::SceneObject>> CreateChild(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                          const Engine::String& pathName, char16_t splitChar) {
    Engine::Ref<Engine::Transform> parent = sceneObject->Transform();
    // Tested before the loop, so a null path fails with nothing created.
    if (pathName.IsNull()) throw Engine::NullReferenceException();
    std::vector<Engine::Ref<Engine::SceneObject>> created;
    for (const Engine::String& piece : pathName.Split(splitChar)) {
        Engine::Ref<Engine::SceneObject> child = Engine::SceneObject::Create(piece);
        child->Transform()->SetParent(parent, true);
        // Must come before the move below, which leaves child empty.
        parent = child->Transform();
        created.push_back(std::move(child));
    }
    return created;
}

Engine::String Path(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    return TransformExtension::Path(sceneObject->Transform());
}

Engine::Ref<Engine::SceneObject> Root(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    return TransformExtension::Root(sceneObject->Transform())->SceneObject();
}

int32_t Depth(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    return TransformExtension::Depth(sceneObject->Transform());
}

// The object's layer is a bit number: layer 3 is contained in masks 8 and 24, but not in 16.
bool ContainLayer(const Engine::Ref<Engine::SceneObject>& sceneObject, int32_t otherLayerIndex) {
    return LayerMaskExtension::HasLayerBit(otherLayerIndex, sceneObject->Layer());
}

bool ContainLayer(const Engine::Ref<Engine::SceneObject>& sceneObject, Engine::LayerMask layerMask) {
    return ContainLayer(sceneObject, layerMask.Value());
}

// Stops at the first mask without the layer: on layer 3, masks 8 and 24 give true, masks 8 and 16
// give false.
bool ContainLayers(const Engine::Ref<Engine::SceneObject>& sceneObject, const std::vector<Engine::LayerMask>& layerMasks) {
    const int32_t layer = sceneObject->Layer();
    for (Engine::LayerMask mask : layerMasks) {
        if (!LayerMaskExtension::HasLayerBit(mask.Value(), layer)) return false;
    }
    return true;
}

bool ContainOneOfLayers(const Engine::Ref<Engine::SceneObject>& sceneObject,
                        const std::vector<Engine::LayerMask>& layerMasks) {
    const int32_t layer = sceneObject->Layer();
    for (Engine::LayerMask mask : layerMasks) {
        if (LayerMaskExtension::HasLayerBit(mask.Value(), layer)) return true;
    }
    return false;
}

// The mask is reduced to one index: mask 20 has bits 2 and 4 set, so the object goes to layer 4.
Engine::Ref<Engine::SceneObject> SetLayer(const Engine::Ref<Engine::SceneObject>& sceneObject, Engine::LayerMask layerMask) {
    Engine::SceneObject& o = *sceneObject;
    o.Layer(LayerMaskExtension::GetLayerIndex(layerMask));
    return sceneObject;
}

// An empty mask is refused at the first object visited, the given one, before any layer has
// changed.
Engine::Ref<Engine::SceneObject> SetLayerRecursion(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                   Engine::LayerMask layerMask) {
    sceneObject->WalkHierarchy([layerMask](Engine::SceneObject& o) {
        o.Layer(LayerMaskExtension::GetLayerIndex(layerMask));
        return true;
    });
    return sceneObject;
}

Engine::Ref<Engine::SceneObject> SetLayerRecursion(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                   int32_t layerIndex) {
    sceneObject->WalkHierarchy([layerIndex](Engine::SceneObject& o) {
        o.Layer(layerIndex);
        return true;
    });
    return sceneObject;
}

Engine::Ref<Engine::SceneObject> SetTag(const Engine::Ref<Engine::SceneObject>& sceneObject, const Engine::String& tag) {
    sceneObject->Tag(tag);
    return sceneObject;
}

Engine::Ref<Engine::SceneObject> SetTagRecursion(const Engine::Ref<Engine::SceneObject>& sceneObject,
                                                 const Engine::String& tag) {
    sceneObject->WalkHierarchy([&tag](Engine::SceneObject& o) {
        o.Tag(tag);
        return true;
    });
    return sceneObject;
}

}  // namespace Veko::Extension::SceneObjectExtension
