#pragma once
// Entry point of the ad layer: makes the built-in channel and starts it with the ADSetting.
#include <memory>

#include "services/ad/ad_channel_base.h"

class ADManager {
public:
    ADManager() = delete;

    // The active channel; null until Init. Kept for the life of the process.
    inline static std::shared_ptr<ADChannelBase<>> Instance;

    // Logs "Init.", makes the built-in channel when none is set, then calls its Init with the
    // ADSetting; without one the engine error "ADSetting not found!!!" and no Init.
    static void Init();
};
