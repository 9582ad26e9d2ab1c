/*
 * Registers callbacks and target methods under boxed keys and runs them on request. Both
 * AddListener forms build a handler and pass it to Cache, which stamps it with its key and options
 * and adds it to the key's group. Dispatch, DispatchTo and DispatchGroup share Walk and differ in
 * the filter they hand it, while DispatchSafe queues the calls on EventManager instead. Lookups by
 * key go through Group, which creates what it does not find, so even a dispatch or removal for an
 * unknown key leaves an empty group behind.
 */
#include "framework/runtime/events/event_dispatcher.h"

#include "framework/runtime/events/event_manager.h"
#include "platform/lang/exceptions.h"

namespace Veko::Events {

namespace {
const Engine::String& CallbackName() {
    // Built on the first call, so a registration made during static initialisation still finds a
    // constructed name.
    static const Engine::String name("callback");
    return name;
}

// An absent or null target selects handlers that have no target; any other must be the same
// object, and that object must still be alive.
bool SameTarget(const EventTarget& handlerTarget, const Engine::DelegateTarget& target) {
    if (target.Identity() == nullptr || target.IsNull()) return handlerTarget.IsNull();
    return handlerTarget.Identity == target && handlerTarget.Identity.IsAlive();
}
}  // namespace

EventHandlerGroup& EventDispatcher::Group(const rttr::variant& eventType) { return Group(EventKey::FromBoxed(eventType)); }

EventHandlerGroup& EventDispatcher::Group(const EventKey& key) {
    if (auto* found = groups_.Find(key)) return **found;
    auto group = std::make_unique<EventHandlerGroup>(key.KeyType(),
                                                     key.Boxed());
    // Taken before the move below empties the pointer. The group itself stays put on the heap, so
    // this reference and the raw pointers in enumGroups_ survive growth of the dictionary.
    EventHandlerGroup& ref = *group;
    groups_.Add(key, std::move(group));
    return ref;
}

std::vector<EventHandlerGroup*> EventDispatcher::Groups() const {
    std::vector<EventHandlerGroup*> out;
    out.reserve(static_cast<std::size_t>(groups_.Count()));
    for (const auto& entry : groups_) out.push_back(entry.second.get());
    return out;
}

std::shared_ptr<EventHandler> EventDispatcher::Cache(const rttr::variant& eventType, std::shared_ptr<EventHandler> handler,
                                                     rttr::variant group, int32_t priority, bool interrupt) {
    handler->Type = GetInternalType(eventType);
    handler->EventType = eventType;
    handler->Group = std::move(group);
    handler->Priority = priority;
    handler->Interrupt = interrupt;
    // Added last, so the group never receives a handler that still lacks its key, priority or
    // interrupt flag.
    Group(eventType).Add(handler);
    return handler;
}

std::shared_ptr<EventHandler> EventDispatcher::AddListener(const rttr::variant& eventType, Callback callback,
                                                           rttr::variant group, int32_t priority, bool interrupt) {
    if (callback.IsNull()) throw Engine::ArgumentNullException("callback");
    auto handler = std::make_shared<EventHandler>();
    // WalkKey compares this address to pick the non-virtual call for plain handlers.
    handler->kind_ = &EventHandler::PlainKind;
    handler->Target.Identity = callback.Target();
    // A copy, because RemoveListener compares against it later and the lambda below takes over the
    // callback itself.
    handler->Action = callback;
    handler->Method = std::make_shared<const EventMethod>(
        CallbackName(), callback.Method(), std::type_index(typeid(void)), std::vector<EventParameter>{},
        [action = std::move(callback)](void*, const rttr::variant*, int32_t) { action(); });
    return Cache(eventType, std::move(handler), std::move(group), priority, interrupt);
}

std::shared_ptr<EventHandler> EventDispatcher::AddListener(const rttr::variant& eventType, EventTarget target,
                                                           std::shared_ptr<const EventMethod> method, rttr::variant group,
                                                           int32_t priority, bool interrupt) {
    if (!method) throw Engine::ArgumentNullException("method");
    // A target with a null Self skips the class check.
    if (target.Self != nullptr && method->Class() != target.SelfType)
        throw Engine::ArgumentException(Engine::String("The method ") + method->Name() +
                                            Engine::String(" does not belong to the target's class."),
                                        Engine::String("method"));
    auto handler = std::make_shared<EventHandler>();
    handler->kind_ = &EventHandler::PlainKind;
    handler->Target = std::move(target);
    handler->Method = std::move(method);
    return Cache(eventType, std::move(handler), std::move(group), priority, interrupt);
}

void EventDispatcher::RemoveListener(const rttr::variant& eventType, const Callback& callback) {
    EventHandlerGroup& group = Group(eventType);
    auto& list = group.Handlers();
    // Going backwards, a removal shifts only entries already visited, so duplicates of the
    // callback are all found.
    for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i) {
        // One RemoveAt can shrink the list by more than one entry if a removal hook removes
        // others. With five handlers, if removing index 4 leaves one, indexes 3 to 1 are skipped
        // and the scan resumes at 0.
        if (i >= static_cast<int32_t>(list.size())) continue;
        const EventHandler& h = *list[static_cast<std::size_t>(i)];
        // Typed and method handlers leave Action null, so they are passed over.
        if (!h.Action.IsNull() && h.Action == callback) group.RemoveAt(i);
    }
}

