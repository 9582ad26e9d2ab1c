#pragma once
// Multicast events over delegates, with the runtime's rules: handlers run in order of addition,
// over a snapshot taken when the invocation starts (handlers added or removed meanwhile take
// effect next time); the first exception stops the invocation and reaches the caller;
// Remove takes out the last added handler equal to the given one.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lang/delegate.h"

namespace Engine {

template <typename Sig>
class Event;

template <typename... Args>
class Event<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    // A null handler is ignored.
    void Add(Handler handler) {
        if (handler.IsNull()) return;
        auto next = std::make_shared<List>(list_ ? *list_ : List());
        next->push_back(std::move(handler));
        list_ = std::move(next);
    }
    // True when a handler was removed.
    bool Remove(const Handler& handler) {
        if (!list_ || handler.IsNull()) return false;
        auto it = std::find(list_->rbegin(), list_->rend(), handler);
        if (it == list_->rend()) return false;
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
        list_ = next->empty() ? nullptr : std::move(next);
        return true;
    }
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(Args... args) const {
        // Copy-on-write: holding the list keeps this invocation's snapshot intact.
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) handler(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    int32_t Count() const noexcept { return list_ ? static_cast<int32_t>(list_->size()) : 0; }
    bool IsEmpty() const noexcept { return !list_; }
    bool Contains(const Handler& handler) const {
        return list_ && std::find(list_->begin(), list_->end(), handler) != list_->end();
    }
    void Clear() noexcept { list_.reset(); }
    // The invocation list, in order of addition.
    std::vector<Handler> Handlers() const { return list_ ? *list_ : List(); }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> list_;
};

}  // namespace Engine
