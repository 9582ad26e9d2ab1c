#pragma once
// Captures of the last rendered screen frame.
#include <cstdint>

#include "platform/engine/ref.h"
#include "platform/lang/string.h"

namespace Engine {
class Texture2D;

class ScreenCapture {
public:
    ScreenCapture() = delete;
    // A new RGBA texture of the screen's size (times superSize, each pixel repeated) holding the
    // last rendered frame; black where nothing was rendered yet. ArgumentOutOfRangeException for
    // a superSize below 1.
    static Ref<Texture2D> CaptureScreenshotAsTexture(int32_t superSize = 1);
    // Writes that capture as PNG to the path (folders must exist; IO errors are thrown).
    static void CaptureScreenshot(const String& path, int32_t superSize = 1);
};
}  // namespace Engine
