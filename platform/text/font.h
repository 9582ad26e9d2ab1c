#pragma once
// A font with a deterministic metric model (no glyph files): each character's advance is a
// fixed fraction of the point size by its width class, every glyph box runs from the descent
// below the baseline to the ascent above it, and glyphs sit in a virtual 16 x 16 atlas for their
// texture coordinates. Texts laid out with it come out the same on every machine.
//
// As an asset: { "$type": "Font", "Ascent": 0.8, "Descent": 0.2, "LineGap": 0.2, "FontSize": 14 }.
#include <cstdint>

#include "platform/engine/data_asset.h"
#include "platform/math/vector4.h"

namespace Engine {

class Font : public DataAsset {
public:
    // Fractions of the point size.
    float Ascent() const noexcept { return ascent_; }
    void Ascent(float value) noexcept { ascent_ = value; }
    float Descent() const noexcept { return descent_; }
    void Descent(float value) noexcept { descent_ = value; }
    float LineGap() const noexcept { return lineGap_; }
    void LineGap(float value) noexcept { lineGap_ = value; }
    // Horizontal shift of a glyph's top per unit of height, for italics.
    float ItalicShear() const noexcept { return italicShear_; }
    void ItalicShear(float value) noexcept { italicShear_ = value; }
    // Advance growth of bold glyphs.
    float BoldFactor() const noexcept { return boldFactor_; }
    void BoldFactor(float value) noexcept { boldFactor_ = value; }
    // The size texts use when they name none.
    int32_t FontSize() const noexcept { return fontSize_; }
    void FontSize(int32_t value) noexcept { fontSize_ = value; }

    // Distance from one baseline to the next, for a size.
    float LineHeight(float size) const { return (ascent_ + descent_ + lineGap_) * size; }
    // The pen advance of a character.
    float Advance(char16_t c, float size, bool bold) const;
    // Whether the character draws something (spaces and control characters do not).
    static bool IsVisible(char16_t c);
    // Texture coordinates (uMin, vMin, uMax, vMax) of the glyph in the virtual atlas.
    static Vector4 GlyphUv(char16_t c);

    // The built-in font every text falls back to.
    static Ref<Font> Default();

private:
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
    float lineGap_ = 0.2f;
    float italicShear_ = 0.2f;
    float boldFactor_ = 1.07f;
    int32_t fontSize_ = 14;
};

}  // namespace Engine
