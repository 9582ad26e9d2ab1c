/*
 * Each Modify turns a quad's index into the character's own factor, blends the tweener's two ends
 * by it and changes the four vertices in place. CharacterFactor also records which Factor the mesh
 * shows, so a new Modify has to call it as well.
 */
#include "tween/tweeners/text/tween_per_char.h"

namespace Veko::Mirel {

void TweenPerCharAlpha::Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) {
    const float f = CharacterFactor(characterIndex);
    // Replaces the vertex alpha instead of scaling it: a blend of 0.25 gives 0.25 even where the
    // text's own alpha was 0.5.
    Detail::AlphaQuad(Detail::UIColors(vertices), Lerp(FromGetter(), ToGetter(), f));
}


void TweenPerCharColor::Reset() {
    TweenPerCharBase::Reset();
    Overlay = ColorOverlayMode::Multiply;
}
void TweenPerCharColor::Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) {
    const float f = CharacterFactor(characterIndex);
    Detail::OverlayQuad(Detail::UIColors(vertices), Detail::OverlayColor(*this, f), Overlay);
}

void TweenPerCharGlitch::Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) {
    const float f = CharacterFactor(characterIndex);
    // The blend is the reach on each axis, so 4 allows offsets from -4 to 4. New offsets are drawn
    // at every mesh build.
    Detail::GlitchQuad(Detail::UIPositions(vertices), Lerp(FromGetter(), ToGetter(), f));
}

void TweenPerCharPosition::Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) {
    const float f = CharacterFactor(characterIndex);
    Detail::OffsetQuad(Detail::UIPositions(vertices), Lerp(FromGetter(), ToGetter(), f));
}

void TweenPerCharRotation::Reset() {
    TweenPerCharBase::Reset();
    CharacterSpace = CharacterSpaceMode::Character;
}
void TweenPerCharRotation::Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) {
    const float f = CharacterFactor(characterIndex);
    Detail::RotateQuad(Detail::UIPositions(vertices), Lerp(FromGetter(), ToGetter(), f), CharacterSpace);
}

void TweenPerCharScale::Reset() {
    TweenPerCharBase::Reset();
    CharacterSpace = CharacterSpaceMode::Character;
}
void TweenPerCharScale::Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) {
    const float f = CharacterFactor(characterIndex);
    // With an x scale of 2, a vertex at 12 in a quad centred on 10 moves to 14 in Character space,
    // but to 24 in Text space.
    Detail::ScaleQuad(Detail::UIPositions(vertices), Lerp(FromGetter(), ToGetter(), f), CharacterSpace);
}

}  // namespace Veko::Mirel
