#pragma once
// Screen points to coordinates centred on the 1080 x 1920 reference canvas.
#include "platform/math/vector3.h"

class Content {
public:
    static constexpr int UiWidth = 1080;
    static constexpr int UiHeight = 1920;

    // Computed from the screen once, on first use; a later resize is not seen.
    static float ScreenWidthHalf();
    static float ScreenHeightHalf();
    static float ScreenWidthRatio();
    static float ScreenHeightRatio();

    // x and y moved to the canvas centre and scaled to the reference size; z = 0.
    static void FormatPosition(Engine::Vector3& pos);

    // Tests only: the next use reads the screen again.
    static void ResetForTests();
};
