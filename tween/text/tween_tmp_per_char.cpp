/*
 * Applies each effect to one character quad. Every modify member finds the quad's first entry with
 * Quad, wraps the four entries with At and hands them to a Detail helper along with the value for
 * this character. Quad comes first because it throws on a bad index, before anything has been
 * written. Edits are made in place, so a modifier sees what earlier ones in the handler's list
 * left behind.
 */
#include "tween/text/tween_tmp_per_char.h"

namespace Veko::Mirel {

void TweenTMPPerCharAlpha::ModifyColor(int32_t characterIndex, std::span<Engine::Color32> colors, float progress) {
    const std::size_t s = Quad(characterIndex, colors);
    Detail::AlphaQuad(Detail::At(colors, s), Lerped(progress));
}

// Restores the same default as the member initialiser, so a reused tweener does not carry over the
// last overlay mode.
void TweenTMPPerCharColor::Reset() {
    TweenTMPPerCharBase::Reset();
    Overlay = ColorOverlayMode::Multiply;
}
void TweenTMPPerCharColor::ModifyColor(int32_t characterIndex, std::span<Engine::Color32> colors, float progress) {
    const std::size_t s = Quad(characterIndex, colors);
    // Passes the character's factor to OverlayColor instead of calling Lerped, so the helper works
    // out the colour from the tweener itself.
    Detail::OverlayQuad(Detail::At(colors, s), Detail::OverlayColor(*this, EffectData.GetFactor(progress, Factor)), Overlay);
}

void TweenTMPPerCharGlitch::ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) {
    const std::size_t s = Quad(characterIndex, vertices);
    Detail::GlitchQuad(Detail::At(vertices, s), Lerped(progress));
}

void TweenTMPPerCharPosition::ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) {
    const std::size_t s = Quad(characterIndex, vertices);
    Detail::OffsetQuad(Detail::At(vertices, s), Lerped(progress));
}

void TweenTMPPerCharRotation::Reset() {
    TweenTMPPerCharVector::Reset();
    CharacterSpace = CharacterSpaceMode::Character;
}
void TweenTMPPerCharRotation::ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) {
    const std::size_t s = Quad(characterIndex, vertices);
    // CharacterSpace goes along with the angles because a rotation, unlike an offset, depends on
    // the point it turns around.
    Detail::RotateQuad(Detail::At(vertices, s), Lerped(progress), CharacterSpace);
}

void TweenTMPPerCharScale::Reset() {
    TweenTMPPerCharVector::Reset();
    CharacterSpace = CharacterSpaceMode::Character;
}
void TweenTMPPerCharScale::ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) {
    const std::size_t s = Quad(characterIndex, vertices);
    Detail::ScaleQuad(Detail::At(vertices, s), Lerped(progress), CharacterSpace);
}

}  // namespace Veko::Mirel
