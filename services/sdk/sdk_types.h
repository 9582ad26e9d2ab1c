#pragma once
#include <cstdint>

#include "platform/lang/string.h"

enum class SDKLoginType : int32_t {
    Channel = 0,
    QQ = 1,
    WeChat = 2,
};

enum class SDKPayType : int32_t {
    Unknown = -1,
    GooglePlay = 1,
    AppStore = 2,
    AliPay = 100,
    WeChat = 101,
    QQ = 102,
    Other = 999,
};

// The member's name, or the decimal text of a value without one.
Engine::String ToString(SDKPayType type);

class SDKGlobal {
public:
    SDKGlobal() = delete;
    // The plug-in's Java class.
    static constexpr const char* DefaultSDKPackageName = "com.Veko.SDK.SDKManager";
};
