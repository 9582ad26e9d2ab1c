#pragma once
#include <cstdint>
#include <memory>

#include "services/sdk/sdk_info.h"
#include "services/sdk/sdk_types.h"

// A payment request. Construction fills the request id and the user and channel of
// SDKManager.Instance (starting the SDK manager on first use).
class SDKPayInfo : public SDKInfo {
    RTTR_ENABLE(SDKInfo)
public:
    SDKPayInfo();

    inline static int32_t ExchangeCoefficient = 10;
    Engine::String RequestID;
    Engine::String UserID;
    Engine::String UserName = "";
    int32_t UserLevel = 1;
    Engine::String PartyName = "";
    Engine::String ServerID;
    Engine::String ServerName;
    Engine::String CompanyName = "Veko Studio";
    Engine::String Mark = "";
    Engine::String ProductID = "";
    Engine::String ProductName = "";
    Engine::String ProductDesc = "";
    SDKPayType PayType = SDKPayType::Unknown;
    int32_t VipLevel = 0;
    int32_t Amount = 0;  // hundredths of the currency unit
    int32_t Balance = 0;

    float PriceCNY() const { return static_cast<float>(Amount) / 100.0f; }
    // PriceCNY truncated toward zero, times ExchangeCoefficient (650 gives 60).
    int32_t Currency() const { return static_cast<int32_t>(PriceCNY()) * ExchangeCoefficient; }

    // An empty ProductDesc takes ProductName first.
    Engine::String ToJson() override;

    // UTC now as "yyyy-MM-dd-hh-mm-ss-fff-" (12-hour clock) and a number from 10000 to 99998 of
    // the engine's shared generator.
    static Engine::String CreateRequestID();
};
using SDKPayInfoPtr = std::shared_ptr<SDKPayInfo>;
