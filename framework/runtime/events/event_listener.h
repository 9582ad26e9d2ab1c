#pragma once
// Registers the listening methods of one listener object (see listen_class.h for the tables)
// and remembers the dispatchers it touched, so that DeRegister removes every handler whose
// target is the object (hand-added ones included).
//
// The class of the listener is its dynamic class when that has a table. An engine object of a
// class without one uses the most derived class with a table that it is an instance of, without
// that class's private methods. Other objects fall back to the static type they were given as.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/runtime/events/event_dispatcher.h"
#include "framework/runtime/events/listen_class.h"

namespace Veko::Events {

class EventListener {
public:
    // An engine object (counts as gone once destroyed) or a plain object the caller keeps alive.
    template <typename T>
    explicit EventListener(T* listener) : EventListener(EventTarget::Of(listener), Resolve(listener)) {}
    // A shared object, kept alive by its handlers until deregistered.
    template <typename T>
    explicit EventListener(const std::shared_ptr<T>& listener)
        : EventListener(EventTarget::Of(listener), Resolve(listener.get())) {}
    // With an explicit identity and liveness.
    template <typename T>
    EventListener(T* listener, Engine::DelegateTarget identity)
        : EventListener(WithIdentity(listener, std::move(identity)), Resolve(listener)) {}

    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    const EventTarget& Listener() const noexcept { return target_; }
    const std::vector<EventDispatcher*>& RegisteredDispatchers() const noexcept { return dispatchers_; }

    // Adds one handler per declared key of every listening method. Registering twice adds every
    // handler twice; UpdateRegister avoids that.
    void Register();
    // Removes every handler whose target is the listener from the remembered dispatchers.
    void DeRegister();
    void UpdateRegister();

    // One method registration: the key's dispatcher (the key itself for a type identity, else
    // its run-time type), the handler with the listener as target.
    void _addListener(const rttr::variant& eventType, std::shared_ptr<const EventMethod> method,
                      const rttr::variant& group, int32_t priority, bool interrupt);

    // One cached registration of a listener class.
    struct Registration {
        std::shared_ptr<const EventMethod> Method;
        rttr::variant EventType;
        rttr::variant Group;
        int32_t Priority = 0;
        bool Interrupt = false;
    };
    // The registrations of a class, built from its table on first use and kept for the process.
    static const std::vector<Registration>& MethodMap(std::type_index type, bool withOwnPrivate);

private:
    struct Resolved {
        const ListenClassInfo* Table = nullptr;
        void* Self = nullptr;
        bool WithOwnPrivate = true;
    };
    EventListener(EventTarget target, Resolved resolved);

    template <typename T>
    static EventTarget WithIdentity(T* listener, Engine::DelegateTarget identity) {
        EventTarget t = EventTarget::Of(listener);
        t.Identity = std::move(identity);
        return t;
    }
    template <typename T>
    static Resolved Resolve(T* listener);
    static Resolved ResolveObject(Engine::Object& object);

    EventTarget target_;
    Resolved resolved_;
    std::vector<EventDispatcher*> dispatchers_;
};

template <typename T>
EventListener::Resolved EventListener::Resolve(T* listener) {
    Resolved r;
    if (!listener) return r;
    if constexpr (std::is_polymorphic_v<T>) {
        if (const ListenClassInfo* own = Detail::FindListenTable(std::type_index(typeid(*listener)))) {
            r.Table = own;
            r.Self = const_cast<void*>(dynamic_cast<const void*>(listener));
            return r;
        }
    }
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        return ResolveObject(*listener);
    } else {
        if (const ListenClassInfo* declared = Detail::FindListenTable(std::type_index(typeid(T)))) {
            r.Table = declared;
            r.Self = const_cast<void*>(static_cast<const void*>(listener));
            if constexpr (std::is_polymorphic_v<T>) r.WithOwnPrivate = typeid(*listener) == typeid(T);
        }
        return r;
    }
}

}  // namespace Veko::Events
