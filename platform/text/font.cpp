/*
 * Estimates text metrics from character codes alone: a width class is scaled by the point size
 * and, for bold, by boldFactor_.
 */
#include "platform/text/font.h"

#include <string_view>

namespace Engine {

namespace {
// Width classes as fractions of the point size.
float WidthClass(char16_t c) {
    static constexpr std::u16string_view kNarrow = u"iIl.,;:'!|`jft()[]";
    static constexpr std::u16string_view kWide = u"mwMW@%";
    if (c == u' ' || c == u'\u00A0') return 0.25f;
    if (c == u'\t') return 1.0f;
    if (c >= 0x2E80 || (c >= 0x1100 && c <= 0x115F)) return 1.0f;  // CJK and full-width forms
    if (kNarrow.find(c) != std::u16string_view::npos) return 0.3f;
    if (kWide.find(c) != std::u16string_view::npos) return 0.8f;
    return 0.55f;
}
}  // namespace

float Font::Advance(char16_t c, float size, bool bold) const {
    // Control characters take no space; the tab is let through because WidthClass gives it a full
    // point size.
    if (c < 0x20 && c != u'\t') return 0;
    return WidthClass(c) * size * (bold ? boldFactor_ : 1.0f);
}

bool Font::IsVisible(char16_t c) {
    return !(c <= 0x20 || c == 0x7F || c == 0xA0 || c == 0x200B || (c >= 0x2000 && c <= 0x200A) || c == 0x3000);
}

Vector4 Font::GlyphUv(char16_t c) {
    constexpr float kCell = 1.0f / 16.0f;
    // Only the low byte picks the cell in the 16 by 16 grid, so codes 256 apart share one. 'A'
    // (65) is column 1, row 4.
    const int32_t column = c % 16, row = (c / 16) % 16;
    return Vector4(static_cast<float>(column) * kCell, static_cast<float>(row) * kCell, static_cast<float>(column + 1) * kCell,
                   static_cast<float>(row + 1) * kCell);
}

Ref<Font> Font::Default() {
    static Ref<Font> font;
    // Created on the first call and shared afterwards.
    if (!font) {
        font = Object::Create<Font>();
        font->Name("Default");
        font->Flags(HideFlags::DontUnloadUnusedAsset);
    }
    return font;
}

}  // namespace Engine
