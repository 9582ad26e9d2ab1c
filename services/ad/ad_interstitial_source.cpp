/*
 * Holds the show callback until the ad closes, then answers it with true.
 */
#include "services/ad/ad_interstitial_source.h"

#include <utility>

void ADInterstitialSource::Show(ADBoolCallback onDone) {
    ADSource::Show(onDone);
    showCallback = std::move(onDone);
}

void ADInterstitialSource::OnClose() {
    // Emptied before the call, so a callback that shows again can store a new one.
    ADBoolCallback callback = std::exchange(showCallback, nullptr);
    if (callback) callback(true);
    ADSource::OnClose();
}
