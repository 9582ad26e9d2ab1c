#pragma once
// Classifies the device by platform and by screen shape (long side over short side).
#include <array>
#include <cstdint>

#include "platform/engine/application.h"

namespace Veko::Util::DeviceUtil {

// The engine's Apple device-generation codes.
inline constexpr std::array<int32_t, 17> IPhoneIDs{1, 2, 3, 8, 10, 11, 13, 17, 18, 21, 22, 25, 26, 29, 31, 32, 10001};
inline constexpr std::array<int32_t, 13> IPadIDs{7, 10, 12, 15, 16, 19, 20, 24, 25, 27, 28, 30, 10002};

void Vibrate();
bool IsApple();
bool IsAndroid();
bool IsEditor();
// -100: this build has no Apple device generation.
int32_t GetAppleDeviceGeneration();
bool IsIPhone();
bool IsIPad();
bool IsAndroidPad();
bool IsAndroidPhone();
bool IsAndroidPhone167();
bool IsAndroidPhone160();
bool PadResolution();
bool PhoneResolution();
bool Phone167Resolution();
bool Phone160Resolution();
bool Phone15Resolution();

namespace Detail {
// The platform tests of IsApple and IsEditor for a given platform.
bool IsApple(Engine::RuntimePlatform platform);
bool IsEditor(Engine::RuntimePlatform platform);
}  // namespace Detail

}  // namespace Veko::Util::DeviceUtil
