#pragma once
// An Event whose handler list may be changed from any thread while another thread raises it.
// Add and Remove swap the copy-on-write list under a mutex; Invoke takes the current list under
// the mutex and runs it outside, so a handler may subscribe or unsubscribe without deadlock and
// a change made during an invocation applies from the next one.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/lang/event.h"

namespace Engine {

template <typename Sig>
class LockedEvent;

template <typename... Args>
class LockedEvent<void(Args...)> {
public:
    using Handler = typename Event<void(Args...)>::Handler;

    LockedEvent() = default;
    LockedEvent(const LockedEvent&) = delete;
    LockedEvent& operator=(const LockedEvent&) = delete;

    void Add(Handler handler) {
        std::scoped_lock lock(mutex_);
        event_.Add(std::move(handler));
    }
    bool Remove(const Handler& handler) {
        std::scoped_lock lock(mutex_);
        return event_.Remove(handler);
    }
    LockedEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    LockedEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(Args... args) const { Snapshot().Invoke(std::forward<Args>(args)...); }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    int32_t Count() const { return Snapshot().Count(); }
    bool IsEmpty() const { return Snapshot().IsEmpty(); }
    bool Contains(const Handler& handler) const { return Snapshot().Contains(handler); }
    void Clear() {
        std::scoped_lock lock(mutex_);
        event_.Clear();
    }
    std::vector<Handler> Handlers() const { return Snapshot().Handlers(); }

private:
    // Copying an Event copies the pointer to its immutable list.
    Event<void(Args...)> Snapshot() const {
        std::scoped_lock lock(mutex_);
        return event_;
    }

    mutable std::mutex mutex_;
    Event<void(Args...)> event_;
};

}  // namespace Engine
