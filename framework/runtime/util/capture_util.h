#pragma once
// Screen captures into textures, and into PNG files in the persistent-data folder.
#include "platform/engine/ref.h"
#include "platform/lang/string.h"
#include "platform/render/texture2d.h"

namespace Veko::Util::CaptureUtil {

// A new RGBA texture of the screen's size, without mip-maps, holding the last rendered frame;
// block-compressed when `compress`, with the given quality; applied.
Engine::Ref<Engine::Texture2D> GetCapture(bool compress, bool highQuality);
// GetCapture(false, true), also written as PNG to "<persistent data>/<fileName>".
Engine::Ref<Engine::Texture2D> GetCaptureAndSave(const Engine::String& fileName);

}  // namespace Veko::Util::CaptureUtil
