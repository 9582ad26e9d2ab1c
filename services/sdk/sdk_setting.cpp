/*
 * Gives the rest of the program the SDK switches and the store link, with fixed values while no
 * settings asset is found. The two Current functions go through LoadedOrWarn, which repeats the
 * lookup while nothing is loaded. The functions in SDKSettingDetail serve the SDKSettingBase
 * template: one supplies the asset name, the other decides whether the debug folder is tried.
 */
#include "services/sdk/sdk_setting.h"

#include "platform/engine/data_asset_registry.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/format.h"
#include "platform/lang/log.h"

namespace {
bool warned = false;

// The code's values stand in for an absent asset; one warning (until it is found again) keeps
// a missing file visible without repeating at every lookup.
const SDKSetting* LoadedOrWarn() {
    Engine::Ref<SDKSetting> setting = SDKSetting::Ins();
    if (setting) {
        warned = false;
    } else if (!warned) {
        warned = true;
        Engine::Log::Warning("SDKSetting not found: using DebugMode false and DebugLog true");
    }
    // The static Instance still holds the asset once the local reference is gone, so the raw
    // pointer stays usable until the next Load or Unload. Callers read it at once and do not keep
    // it.
    return setting.Get();
}
}  // namespace

void SDKSetting::ResetWarning() { warned = false; }

namespace SDKSettingDetail {

// Load asks this for settings classes other than SDKSetting. Asking for SDKSetting too would come
// back here through its own lookup and never end.
bool DebugMode() { return SDKSetting::CurrentDebugMode(); }

Engine::String RegisteredName(const rttr::type& type) {
    if (type.is_valid()) {
        Engine::String name(std::string(type.get_name()));
        const Engine::DataAssetType* registered = Engine::FindDataAssetType(name);
        // The name alone is not enough: the entry found under it must describe this same type, or
        // the asset of another class could be loaded.
        if (registered && registered->RttrType() == type) return name;
    }
    throw Engine::InvalidOperationException(Engine::String("a settings class must be registered as a data asset"));
}

}  // namespace SDKSettingDetail

Engine::String SDKSetting::AppMarketUrl() const {
    return Engine::String::Format("market://details?id={0}", PackageName);
}

bool SDKSetting::CurrentDebugMode() {
    const SDKSetting* setting = LoadedOrWarn();
    return setting ? setting->DebugMode : false;
}

bool SDKSetting::CurrentDebugLog() {
    const SDKSetting* setting = LoadedOrWarn();
    return setting ? setting->DebugLog : true;
}
