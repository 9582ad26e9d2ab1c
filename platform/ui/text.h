#pragma once
// A UI text: the string laid out in the rectangle with the font's metric model, one quad per
// visible character (spaces and line breaks make none), in reading order. With rich text on,
// <b> <i> <size> <color> (and <material>, <quad>, which change nothing here) are read. Best fit
// picks the largest size between the limits that fits the rectangle. Its preferred width is the
// unwrapped width of the text, its preferred height the wrapped height at the current width.
//
// The string is read and written with GetText / SetText (a member cannot share the class's name).
#include "platform/text/text_layout.h"
#include "platform/ui/maskable_graphic.h"
#include "platform/ui/text_anchor.h"

namespace Engine {

class Font;

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };

class Text : public MaskableGraphic, public ILayoutElement {
public:
    String GetText() const { return text_; }
    void SetText(String value);
    // Empty: the built-in font.
    Ref<Engine::Font> Font() const { return font_; }
    void Font(Ref<Engine::Font> value);
    int32_t FontSize() const noexcept { return fontSize_; }
    void FontSize(int32_t value);
    Engine::FontStyle FontStyle() const noexcept { return fontStyle_; }
    void FontStyle(Engine::FontStyle value);
    TextAnchor Alignment() const noexcept { return alignment_; }
    void Alignment(TextAnchor value);
    bool AlignByGeometry() const noexcept { return alignByGeometry_; }
    void AlignByGeometry(bool value) noexcept { alignByGeometry_ = value; }
    // Multiplies the baseline distance.
    float LineSpacing() const noexcept { return lineSpacing_; }
    void LineSpacing(float value);
    bool SupportRichText() const noexcept { return supportRichText_; }
    void SupportRichText(bool value);
    bool ResizeTextForBestFit() const noexcept { return bestFit_; }
    void ResizeTextForBestFit(bool value);
    int32_t ResizeTextMinSize() const noexcept { return bestFitMin_; }
    void ResizeTextMinSize(int32_t value);
    int32_t ResizeTextMaxSize() const noexcept { return bestFitMax_; }
    void ResizeTextMaxSize(int32_t value);
    HorizontalWrapMode HorizontalOverflow() const noexcept { return horizontalOverflow_; }
    void HorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode VerticalOverflow() const noexcept { return verticalOverflow_; }
    void VerticalOverflow(VerticalWrapMode value);

    // The size best fit chose at the last build (the font size without best fit).
    int32_t FontSizeUsedForBestFit() const noexcept { return usedSize_; }
    // The layout of the last build.
    const TextLayoutResult& Layout() const noexcept { return layout_; }
    Ref<Texture2D> MainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int32_t LayoutPriority() const override { return 0; }

    void SetVerticesDirty() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    TextLayoutResult Run(const Rect& box, bool wrap, bool truncate, int32_t size) const;
    void Changed();

    String text_ = String::Empty();
    Ref<Engine::Font> font_;
    int32_t fontSize_ = 14;
    Engine::FontStyle fontStyle_ = Engine::FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    bool bestFit_ = false;
    int32_t bestFitMin_ = 10;
    int32_t bestFitMax_ = 40;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    int32_t usedSize_ = 14;
    TextLayoutResult layout_;
    // Preferred sizes, kept until a setting changes (layout asks several times a frame).
    mutable float preferredWidth_ = -1;
    mutable float preferredHeight_ = -1;
    mutable float preferredHeightFor_ = -1;
};

}  // namespace Engine
