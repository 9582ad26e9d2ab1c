/*
 * Moves images between texture objects and files, and builds quarter-turned copies. Loading and
 * saving return the texture they were given, so calls can be chained, while turning returns a new
 * one. The save functions differ only in the encoder they call and share one helper for the file
 * write.
 */
#include "framework/extension/texture2d_extension.h"

#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/file.h"

namespace Veko::Extension::Texture2DExtension {

TextureRef LoadFromFile(const TextureRef& texture, const Engine::String& path) {
    Engine::Texture2D& t = *texture;
    const std::vector<uint8_t> bytes = Engine::File::ReadAllBytes(path);
    // A file that is no image must not pass for a loaded one.
    if (!t.LoadImage(bytes)) throw Engine::InvalidDataException("The file \"" + path + "\" holds no image that can be read.");
    return texture;
}

namespace {
// The caller encodes the bytes before this runs, so an exception from the encoder leaves a file
// already at the path untouched.
TextureRef Write(const TextureRef& texture, const Engine::String& path, const std::vector<uint8_t>& bytes) {
    Engine::File::WriteAllBytes(path, bytes);
    return texture;
}
}  // namespace

TextureRef SaveToFilePNG(const TextureRef& texture, const Engine::String& path) {
    return Write(texture, path, texture->EncodeToPNG());
}
TextureRef SaveToFileJPG(const TextureRef& texture, const Engine::String& path) {
    return Write(texture, path, texture->EncodeToJPG());
}
TextureRef SaveToFileTGA(const TextureRef& texture, const Engine::String& path) {
    return Write(texture, path, texture->EncodeToTGA());
}
TextureRef SaveToFileEXR(const TextureRef& texture, const Engine::String& path) {
    return Write(texture, path, texture->EncodeToEXR());
}
TextureRef SaveToFile(const TextureRef& texture, const Engine::String& path) { return SaveToFilePNG(texture, path); }

TextureRef Rotate(const TextureRef& texture, bool clockwise) {
    const Engine::Texture2D& source = *texture;
    const int32_t w = source.Width(), h = source.Height();
    const std::vector<Engine::Color32> from = source.GetPixels32();
    std::vector<Engine::Color32> to(from.size());
    // Result pixel (u, v) of an h-wide, w-high image; rows from the bottom.
    for (int32_t v = 0; v < w; ++v) {
        for (int32_t u = 0; u < h; ++u) {
            // Each target pixel looks up its source. For a 3 x 2 image turned clockwise, target
            // (0, 0) reads column 2, row 0: the bottom right corner moves to the bottom left.
            // Counter-clockwise it reads column 0, row 1, the top left corner.
            const int32_t column = clockwise ? w - 1 - v : v;
            const int32_t row = clockwise ? u : h - 1 - u;
            // Target rows are h long and source rows w long; the cast makes the index arithmetic
            // run in size_t.
            to[static_cast<size_t>(v) * h + u] = from[static_cast<size_t>(row) * w + column];
        }
    }
    const TextureRef result = Engine::Object::Create<Engine::Texture2D>(h, w);
    result->SetPixels32(to);
    result->Apply();
    return result;
}

}  // namespace Veko::Extension::Texture2DExtension
