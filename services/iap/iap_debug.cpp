/*
 * Sends purchase-layer lines to the shared service log, where the three severities differ only in
 * tag colour.
 */
#include "services/iap/iap_debug.h"

#include "services/sdk/sdk_debug.h"

void IAPDebug::Log(const Engine::String& msg) {
    if (IsDebug) ServiceLog::Write("green", "IAP", msg);
}

void IAPDebug::Warning(const Engine::String& msg) {
    if (IsDebug) ServiceLog::Write("yellow", "IAP", msg);
}

void IAPDebug::Error(const Engine::String& msg) {
    if (IsDebug) ServiceLog::Write("red", "IAP", msg);
}
