/*
 * Draws a texture as a single quad, with setters that only mark the graphic dirty and a mesh step
 * that later reads the current rectangle, color and uv rect.
 */
#include "platform/ui/raw_image.h"

#include <cmath>

#include "platform/render/texture2d.h"

namespace Engine {

void RawImage::Texture(Ref<Texture2D> value) {
    if (texture_ == value) return;
    texture_ = value;
    SetVerticesDirty();
    // The material depends on the texture but not on the uv rect, which is why UvRect marks the
    // vertices alone.
    SetMaterialDirty();
}

void RawImage::UvRect(Rect value) {
    if (uvRect_ == value) return;
    uvRect_ = value;
    SetVerticesDirty();
}

Ref<Texture2D> RawImage::MainTexture() const { return texture_ ? texture_ : Texture2D::WhiteTexture(); }

void RawImage::SetNativeSize() {
    Engine::RectTransform* rt = RectTransformPtr();
    const Texture2D* t = texture_.Get();
    if (rt == nullptr || t == nullptr) return;
    // For example, a 256 pixel wide texture with a uv width of 0.5 gives 128.
    const float w = std::round(static_cast<float>(t->Width()) * uvRect_.Width());
    const float h = std::round(static_cast<float>(t->Height()) * uvRect_.Height());
    // Joining the anchors takes the parent's size out of the result, so the size delta becomes the
    // size itself.
    rt->AnchorMax(rt->AnchorMin());
    rt->SizeDelta(Vector2(w, h));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color_;
    const Rect uv = uvRect_;
    vh.AddVert(Vector3(r.XMin(), r.YMin(), 0), c, Vector4(uv.XMin(), uv.YMin(), 0, 0));
    vh.AddVert(Vector3(r.XMin(), r.YMax(), 0), c, Vector4(uv.XMin(), uv.YMax(), 0, 0));
    vh.AddVert(Vector3(r.XMax(), r.YMax(), 0), c, Vector4(uv.XMax(), uv.YMax(), 0, 0));
    vh.AddVert(Vector3(r.XMax(), r.YMin(), 0), c, Vector4(uv.XMax(), uv.YMin(), 0, 0));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace Engine
