#pragma once
// The text-mesh text: a string with rich-text tags laid out in its rectangle (less its margin)
// into per-material vertex arrays, with the character, line and mesh information that
// per-character effects read and write. Sizes and spacings follow the text-mesh conventions:
// the font size in points, character, word, line and paragraph spacing in hundredths of an em.
// Sprites (<sprite=...>) come from the sprite atlas set on the text, or from the atlas at
// "Sprite Assets/" followed by the asset name, and go into material 1.
//
// Two forms: MeshTextUI draws on a canvas, MeshTextWorld in the world. Both rebuild in the
// UI update when changed; ForceMeshUpdate rebuilds at once.
#include <unordered_map>
#include <vector>

#include "platform/text/mesh_text_info.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/ui/maskable_graphic.h"

namespace Engine {

class Font;
class Sprite;
class SpriteAtlas;

enum class MeshTextAlignment : int32_t {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    TopJustified = 264,
    Left = 513,
    Center = 514,
    Right = 516,
    Justified = 520,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
    BottomJustified = 1032,
};

enum class MeshTextOverflow : int32_t { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, ScrollRect = 4, Page = 5, Linked = 6 };

enum class MeshTextVertexDataUpdateFlags : int32_t { None = 0, Vertices = 1, Uv0 = 2, Uv2 = 4, Uv4 = 8, Colors32 = 16, All = 255 };
constexpr MeshTextVertexDataUpdateFlags operator|(MeshTextVertexDataUpdateFlags a, MeshTextVertexDataUpdateFlags b) {
    return MeshTextVertexDataUpdateFlags(int32_t(a) | int32_t(b));
}

class MeshText : public MaskableGraphic, public ILayoutElement {
public:
    String Text() const { return text_; }
    void Text(String value);
    void SetText(String value) { Text(std::move(value)); }
    // Empty: the built-in font.
    Ref<Engine::Font> Font() const { return font_; }
    void Font(Ref<Engine::Font> value);
    float FontSize() const noexcept { return fontSize_; }
    void FontSize(float value);
    bool EnableAutoSizing() const noexcept { return autoSize_; }
    void EnableAutoSizing(bool value);
    float FontSizeMin() const noexcept { return fontSizeMin_; }
    void FontSizeMin(float value);
    float FontSizeMax() const noexcept { return fontSizeMax_; }
    void FontSizeMax(float value);
    FontStyles FontStyle() const noexcept { return fontStyle_; }
    void FontStyle(FontStyles value);
    // The colour's alpha.
    float Alpha() const noexcept { return color_.A; }
    void Alpha(float value);
    float CharacterSpacing() const noexcept { return characterSpacing_; }
    void CharacterSpacing(float value);
    float WordSpacing() const noexcept { return wordSpacing_; }
    void WordSpacing(float value);
    float LineSpacing() const noexcept { return lineSpacing_; }
    void LineSpacing(float value);
    float ParagraphSpacing() const noexcept { return paragraphSpacing_; }
    void ParagraphSpacing(float value);
    MeshTextAlignment Alignment() const noexcept { return alignment_; }
    void Alignment(MeshTextAlignment value);
    bool RichText() const noexcept { return richText_; }
    void RichText(bool value);
    bool EnableWordWrapping() const noexcept { return wordWrapping_; }
    void EnableWordWrapping(bool value);
    MeshTextOverflow OverflowMode() const noexcept { return overflow_; }
    void OverflowMode(MeshTextOverflow value);
    // Left, top, right, bottom insets of the layout box.
    Vector4 Margin() const noexcept { return margin_; }
    void Margin(Vector4 value);
    Ref<SpriteAtlas> SpriteAsset() const { return spriteAsset_; }
    void SpriteAsset(Ref<SpriteAtlas> value);

    // The size auto-sizing chose at the last build (the font size without it).
    float FontSizeUsed() const noexcept { return usedSize_; }
    MeshTextInfo& TextInfo() noexcept { return textInfo_; }
    const MeshTextInfo& TextInfo() const noexcept { return textInfo_; }
    bool IsTextOverflowing() const noexcept { return overflowing_; }
    bool HavePropertiesChanged() const noexcept { return changed_; }

    // Rebuilds the text information and vertex arrays now and uploads them. Without
    // ignoreActiveState nothing happens while the text is not active; the text is parsed again
    // only when it changed or forceTextReparsing asks for it. When nothing changed since the last
    // build (text, settings, layout box) the vertex arrays are refilled from that build in place,
    // without laying the text out again or allocating: per-frame effects start from clean vertices.
    void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
    // Uploads the vertex arrays (all channels, or those named) of every material.
    void UpdateVertexData();
    void UpdateVertexData(MeshTextVertexDataUpdateFlags flags);
    // Uploads the vertex positions of one material's arrays (ArgumentOutOfRangeException for an
    // index without arrays).
    void UpdateGeometry(int32_t meshIndex);
    // The uploaded mesh of a material (0 is Mesh()); an empty mesh for an index without one.
    const UIMesh& UploadedMesh(int32_t materialIndex) const;

    // The size the text would take, unwrapped and at the current width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    Vector2 GetPreferredValues(const String& text) const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float FlexibleHeight() const override { return -1; }
    int32_t LayoutPriority() const override { return 0; }

    void SetVerticesDirty() override;

protected:
    MeshText() = default;
    void UpdateGeometry() override;
    void OnPopulateMesh(VertexHelper&) override {}

private:
    RichTextStyle BaseStyle(float size) const;
    TextLayoutSettings Settings(const Rect& box) const;
    Rect LayoutBox() const;
    const Engine::RichText& Parsed(float size, bool force);
    Ref<Sprite> ResolveSprite(const RichTextElement& e) const;
    void Generate(const Engine::RichText& parsed, const TextLayoutResult& layout);
    void Upload(int32_t materialIndex, MeshTextVertexDataUpdateFlags flags);
    void Changed();
    // Copies the last build's arrays back into the text information; false when they no longer fit.
    bool RefillFromLastBuild();

    String text_ = String::Empty();
    Ref<Engine::Font> font_;
    float fontSize_ = 36;
    bool autoSize_ = false;
    float fontSizeMin_ = 18;
    float fontSizeMax_ = 72;
    FontStyles fontStyle_ = FontStyles::Normal;
    float characterSpacing_ = 0, wordSpacing_ = 0, lineSpacing_ = 0, paragraphSpacing_ = 0;
    MeshTextAlignment alignment_ = MeshTextAlignment::TopLeft;
    bool richText_ = true;
    bool wordWrapping_ = true;
    MeshTextOverflow overflow_ = MeshTextOverflow::Overflow;
    Vector4 margin_;
    Ref<SpriteAtlas> spriteAsset_;

    float usedSize_ = 36;
    bool overflowing_ = false;
    bool changed_ = true;
    bool parsedValid_ = false;
    float parsedSize_ = -1;
    Engine::RichText parsed_;
    // Sprites of the parsed text by the source index of their tag.
    std::unordered_map<int32_t, Ref<Sprite>> sprites_;
    MeshTextInfo textInfo_;
    std::vector<UIMesh> subMeshes_;
    // The arrays of the last full build and the box they were laid out in.
    std::vector<Engine::MeshInfo> lastBuild_;
    Rect lastBuildBox_;
    bool lastBuildValid_ = false;
};

}  // namespace Engine
