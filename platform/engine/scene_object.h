#pragma once
// A scene object: a named node of the scene hierarchy with a Transform and a list of components.
//
// Made by SceneObject::Create (in the active scene, or in the scene being loaded while a scene
// loader runs), SceneObject::CreateTemplate (outside every scene: templates and loaded assets,
// never awake), Object::Instantiate and the loaders. The Transform is always component 0.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/detail/slot_list.h"
#include "platform/engine/detail/small_stack.h"
#include "platform/engine/scene.h"
#include "platform/engine/script_component.h"

namespace Engine {

class SceneObject final : public Object {
public:
    // "Untagged" is every object's tag until set.
    static const String& UntaggedTag();

    static Ref<SceneObject> Create(String name = "New Object");
    static Ref<SceneObject> CreateTemplate(String name);
    ~SceneObject() override;

    Ref<Engine::Transform> Transform() const;
    // Fast access for engine code (valid while the object lives).
    Engine::Transform& TransformRef() const noexcept { return *transform_; }

    bool ActiveSelf() const noexcept { return activeSelf_; }
    // Active itself, all its ancestors active, and in a loaded scene (a template never is).
    bool ActiveInHierarchy() const noexcept { return activeInHierarchy_; }
    // Runs Awake / OnEnable, or OnDisable (and stops routines), down the hierarchy it changes.
    void SetActive(bool value);

    int32_t Layer() const noexcept { return layer_; }
    // Throws ArgumentOutOfRangeException outside 0..31.
    void Layer(int32_t value);
    String Tag() const { return tag_; }
    // Throws ArgumentNullException for null.
    void Tag(const String& value);
    bool CompareTag(const String& tag) const { return tag_ == tag; }

    Engine::Scene Scene() const;
    // Outside every scene: a template or a loaded asset.
    bool IsTemplate() const noexcept { return sceneHandle_ == 0; }

    // Adds a component. On an object active in a loaded scene the new component's Awake and
    // OnEnable run before this returns. Adding a RectTransform replaces the plain Transform
    // (placement and hierarchy kept); adding any other Transform throws InvalidOperationException.
    template <typename T>
    Ref<T> AddComponent();
    // By registered type; throws ArgumentException for an unregistered or abstract type.
    Ref<Component> AddComponent(const rttr::type& type);
    Ref<Component> AddComponent(const ComponentType& type);

    // First component that is a T (polymorphic; T may be an interface), or empty.
    template <typename T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const rttr::type& type) const;
    template <typename T>
    bool TryGetComponent(Ref<T>& result) const {
        result = GetComponent<T>();
        return static_cast<bool>(result);
    }
    template <typename T>
    std::vector<Ref<T>> GetComponents() const;
    std::vector<Ref<Component>> GetComponents(const rttr::type& type) const;
    // This object, then its descendants depth-first in child order; objects not active in the
    // hierarchy are skipped unless includeInactive.
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then the nearest ancestor, up to the root (same activity rule).
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

    int32_t ComponentCount() const noexcept { return static_cast<int32_t>(components_.size()); }
    // Throws ArgumentOutOfRangeException outside 0..ComponentCount-1.
    Ref<Component> GetComponentAtIndex(int32_t index) const;

    // Calls fn(I&) for each live component implementing I, in component order (over a snapshot:
    // components added by fn are not visited, components removed by fn are skipped).
    template <typename I, typename F>
    void ForEachReceiver(F&& fn) const;

