/*
 * Holds the error hook and the two reporters that can be attached to it. OnError is built on its
 * first call and starts with the standard-output reporter, while the log reporter is only handed
 * out here. Both build their text with ExceptionText, so their wording is the same.
 */
#include "framework/runtime/events/u_event_callback.h"

#include <cstdio>

#include "framework/runtime/events/event_handler.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Veko::Events {

namespace {
// Only the addresses of the two tokens are used, one for each reporter; their values are never
// read.
int standardOutputToken;
int logToken;
}  // namespace

UEventCallback::ErrorHook& UEventCallback::OnError() {
    static ErrorHook hook = [] {
        ErrorHook h;
        h.Add(StandardOutputReporter());
        return h;
    }();
    return hook;
}

const UEventCallback::ErrorHook::Handler& UEventCallback::StandardOutputReporter() {
    static const ErrorHook::Handler reporter = ErrorHook::Handler::FromLambda(
        &standardOutputToken, [](const EventHandler&, const rttr::variant&, const EventArgs&, const std::exception& e) {
            const std::string line = ExceptionText(e).ToUtf8() + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fflush(stdout);
        });
    return reporter;
}

const UEventCallback::ErrorHook::Handler& UEventCallback::LogReporter() {
    static const ErrorHook::Handler reporter = ErrorHook::Handler::FromLambda(
        &logToken, [](const EventHandler&, const rttr::variant&, const EventArgs&, const std::exception& e) {
            Engine::Log::Error(ExceptionText(e));
        });
    return reporter;
}

Engine::String UEventCallback::ExceptionText(const std::exception& exception) {
    std::string text;
    // Only engine exceptions get a type prefix; others give the bare what() text.
    if (const auto* managed = dynamic_cast<const Engine::Exception*>(&exception)) {
        text = std::string(managed->TypeName()) + ": " + managed->Message().ToUtf8();
    } else {
        text = exception.what();
    }
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return Engine::String(text);
}

}  // namespace Veko::Events
