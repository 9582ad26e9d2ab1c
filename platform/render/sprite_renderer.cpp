/*
 * Supplies the sprite-specific bounds and colour that the base renderer uses. In simple mode the
 * box comes from the sprite; in the other modes it comes from size_, centred on the origin.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/ui/sprite.h"

namespace Engine {
Ref<Engine::Sprite> SpriteRenderer::Sprite() const { return sprite_; }

void SpriteRenderer::Sprite(Ref<Engine::Sprite> value) {
    sprite_ = std::move(value);
    // Size is copied only here, so a later change of draw mode leaves it alone.
    if (sprite_ && drawMode_ == SpriteDrawMode::Simple) {
        const Engine::Bounds b = sprite_->Bounds();
        size_ = Vector2(b.Size().X, b.Size().Y);
    }
}

Engine::Bounds SpriteRenderer::LocalBounds() const {
    if (drawMode_ == SpriteDrawMode::Simple) {
        if (!sprite_) return Engine::Bounds();
        Engine::Bounds b = sprite_->Bounds();
        // A flip mirrors the box about the object's origin.
        Vector3 c = b.Center();
        // Only the centre moves: a centre at X 0.5 goes to -0.5 with the same extents.
        if (flipX_) c.X = -c.X;
        if (flipY_) c.Y = -c.Y;
        b.Center(c);
        return b;
    }
    return Engine::Bounds(Vector3::Zero(), Vector3(size_.X, size_.Y, 0.0f));
}

// The tint multiplies the base colour, so white leaves it unchanged.
Engine::Color SpriteRenderer::DrawColor() const { return Renderer::DrawColor() * color_; }
}  // namespace Engine
