#pragma once
// The virtual screen the game draws to: size, density, full-screen flag, safe area and
// orientation. It starts from the project settings (1080 x 1920 by default) and programs and
// tests may change it. Main thread only.
#include <cstdint>

#include "platform/lang/string.h"
#include "platform/math/rect.h"

namespace Engine {

enum class ScreenOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct Resolution {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t RefreshRate = 0;

    // "1080 x 1920 @ 60Hz"
    String ToString() const;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Screen {
public:
    static int32_t Width();
    static int32_t Height();
    static float Dpi();
    static void Dpi(float value);
    static Resolution CurrentResolution();
    static bool FullScreen();
    static void FullScreen(bool value);
    // Throws ArgumentOutOfRangeException unless both sides are positive. A set safe area is
    // dropped: the new screen is safe everywhere until told otherwise.
    static void SetResolution(int32_t width, int32_t height, bool fullScreen, int32_t refreshRate = 0);
    // The part of the screen not covered by notches and rounded corners, in pixels.
    static Rect SafeArea();
    static void SafeArea(const Rect& value);
    // Turning between portrait and landscape swaps width and height.
    static ScreenOrientation Orientation();
    static void Orientation(ScreenOrientation value);
    // Back to the project settings' screen.
    static void Reset();
};

}  // namespace Engine
