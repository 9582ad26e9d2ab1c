#pragma once
#include <memory>

#include "services/sdk/plugin_result.h"

class IAPResult;
using IAPResultPtr = std::shared_ptr<IAPResult>;

// An answer of the purchase plug-in.
class IAPResult : public PluginResult {
public:
    using PluginResult::PluginResult;

    static IAPResultPtr Success() { return std::make_shared<IAPResult>(SuccessText); }
    static IAPResultPtr Fail() { return std::make_shared<IAPResult>(FailText); }

    // Stores the text as a JSON string under key (a null text as JSON null).
    void Set(const Engine::String& key, const Engine::String& value);

    // As SDKResult::OnResult, through the purchase log; the parsed result becomes
    // IAPManager's CurrentResult before its code is tested.
    static void OnResult(const Engine::String& answerName, const Engine::String& result,
                         const std::function<void(const IAPResultPtr&)>& onSuccess = nullptr,
                         const std::function<void(int32_t code, const Engine::String& reason)>& onFail = nullptr);
};
