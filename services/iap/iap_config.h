#pragma once
// The product table: a component on the template at "IAPConfig", set in the editor.
#include <optional>
#include <vector>

#include "platform/engine/script_component.h"
#include "platform/lang/collections.h"
#include "services/iap/iap_types.h"
#include "services/sdk/sdk_pay_info.h"

class IAPConfig : public Engine::ScriptComponent {
public:
    std::vector<IAPBaseProductInfo> Products;
    Engine::String AppID;

    // The loaded table, loaded again whenever none is held.
    static Engine::Ref<IAPConfig> Ins();

    // ProductID → row, built on first use (a repeated ProductID is the duplicate-key error).
    const Engine::Dictionary<Engine::String, IAPBaseProductInfo>& ProductDic();
    // The request for the product, or null for an unknown id.
    SDKPayInfoPtr GetPayInfo(const Engine::String& id);
    // A new request with the row's id, name, description and amount, paid through Google Play;
    // null for no row.
    static SDKPayInfoPtr GetPayInfo(const IAPBaseProductInfo* row);

private:
    std::optional<Engine::Dictionary<Engine::String, IAPBaseProductInfo>> productDic_;
};