    // Calls the registered method of that name on every component of this object that has one
    // (with the argument when the method takes one). Without a receiver and with RequireReceiver,
    // logs "SendMessage <name> has no receiver!". Exceptions from a receiver are logged.
    void SendMessage(const String& methodName, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(const String& methodName, const rttr::variant& argument,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    // The same on this object and every descendant active in the hierarchy.
    void BroadcastMessage(const String& methodName, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(const String& methodName, const rttr::variant& argument,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    // The same on this object and each ancestor up to the root.
    void SendMessageUpwards(const String& methodName, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(const String& methodName, const rttr::variant& argument,
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // First object active in the hierarchy of a loaded scene with that name; a name with "/" is a
    // path from a root ("A/B/C"). Empty when none.
    static Ref<SceneObject> Find(const String& name);
    static Ref<SceneObject> FindWithTag(const String& tag);
    static std::vector<Ref<SceneObject>> FindSceneObjectsWithTag(const String& tag);

    // Walks this object and its descendants depth-first (each before its children). fn returns
    // false to skip an object's children.
    template <typename F>
    void WalkHierarchy(F&& fn) const;

private:
    friend struct Detail::World;
    friend struct Detail::SlotOf<SceneObject>;
    friend class Engine::Transform;
    friend class Object;
    SceneObject(String name, int32_t sceneHandle);

    Ref<Component> AddComponentOfType(const ComponentType& type);
    Ref<Component> ReplaceTransform(const ComponentType& type);
    Component* FindComponent(bool (*match)(const Component&)) const;
    void CollectComponents(bool (*match)(const Component&), std::vector<Component*>& out) const;
    enum class Walk { Self, Children, Parents };
    void CollectInHierarchy(Walk walk, bool includeInactive, bool firstOnly, bool (*match)(const Component&),
                            std::vector<Component*>& out) const;
    template <typename T>
    Ref<T> FirstIn(Walk walk, bool includeInactive) const;
    template <typename T>
    std::vector<Ref<T>> AllIn(Walk walk, bool includeInactive) const;
    void Deliver(const String& methodName, const rttr::variant* argument, SendMessageOptions options, Walk walk) const;

    std::vector<std::unique_ptr<Component>> components_;
    Engine::Transform* transform_ = nullptr;
    String tag_;
    int32_t layer_ = 0;
    int32_t sceneHandle_ = 0;
    int32_t rootSlot_ = -1;  // position in its scene's roots
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

namespace Detail {
template <typename T>
bool IsA(const Component& c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&c) != nullptr;
        }
    } else {
        return dynamic_cast<const T*>(&c) != nullptr;  // an interface
    }
}

template <typename T>
void FillComponentType(ComponentType& type) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        type.Factory = []() -> Component* { return new T(); };
    }
    type.IsInstance = &IsA<T>;
    type.Hooks = ScriptHooksOf<T>();
    type.IsScript = std::is_base_of_v<ScriptComponent, T>;
    type.IsTransform = std::is_base_of_v<Transform, T>;
}

template <typename T>
Ref<T> RefAs(Component* c) {
    if (c == nullptr) return Ref<T>();
    if constexpr (std::is_same_v<T, Component>) {
        return Ref<T>(c);
    } else {
        return Ref<T>(dynamic_cast<T*>(c));
    }
}

template <typename T>
std::vector<Ref<T>> RefsAs(const std::vector<Component*>& found) {
    std::vector<Ref<T>> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(RefAs<T>(c));
    return out;
}
}  // namespace Detail

// Descriptor of a component class (made on first use).
template <typename T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "ComponentTypeOf needs a component class");
    static ComponentType& type = Detail::InternComponentType(typeid(T), &Detail::FillComponentType<T>);
    return type;
}

template <typename T>
Ref<T> SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    static_assert(std::is_default_constructible_v<T>, "a component class needs a default constructor");
    Ref<Component> added = AddComponentOfType(ComponentTypeOf<T>());
    if constexpr (std::is_same_v<T, Component>) {
        return added;
    } else {
        return added.template As<T>();
    }
}

template <typename T>
Ref<T> SceneObject::GetComponent() const {
    return Detail::RefAs<T>(FindComponent(&Detail::IsA<T>));
}

template <typename T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Component*> found;
    CollectComponents(&Detail::IsA<T>, found);
    return Detail::RefsAs<T>(found);
}

template <typename T>
Ref<T> SceneObject::FirstIn(Walk walk, bool includeInactive) const {
    std::vector<Component*> found;
    CollectInHierarchy(walk, includeInactive, true, &Detail::IsA<T>, found);
    return found.empty() ? Ref<T>() : Detail::RefAs<T>(found.front());
}

template <typename T>
std::vector<Ref<T>> SceneObject::AllIn(Walk walk, bool includeInactive) const {
    std::vector<Component*> found;
    CollectInHierarchy(walk, includeInactive, false, &Detail::IsA<T>, found);
    return Detail::RefsAs<T>(found);
}

template <typename T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    return FirstIn<T>(Walk::Children, includeInactive);
}
template <typename T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    return AllIn<T>(Walk::Children, includeInactive);
}
template <typename T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
    return FirstIn<T>(Walk::Parents, includeInactive);
}
template <typename T>
std::vector<Ref<T>> SceneObject::GetComponentsInParent(bool includeInactive) const {
    return AllIn<T>(Walk::Parents, includeInactive);
}

template <typename I, typename F>
void SceneObject::ForEachReceiver(F&& fn) const {
    std::vector<Ref<I>> receivers;
    for (const auto& c : components_) {
        if (I* r = dynamic_cast<I*>(c.get())) receivers.push_back(Ref<I>(r));
    }
    for (const Ref<I>& r : receivers) {
        if (I* p = r.Get()) fn(*p);
    }
}

// Component lookups forward to the scene object.
template <typename T>
Ref<T> Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <typename T>
bool Component::TryGetComponent(Ref<T>& result) const {
    return owner_->TryGetComponent<T>(result);
}
template <typename T>
std::vector<Ref<T>> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <typename T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<Ref<T>> Component::GetComponentsInParent(bool includeInactive) const {
    return owner_->GetComponentsInParent<T>(includeInactive);
}

}  // namespace Engine

#include "platform/engine/transform.h"

template <typename F>
void Engine::SceneObject::WalkHierarchy(F&& fn) const {
    // Explicit stack: deep hierarchies must not exhaust the call stack (small walks stay in place).
    Detail::SmallStack<const SceneObject*, 32> stack;
    stack.push(this);
    while (!stack.empty()) {
        const SceneObject* o = stack.pop();
        if (!fn(*const_cast<SceneObject*>(o))) continue;
        const auto& children = o->transform_->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push(&(*it)->Owner());
    }
}
