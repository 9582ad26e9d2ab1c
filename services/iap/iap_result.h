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

    // The two-argument indexer: reads as Get(key, def); assigning calls Set (def is ignored).
    class Slot {
    public:
        Slot(IAPResult& result, Engine::String key, Engine::String def)
            : result_(result), key_(std::move(key)), def_(std::move(def)) {}
        operator Engine::String() const { return result_.Get(key_, def_); }
        Slot& operator=(const Engine::String& value) {
            result_.Set(key_, value);
            return *this;
        }

    private:
        IAPResult& result_;
        Engine::String key_;
        Engine::String def_;
    };
    Slot operator()(const Engine::String& key, const Engine::String& def) { return Slot(*this, key, def); }
    using PluginResult::operator();

    // As SDKResult::OnResult, through the purchase log; the parsed result becomes
    // IAPManager's CurrentResult before its code is tested.
    static void OnResult(const Engine::String& answerName, const Engine::String& result,
                         const std::function<void(const IAPResultPtr&)>& onSuccess = nullptr,
                         const std::function<void(int32_t code, const Engine::String& reason)>& onFail = nullptr);
};
