#pragma once
// Settings assets of the service layers, loaded once by their registered class name from
// "Setting/" (a "Setting/Android/" variant, and with the SDK setting's DebugMode a
// "Setting/Debug/" variant, take precedence). Main thread only.
#include <rttr/type.h>

#include "platform/engine/data_asset.h"
#include "platform/engine/resources.h"
#include "platform/lang/string.h"

namespace SDKSettingDetail {
// The SDK setting's DebugMode (false while that asset is absent).
bool DebugMode();
// The registered data-asset name of the class; InvalidOperationException when it has none.
Engine::String RegisteredName(const rttr::type& type);
}  // namespace SDKSettingDetail

template <typename T>
class SDKSettingBase : public Engine::DataAsset {
public:
    // The loaded asset, or none.
    inline static Engine::Ref<T> Instance;

    // Instance, loaded first whenever none is held (a lookup that found nothing is tried again).
    static Engine::Ref<T> Ins() {
        if (!Instance) Load(SDKSettingDetail::RegisteredName(rttr::type::get<T>()));
        return Instance;
    }

    // Looks the asset up under the debug, Android and plain folders; stores and returns it.
    static Engine::Ref<T> Load(const Engine::String& fileName) {
        Engine::Ref<T> found;
        if (fileName != Engine::String("SDKSetting") && SDKSettingDetail::DebugMode())
            found = Engine::Resources::Load<T>(Engine::String("Setting/Debug/") + fileName);
        if (!found) found = Engine::Resources::Load<T>(Engine::String("Setting/Android/") + fileName);
        if (!found) found = Engine::Resources::Load<T>(Engine::String("Setting/") + fileName);
        Instance = found;
        return Instance;
    }
    static void Unload() { Instance = Engine::Ref<T>(); }
    static void Reload() { Unload(); }

protected:
    SDKSettingBase() = default;
};
