/*
 * Fills the payment and player records with the current user and channel and turns them into JSON.
 * Both constructors read these values through SDKManager::Instance, so making the first record may
 * start the SDK manager. SDKInfo::ToJson hands the object by reference to the JSON mapper, which
 * writes the members registered for its run-time class; the payment record completes its
 * description before that step.
 */
#include "services/sdk/sdk_info.h"

#include "framework/data/json/json_mapper.h"
#include "framework/runtime/util/time_util.h"
#include "platform/lang/date_time.h"
#include "platform/lang/log.h"
#include "platform/math/global_random.h"
#include "services/sdk/plugin_result.h"
#include "services/sdk/sdk_base.h"
#include "services/sdk/sdk_manager.h"
#include "services/sdk/sdk_pay_info.h"
#include "services/sdk/sdk_player_info.h"

Engine::String SDKInfo::ToJson() {
    // A reference travels as the record's run-time class.
    return Veko::Data::Json::JsonMapper::ToJson(rttr::variant(std::cref(*this)));
}

namespace {
// The user and channel of SDKManager.Instance, as both records take them.
void FromSDK(Engine::String& userId, Engine::String& serverId, Engine::String& serverName) {
    auto sdk = SDKManager::Instance();
    userId = sdk->UserID;
    // The server fields hold the channel: ServerID its number as decimal text, ServerName its
    // name.
    serverId = Engine::String(std::to_string(sdk->GetChannelID()));
    serverName = sdk->GetChannelName();
}
}  // namespace

Engine::String ToString(SDKPayType type) {
    switch (type) {
        case SDKPayType::Unknown: return "Unknown";
        case SDKPayType::GooglePlay: return "GooglePlay";
        case SDKPayType::AppStore: return "AppStore";
        case SDKPayType::AliPay: return "AliPay";
        case SDKPayType::WeChat: return "WeChat";
        case SDKPayType::QQ: return "QQ";
        case SDKPayType::Other: return "Other";
    }
    // Reached only by a value outside the enumerators, such as one cast from 3, which gives "3".
    // Without a default label the compiler can warn when a new enumerator has no case above.
    return Engine::String(std::to_string(static_cast<int32_t>(type)));
}

SDKPayInfo::SDKPayInfo() : RequestID(CreateRequestID()) {
    FromSDK(UserID, ServerID, ServerName);
}

Engine::String SDKPayInfo::ToJson() {
    // The fallback is stored in the record, not just written out, so a ProductName changed after
    // the first call no longer reaches ProductDesc.
    if (Engine::String::IsNullOrEmpty(ProductDesc)) ProductDesc = ProductName;
    return SDKInfo::ToJson();
}

Engine::String SDKPayInfo::CreateRequestID() {
    // Both ends of the range have five digits, which keeps the length of this part fixed. The draw
    // also advances the shared generator, so making an id shifts the numbers its later users get.
    return Engine::DateTime::UtcNow().ToString("yyyy-MM-dd-hh-mm-ss-fff-") +
           Engine::String(std::to_string(Engine::GlobalRandom::Range(10000, 99999)));
}

SDKPlayerInfo::SDKPlayerInfo() : LastLoginTime(Veko::Util::TimeUtil::TimeStamp()) {
    FromSDK(UserID, ServerID, ServerName);
}

std::shared_ptr<SDKPlayerInfo> SDKPlayerInfo::Get() {
    try {
        return std::make_shared<SDKPlayerInfo>();
    } catch (const std::exception&) {
        // Covers exceptions derived from std::exception, including one thrown while the
        // constructor starts the SDK manager. SDKManager::LoginCallBack passes the null on to
        // PushPlayerInfo unchecked.
        return nullptr;
    }
}
