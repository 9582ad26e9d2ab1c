/*
 * Connects the shared answer handling to the purchase layer by supplying its log functions and
 * recording the parsed answer on the current purchase component.
 */
#include "services/iap/iap_result.h"

#include "framework/data/json/j_token.h"
#include "services/iap/iap_base.h"
#include "services/iap/iap_debug.h"
#include "services/iap/iap_manager.h"

void IAPResult::Set(const Engine::String& key, const Engine::String& value) {
    // A null value becomes JSON null, which Get does not count as text, so reading the key back
    // gives the caller's default.
    json_->Item(key, Veko::Data::Json::JToken::From(value));
}

void IAPResult::OnResult(const Engine::String& answerName, const Engine::String& result,
                         const std::function<void(const IAPResultPtr&)>& onSuccess,
                         const std::function<void(int32_t, const Engine::String&)>& onFail) {
    static constexpr PluginResultDetail::Logs logs{[](const Engine::String& m) { IAPDebug::Log(m); },
                                                   [](const Engine::String& m) { IAPDebug::Error(m); }};
    PluginResultDetail::Report<IAPResult>(answerName, result, logs, onSuccess, onFail, [](const IAPResultPtr& parsed) {
        // Instance() may create the component here. The test covers an empty reference having been
        // assigned to the manager.
        if (auto manager = IAPManager::Instance()) manager->CurrentResult = parsed;
    });
}
