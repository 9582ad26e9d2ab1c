#pragma once
#include <cstdint>
#include <memory>

#include "services/sdk/sdk_info.h"

// Player information pushed to the plug-in after login.
class SDKPlayerInfo : public SDKInfo {
    RTTR_ENABLE(SDKInfo)
public:
    SDKPlayerInfo();

    Engine::String UserID;
    Engine::String UserName = "";
    int32_t UserLevel = 1;
    int32_t VipLevel = 0;
    int32_t Coin = 0;
    int32_t Diamond = 0;
    Engine::String PartyName = "";
    Engine::String ServerID;
    Engine::String ServerName;
    int64_t UserCreateTime = 0;
    int64_t LastLoginTime = 0;  // Unix seconds

    // A new record, or null when making it fails.
    static std::shared_ptr<SDKPlayerInfo> Get();
};
using SDKPlayerInfoPtr = std::shared_ptr<SDKPlayerInfo>;
