#pragma once
// One registration on a ColliderCallback: which component to look for on whatever touched the
// listener's object, on which layers, and what to call with it.
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/component_type.h"
#include "platform/engine/ref.h"
#include "platform/lang/delegate.h"
#include "platform/math/layer_mask.h"

namespace Engine {
class EditorEventBase;
}

namespace Veko::Physics {

// The callback as stored: it receives the component found, of the filter's Type.
using ComponentCallback = std::function<void(const Engine::Ref<Engine::Component>&)>;

// Who registered a filter: the identity (target plus method) of the delegate given to Add, so
// that Remove finds exactly the filters added with an equal delegate.
struct CallbackIdentity {
    Engine::DelegateTarget Target;
    Engine::MethodId Method;

    template <typename Sig>
    static CallbackIdentity Of(const Engine::Delegate<Sig>& callback) {
        return CallbackIdentity{callback.Target(), callback.Method()};
    }
    friend bool operator==(const CallbackIdentity& a, const CallbackIdentity& b) noexcept {
        return a.Method == b.Method && a.Target == b.Target;
    }
};

// T is the kind of report: Engine::Collider, Engine::Collider2D, Engine::Collision or
// Engine::Collision2D.
template <typename T>
struct ColliderFilter {
    const Engine::ComponentType* Type = nullptr;
    // Absent: any layer.
    std::optional<Engine::LayerMask> Layer;
    // Shared, so a walk can keep the callback alive while the callback edits the list.
    std::shared_ptr<const ComponentCallback> Callback;
    // Never set by any operation; kept for the editor's sake.
    std::shared_ptr<Engine::EditorEventBase> Event;
    CallbackIdentity ActionIdentity;
};

}  // namespace Veko::Physics
