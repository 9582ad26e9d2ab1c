/*
 * Keeps the handlers of one key in call order and lets the list change while a dispatch walks it.
 * Add, Remove and RemoveAt change the list first and run their hook last, so a hook sees the
 * finished list. Removed handlers pass through Retire, which parks them in released_ until the
 * Walk counter is back at zero.
 */
#include "framework/runtime/events/event_handler_group.h"

#include <algorithm>

#include "framework/runtime/events/u_event_callback.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Veko::Events {

namespace {
template <typename Hook, typename... A>
void RunHook(Hook& hook, const A&... args) {
    if (hook.IsEmpty()) return;
    try {
        hook.Invoke(args...);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}
}  // namespace

void EventHandlerGroup::Add(std::shared_ptr<EventHandler> handler) {
    if (!handler) throw Engine::ArgumentNullException("handler");
    // Once set, the flag stays set, so later handlers of priority 0 are sorted too: between 5 and
    // -1, for example.
    if (handler->Priority != 0) needSort_ = true;
    handlers_.push_back(handler);
    if (needSort_) SortEvents();
    RunHook(UEventCallback::OnAdded(), *handler);
}

void EventHandlerGroup::Remove(const std::shared_ptr<EventHandler>& handler) {
    if (!handler) return;
    // The argument may refer to the very list element that is moved from and erased below; this
    // copy keeps the handler alive for the hook.
    std::shared_ptr<EventHandler> keep = handler;
    auto it = std::find(handlers_.begin(), handlers_.end(), handler);
    if (it != handlers_.end()) {
        Retire(std::move(*it));
        handlers_.erase(it);
    }
    RunHook(UEventCallback::OnRemoved(), *keep);
}

void EventHandlerGroup::RemoveAt(int32_t index) {
    // at() throws for an index out of range, a negative one included, before anything has changed.
    std::shared_ptr<EventHandler> keep = handlers_.at(static_cast<std::size_t>(index));
    Retire(keep);
    handlers_.erase(handlers_.begin() + index);
    RunHook(UEventCallback::OnRemoved(), *keep);
}

void EventHandlerGroup::Clear() {
    for (auto& h : handlers_) Retire(std::move(h));
    handlers_.clear();
}

void EventHandlerGroup::SortEvents() {
    // Stability keeps handlers of equal priority in the order they were added.
    std::stable_sort(handlers_.begin(), handlers_.end(),
                     [](const auto& a, const auto& b) { return a->Priority > b->Priority; });
}

void EventHandlerGroup::Retire(std::shared_ptr<EventHandler> handler) {
    // Outside a walk nothing is parked, and this reference is dropped on return.
    if (walking_ > 0 && handler) released_.push_back(std::move(handler));
}

}  // namespace Veko::Events
