/*
 * Calls pass through in three steps: the static type T picks a dispatcher from EventManager, the
 * key is boxed where the dispatcher wants a variant, and targets and arguments are reduced to a
 * DelegateTarget and an EventArgs array. UEvent itself holds no state. Because T alone picks the
 * dispatcher, registering, removing, querying and dispatching must agree on it. Forms without a
 * key argument act on the type identity of T, so there the caller has to write T out.
 */
#pragma once
// The event system's facade. T is the key type of a call: an enumeration (GameEvent), String,
// rttr::type, or a message class (dispatched as std::shared_ptr<Message>). Every operation goes
// to the dispatcher of T.
//
//   UEvent::Listen(GameEvent::Win, UEvent::Callback::FromLambda(&token, [] { ... }));
//   UEvent::Dispatch(GameEvent::Win);             // now, on this thread
//   UEvent::Dispatch(IAPPEvent::OnPayDone, result);
//   UEvent::DispatchSafe(GameEvent::Win);         // at the event manager's next update
//
// Threads: everything but DispatchSafe is main-thread only. DispatchSafe may be called from a
// worker, but reads the handler list there without a lock: it must not overlap registrations,
// removals or dispatches on the main thread.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/runtime/events/event_dispatcher.h"
#include "framework/runtime/events/event_manager.h"
#include "platform/engine/ref.h"
#include "platform/lang/boxed.h"

namespace Veko::Events {

namespace Detail {
// Turns one dispatch argument into an array element. The result owns its value: what is not a
// variant or text is first copied or moved into a plain V, so references and const do not reach
// the box.
template <typename A>
rttr::variant BoxArg(A&& value) {
    using V = std::remove_cvref_t<A>;
    // A variant goes through as it is; boxing it again would hide the value from a handler that
    // unboxes it.
    if constexpr (std::is_same_v<V, rttr::variant>) {
        return std::forward<A>(value);
    } else if constexpr (std::is_convertible_v<const V&, const char*>) {
        // Literals arrive as char arrays and are boxed as Engine::String, so a handler parameter
        // for text is an Engine::String, not a const char*.
        return rttr::variant(Engine::String(value));
    } else {
        return Engine::Boxed::Box(V(std::forward<A>(value)));
    }
}

// params-style packing: one EventArgs is the array itself, anything else is its elements.
template <typename... A>
EventArgs Pack(A&&... values) {
    // With EventArgs{a, b} alone, the handlers get two elements, a and b. With EventArgs{a, b} and
    // c they also get two, but the first is the whole array boxed as one value. No arguments at
    // all fail the size test and give an empty array.
    if constexpr (sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, EventArgs> && ...)) {
        return EventArgs(std::forward<A>(values)...);
    } else {
        // The comma fold below appends from left to right, so element i is the caller's argument
        // i.
        EventArgs args;
        args.reserve(sizeof...(A));
        (args.push_back(BoxArg(std::forward<A>(values))), ...);
        return args;
    }
}

// The IdentityOf overloads reduce every accepted form of target to the DelegateTarget that the
// dispatcher works with.
inline Engine::DelegateTarget IdentityOf(const Engine::DelegateTarget& t) { return t; }
inline Engine::DelegateTarget IdentityOf(const EventTarget& t) { return t.Identity; }
// A literal nullptr needs its own overload, since C* cannot be deduced from it; it gives the same
// default identity as a null pointer.
inline Engine::DelegateTarget IdentityOf(std::nullptr_t) { return Engine::DelegateTarget(); }
template <typename C>
Engine::DelegateTarget IdentityOf(C* object) {
    // Uses the same construction as registration with a raw pointer, including the handle-based
    // identity for engine objects.
    return EventTarget::Of(object).Identity;
}
template <typename C>
Engine::DelegateTarget IdentityOf(const Engine::Ref<C>& object) {
    return EventTarget::Of(object.Get()).Identity;
}
template <typename C>
Engine::DelegateTarget IdentityOf(const std::shared_ptr<C>& object) {
    // Built from the plain pointer, whereas EventTarget::Of makes a Strong identity for a shared
    // object; a removal or query needs to name the object, not keep it alive.
    return Engine::DelegateTarget::Of(object.get());
}
// Tells targets apart from callbacks and predicates in the overloads below: a type that no
// IdentityOf accepts removes the target form from the choice.
template <typename O>
concept TargetLike = requires(const O& o) { IdentityOf(o); };

// A bare literal such as "win" would deduce T as char[4], so the key type would depend on the
// text's length; this stops the build instead.
template <typename T>
constexpr void CheckKeyType() {
    static_assert(!std::is_array_v<T> && !std::is_pointer_v<T>, "pass string keys as Engine::String");
}
}  // namespace Detail

