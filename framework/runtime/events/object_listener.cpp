#include "framework/runtime/events/object_listener.h"

namespace Veko::Events {

ObjectListener::~ObjectListener() {
    // Queued safe dispatches must find the target gone before its handlers are dropped.
    alive_.reset();
    if (listener_) listener_->DeRegister();
}

}  // namespace Veko::Events
