#pragma once
// The filtered callbacks of one listener phase. Trigger(report) finds the object that touched
// the listener's object and, for each filter in order, the first component of the filter's type
// on that object or its nearest ancestor; the filter fires when the touching object's own layer
// is in its mask (the signed test (mask & (1 << layer)) > 0, so layer 31 never passes).
//
// Callbacks must not edit the list that is calling them: when one does, the walk of that report
// ends with InvalidOperationException once the callback returns.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/runtime/physics/collider_filter.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d_types.h"
#include "platform/physics/physics_types.h"

namespace Veko::Physics {

namespace Detail {
// The object a report names as the other party.
inline Engine::Ref<Engine::SceneObject> TouchingObject(const Engine::Collider& c) { return c.SceneObject(); }
inline Engine::Ref<Engine::SceneObject> TouchingObject(const Engine::Collider2D& c) { return c.SceneObject(); }
inline Engine::Ref<Engine::SceneObject> TouchingObject(const Engine::Collision& c) { return c.SceneObject(); }
inline Engine::Ref<Engine::SceneObject> TouchingObject(const Engine::Collision2D& c) { return c.SceneObject(); }

// First component of the type on the object, else on its nearest ancestor that has one.
Engine::Ref<Engine::Component> FindInSelfOrParents(const Engine::SceneObject& object, const Engine::ComponentType& type);

[[noreturn]] void ThrowListModified();
}  // namespace Detail

template <typename T>
class ColliderCallback {
public:
    using Filter = ColliderFilter<T>;
    template <typename TComponent>
    using Callback = Engine::Delegate<void(Engine::Ref<TComponent>)>;

    std::vector<Filter> Filters;

    template <typename TComponent>
    Filter Add(const Callback<TComponent>& callback) {
        return Add<TComponent>(Engine::ComponentTypeOf<TComponent>(), std::nullopt, callback);
    }
    template <typename TComponent>
    Filter Add(std::optional<Engine::LayerMask> layerMask, const Callback<TComponent>& callback) {
        return Add<TComponent>(Engine::ComponentTypeOf<TComponent>(), layerMask, callback);
    }
    template <typename TComponent>
    Filter Add(const Engine::ComponentType& type, const Callback<TComponent>& callback) {
        return Add<TComponent>(type, std::nullopt, callback);
    }
    // NullReferenceException for a null callback; nothing is added then.
    template <typename TComponent>
    Filter Add(const Engine::ComponentType& type, std::optional<Engine::LayerMask> layerMask,
               const Callback<TComponent>& callback) {
        if (callback.IsNull()) throw Engine::NullReferenceException();
        Filter filter;
        filter.Type = &type;
        filter.Layer = layerMask;
        // The found component is handed on as a TComponent, or null when it is not one.
        filter.Callback = std::make_shared<const ComponentCallback>([callback](const Engine::Ref<Engine::Component>& c) {
            if constexpr (std::is_same_v<TComponent, Engine::Component>) {
                callback(c);
            } else {
                callback(Engine::Ref<TComponent>(c ? dynamic_cast<TComponent*>(c.Get()) : nullptr));
            }
        });
        filter.ActionIdentity = CallbackIdentity::Of(callback);
        Filters.push_back(filter);
        ++version_;
        return filter;
    }

    // Removes every filter added with a delegate equal to callback.
    template <typename TComponent>
    void Remove(const Callback<TComponent>& callback) {
        const CallbackIdentity identity = CallbackIdentity::Of(callback);
        for (auto i = static_cast<std::ptrdiff_t>(Filters.size()) - 1; i >= 0; --i) {
            const Filter& f = Filters[static_cast<std::size_t>(i)];
            if (!f.Callback) continue;
            if (f.ActionIdentity == identity) {
                Filters.erase(Filters.begin() + i);
                ++version_;
            }
        }
    }

    void Clear() {
        Filters.clear();
        ++version_;
    }

    // Every filter is tried, in order; an exception from a callback ends the walk and reaches the
    // caller.
    void Trigger(const T* target) {
        if (target == nullptr) return;
        Engine::Ref<Engine::SceneObject> touching = Detail::TouchingObject(*target);
        if (!touching) return;
        const uint64_t version = version_;
        for (std::size_t i = 0; i < Filters.size(); ++i) {
            const Filter& f = Filters[i];
            Engine::Ref<Engine::Component> found;
            if (f.Type != nullptr) found = Detail::FindInSelfOrParents(*touching, *f.Type);
            TriggerComponent(*touching, found, f);
            // A callback that edited this list invalidated the walk.
            if (version != version_) Detail::ThrowListModified();
        }
    }

    // Counts edits, so a walk can tell that a callback changed the list under it.
    uint64_t Version() const noexcept { return version_; }

private:
    static void TriggerComponent(const Engine::SceneObject& touching, const Engine::Ref<Engine::Component>& component,
                                 const Filter& filter) {
        if (!component || !filter.Callback) return;
        if (filter.Layer) {
            // The touching object's own layer decides, not the ancestor's where the component sat.
            const int32_t bit = static_cast<int32_t>(1u << (static_cast<uint32_t>(touching.Layer()) & 31u));
            if ((filter.Layer->Value() & bit) <= 0) return;
        }
        std::shared_ptr<const ComponentCallback> callback = filter.Callback;
        (*callback)(component);
    }

    uint64_t version_ = 0;
};

}  // namespace Veko::Physics
