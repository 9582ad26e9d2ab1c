#pragma once
// The game's one entry to the platform services: starts analytics and ads, asks whether a
// rewarded video can be shown and shows one. Every question and outcome is reported as an
// analytics event carrying the caller's key. Main thread; a video's completion that arrives on
// another thread is handed to the main thread before the caller's actions run.
#include <functional>

#include "platform/lang/string.h"

class SDKUtil {
public:
    SDKUtil() = delete;

    using Action = std::function<void()>;

    // Analytics, then the ad layer (which makes the ad channel), then the banner. Run once at
    // start-up before anything else here.
    static void Init();
    // Nothing to ask on this platform.
    static void RequestTrackingPermission() {}
    // The channel's answer, reported as "RewardVideo <key> is ready : True|False".
    static bool IsRewardVideoReady(const Engine::String& key);
    // Shows a rewarded video when one is ready (events "RewardVideo <key> Start", then
    // "... Success" or "... Fail", then onSuccess or onFail); otherwise onNoAds and no event.
    // Any action may be null.
    static void RewardVideo(const Engine::String& key, Action onSuccess, Action onFail = nullptr,
                            Action onNoAds = nullptr);
};
