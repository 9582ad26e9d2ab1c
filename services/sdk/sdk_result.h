#pragma once
#include <memory>

#include "services/sdk/plugin_result.h"

class SDKResult;
using SDKResultPtr = std::shared_ptr<SDKResult>;

// An answer of the SDK plug-in.
class SDKResult : public PluginResult {
public:
    using PluginResult::PluginResult;

    // New results of {"code":"0"} and {"code":"-1"}.
    static SDKResultPtr Success() { return std::make_shared<SDKResult>(SuccessText); }
    static SDKResultPtr Fail() { return std::make_shared<SDKResult>(FailText); }

    // Reads and reports the answer of the named answer operation through the SDK log (success
    // and failure lines, or one execute-failure line when parsing or a callback throws).
    static void OnResult(const Engine::String& answerName, const Engine::String& result,
                         const std::function<void(const SDKResultPtr&)>& onSuccess = nullptr,
                         const std::function<void(int32_t code, const Engine::String& reason)>& onFail = nullptr);
};
