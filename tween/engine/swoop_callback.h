#pragma once
// The library's exception hook: errors raised while tweens update or sample go to OnException,
// whose default writes an exception entry to the engine log. Any code may replace it.
#include <exception>
#include <functional>

namespace Veko::Mirel::SwoopCallback {

void LogException(const std::exception& exception);

inline std::function<void(const std::exception&)> OnException = LogException;

// Hands the error to OnException (to the log when the hook was cleared).
void Report(const std::exception& exception);

}  // namespace Veko::Mirel::SwoopCallback
