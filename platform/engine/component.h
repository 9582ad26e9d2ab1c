#pragma once
// Base of everything attached to a scene object.
//
// Lifecycle for engine components (not scripts): the engine calls the protected Component* hooks
// when the component wakes (its object first active in a loaded scene), is enabled or disabled
// (with active-in-hierarchy and, for behaviours, the enabled flag) and is destroyed. Platform
// modules (physics, rendering, audio) derive from Component or Behaviour and override them.
//
// Other modules deliver their callbacks (trigger, collision, pointer, render) by interface: a
// script that wants them also derives from the module's receiver interface, and the module calls
// SceneObject::ForEachReceiver<Interface>(...).
#include <vector>

#include "platform/engine/component_type.h"
#include "platform/engine/object.h"

namespace Engine {

class SceneObject;
class Transform;

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

class Component : public Object {
public:
    ~Component() override;

    // The scene object this component is attached to (never empty while the component lives).
    Ref<Engine::SceneObject> SceneObject() const;
    Ref<Engine::Transform> Transform() const;
    String Tag() const;
    void Tag(const String& value);
    bool CompareTag(const String& tag) const;

    // The descriptor of the component's own class.
    const ComponentType& Type() const noexcept { return *type_; }
    // The RTTR type of the component's class; throws InvalidOperationException when the class was
    // never registered (see component_registry.h).
    rttr::type GetType() const;
    String TypeName() const override;

    // The same lookups as on the scene object (defined in scene_object.h, which
    // script_component.h and transform.h include).
    template <typename T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const rttr::type& type) const;
    template <typename T>
    bool TryGetComponent(Ref<T>& result) const;
    template <typename T>
    std::vector<Ref<T>> GetComponents() const;
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

    void SendMessage(const String& methodName, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(const String& methodName, const rttr::variant& argument,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(const String& methodName, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(const String& methodName, const rttr::variant& argument,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(const String& methodName, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(const String& methodName, const rttr::variant& argument,
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Fast access for engine code: the owner (valid while this component lives).
    Engine::SceneObject& Owner() const noexcept { return *owner_; }
    // True once Awake (or the engine component's wake hook) has run.
    bool IsAwake() const noexcept { return awake_; }

protected:
    Component();

    // Engine-component hooks; ScriptComponent maps them to the script hooks.
    virtual void ComponentAwake() {}
    virtual void ComponentEnabled() {}
    virtual void ComponentDisabled() {}
    virtual void ComponentDestroyed() {}
    // Whether the component's own switch is on (behaviours: Enabled()).
    virtual bool SwitchedOn() const noexcept { return true; }

private:
    friend class Engine::SceneObject;
    friend class Behaviour;
    friend struct Detail::World;

    Engine::SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool awake_ = false;
    bool enabledCalled_ = false;  // between the enable hook and the disable hook
};

}  // namespace Engine
