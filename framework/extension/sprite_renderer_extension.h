#pragma once
// Sprite-renderer colour channels (the extension library's own; the tween library's class of the
// same short name is unrelated): the colour is written back with one channel replaced. Each
// returns the sprite renderer, which must be live.
#include "platform/render/sprite_renderer.h"

namespace Veko::Extension::SpriteRendererExtension {

using SpriteRef = Engine::Ref<Engine::SpriteRenderer>;

SpriteRef SetColorR(const SpriteRef& spriteRenderer, float red);
SpriteRef SetColorG(const SpriteRef& spriteRenderer, float green);
SpriteRef SetColorB(const SpriteRef& spriteRenderer, float blue);
SpriteRef SetColorA(const SpriteRef& spriteRenderer, float alpha);

}  // namespace Veko::Extension::SpriteRendererExtension
