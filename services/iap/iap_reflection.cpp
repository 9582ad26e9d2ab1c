// The purchase layer: its components (answer operations found by name), the product table and
// the init records written to the plug-in as JSON.
#include <rttr/registration.h>

#include "framework/data/json/json_type_adapter.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "services/iap/iap_android_base.h"
#include "services/iap/iap_base.h"
#include "services/iap/iap_config.h"
#include "services/iap/iap_init_info.h"

// Registers the purchase types at static initialisation, so lookups by name work once the program
// is running. The strings are the contract: JSON keys, editor fields and engine messages are
// matched against them, so renaming one breaks stored data or answers even though the code still
// compiles. The "On..." methods are registered on IAPBase alone; they are virtual, so a call
// through the base pointer reaches a derived back-end's override. Product rows are constructed as
// plain values because they live in a vector, while the init records keep RTTR's default
// shared_ptr construction and are registered as shared owners.
RTTR_REGISTRATION {
    using namespace rttr;
    using Engine::Reflection::AsField;

    registration::enumeration<IAPPayType>("IAPPayType")(
        value("Repurchase", IAPPayType::Repurchase), value("Permanent", IAPPayType::Permanent),
        value("Subscription", IAPPayType::Subscription), value("RewardVideo", IAPPayType::RewardVideo));
    registration::enumeration<IAPPEvent>("IAPPEvent")(
        value("OnInit", IAPPEvent::OnInit), value("OnPayDone", IAPPEvent::OnPayDone),
        value("OnPayOnceDone", IAPPEvent::OnPayOnceDone), value("OnSubscribeDone", IAPPEvent::OnSubscribeDone),
        value("OnRestoreDone", IAPPEvent::OnRestoreDone));

    registration::class_<IAPBaseProductInfo>("IAPBaseProductInfo")
        .constructor<>()(policy::ctor::as_object)
        .property("ProductID", &IAPBaseProductInfo::ProductID)(AsField())
        .property("ProductName", &IAPBaseProductInfo::ProductName)(AsField())
        .property("ProductDesc", &IAPBaseProductInfo::ProductDesc)(AsField())
        .property("PayType", &IAPBaseProductInfo::PayType)(AsField())
        .property("Amount", &IAPBaseProductInfo::Amount)(AsField())
        .property("Discount", &IAPBaseProductInfo::Discount)(AsField())
        .property("ItemKey", &IAPBaseProductInfo::ItemKey)(AsField())
        .property("Value", &IAPBaseProductInfo::Value)(AsField())
        .property("Reward", &IAPBaseProductInfo::Reward)(AsField());
    Veko::Data::Json::RegisterType<IAPPayType>();
    Veko::Data::Json::RegisterType<std::vector<IAPBaseProductInfo>>();

    registration::class_<IAPInitInfo>("IAPInitInfo")
        .constructor<>()
        .property("Products", &IAPInitInfo::Products)(AsField());
    registration::class_<IAPInitInfoGooglePlay>("IAPInitInfoGooglePlay")
        .constructor<>()
        .property("AppID", &IAPInitInfoGooglePlay::AppID)(AsField());
    Engine::Boxed::RegisterSharedOwner<IAPInitInfo>();
    Engine::Boxed::RegisterSharedOwner<IAPInitInfoGooglePlay>();

    Engine::RegisterComponent<IAPConfig>("IAPConfig")
        .property("Products", &IAPConfig::Products)
        .property("AppID", &IAPConfig::AppID);

    Engine::RegisterComponent<IAPBase>("IAPBase")
        .method("OnInit", &IAPBase::OnInit)
        .method("OnPay", &IAPBase::OnPay)
        .method("OnPayOnce", &IAPBase::OnPayOnce)
        .method("OnSubscribe", &IAPBase::OnSubscribe)
        .method("OnRestorePurchase", &IAPBase::OnRestorePurchase);
    Engine::RegisterComponent<IAPAndroidBase>("IAPAndroidBase");
    Engine::RegisterComponent<IAPGooglePlay>("IAPGooglePlay");
    Engine::RegisterComponent<IAPEditorBase>("IAPEditorBase");
    Engine::RegisterComponent<IAPWindowsBase>("IAPWindowsBase");
    Engine::RegisterComponent<IAPiOSBase>("IAPiOSBase");
}
