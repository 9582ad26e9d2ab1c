#pragma once
// Hooks of the event system. Each hook is a multicast event; an empty one is skipped. OnError
// starts with the standard-output reporter; EventManager::Init adds the engine-log reporter.
// Hooks run on the thread of the dispatch (the main thread for safe dispatches). A hook that
// throws is reported to the engine log and never escapes a dispatch.
#include <exception>

#include "framework/runtime/events/event_key.h"
#include "platform/lang/event.h"

namespace Veko::Events {

class EventHandler;

class UEventCallback {
public:
    UEventCallback() = delete;

    using HandlerHook = Engine::Event<void(const EventHandler&)>;
    using DispatchHook = Engine::Event<void(const EventHandler&, const rttr::variant&, const EventArgs&)>;
    using ErrorHook =
        Engine::Event<void(const EventHandler&, const rttr::variant&, const EventArgs&, const std::exception&)>;

    // After a handler joins a group.
    static HandlerHook& OnAdded() noexcept { return onAdded_; }
    // After a handler leaves a group.
    static HandlerHook& OnRemoved() noexcept { return onRemoved_; }
    // After every handler invocation, successful or not.
    static DispatchHook& OnDispatched() noexcept { return onDispatched_; }
    // When a handler's callback fails.
    static ErrorHook& OnError();

    // The default reporter: the exception's text as one line on standard output.
    static const ErrorHook::Handler& StandardOutputReporter();
    // The reporter EventManager::Init adds: the same text as an error in the engine log.
    static const ErrorHook::Handler& LogReporter();

    // "<Kind>: <message>" on one line (line breaks become spaces).
    static Engine::String ExceptionText(const std::exception& exception);

private:
    // Constant-initialised (empty), so they are usable from any static initialiser.
    static inline HandlerHook onAdded_;
    static inline HandlerHook onRemoved_;
    static inline DispatchHook onDispatched_;
};

}  // namespace Veko::Events
