#pragma once
// Lays parsed rich text out in a box: pen advances from the font's metric model, word wrap at
// spaces (inside a word when a word alone is too wide), line heights from the largest size on
// each line, horizontal and vertical alignment, vertical truncation, and underline and
// strikethrough bars. Shared by the UI Text and MeshText.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/text/rich_text.h"

namespace Engine {

class Font;

struct TextLayoutSettings {
    const Engine::Font* Font = nullptr;
    // The box in the text's local space.
    Rect Box;
    bool Wrap = true;
    // Drop lines that do not fit in the box's height.
    bool TruncateVertically = false;
    // With truncation, the last shown character becomes an ellipsis.
    bool Ellipsis = false;
    // 0 left, 0.5 centre, 1 right; 0 top, 0.5 middle, 1 bottom.
    float HorizontalAlign = 0;
    float VerticalAlign = 0;
    // Baseline distance: the font's line height times the scale, plus the extra pixels.
    float LineSpacingScale = 1;
    float LineSpacingExtra = 0;
    // Pixels added after a line that ends with a line break.
    float ParagraphSpacing = 0;
    // Pixels added to every character's advance, and to every space's.
    float CharacterSpacing = 0;
    float WordSpacing = 0;
    // Width over height of a sprite element; 0 when it has no sprite (it takes no room then).
    std::function<float(const RichTextElement&)> SpriteAspect;
};

struct TextGlyph {
    int32_t Element = 0;
    char16_t Character = 0;
    bool IsSprite = false;
    bool Visible = false;
    int32_t Line = 0;
    float PointSize = 0;
    // The quad: bottom-left, top-left, top-right, bottom-right.
    Vector2 BL, TL, TR, BR;
    float Origin = 0;
    float Advance = 0;
    float Baseline = 0;
    float Ascender = 0;
    float Descender = 0;
    Color32 Color;
    RichTextStyle Style;
};

struct TextLine {
    int32_t FirstGlyph = 0;
    // One before FirstGlyph for an empty line.
    int32_t LastGlyph = -1;
    float Width = 0;
    float Baseline = 0;
    float Ascender = 0;
    float Descender = 0;
    // Distance to the next baseline.
    float Height = 0;
    int32_t VisibleCount = 0;
};

struct TextDecoration {
    Vector2 Min, Max;
    Color32 Color;
};

struct TextLayoutResult {
    std::vector<TextGlyph> Glyphs;
    std::vector<TextLine> Lines;
    std::vector<TextDecoration> Decorations;
    // Widest line and total height of the block (what the text would need).
    float Width = 0;
    float Height = 0;
    // Lines or characters did not fit (and were dropped when truncating).
    bool Overflowing = false;

    static TextLayoutResult Layout(const RichText& text, const TextLayoutSettings& settings);
};

}  // namespace Engine