void EventDispatcher::RemoveListener(const rttr::variant& eventType, const Engine::DelegateTarget& target,
                                     const EventMethod& method) {
    EventHandlerGroup& group = Group(eventType);
    auto& list = group.Handlers();
    for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int32_t>(list.size())) continue;
        const EventHandler& h = *list[static_cast<std::size_t>(i)];
        if (h.Target.Identity == target && h.Method && *h.Method == method) group.RemoveAt(i);
    }
}

void EventDispatcher::RemoveAllListener(const Engine::DelegateTarget& target) {
    // Without this, an absent target could match handlers registered without one.
    if (target.Identity() == nullptr) return;
    for (auto& entry : groups_) {
        EventHandlerGroup& group = *entry.second;
        auto& list = group.Handlers();
        for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int32_t>(list.size())) continue;
            if (list[static_cast<std::size_t>(i)]->Target.Identity == target) group.RemoveAt(i);
        }
    }
}

void EventDispatcher::RemoveAllListener() {
    // The groups stay in the dictionary, so pointers cached in enumGroups_ remain valid.
    for (auto& entry : groups_) entry.second->Clear();
}

EventDispatcher::HandlerList EventDispatcher::GetListeners(const rttr::variant& eventType,
                                                           const Engine::DelegateTarget& target) {
    HandlerList out;
    for (const auto& h : Group(eventType).Handlers())
        if (h->Target.Identity == target) out.push_back(h);
    // The result shares ownership, so its handlers outlive a later removal from the group.
    return out;
}

void EventDispatcher::Dispatch(const rttr::variant& eventType, const EventArgs& args) {
    EventHandlerGroup& group = Group(eventType);
    if (group.Count() == 0) return;
    Walk(group, eventType, args, [](const EventHandler&) { return true; });
}

void EventDispatcher::DispatchTo(const rttr::variant& eventType, const Engine::DelegateTarget& target,
                                 const EventArgs& args) {
    Walk(Group(eventType), eventType, args, [&](const EventHandler& h) { return SameTarget(h.Target, target); });
}

void EventDispatcher::DispatchTo(const rttr::variant& eventType, const TargetPredicate& predicate, const EventArgs& args) {
    // Checked up front, so an empty predicate throws even when the key has no handlers.
    if (!predicate) throw Engine::ArgumentNullException("predicate");
    Walk(Group(eventType), eventType, args, [&](const EventHandler& h) { return predicate(h.Target); });
}

void EventDispatcher::DispatchGroup(const rttr::variant& eventType, const rttr::variant& group, const EventArgs& args) {
    // A handler the filter rejects is skipped before its Interrupt flag is read, so it cannot end
    // the walk.
    Walk(Group(eventType), eventType, args,
         [&](const EventHandler& h) { return Engine::Boxed::Equals(h.Group, group); });
}

void EventDispatcher::DispatchSafe(const rttr::variant& eventType, const EventArgs& args) {
    EventHandlerGroup& group = Group(eventType);
    const auto& list = group.Handlers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<EventHandler> handler = list[i];
        // Read before the handler is moved into the queued lambda.
        const bool interrupt = handler->Interrupt;
        // The lambda owns the handler and copies of the key and arguments, so a handler removed
        // before the update is still invoked.
        EventManager::ExecuteUpdate([handler = std::move(handler), eventType, args] { handler->Invoke(eventType, args); });
        // Interruption is settled while queuing: with handlers A, B and C where B interrupts, A
        // and B are queued and C is not.
        if (interrupt) break;
    }
}

}  // namespace Veko::Events
