#pragma once
// Owner of every event dispatcher (one per key type, for the life of the process) and the
// per-frame drain of safe dispatches.
//
// The queue: ExecuteUpdate may be called from any thread; it appends under the queue lock. The
// drain (the component's Update, on the main thread) swaps the queued actions out under the lock
// and runs them outside it, so an action that queues more work (a nested safe dispatch) never
// deadlocks; that work runs at the next frame's drain. Each action runs once: one that throws is
// logged and dropped, and the drain goes on with the next.
#include <rttr/type.h>

#include <atomic>
#include <functional>

#include "framework/runtime/events/event_dispatcher.h"
#include "platform/engine/script_component.h"

namespace Veko::Events {

class EventManager : public Engine::ScriptComponent {
public:
    using Action = std::function<void()>;

    // The dispatcher of a key type, created on first request. Dispatchers are never removed.
    static EventDispatcher& GetDispatcher(const rttr::type& type);
    template <typename T>
    static EventDispatcher& GetDispatcher() {
        static EventDispatcher& dispatcher = GetDispatcher(KeyTypeOf<T>());
        return dispatcher;
    }

    // The component: the one in the loaded scenes, or one created on a hidden object
    // "EventManager" that survives scene loads.
    static Engine::Ref<EventManager> Ins();
    // Run at application start, before the first scene loads: creates the component and adds
    // the engine-log error reporter (unless it is there already).
    static void Init();

    // Queues an action for the next drain. Any thread.
    static void ExecuteUpdate(Action action);
    // True when nothing new is queued.
    static bool NoUpdate() noexcept;

    // Queues each handler's call of the key (boxed as given) for the next drain.
    template <typename T>
    static void DispatchSafe(const T& eventType, const EventArgs& args = {}) {
        GetDispatcher<T>().DispatchSafe(BoxKey(eventType), args);
    }
    // The key as a plain object: the dispatcher of its run-time type (for a type identity, the
    // dispatcher of the type-identity type).
    static void DispatchSafe(const rttr::variant& eventType, const EventArgs& args = {});

    void Update() override;

private:
    static void Drain();
    static Engine::Ref<EventManager>& Instance();
};

}  // namespace Veko::Events
