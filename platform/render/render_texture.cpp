/*
 * Checks and sizes a render target's frame and keeps the one process-wide choice of active
 * texture. ActiveFrame turns that choice into pixels for readers, falling back to the screen's
 * frame while no texture is active. Temporary textures are ordinary objects here: GetTemporary
 * makes a new one per call and ReleaseTemporary destroys it.
 */
#include "platform/render/render_texture.h"

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {
Ref<RenderTexture>& ActiveTexture() {
    static Ref<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : depth_(depth), format_(format) {
    // Both checks come before Resize, so the frame isn't given a rejected size.
    if (width <= 0 || height <= 0) throw ArgumentException("RenderTexture size must be positive", "width");
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
        throw ArgumentException("RenderTexture depth must be 0, 16, 24 or 32", "depth");
    frame_.Resize(width, height);
}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

// Keeps the size, so the texture can be rendered into again without new dimensions.
void RenderTexture::Release() {
    const int32_t w = frame_.Width(), h = frame_.Height();
    frame_.Resize(w, h);
    created_ = false;
}

Ref<RenderTexture> RenderTexture::Active() { return ActiveTexture(); }
void RenderTexture::Active(const Ref<RenderTexture>& value) { ActiveTexture() = value; }

const FrameBuffer& RenderTexture::ActiveFrame() {
    if (RenderTexture* t = ActiveTexture().Get()) return t->Frame();
    return FrameBuffer::ScreenFrame();
}

Ref<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format) {
    return Object::Create<RenderTexture>(width, height, depth, format);
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    // An empty reference is ignored; otherwise the object is destroyed at once, not queued for
    // reuse.
    if (texture) Object::DestroyImmediate(texture);
}
}  // namespace Engine
