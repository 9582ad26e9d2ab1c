/*
 * Scales an offset by the screen's current aspect ratio, or maps a viewport point to world space
 * through a camera.
 */
#include "framework/runtime/ui/screen_adapter.h"

#include "platform/engine/screen.h"
#include "platform/lang/exceptions.h"

namespace Veko::UI {

using namespace Engine;

Vector3 ScreenAdapter::OffsetWithScreen(Vector3 offset, float orginalRate) {
    // A zero rate would turn every offset into infinities far off screen.
    if (orginalRate == 0.0f) throw ArgumentException("The original rate must not be 0.", "orginalRate");
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, so an offset of 100 with rate
    // 1.6 becomes about 111.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return offset / orginalRate * aspect;
}

Vector3 ScreenAdapter::OffsetWithViewport(Vector3 offset, const Ref<Camera>& UICamera) {
    if (!UICamera) throw ArgumentNullException("UICamera");
    return UICamera->ViewportToWorldPoint(offset);
}

}  // namespace Veko::UI
