#pragma once
#include "services/sdk/sdk_setting_base.h"

class SDKSetting : public SDKSettingBase<SDKSetting> {
public:
    bool DebugMode = false;
    bool DebugLog = true;
    Engine::String PackageName = "";
    Engine::String StoreAppID = "";

    // "market://details?id=" followed by PackageName.
    Engine::String AppMarketUrl() const;

    // DebugMode and DebugLog of the loaded asset; the code defaults, with a warning, while none is found.
    static bool CurrentDebugMode();
    static bool CurrentDebugLog();
    // The next fallback to the code defaults warns again (tests).
    static void ResetWarning();
};
