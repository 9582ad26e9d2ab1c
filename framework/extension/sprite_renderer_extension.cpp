/*
 * Changes one colour channel by reading the whole colour, replacing one member and writing it
 * back. The four setters differ only in the member pointer they pass to Replace.
 */
#include "framework/extension/sprite_renderer_extension.h"

namespace Veko::Extension::SpriteRendererExtension {

namespace {
// Works on a local copy, so the renderer changes only at the write-back. The value is stored as
// given, with no clamping here.
SpriteRef Replace(const SpriteRef& spriteRenderer, float Engine::Color::*channel, float value) {
    Engine::Color color = spriteRenderer->Color();
    color.*channel = value;
    spriteRenderer->Color(color);
    return spriteRenderer;
}
}  // namespace

SpriteRef SetColorR(const SpriteRef& spriteRenderer, float red) { return Replace(spriteRenderer, &Engine::Color::R, red); }
SpriteRef SetColorG(const SpriteRef& spriteRenderer, float green) { return Replace(spriteRenderer, &Engine::Color::G, green); }
SpriteRef SetColorB(const SpriteRef& spriteRenderer, float blue) { return Replace(spriteRenderer, &Engine::Color::B, blue); }
SpriteRef SetColorA(const SpriteRef& spriteRenderer, float alpha) { return Replace(spriteRenderer, &Engine::Color::A, alpha); }

}  // namespace Veko::Extension::SpriteRendererExtension
