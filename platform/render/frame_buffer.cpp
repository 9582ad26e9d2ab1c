/*
 * Keeps a frame as one row-major array in which pixel (x, y) sits at y * width + x; at width 640,
 * pixel (5, 2) is element 1285. Drawing calls cut their area to the frame and quietly skip what
 * falls outside, while single-pixel access throws instead. Resize must come before drawing, since
 * a default frame is 0 by 0 and has nothing to draw on.
 */
#include "platform/render/frame_buffer.h"

#include <algorithm>

#include "platform/lang/exceptions.h"

namespace Engine {
void FrameBuffer::Resize(int32_t width, int32_t height) {
    // Zero is accepted and gives an empty frame.
    if (width < 0 || height < 0) throw ArgumentOutOfRangeException("width", "Frame size must not be negative.");
    width_ = width;
    height_ = height;
    // Both factors are widened before multiplying so that the product is not computed in 32 bits.
    // assign overwrites every element, even when the size is unchanged.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
}

void FrameBuffer::Clear(Color32 color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void FrameBuffer::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color32 color) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    // An inverted or wholly outside rectangle ends here, before any pointer into the pixels is
    // formed. On a frame 10 wide, x from -5 to 3 is cut to 0 to 3, and x from 12 to 15 becomes 12
    // to 10 and draws nothing.
    if (x0 >= x1 || y0 >= y1) return;
    // One row filled, the others copied from it: a copy moves whole words where a fill of
    // four-byte pixels goes one pixel at a time.
    Color32* first = pixels_.data() + static_cast<size_t>(y0) * width_ + x0;
    std::fill(first, first + (x1 - x0), color);
    for (int32_t y = y0 + 1; y < y1; ++y)
        std::copy(first, first + (x1 - x0), pixels_.data() + static_cast<size_t>(y) * width_ + x0);
}

void FrameBuffer::BlendSpan(int32_t y, int32_t x0, int32_t x1, Color32 color) {
    if (y < 0 || y >= height_ || color.A == 0) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    if (x0 >= x1) return;
    Color32* row = pixels_.data() + static_cast<size_t>(y) * width_;
    // An opaque colour hides what is below it, so the row can be filled without reading the old
    // pixels.
    if (color.A == 255) {
        std::fill(row + x0, row + x1, color);
        return;
    }
    const uint32_t a = color.A, keep = 255 - a;
    // Adding 127 before dividing rounds to the nearest value. Source 200 over 100 at alpha 128
    // gives (25600 + 12700 + 127) / 255 = 150. The two weights sum to 255, so the result cannot
    // exceed 255 and fits the byte.
    const auto mix = [](uint32_t src, uint32_t dst, uint32_t sa, uint32_t da) {
        return static_cast<uint8_t>((src * sa + dst * da + 127) / 255);
    };
    for (int32_t x = x0; x < x1; ++x) {
        Color32& d = row[x];
        // Alpha adds the covered share of the old alpha to the new one, so an opaque pixel stays
        // opaque: 128 + (255 * 127 + 127) / 255 = 255.
        d = Color32(mix(color.R, d.R, a, keep), mix(color.G, d.G, a, keep), mix(color.B, d.B, a, keep),
                    static_cast<uint8_t>(a + (d.A * keep + 127) / 255));
    }
}

Color32 FrameBuffer::GetPixel(int32_t x, int32_t y) const {
    // Each axis is checked on its own because x equal to the width would otherwise land on the
    // first pixel of the next row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ArgumentOutOfRangeException("x", "Pixel outside the frame.");
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

// Replaces the pixel, alpha included; nothing is blended.
void FrameBuffer::SetPixel(int32_t x, int32_t y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ArgumentOutOfRangeException("x", "Pixel outside the frame.");
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

FrameBuffer& FrameBuffer::ScreenFrame() {
    // Created empty on the first call and shared by every caller, so the reference stays good
    // while its size and pixels may change.
    static FrameBuffer frame;
    return frame;
}
}  // namespace Engine