class UEvent {
public:
    // There are only static members, so no object is ever needed.
    UEvent() = delete;

    using Callback = EventDispatcher::Callback;
    template <typename T>
    using ActionT = EventDispatcher::ActionT<T>;
    template <typename T>
    using ActionTArgs = EventDispatcher::ActionTArgs<T>;
    using ActionArgs = EventDispatcher::ActionArgs;
    using HandlerList = EventDispatcher::HandlerList;

    // Registration without a key: under the type identity T.
    template <typename T>
    static void Listen(Callback callback, rttr::variant group = {}, int32_t priority = 0, bool interrupt = false) {
        EventManager::GetDispatcher<T>().template AddListener<T>(std::move(callback), std::move(group), priority, interrupt);
    }
    // The constraint takes this overload out of the choice when D is not a typed shape for T,
    // which leaves the Callback form to match.
    template <typename T, typename D>
        requires(EventDispatcher::IsTypedShape<T, D>())
    static void Listen(D callback, rttr::variant group = {}, int32_t priority = 0, bool interrupt = false) {
        EventManager::GetDispatcher<T>().template AddListener<T>(std::move(callback), std::move(group), priority, interrupt);
    }
    // The target supplies the object pointer and the method supplies the invoker, so the method's
    // Class() must fit the target's Self.
    template <typename T>
    static void Listen(EventTarget target, std::shared_ptr<const EventMethod> method, rttr::variant group = {},
                       int32_t priority = 0, bool interrupt = false) {
        EventManager::GetDispatcher<T>().template AddListener<T>(std::move(target), std::move(method), std::move(group),
                                                                 priority, interrupt);
    }

    // Registration under a key.
    template <typename T>
    static void Listen(const T& eventType, Callback callback, rttr::variant group = {}, int32_t priority = 0,
                       bool interrupt = false) {
        Detail::CheckKeyType<T>();
        EventManager::GetDispatcher<T>().AddListener(BoxKey(eventType), std::move(callback), std::move(group), priority,
                                                     interrupt);
    }
    template <typename T, typename D>
        requires(EventDispatcher::IsTypedShape<T, D>())
    static void Listen(const T& eventType, D callback, rttr::variant group = {}, int32_t priority = 0,
                       bool interrupt = false) {
        Detail::CheckKeyType<T>();
        // T is written out because the boxed key no longer carries it statically, and the typed
        // callback depends on it.
        EventManager::GetDispatcher<T>().template AddListener<T>(BoxKey(eventType), std::move(callback), std::move(group),
                                                                 priority, interrupt);
    }
    template <typename T>
    static void Listen(const T& eventType, EventTarget target, std::shared_ptr<const EventMethod> method,
                       rttr::variant group = {}, int32_t priority = 0, bool interrupt = false) {
        Detail::CheckKeyType<T>();
        EventManager::GetDispatcher<T>().AddListener(BoxKey(eventType), std::move(target), std::move(method),
                                                     std::move(group), priority, interrupt);
    }

