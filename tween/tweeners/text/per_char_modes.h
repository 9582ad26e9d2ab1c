#pragma once
// Settings shared by the per-character effects of UI texts and text-mesh texts, and the vertex
// arithmetic both kinds of effect apply to one character quad.
#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/color32.h"
#include "platform/math/global_random.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/lang/exceptions.h"
#include "tween/engine/tween_value.h"

namespace Veko::Mirel {

enum class TextRangeMode : int32_t { Length = 0, Percent = 1 };
enum class TextOrderMode : int32_t { Normal = 0, UniformRandom = 1, SelfRandom = 2 };
enum class CharacterSpaceMode : int32_t { Character = 0, Text = 1 };
enum class ColorOverlayMode : int32_t { Multiply = 0, Add = 1, Minus = 2 };

namespace Detail {

// Quad helpers: pos(i) and color(i) give a reference to the i-th of the quad's four vertices.
template <class Pos>
Engine::Vector3 QuadCentre(Pos pos) {
    Engine::Vector3 sum(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) sum = sum + pos(i);
    return sum / 4.0f;
}

template <class Pos>
void OffsetQuad(Pos pos, Engine::Vector3 offset) {
    for (int i = 0; i < 4; ++i) pos(i) = pos(i) + offset;
}

// Each axis of the offset from -v to v (x, then y, then z), the same for the whole quad.
template <class Pos>
void GlitchQuad(Pos pos, Engine::Vector3 v) {
    const float x = Engine::GlobalRandom::Range(-v.X, v.X);
    const float y = Engine::GlobalRandom::Range(-v.Y, v.Y);
    const float z = Engine::GlobalRandom::Range(-v.Z, v.Z);
    OffsetQuad(pos, Engine::Vector3(x, y, z));
}

template <class Pos>
void RotateQuad(Pos pos, Engine::Vector3 euler, CharacterSpaceMode space) {
    if (space != CharacterSpaceMode::Character && space != CharacterSpaceMode::Text) return;
    const Engine::Quaternion r = Engine::Quaternion::Euler(euler);
    const Engine::Vector3 centre = space == CharacterSpaceMode::Character ? QuadCentre(pos) : Engine::Vector3(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) pos(i) = r * (pos(i) - centre) + centre;
}

template <class Pos>
void ScaleQuad(Pos pos, Engine::Vector3 scale, CharacterSpaceMode space) {
    if (space != CharacterSpaceMode::Character && space != CharacterSpaceMode::Text) return;
    const Engine::Vector3 centre = space == CharacterSpaceMode::Character ? QuadCentre(pos) : Engine::Vector3(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector3 d = pos(i) - centre;
        pos(i) = Engine::Vector3(centre.X + d.X * scale.X, centre.Y + d.Y * scale.Y, centre.Z + d.Z * scale.Z);
    }
}

template <class Col>
void AlphaQuad(Col color, float alpha) {
    for (int i = 0; i < 4; ++i) {
        Engine::Color c = color(i);
        c.A = alpha;
        color(i) = Engine::Color32(c);
    }
}

// Any other overlay value leaves the colours.
template <class Col>
void OverlayQuad(Col color, Engine::Color v, ColorOverlayMode overlay) {
    if (overlay != ColorOverlayMode::Multiply && overlay != ColorOverlayMode::Add && overlay != ColorOverlayMode::Minus) return;
    for (int i = 0; i < 4; ++i) {
        const Engine::Color k = color(i);
        Engine::Color c;
        switch (overlay) {
            case ColorOverlayMode::Multiply: c = Engine::Color(k.R * v.R, k.G * v.G, k.B * v.B, k.A * v.A); break;
            case ColorOverlayMode::Add: c = Engine::Color(k.R + v.R, k.G + v.G, k.B + v.B, k.A + v.A); break;
            case ColorOverlayMode::Minus: c = Engine::Color(k.R - v.R, k.G - v.G, k.B - v.B, k.A - v.A); break;
        }
        color(i) = Engine::Color32(c);
    }
}

// The window of one character: start = (1 - r) x progress; the curve at 0 before it, at 1 after it.
template <class Curve>
float CharacterFactor(const Curve& curve, float r, float progress, float t) {
    const float start = (1.0f - r) * progress;
    if (t <= start) return curve.Evaluate(0.0f);
    if (t >= start + r) return curve.Evaluate(1.0f);
    return curve.Evaluate((t - start) / r);
}

// The colour a colour effect lays over a character: FromTo clamps the character's factor,
// Gradient evaluates it.
template <class T>
Engine::Color OverlayColor(T& tweener, float f) {
    if (tweener.ColorMode == Mirel::ColorMode::FromTo)
        return Engine::Color::LerpUnclamped(tweener.FromGetter(), tweener.ToGetter(), Clamp01(f));
    if (!tweener.Gradient) throw Engine::NullReferenceException();
    return tweener.Gradient->Evaluate(f);
}

}  // namespace Detail

}  // namespace Veko::Mirel
