#pragma once
// 2D texture files and quarter turns. The texture must be live. File errors (missing file or
// folder, no access) come through as the runtime's input/output errors.
#include "platform/render/texture2d.h"

namespace Veko::Extension::Texture2DExtension {

using TextureRef = Engine::Ref<Engine::Texture2D>;

// Decodes the whole file (PNG or JPEG) into this texture, which takes the image's size.
// InvalidDataException, texture unchanged, when the bytes are no image the engine reads.
TextureRef LoadFromFile(const TextureRef& texture, const Engine::String& path);
// Encodes and writes the bytes to path, replacing any file there.
TextureRef SaveToFilePNG(const TextureRef& texture, const Engine::String& path);
TextureRef SaveToFileJPG(const TextureRef& texture, const Engine::String& path);
TextureRef SaveToFileTGA(const TextureRef& texture, const Engine::String& path);
TextureRef SaveToFileEXR(const TextureRef& texture, const Engine::String& path);
// As PNG.
TextureRef SaveToFile(const TextureRef& texture, const Engine::String& path);
// A new texture (height x width, the default format) with the image turned a quarter; the source
// is left as it is.
TextureRef Rotate(const TextureRef& texture, bool clockwise = true);

}  // namespace Veko::Extension::Texture2DExtension
