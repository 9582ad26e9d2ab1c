#pragma once
// Parses text with rich-text tags into a list of elements (characters, sprites, breaks, spaces)
// each carrying the style in force. Two tag sets:
//   Legacy (UI Text): <b> <i> <size=N> <color=#RRGGBB[AA]|name> <material=N> <quad ...>
//   Mesh (MeshText): also <u> <s> <alpha=#AA> <br> <sprite=...> <cspace=N> <space=N> <pos=N>
//     <voffset=N> <sup> <sub> <lowercase> <uppercase> <allcaps> <smallcaps> <noparse> <nobr>
//     <align=left|center|right> <line-height=N> <link=id> <mark=#..>, and consumes <font> <material>
//     <style> <margin> <indent> <line-indent> <width> <mspace> <page> without effect.
// Sizes take points, "em", "%" or "+N"/"-N" against the base size; lengths take pixels, "em" or
// "%" of the current size. A tag this set does not know, or one whose value does not read, is
// kept as plain text. Closing tags restore what their opening tag changed.
#include <cstdint>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/color32.h"

namespace Engine {

enum class RichTextDialect : int32_t { Plain = 0, Legacy = 1, Mesh = 2 };

struct RichTextStyle {
    float Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    bool SmallCaps = false;
    int32_t Case = 0;  // 0 as written, 1 lower, 2 upper
    Color32 Color{255, 255, 255, 255};
    // Extra pen advance per character, and vertical offset, in pixels.
    float CharacterSpacing = 0;
    float VerticalOffset = 0;
    int32_t LinkIndex = -1;
    int32_t Align = -1;  // -1 the text's own, 0 left, 1 center, 2 right
    float LineHeight = -1;
    bool NoBreak = false;
    bool Mark = false;
    Color32 MarkColor;
};

struct RichTextElement {
    enum class Kind : int32_t { Character = 0, Sprite = 1, LineBreak = 2, Space = 3, Position = 4 };
    Kind Type = Kind::Character;
    char16_t Character = 0;
    // Where in the source text the element comes from.
    int32_t SourceIndex = 0;
    int32_t SourceLength = 1;
    RichTextStyle Style;
    // Sprites: the asset and the sprite, by name or index; a tint when given.
    String SpriteAsset;
    String SpriteName;
    int32_t SpriteIndex = -1;
    bool SpriteTinted = false;
    Color32 SpriteColor{255, 255, 255, 255};
    // Space width or pen position, in pixels.
    float Amount = 0;
};

struct RichText {
    std::vector<RichTextElement> Elements;
    std::vector<String> Links;

    // The parsed text; `baseStyle` is the style outside every tag.
    static RichText Parse(const String& text, RichTextDialect dialect, const RichTextStyle& baseStyle);
    // The text without its tags (the characters Parse keeps).
    static String StripTags(const String& text, RichTextDialect dialect);
    // Named colours and "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA".
    static bool TryParseColor(std::u16string_view text, Color32& color);
};

}  // namespace Engine
