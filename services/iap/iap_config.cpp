/*
 * Looks up a product by id and turns its table row into a new purchase request. The table
 * component and its dictionary are each fetched or built once and then reused.
 */
#include "services/iap/iap_config.h"

#include "framework/extension/ilist_extension.h"
#include "platform/engine/resources.h"

namespace {
Engine::Ref<IAPConfig> loaded;
}

Engine::Ref<IAPConfig> IAPConfig::Ins() {
    if (!loaded) loaded = Engine::Resources::Load<IAPConfig>("IAPConfig");
    return loaded;
}

const Engine::Dictionary<Engine::String, IAPBaseProductInfo>& IAPConfig::ProductDic() {
    // Held for the component's lifetime: rows put into Products after the first lookup are not
    // found here.
    if (!productDic_)
        productDic_ = Veko::Extension::IListExtension::ToDictionary(Products, [](const IAPBaseProductInfo& p) { return p.ProductID; });
    return *productDic_;
}

SDKPayInfoPtr IAPConfig::GetPayInfo(const Engine::String& id) {
    if (id.IsNull()) return nullptr;
    return GetPayInfo(ProductDic().Find(id));
}

SDKPayInfoPtr IAPConfig::GetPayInfo(const IAPBaseProductInfo* row) {
    if (!row) return nullptr;
    auto info = std::make_shared<SDKPayInfo>();
    info->ProductID = row->ProductID;
    info->ProductName = row->ProductName;
    info->ProductDesc = row->ProductDesc;
    info->Amount = row->Amount;
    // This is the payment route. The row's own PayType, an IAPPayType, is not carried into the
    // request.
    info->PayType = SDKPayType::GooglePlay;
    return info;
}
