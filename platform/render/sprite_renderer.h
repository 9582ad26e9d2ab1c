#pragma once
// Draws a sprite in the world: colour tint, flips, and a size for the sliced and tiled modes.
#include <cstdint>

#include "platform/math/vector2.h"
#include "platform/render/renderer.h"

namespace Engine {
class Sprite;

enum class SpriteDrawMode : int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
public:
    Ref<Engine::Sprite> Sprite() const;
    // A simple-mode renderer takes the sprite's own size.
    void Sprite(Ref<Engine::Sprite> value);
    Engine::Color Color() const noexcept { return color_; }
    void Color(Engine::Color value) noexcept { color_ = value; }
    bool FlipX() const noexcept { return flipX_; }
    void FlipX(bool value) noexcept { flipX_ = value; }
    bool FlipY() const noexcept { return flipY_; }
    void FlipY(bool value) noexcept { flipY_ = value; }
    SpriteDrawMode DrawMode() const noexcept { return drawMode_; }
    void DrawMode(SpriteDrawMode value) noexcept { drawMode_ = value; }
    // World units; used by the sliced and tiled modes.
    Vector2 Size() const noexcept { return size_; }
    void Size(Vector2 value) noexcept { size_ = value; }

    Engine::Bounds LocalBounds() const override;
    Engine::Color DrawColor() const override;

private:
    Ref<Engine::Sprite> sprite_;
    Engine::Color color_ = Engine::Color(1, 1, 1, 1);
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_ = Vector2(1, 1);
};
}  // namespace Engine
