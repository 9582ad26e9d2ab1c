/*
 * Copies the software screen frame into a texture, enlarged by whole-number pixel repetition, and
 * can write it to disk as PNG. CaptureScreenshot builds on CaptureScreenshotAsTexture and destroys
 * the temporary texture once it is encoded; a caller of the latter receives the texture itself.
 */
#include "platform/render/screen_capture.h"

#include "platform/engine/object.h"
#include "platform/engine/screen.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/io/file.h"
#include "platform/render/frame_buffer.h"
#include "platform/render/texture2d.h"

namespace Engine {
Ref<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int32_t superSize) {
    if (superSize < 1) throw ArgumentOutOfRangeException("superSize", "The super size must be at least 1.");
    FrameBuffer& frame = FrameBuffer::ScreenFrame();
    // The screen may have been resized (or never drawn) since the last render.
    if (frame.Width() != Screen::Width() || frame.Height() != Screen::Height()) frame.Resize(Screen::Width(), Screen::Height());
    const int32_t w = frame.Width() * superSize;
    const int32_t h = frame.Height() * superSize;
    Ref<Texture2D> texture = Object::Create<Texture2D>(w, h, TextureFormat::RGBA32, false);
    texture->Name("Screenshot");
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    const std::vector<Color32>& src = frame.Pixels();
    // Integer division repeats source pixels: with superSize 2, output columns 0 and 1 read source
    // column 0, and columns 2 and 3 read column 1. Rows work the same way.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] = src[static_cast<size_t>(y / superSize) * frame.Width() + x / superSize];
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

void ScreenCapture::CaptureScreenshot(const String& path, int32_t superSize) {
    // Rejected before the capture, so a bad path costs no texture.
    if (path.IsNull() || path.Length() == 0) throw ArgumentException("The screenshot path is empty.", "path");
    Ref<Texture2D> capture = CaptureScreenshotAsTexture(superSize);
    const std::vector<uint8_t> png = capture->EncodeToPNG();
    // The encoded bytes are a separate vector, so the texture can go before the file is written.
    Object::Destroy(capture);
    File::WriteAllBytes(path, png);
}
}  // namespace Engine
