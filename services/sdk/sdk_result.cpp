/*
 * Passes a plug-in answer to the shared report routine together with the SDK log and the caller's
 * two callbacks.
 */
#include "services/sdk/sdk_result.h"

#include "services/sdk/sdk_debug.h"

void SDKResult::OnResult(const Engine::String& answerName, const Engine::String& result,
                         const std::function<void(const SDKResultPtr&)>& onSuccess,
                         const std::function<void(int32_t, const Engine::String&)>& onFail) {
    // The lambdas select the one-argument overloads of Log and Error, so these lines carry the
    // title "SDK". They capture nothing, which lets the table be a compile-time constant shared by
    // the calls.
    static constexpr PluginResultDetail::Logs logs{[](const Engine::String& m) { SDKDebug::Log(m); },
                                                   [](const Engine::String& m) { SDKDebug::Error(m); }};
    PluginResultDetail::Report<SDKResult>(answerName, result, logs, onSuccess, onFail);
}
