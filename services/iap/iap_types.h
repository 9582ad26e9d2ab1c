#pragma once
#include <cstdint>
#include <vector>

#include "platform/lang/string.h"

enum class IAPPayType : int32_t {
    Repurchase = 10,
    Permanent = 20,
    Subscription = 30,
    RewardVideo = 40,
};

// Event keys dispatched through UEvent.
enum class IAPPEvent : int32_t {
    OnInit = 0,
    OnPayDone = 1,
    OnPayOnceDone = 2,
    OnSubscribeDone = 3,
    OnRestoreDone = 4,
};

class IAPGlobal {
public:
    IAPGlobal() = delete;
    // The plug-in's Java class.
    static constexpr const char* DefaultIAPPackageName = "com.Veko.IAP.IAPManager";
};

// One product of the table.
struct IAPBaseProductInfo {
    Engine::String ProductID;
    Engine::String ProductName;
    Engine::String ProductDesc;
    IAPPayType PayType = IAPPayType::Repurchase;
    int32_t Amount = 0;  // hundredths of the currency unit
    float Discount = 1.0f;
    Engine::String ItemKey;
    int32_t Value = 0;
    int32_t Reward = 0;
};
