/*
 * Starts the ad layer with the settings. A channel placed in Instance beforehand is kept, and
 * ADEditor serves only when there is none.
 */
#include "services/ad/ad_manager.h"

#include "platform/lang/log.h"
#include "services/ad/ad_editor.h"
#include "services/sdk/sdk_debug.h"

void ADManager::Init() {
    SDKDebug::Log("AD", "Init.");
    if (!Instance) {
        SDKDebug::Log("AD", "Init Editor.");
        Instance = std::make_shared<ADEditor>();
    }
    Engine::Ref<ADSetting> setting = ADSetting::Ins();
    if (!setting) {
        Engine::Log::Error("ADSetting not found!!!");
        return;
    }
    Instance->Init(ADArgs{rttr::variant(setting)});
}
