#pragma once
#include <vector>

#include "services/iap/iap_types.h"
#include "services/sdk/sdk_info.h"

// What the plug-in's "init" receives, as JSON.
class IAPInitInfo : public SDKInfo {
    RTTR_ENABLE(SDKInfo)
public:
    std::vector<IAPBaseProductInfo> Products;
};

class IAPInitInfoGooglePlay : public IAPInitInfo {
    RTTR_ENABLE(IAPInitInfo)
public:
    Engine::String AppID = "";
};
