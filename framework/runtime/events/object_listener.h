#pragma once
// A plain object registered with the event system for its whole life: the (virtual) destructor
// is its destruction step and deregisters. Two forms:
//   - over another object: ObjectListener(listener) registers that object's methods now;
//   - over itself: a class derived from ObjectListener is made with ObjectListener::Create<T>(...),
//     which registers once the object is complete (a base constructor cannot see the derived
//     class's methods).
#include <memory>
#include <utility>

#include "framework/runtime/events/event_listener.h"

namespace Veko::Events {

class ObjectListener {
public:
    template <typename L>
    explicit ObjectListener(const std::shared_ptr<L>& listener) : listener_(std::make_unique<EventListener>(listener)) {
        listener_->Register();
    }
    virtual ~ObjectListener();
    ObjectListener(const ObjectListener&) = delete;
    ObjectListener& operator=(const ObjectListener&) = delete;

    template <typename T, typename... A>
    static std::shared_ptr<T> Create(A&&... args) {
        static_assert(std::is_base_of_v<ObjectListener, T>, "Create makes ObjectListener classes");
        auto made = std::make_shared<T>(std::forward<A>(args)...);
        ObjectListener& self = *made;
        std::weak_ptr<bool> alive = self.alive_;
        self.listener_ = std::make_unique<EventListener>(
            made.get(),
            Engine::DelegateTarget::WithLiveness(dynamic_cast<const void*>(made.get()), [alive] { return !alive.expired(); }));
        self.listener_->Register();
        return made;
    }

    EventListener* Listener() const noexcept { return listener_.get(); }
    // Kept for subclasses; the registration does not read it.
    rttr::variant ListenGroup;

protected:
    // For classes made with Create.
    ObjectListener() = default;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<EventListener> listener_;
};

}  // namespace Veko::Events
