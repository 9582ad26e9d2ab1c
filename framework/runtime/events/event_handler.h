#pragma once
// One registration in a handler group: a callback or a method of a target object, with its
// group, priority and interrupt flag. Invoke never throws: failures go to UEventCallback's
// error hook and make it return false.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/runtime/events/event_key.h"
#include "framework/runtime/events/event_method.h"
#include "framework/runtime/events/u_event_callback.h"
#include "platform/lang/boxed.h"
#include "platform/lang/delegate.h"

namespace Veko::Events {

// A dispatched key given unboxed, boxed only when a handler needs the boxed form.
class KeyRef {
public:
    template <typename K>
    explicit KeyRef(const K& key)
        : value_(&key), type_(&typeid(K)), box_([](const void* v) { return BoxKey(*static_cast<const K*>(v)); }) {}
    KeyRef(const KeyRef&) = delete;
    KeyRef& operator=(const KeyRef&) = delete;

    const void* Value() const noexcept { return value_; }
    const std::type_info& Type() const noexcept { return *type_; }
    const rttr::variant& Boxed() const {
        // A flag of our own: asking the variant whether it is valid is a call into the library.
        if (!isBoxed_) {
            boxed_ = box_(value_);
            isBoxed_ = true;
        }
        return boxed_;
    }

private:
    const void* value_;
    const std::type_info* type_;
    rttr::variant (*box_)(const void*);
    mutable rttr::variant boxed_;
    mutable bool isBoxed_ = false;
};

class EventHandler {
public:
    using Callback = Engine::Delegate<void()>;

    EventHandler() = default;
    virtual ~EventHandler() = default;
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    // Key type of the registration (GetInternalType of its key).
    rttr::type Type = rttr::type::get<void>();
    // The key as passed at registration.
    rttr::variant EventType;
    // The object the callback or method belongs to; may be absent. A destroyed one counts as null.
    EventTarget Target;
    // Optional group value (invalid when absent).
    rttr::variant Group;
    int32_t Priority = 0;
    bool Interrupt = false;
    // The parameterless callback of a plain-callback registration; null otherwise.
    Callback Action;
    // The method to call (for a plain callback, the callback itself).
    std::shared_ptr<const EventMethod> Method;

    // The method's parameter list, read at registration.
    const std::vector<EventParameter>& Parameters() const;

    virtual bool Invoke(const rttr::variant& eventType, const EventArgs& args);
    // The same with the key unboxed, so that typed callbacks of that key type and methods
    // without parameters skip the boxing.
    virtual bool InvokeKey(const KeyRef& key, const EventArgs& args);

    // What InvokeKey does for this very class, for walks that call it without a virtual call.
    [[gnu::always_inline]] bool InvokeOwnKey(const KeyRef& key, const EventArgs& args) {
        // A method without parameters never sees the key: it is boxed only for the hooks.
        if (Action || !Method || !Method->Parameters().empty()) return Invoke(key.Boxed(), args);
        return CallUnboxed(!Target.IsNull(), key, args, [&] { Method->Invoke(Target.Self, nullptr, 0); });
    }

    // The exact handler class, so that a walk calls it without a virtual call:
    // TypedEventHandler<T>::Kind, PlainKind for a handler the dispatcher made of this very class,
    // null for anything else.
    const void* Kind() const noexcept { return kind_; }
    static inline const char PlainKind = 0;

    // The method path: calls Method on Target through its parameter list.
    static bool InvokeMethod(EventHandler& handler, const rttr::variant& eventType, const EventArgs& args);

protected:
    friend class EventDispatcher;
    const void* kind_ = nullptr;

    // Runs `call` when `live`, reporting a failure and the dispatch to the hooks with the key
    // boxed only then.
    template <typename Call>
    [[gnu::always_inline]] bool CallUnboxed(bool live, const KeyRef& key, const EventArgs& args, Call&& call) {
        bool result = false;
        if (live) [[likely]] {
            try {
                call();
                result = true;
            } catch (...) {
                ReportCurrentException(key.Boxed(), args);
            }
        }
        if (!UEventCallback::OnDispatched().IsEmpty()) [[unlikely]]
            RunDispatchedHook(key.Boxed(), args);
        return result;
    }

    // Calls the error hook for a failure of this handler (from inside a catch block).
    void ReportCurrentException(const rttr::variant& eventType, const EventArgs& args);
    void ReportDispatched(const rttr::variant& eventType, const EventArgs& args) {
        if (!UEventCallback::OnDispatched().IsEmpty()) RunDispatchedHook(eventType, args);
    }
    void RunDispatchedHook(const rttr::variant& eventType, const EventArgs& args);
    // True when the handler has a target that was destroyed: it is skipped.
    bool TargetGone() const { return Target.Identity.Identity() != nullptr && !Target.Identity.IsAlive(); }
};

// A typed-callback registration: exactly one of the three callbacks is set; they are called
// directly, with the key unboxed as T.
template <typename T>
class TypedEventHandler : public EventHandler {
public:
    using Key = KeyValue<T>;
    Engine::Delegate<void(Key)> ActionT;
    Engine::Delegate<void(Key, const EventArgs&)> ActionTArgs;
    Engine::Delegate<void(const EventArgs&)> ActionArgs;

    static inline const char Kind = 0;
    TypedEventHandler() { kind_ = &Kind; }

    bool Invoke(const rttr::variant& eventType, const EventArgs& args) override {
        const bool result = InvokeAction(*this, eventType, args);
        ReportDispatched(eventType, args);
        return result;
    }
    bool InvokeKey(const KeyRef& key, const EventArgs& args) override {
        if (key.Type() != typeid(Key)) [[unlikely]]
            return Invoke(key.Boxed(), args);
        return InvokeOwnKey(key, args);
    }
    // InvokeKey for a key known to be of type Key: what a walk over such keys calls directly.
    [[gnu::always_inline]] bool InvokeOwnKey(const KeyRef& key, const EventArgs& args) {
        if (!(ActionT || ActionTArgs)) [[unlikely]]
            return Invoke(key.Boxed(), args);
        return CallUnboxed(!TargetGone(), key, args, [&] {
            const Key& typed = *static_cast<const Key*>(key.Value());
            if (ActionT) {
                ActionT(typed);
            } else {
                ActionTArgs(typed, args);
            }
        });
    }

    static bool InvokeAction(TypedEventHandler& handler, const rttr::variant& eventType, const EventArgs& args) {
        if (handler.TargetGone()) return false;
        try {
            if (handler.ActionT) {
                handler.ActionT(Detail::ValueAs<Key>(eventType));
            } else if (handler.ActionTArgs) {
                handler.ActionTArgs(Detail::ValueAs<Key>(eventType), args);
            } else if (handler.ActionArgs) {
                handler.ActionArgs(args);
            } else {
                return false;
            }
            return true;
        } catch (...) {
            handler.ReportCurrentException(eventType, args);
            return false;
        }
    }

    // The callback of the given shape, for removal by callback.
    const Engine::Delegate<void(Key)>& Shape(const Engine::Delegate<void(Key)>*) const { return ActionT; }
    const Engine::Delegate<void(Key, const EventArgs&)>& Shape(const Engine::Delegate<void(Key, const EventArgs&)>*) const {
        return ActionTArgs;
    }
    const Engine::Delegate<void(const EventArgs&)>& Shape(const Engine::Delegate<void(const EventArgs&)>*) const {
        return ActionArgs;
    }
};

}  // namespace Veko::Events
