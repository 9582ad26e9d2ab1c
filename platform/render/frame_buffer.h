#pragma once
// A software frame: RGBA pixels, row 0 at the bottom (the engine's texture order). The screen
// frame is what the last render produced; render textures own one each.
#include <cstdint>
#include <vector>
#include "platform/math/color32.h"

namespace Engine {
class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int32_t width, int32_t height) { Resize(width, height); }
    int32_t Width() const noexcept { return width_; }
    int32_t Height() const noexcept { return height_; }
    // Keeps nothing of the old content; new pixels are clear black.
    void Resize(int32_t width, int32_t height);
    void Clear(Color32 color);
    // Fills the pixels x0 <= x < x1, y0 <= y < y1, cut to the frame.
    void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color32 color);
    // Lays the colour over the pixels x0 <= x < x1 of row y by its alpha (source over), cut to
    // the frame.
    void BlendSpan(int32_t y, int32_t x0, int32_t x1, Color32 color);
    // ArgumentOutOfRangeException outside the frame.
    Color32 GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, Color32 color);
    const std::vector<Color32>& Pixels() const noexcept { return pixels_; }

    // The screen's frame, sized to the screen by each render.
    static FrameBuffer& ScreenFrame();

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Color32> pixels_;
};
}  // namespace Engine
