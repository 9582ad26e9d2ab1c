/*
 * Answers device questions from two sources: the platform the engine reports and the current
 * screen's proportions. The Android pad and phone tests need both to agree, while the resolution
 * tests look at the shape alone. Nothing is stored, so each call reads the present values.
 */
#include "framework/runtime/util/device_util.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/application.h"
#include "platform/engine/screen.h"
#include "platform/haptics/haptics.h"

namespace Veko::Util::DeviceUtil {

using Engine::Application;
using Engine::RuntimePlatform;

namespace {
// Long side over short side makes rotation irrelevant: 1920x1080 and 1080x1920 both give 1.778,
// within 0.05 of 16/9. A zero side gives infinity or NaN, and both fail the comparison.
bool ShapeNear(float centre) {
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    const float r = std::max(w, h) / std::min(w, h);
    return std::fabs(r - centre) < 0.05f;
}
template <size_t N>
bool Contains(const std::array<int32_t, N>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

void Vibrate() { Engine::Handheld::Vibrate(); }

namespace Detail {
// OSXEditor satisfies this test and IsEditor alike, so the two do not exclude each other.
bool IsApple(RuntimePlatform p) {
    return p == RuntimePlatform::IPhonePlayer || p == RuntimePlatform::OSXPlayer || p == RuntimePlatform::OSXEditor ||
           p == RuntimePlatform::TvOS;
}
bool IsEditor(RuntimePlatform p) {
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}
}  // namespace Detail

bool IsApple() { return Detail::IsApple(Application::Platform()); }
bool IsAndroid() { return Application::Platform() == RuntimePlatform::Android; }
bool IsEditor() { return Detail::IsEditor(Application::Platform()); }
// Neither ID table holds -100, so IsIPhone and IsIPad are both false.
int32_t GetAppleDeviceGeneration() { return -100; }
bool IsIPhone() { return Contains(IPhoneIDs, GetAppleDeviceGeneration()); }
bool IsIPad() { return Contains(IPadIDs, GetAppleDeviceGeneration()); }
bool IsAndroidPad() { return IsAndroid() && PadResolution(); }
bool IsAndroidPhone() { return IsAndroid() && PhoneResolution(); }
bool IsAndroidPhone167() { return IsAndroid() && Phone167Resolution(); }
bool IsAndroidPhone160() { return IsAndroid() && Phone160Resolution(); }
bool PadResolution() { return ShapeNear(4.0f / 3.0f); }
bool PhoneResolution() { return ShapeNear(16.0f / 9.0f); }
// This range overlaps that of Phone160Resolution: a ratio of 1.64 is 0.027 from 5/3 and 0.04 from
// 1.6, so both are true and the order of a caller's checks matters.
bool Phone167Resolution() { return ShapeNear(5.0f / 3.0f); }
bool Phone160Resolution() { return ShapeNear(1.6f); }
bool Phone15Resolution() { return ShapeNear(1.5f); }

}  // namespace Veko::Util::DeviceUtil
