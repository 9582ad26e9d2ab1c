// The SDK layer: its components (answer operations found by name) and the records written to
// the plug-in as JSON.
#include <rttr/registration.h>

#include "framework/data/json/json_type_adapter.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "services/sdk/sdk_android_base.h"
#include "services/sdk/sdk_base.h"
#include "services/sdk/sdk_pay_info.h"
#include "services/sdk/sdk_player_info.h"

// Tells the reflection system about the SDK enumerations, records and components while the
// program's static objects are initialised, before main. The mapper works from these entries, so
// the strings are the JSON keys and a field left out here is not written; a payment with Amount
// 650 gives a PriceCNY of 6.5 and a Currency of 60 ahead of its stored fields. SDKPayType also
// gets a JSON adapter. On SDKBase the strings are the names by which answers find their operation,
// so renaming one breaks that link even though the code still compiles.
RTTR_REGISTRATION {
    using namespace rttr;
    using Engine::Reflection::AsField;

    registration::enumeration<SDKLoginType>("SDKLoginType")(
        value("Channel", SDKLoginType::Channel), value("QQ", SDKLoginType::QQ), value("WeChat", SDKLoginType::WeChat));
    registration::enumeration<SDKPayType>("SDKPayType")(
        value("Unknown", SDKPayType::Unknown), value("GooglePlay", SDKPayType::GooglePlay),
        value("AppStore", SDKPayType::AppStore), value("AliPay", SDKPayType::AliPay), value("WeChat", SDKPayType::WeChat),
        value("QQ", SDKPayType::QQ), value("Other", SDKPayType::Other));
    Veko::Data::Json::RegisterType<SDKPayType>();

    registration::class_<SDKInfo>("SDKInfo");
    // Readable properties first, then the fields in declaration order (the static among them).
    registration::class_<SDKPayInfo>("SDKPayInfo")
        .constructor<>()
        .property_readonly("PriceCNY", &SDKPayInfo::PriceCNY)
        .property_readonly("Currency", &SDKPayInfo::Currency)
        .property("ExchangeCoefficient", &SDKPayInfo::ExchangeCoefficient)(AsField())
        .property("RequestID", &SDKPayInfo::RequestID)(AsField())
        .property("UserID", &SDKPayInfo::UserID)(AsField())
        .property("UserName", &SDKPayInfo::UserName)(AsField())
        .property("UserLevel", &SDKPayInfo::UserLevel)(AsField())
        .property("PartyName", &SDKPayInfo::PartyName)(AsField())
        .property("ServerID", &SDKPayInfo::ServerID)(AsField())
        .property("ServerName", &SDKPayInfo::ServerName)(AsField())
        .property("CompanyName", &SDKPayInfo::CompanyName)(AsField())
        .property("Mark", &SDKPayInfo::Mark)(AsField())
        .property("ProductID", &SDKPayInfo::ProductID)(AsField())
        .property("ProductName", &SDKPayInfo::ProductName)(AsField())
        .property("ProductDesc", &SDKPayInfo::ProductDesc)(AsField())
        .property("PayType", &SDKPayInfo::PayType)(AsField())
        .property("VipLevel", &SDKPayInfo::VipLevel)(AsField())
        .property("Amount", &SDKPayInfo::Amount)(AsField())
        .property("Balance", &SDKPayInfo::Balance)(AsField())
        .method("CreateRequestID", &SDKPayInfo::CreateRequestID);
    Engine::Boxed::RegisterSharedOwner<SDKPayInfo>();

    // Get is a method, not a property: as a property the mapper would write a new record under
    // "Get", holding another "Get" ..., until the depth limit.
    registration::class_<SDKPlayerInfo>("SDKPlayerInfo")
        .constructor<>()
        .property("UserID", &SDKPlayerInfo::UserID)(AsField())
        .property("UserName", &SDKPlayerInfo::UserName)(AsField())
        .property("UserLevel", &SDKPlayerInfo::UserLevel)(AsField())
        .property("VipLevel", &SDKPlayerInfo::VipLevel)(AsField())
        .property("Coin", &SDKPlayerInfo::Coin)(AsField())
        .property("Diamond", &SDKPlayerInfo::Diamond)(AsField())
        .property("PartyName", &SDKPlayerInfo::PartyName)(AsField())
        .property("ServerID", &SDKPlayerInfo::ServerID)(AsField())
        .property("ServerName", &SDKPlayerInfo::ServerName)(AsField())
        .property("UserCreateTime", &SDKPlayerInfo::UserCreateTime)(AsField())
        .property("LastLoginTime", &SDKPlayerInfo::LastLoginTime)(AsField())
        .method("Get", &SDKPlayerInfo::Get);
    Engine::Boxed::RegisterSharedOwner<SDKPlayerInfo>();

    Engine::RegisterComponent<SDKBase>("SDKBase")
        .method("OnInit", &SDKBase::OnInit)
        .method("OnCheckUpdate", &SDKBase::OnCheckUpdate)
        .method("OnLogin", &SDKBase::OnLogin)
        .method("OnLogout", &SDKBase::OnLogout)
        .method("OnSwitchAccount", &SDKBase::OnSwitchAccount)
        .method("OnPushPlayerInfo", &SDKBase::OnPushPlayerInfo)
        .method("OnPay", &SDKBase::OnPay)
        .method("OnExitGame", &SDKBase::OnExitGame)
        .method("OnDownloadStart", &SDKBase::OnDownloadStart)
        .method("OnDownloadSuccess", &SDKBase::OnDownloadSuccess)
        .method("OnDownloadFail", &SDKBase::OnDownloadFail)
        .method("OnDownLoadProgress", &SDKBase::OnDownLoadProgress);
    Engine::RegisterComponent<SDKAndroidBase>("SDKAndroidBase");
    Engine::RegisterComponent<SDKEditorBase>("SDKEditorBase");
    Engine::RegisterComponent<SDKWindowsBase>("SDKWindowsBase");
    Engine::RegisterComponent<SDKiOSBase>("SDKiOSBase");
}
