#pragma once
// The handlers of one key type, one group per key. Registration, removal and plain dispatch are
// main-thread operations and take no lock. DispatchSafe reads the handler list on the calling
// thread without a lock: a caller on another thread must not overlap any registration, removal
// or dispatch on the main thread (each may add a group); only the calls move to the main thread.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/runtime/events/event_handler.h"
#include "framework/runtime/events/event_handler_group.h"
#include "framework/runtime/events/event_key.h"
#include "platform/lang/collections.h"

namespace Veko::Events {

class EventDispatcher {
public:
    using Callback = EventHandler::Callback;
    template <typename T>
    using ActionT = Engine::Delegate<void(KeyValue<T>)>;
    template <typename T>
    using ActionTArgs = Engine::Delegate<void(KeyValue<T>, const EventArgs&)>;
    using ActionArgs = Engine::Delegate<void(const EventArgs&)>;
    using HandlerList = std::vector<std::shared_ptr<EventHandler>>;
    using TargetPredicate = std::function<bool(const EventTarget&)>;

    template <typename T, typename D>
    static constexpr bool IsTypedShape() {
        return std::is_same_v<D, ActionT<T>> || std::is_same_v<D, ActionTArgs<T>> || std::is_same_v<D, ActionArgs>;
    }

    explicit EventDispatcher(rttr::type type) : Type(type) {}
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    const rttr::type Type;

    // The group of a key (normalised with GetInternalEventType), created on first request.
    EventHandlerGroup& Group(const rttr::variant& eventType);
    EventHandlerGroup& Group(const EventKey& key);
    template <typename K>
    EventHandlerGroup& GroupOf(const K& eventType);
    // Groups in order of creation.
    std::vector<EventHandlerGroup*> Groups() const;

    // Registration. Without a key, the key is the type identity of T.
    template <typename T>
    std::shared_ptr<EventHandler> AddListener(Callback callback, rttr::variant group = {}, int32_t priority = 0,
                                              bool interrupt = false) {
        return AddListener(rttr::variant(KeyTypeOf<T>()), std::move(callback), std::move(group), priority, interrupt);
    }
    std::shared_ptr<EventHandler> AddListener(const rttr::variant& eventType, Callback callback, rttr::variant group = {},
                                              int32_t priority = 0, bool interrupt = false);
    template <typename T, typename D>
        requires(IsTypedShape<T, D>())
    std::shared_ptr<EventHandler> AddListener(D callback, rttr::variant group = {}, int32_t priority = 0,
                                              bool interrupt = false) {
        return AddListener<T>(rttr::variant(KeyTypeOf<T>()), std::move(callback), std::move(group), priority, interrupt);
    }
    template <typename T, typename D>
        requires(IsTypedShape<T, D>())
    std::shared_ptr<EventHandler> AddListener(const rttr::variant& eventType, D callback, rttr::variant group = {},
                                              int32_t priority = 0, bool interrupt = false) {
        auto handler = std::make_shared<TypedEventHandler<T>>();
        handler->Target.Identity = callback.Target();
        if constexpr (std::is_same_v<D, ActionT<T>>) {
            handler->ActionT = std::move(callback);
        } else if constexpr (std::is_same_v<D, ActionTArgs<T>>) {
            handler->ActionTArgs = std::move(callback);
        } else {
            handler->ActionArgs = std::move(callback);
        }
        return Cache(eventType, std::move(handler), std::move(group), priority, interrupt);
    }
    template <typename T>
    std::shared_ptr<EventHandler> AddListener(EventTarget target, std::shared_ptr<const EventMethod> method,
                                              rttr::variant group = {}, int32_t priority = 0, bool interrupt = false) {
        return AddListener(rttr::variant(KeyTypeOf<T>()), std::move(target), std::move(method), std::move(group),
                           priority, interrupt);
    }
    // A method of a target object. ArgumentException when the method is not of the target's class.
    std::shared_ptr<EventHandler> AddListener(const rttr::variant& eventType, EventTarget target,
                                              std::shared_ptr<const EventMethod> method, rttr::variant group = {},
                                              int32_t priority = 0, bool interrupt = false);

