/*
 * Copies the screen into a new texture and can also write it as a PNG file under the persistent
 * data path.
 */
#include "framework/runtime/util/capture_util.h"

#include "platform/engine/application.h"
#include "platform/engine/object.h"
#include "platform/engine/screen.h"
#include "platform/lang/io/file.h"
#include "platform/math/rect.h"

namespace Veko::Util::CaptureUtil {

Engine::Ref<Engine::Texture2D> GetCapture(bool compress, bool highQuality) {
    const int32_t width = Engine::Screen::Width();
    const int32_t height = Engine::Screen::Height();
    Engine::Ref<Engine::Texture2D> texture = Engine::Object::Create<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
    texture->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    if (compress) texture->Compress(highQuality);
    texture->Apply();
    return texture;
}

Engine::Ref<Engine::Texture2D> GetCaptureAndSave(const Engine::String& fileName) {
    // Compression is off, so the PNG is encoded from the plain RGBA32 pixels; the second argument
    // then has no effect.
    Engine::Ref<Engine::Texture2D> texture = GetCapture(false, true);
    // The write comes before the return, so if it throws the caller gets no texture.
    Engine::File::WriteAllBytes(Engine::Application::PersistentDataPath() + "/" + fileName, texture->EncodeToPNG());
    return texture;
}

}  // namespace Veko::Util::CaptureUtil
