#pragma once
// The handlers of one key, sorted by descending priority once any handler has a non-zero one.
//
// Dispatches walk the live list by index, re-reading its length before each step: a handler
// removed during a walk shifts the later ones down (the next one is skipped in that walk), one
// added at or after the current index runs in it. Handlers removed while a walk is under way are
// kept alive until the outermost walk of the group ends.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/runtime/events/event_handler.h"

namespace Veko::Events {

class EventHandlerGroup {
public:
    EventHandlerGroup(rttr::type type, rttr::variant eventType) : Type(type), EventType(std::move(eventType)) {}
    EventHandlerGroup(const EventHandlerGroup&) = delete;
    EventHandlerGroup& operator=(const EventHandlerGroup&) = delete;

    const rttr::type Type;
    // The group key.
    const rttr::variant EventType;

    std::vector<std::shared_ptr<EventHandler>>& Handlers() noexcept { return handlers_; }
    const std::vector<std::shared_ptr<EventHandler>>& Handlers() const noexcept { return handlers_; }
    int32_t Count() const noexcept { return static_cast<int32_t>(handlers_.size()); }
    bool NeedSort() const noexcept { return needSort_; }

    void Add(std::shared_ptr<EventHandler> handler);
    // Removes that very handler (first occurrence); the removal hook runs either way.
    void Remove(const std::shared_ptr<EventHandler>& handler);
    // Removes the handler at an index (for removal scans); runs the removal hook.
    void RemoveAt(int32_t index);
    // Empties the list without removal hooks.
    void Clear();
    // Stable sort by descending priority.
    void SortEvents();

    // Marks a walk of the live list; removed handlers stay alive until the last walk ends.
    class Walk {
    public:
        explicit Walk(EventHandlerGroup& group) : group_(group) { ++group_.walking_; }
        ~Walk() {
            if (--group_.walking_ == 0) group_.released_.clear();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        EventHandlerGroup& group_;
    };

private:
    void Retire(std::shared_ptr<EventHandler> handler);

    std::vector<std::shared_ptr<EventHandler>> handlers_;
    std::vector<std::shared_ptr<EventHandler>> released_;
    int32_t walking_ = 0;
    bool needSort_ = false;
};

}  // namespace Veko::Events