    // Removal.
    template <typename T>
    static void Remove(const Callback& callback) {
        // Only the dispatcher of T is asked, so a handler registered under another key type is not
        // reached from here.
        EventManager::GetDispatcher<T>().template RemoveListener<T>(callback);
    }
    template <typename T, typename D>
        requires(EventDispatcher::IsTypedShape<T, D>())
    static void Remove(const D& callback) {
        EventManager::GetDispatcher<T>().template RemoveListener<T>(callback);
    }
    template <typename T>
    static void Remove(const T& eventType, const Callback& callback) {
        EventManager::GetDispatcher<T>().RemoveListener(BoxKey(eventType), callback);
    }
    template <typename T, typename D>
        requires(EventDispatcher::IsTypedShape<T, D>())
    static void Remove(const T& eventType, const D& callback) {
        EventManager::GetDispatcher<T>().template RemoveListener<T>(BoxKey(eventType), callback);
    }
    // Removes without the original callback at hand. EventMethod equality compares ids alone, so
    // the name and parameter names given to the method passed here play no part in it.
    template <typename T, Detail::TargetLike O>
    static void Remove(const O& target, const EventMethod& method) {
        EventManager::GetDispatcher<T>().template RemoveListener<T>(Detail::IdentityOf(target), method);
    }
    template <typename T, Detail::TargetLike O>
    static void Remove(const T& eventType, const O& target, const EventMethod& method) {
        EventManager::GetDispatcher<T>().RemoveListener(BoxKey(eventType), Detail::IdentityOf(target), method);
    }

    // Queries.
    template <typename T>
    static bool Contains() {
        // Asks about the type identity only; a handler registered under a single value of T is a
        // matter for the keyed form below.
        return EventManager::GetDispatcher<T>().template ContainsListener<T>();
    }
    template <typename T>
    static bool Contains(const T& eventType) {
        return EventManager::GetDispatcher<T>().ContainsListener(BoxKey(eventType));
    }
    // Hands out the list by reference, while the forms that take a target return a HandlerList by
    // value.
    template <typename T>
    static HandlerList& Get() {
        return EventManager::GetDispatcher<T>().template GetListeners<T>();
    }
    template <typename T>
    static HandlerList& Get(const T& eventType) {
        return EventManager::GetDispatcher<T>().GetListeners(BoxKey(eventType));
    }
    template <typename T, Detail::TargetLike O>
    static HandlerList Get(const O& target) {
        return EventManager::GetDispatcher<T>().template GetListeners<T>(Detail::IdentityOf(target));
    }
    template <typename T, Detail::TargetLike O>
    static HandlerList Get(const T& eventType, const O& target) {
        return EventManager::GetDispatcher<T>().GetListeners(BoxKey(eventType), Detail::IdentityOf(target));
    }

    // Dispatch. Arguments are boxed into the argument array (a single EventArgs is the array).
    template <typename T, typename... A>
    static void Dispatch(const T& eventType, A&&... args) {
        Detail::CheckKeyType<T>();
        // The key is passed on unboxed here, unlike in the other dispatch forms, which box it
        // first.
        EventManager::GetDispatcher<T>().DispatchKey(eventType, Detail::Pack(std::forward<A>(args)...));
    }
    template <typename T, Detail::TargetLike O, typename... A>
    static void DispatchTo(const T& eventType, const O& target, A&&... args) {
        EventManager::GetDispatcher<T>().DispatchTo(BoxKey(eventType), Detail::IdentityOf(target),
                                                    Detail::Pack(std::forward<A>(args)...));
    }
    // A lambda lands here by conversion to TargetPredicate, since no IdentityOf overload accepts
    // it.
    template <typename T, typename... A>
    static void DispatchTo(const T& eventType, const EventDispatcher::TargetPredicate& predicate, A&&... args) {
        EventManager::GetDispatcher<T>().DispatchTo(BoxKey(eventType), predicate, Detail::Pack(std::forward<A>(args)...));
    }
    template <typename T, typename... A>
    static void DispatchGroup(const T& eventType, const rttr::variant& group, A&&... args) {
        // The group is not part of the payload: the handlers' argument array starts with whatever
        // follows it.
        EventManager::GetDispatcher<T>().DispatchGroup(BoxKey(eventType), group, Detail::Pack(std::forward<A>(args)...));
    }
    template <typename T, typename... A>
    static void DispatchSafe(const T& eventType, A&&... args) {
        // Key and arguments are boxed on the calling thread before this returns, so the caller's
        // locals may go out of scope before the drain. A pointer argument copies just the pointer,
        // so its object has to live until the handlers have run.
        EventManager::GetDispatcher<T>().DispatchSafe(BoxKey(eventType), Detail::Pack(std::forward<A>(args)...));
    }
};

}  // namespace Veko::Events
