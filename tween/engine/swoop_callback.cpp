/*
 * Routes errors to the replaceable hook, testing it first because calling an empty std::function
 * throws std::bad_function_call.
 */
#include "tween/engine/swoop_callback.h"

#include "platform/lang/log.h"

namespace Veko::Mirel::SwoopCallback {

void LogException(const std::exception& exception) { Engine::Log::Exception(exception); }

void Report(const std::exception& exception) {
    if (OnException) OnException(exception);
    else LogException(exception);
}

}  // namespace Veko::Mirel::SwoopCallback
