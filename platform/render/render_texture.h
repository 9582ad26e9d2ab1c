#pragma once
// A render target: a software frame of its own size that cameras render into.
#include <cstdint>
#include "platform/engine/object.h"
#include "platform/render/frame_buffer.h"

namespace Engine {
enum class RenderTextureFormat : int32_t { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, ARGBFloat = 11, RGB565 = 4, R8 = 16 };

class RenderTexture : public Object {
public:
    // ArgumentException unless both sides are positive; depth is 0, 16, 24 or 32 bits.
    RenderTexture(int32_t width, int32_t height, int32_t depth,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    int32_t Width() const noexcept { return frame_.Width(); }
    int32_t Height() const noexcept { return frame_.Height(); }
    int32_t Depth() const noexcept { return depth_; }
    RenderTextureFormat Format() const noexcept { return format_; }
    bool IsCreated() const noexcept { return created_; }
    // Creation is implicit at the first render; Release drops the pixels until then.
    bool Create();
    void Release();
    FrameBuffer& Frame() noexcept { return frame_; }
    const FrameBuffer& Frame() const noexcept { return frame_; }

    // The render texture that pixel reads use; empty: the screen's frame.
    static Ref<RenderTexture> Active();
    static void Active(const Ref<RenderTexture>& value);
    // The frame pixel reads see now: the active texture's, or the screen's.
    static const FrameBuffer& ActiveFrame();

    static Ref<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depth = 0,
                                           RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

private:
    FrameBuffer frame_;
    int32_t depth_ = 0;
    RenderTextureFormat format_ = RenderTextureFormat::Default;
    bool created_ = false;
};
}  // namespace Engine
