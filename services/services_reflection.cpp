// Settings assets, their rows and the service components, under plain names (the service
// classes live in the global namespace, like the game).
#include <rttr/registration.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/lang/reflection_registration.h"
#include "services/ad/ad_setting.h"
#include "services/ad/frame_listener.h"
#include "services/haptics/vibration_controller.h"
#include "services/sdk/sdk_setting.h"
#include "services/sdk/share_setting.h"

// Registers the settings assets, the rows of the ad setting, two components and the haptic
// enumeration during static initialisation. For a settings class the name given to class_ and the
// one given to RegisterDataAsset must be the same: SDKSettingDetail::RegisteredName takes the
// first, looks it up among the second and throws when no entry of that type is found. The same
// name is the file name looked up below "Setting/", so renaming a class here also means renaming
// its asset. ADLocationParam is constructed as a plain object, not behind a shared pointer.
// AppMarketUrl is read-only because it is computed from PackageName.
RTTR_REGISTRATION {
    using namespace rttr;
    using Engine::Reflection::AsField;

    registration::class_<SDKSetting>("SDKSetting")
        .property("DebugMode", &SDKSetting::DebugMode)(AsField())
        .property("DebugLog", &SDKSetting::DebugLog)(AsField())
        .property("PackageName", &SDKSetting::PackageName)(AsField())
        .property("StoreAppID", &SDKSetting::StoreAppID)(AsField())
        .property_readonly("AppMarketUrl", &SDKSetting::AppMarketUrl);
    Engine::RegisterDataAsset<SDKSetting>("SDKSetting");

    registration::class_<ShareSetting>("ShareSetting")
        .property("ShareUrl", &ShareSetting::ShareUrl)(AsField())
        .property("ShareTitle", &ShareSetting::ShareTitle)(AsField())
        .property("ShareDesc", &ShareSetting::ShareDesc)(AsField());
    Engine::RegisterDataAsset<ShareSetting>("ShareSetting");

    registration::class_<ADLocationParam>("ADLocationParam")
        .constructor<>()(policy::ctor::as_object)
        .property("Key", &ADLocationParam::Key)(AsField())
        .property("IDs", &ADLocationParam::IDs)(AsField());
    registration::class_<ADSetting>("ADSetting")
        .property("AppID", &ADSetting::AppID)(AsField())
        .property("Banners", &ADSetting::Banners)(AsField())
        .property("Interstitials", &ADSetting::Interstitials)(AsField())
        .property("RewardedVideos", &ADSetting::RewardedVideos)(AsField());
    Engine::RegisterDataAsset<ADSetting>("ADSetting");

    Engine::RegisterComponent<VibrationController>("VibrationController");
    // Authored as the haptic type of an impulse (items' VibrationType).
    rttr::registration::enumeration<Engine::HapticTypes>("HapticTypes")(
        rttr::value("None", Engine::HapticTypes::None), rttr::value("Selection", Engine::HapticTypes::Selection),
        rttr::value("Success", Engine::HapticTypes::Success), rttr::value("Warning", Engine::HapticTypes::Warning),
        rttr::value("Failure", Engine::HapticTypes::Failure), rttr::value("LightImpact", Engine::HapticTypes::LightImpact),
        rttr::value("MediumImpact", Engine::HapticTypes::MediumImpact),
        rttr::value("HeavyImpact", Engine::HapticTypes::HeavyImpact));
    Engine::RegisterComponent<FrameListener>("FrameListener");
}
