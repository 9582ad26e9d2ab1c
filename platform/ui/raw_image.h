#pragma once
// Draws a texture as is (no sprite), over the part of it given by uvRect.
#include "platform/ui/maskable_graphic.h"

namespace Engine {

class RawImage : public MaskableGraphic {
public:
    Ref<Texture2D> Texture() const { return texture_; }
    void Texture(Ref<Texture2D> value);
    // In texture coordinates: (0, 0, 1, 1) is the whole texture.
    Rect UvRect() const noexcept { return uvRect_; }
    void UvRect(Rect value);
    Ref<Texture2D> MainTexture() const override;
    // Sizes the rectangle to the texture's pixels times the uv rect.
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