    // Removal, scanning the key's group from its last handler to its first.
    template <typename T>
    void RemoveListener(const Callback& callback) {
        RemoveListener(rttr::variant(KeyTypeOf<T>()), callback);
    }
    void RemoveListener(const rttr::variant& eventType, const Callback& callback);
    template <typename T, typename D>
        requires(IsTypedShape<T, D>())
    void RemoveListener(const D& callback) {
        RemoveListener<T>(rttr::variant(KeyTypeOf<T>()), callback);
    }
    template <typename T, typename D>
        requires(IsTypedShape<T, D>())
    void RemoveListener(const rttr::variant& eventType, const D& callback) {
        EventHandlerGroup& group = Group(eventType);
        auto& list = group.Handlers();
        for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int32_t>(list.size())) continue;
            auto* typed = dynamic_cast<TypedEventHandler<T>*>(list[static_cast<std::size_t>(i)].get());
            if (!typed) continue;
            const D& own = typed->Shape(static_cast<const D*>(nullptr));
            if (!own.IsNull() && own == callback) group.RemoveAt(i);
        }
    }
    template <typename T>
    void RemoveListener(const Engine::DelegateTarget& target, const EventMethod& method) {
        RemoveListener(rttr::variant(KeyTypeOf<T>()), target, method);
    }
    // Handlers of that target and method. Handlers of other targets, target-less ones included,
    // stay.
    void RemoveListener(const rttr::variant& eventType, const Engine::DelegateTarget& target, const EventMethod& method);
    // From every group, every handler whose target is that very object.
    void RemoveAllListener(const Engine::DelegateTarget& target);
    // Empties every group (no removal hooks).
    void RemoveAllListener();

    template <typename T>
    bool ContainsListener() {
        return ContainsListener(rttr::variant(KeyTypeOf<T>()));
    }
    bool ContainsListener(const rttr::variant& eventType) { return Group(eventType).Count() > 0; }

    // The group's own live list.
    template <typename T>
    HandlerList& GetListeners() {
        return GetListeners(rttr::variant(KeyTypeOf<T>()));
    }
    HandlerList& GetListeners(const rttr::variant& eventType) { return Group(eventType).Handlers(); }
    // A new list of the group's handlers whose target is that very object, in group order.
    template <typename T>
    HandlerList GetListeners(const Engine::DelegateTarget& target) {
        return GetListeners(rttr::variant(KeyTypeOf<T>()), target);
    }
    HandlerList GetListeners(const rttr::variant& eventType, const Engine::DelegateTarget& target);

    // Runs the key's handlers now, highest priority first; an interrupting handler ends the walk.
    void Dispatch(const rttr::variant& eventType, const EventArgs& args = {});
    template <typename K>
    void DispatchKey(const K& eventType, const EventArgs& args = {});
    // Only handlers whose target is that object (an absent target matches absent targets).
    void DispatchTo(const rttr::variant& eventType, const Engine::DelegateTarget& target, const EventArgs& args = {});
    void DispatchTo(const rttr::variant& eventType, const TargetPredicate& predicate, const EventArgs& args = {});
    // Only handlers of an equal group (or both absent).
    void DispatchGroup(const rttr::variant& eventType, const rttr::variant& group, const EventArgs& args = {});
    // Queues each handler's call for the event manager's next update; see the note at the top.
    void DispatchSafe(const rttr::variant& eventType, const EventArgs& args = {});

private:
    std::shared_ptr<EventHandler> Cache(const rttr::variant& eventType, std::shared_ptr<EventHandler> handler,
                                        rttr::variant group, int32_t priority, bool interrupt);
    template <typename Filter>
    static void Walk(EventHandlerGroup& group, const rttr::variant& eventType, const EventArgs& args, Filter&& run);
    template <typename K>
    static void WalkKey(EventHandlerGroup& group, const KeyRef& key, const EventArgs& args);

    Engine::Dictionary<EventKey, std::unique_ptr<EventHandlerGroup>> groups_;
    // Groups of small non-negative values of the dispatcher's own enumeration, by value.
    std::vector<EventHandlerGroup*> enumGroups_;
};

template <typename Filter>
void EventDispatcher::Walk(EventHandlerGroup& group, const rttr::variant& eventType, const EventArgs& args, Filter&& run) {
    EventHandlerGroup::Walk walk(group);
    const auto& list = group.Handlers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        EventHandler* handler = list[i].get();
        if (!run(*handler)) continue;
        handler->Invoke(eventType, args);
        if (handler->Interrupt) break;
    }
}

template <typename K>
void EventDispatcher::WalkKey(EventHandlerGroup& group, const KeyRef& key, const EventArgs& args) {
    EventHandlerGroup::Walk walk(group);
    const auto& list = group.Handlers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        EventHandler* handler = list[i].get();
        // Typed callbacks of this very key type and plain handlers are called without a
        // virtual call.
        if (handler->Kind() == &TypedEventHandler<K>::Kind)
            static_cast<TypedEventHandler<K>*>(handler)->InvokeOwnKey(key, args);
        else if (handler->Kind() == &EventHandler::PlainKind)
            handler->EventHandler::InvokeOwnKey(key, args);
        else
            handler->InvokeKey(key, args);
        if (handler->Interrupt) break;
    }
}

template <typename K>
EventHandlerGroup& EventDispatcher::GroupOf(const K& eventType) {
    if constexpr (std::is_enum_v<K>) {
        const auto value = static_cast<int64_t>(eventType);
        constexpr int64_t cached = 256;
        if (value >= 0 && value < cached && rttr::type::get<K>() == Type) {
            const auto index = static_cast<std::size_t>(value);
            if (index < enumGroups_.size() && enumGroups_[index]) return *enumGroups_[index];
            EventHandlerGroup& g = Group(EventKey::From(eventType));
            if (enumGroups_.size() <= index) enumGroups_.resize(index + 1, nullptr);
            enumGroups_[index] = &g;
            return g;
        }
    }
    return Group(EventKey::From(eventType));
}

template <typename K>
void EventDispatcher::DispatchKey(const K& eventType, const EventArgs& args) {
    EventHandlerGroup& group = GroupOf(eventType);
    if (group.Count() == 0) return;
    if constexpr (std::is_same_v<KeyValue<K>, K>) {
        WalkKey<K>(group, KeyRef(eventType), args);
    } else {
        Walk(group, BoxKey(eventType), args, [](const EventHandler&) { return true; });
    }
}

}  // namespace Veko::Events
