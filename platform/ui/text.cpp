/*
 * Lays out a string and turns its visible glyphs into textured quads, and measures the same string
 * for the layout system. Setters end in Changed, which marks both the mesh and the layout dirty
 * and drops the cached preferred sizes. Mesh building and measuring share Run, so they parse and
 * style the text alike; they differ in the box, wrapping, truncation and font size they pass.
 */
#include "platform/ui/text.h"

#include "platform/render/texture2d.h"
#include "platform/text/font.h"

namespace Engine {

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetVerticesDirty() {
    // Negative means not measured. Resetting here, not in Changed, also covers callers that only
    // dirty the vertices.
    preferredWidth_ = preferredHeight_ = preferredHeightFor_ = -1;
    MaskableGraphic::SetVerticesDirty();
}

void Text::SetText(String value) {
    // Null is stored as empty, so setting null on an already empty text changes nothing.
    if (value.IsNull()) value = String::Empty();
    if (text_ == value) return;
    text_ = value;
    Changed();
}

void Text::Font(Ref<Engine::Font> value) {
    font_ = value;
    Changed();
}

void Text::FontSize(int32_t value) {
    if (fontSize_ == value) return;
    fontSize_ = value;
    Changed();
}

void Text::FontStyle(Engine::FontStyle value) {
    if (fontStyle_ == value) return;
    fontStyle_ = value;
    Changed();
}

void Text::Alignment(TextAnchor value) {
    if (alignment_ == value) return;
    alignment_ = value;
    Changed();
}

void Text::LineSpacing(float value) {
    if (lineSpacing_ == value) return;
    lineSpacing_ = value;
    Changed();
}

void Text::SupportRichText(bool value) {
    if (supportRichText_ == value) return;
    supportRichText_ = value;
    Changed();
}

void Text::ResizeTextForBestFit(bool value) {
    if (bestFit_ == value) return;
    bestFit_ = value;
    Changed();
}

void Text::ResizeTextMinSize(int32_t value) {
    bestFitMin_ = value;
    Changed();
}

void Text::ResizeTextMaxSize(int32_t value) {
    bestFitMax_ = value;
    Changed();
}

void Text::HorizontalOverflow(HorizontalWrapMode value) {
    horizontalOverflow_ = value;
    Changed();
}

void Text::VerticalOverflow(VerticalWrapMode value) {
    verticalOverflow_ = value;
    Changed();
}

Ref<Texture2D> Text::MainTexture() const { return Texture2D::WhiteTexture(); }

// Performs one layout pass without touching the component's state, so it can be repeated for trial
// sizes. The component's style, size and colour form the base style given to the parser, and the
// default font stands in when none is set.
TextLayoutResult Text::Run(const Rect& box, bool wrap, bool truncate, int32_t size) const {
    const Engine::Font* f = font_ ? font_.Get() : Font::Default().Get();
    RichTextStyle base;
    base.Size = static_cast<float>(size);
    base.Bold = fontStyle_ == Engine::FontStyle::Bold || fontStyle_ == Engine::FontStyle::BoldAndItalic;
    base.Italic = fontStyle_ == Engine::FontStyle::Italic || fontStyle_ == Engine::FontStyle::BoldAndItalic;
    base.Color = Color32(color_);
    const RichText parsed = RichText::Parse(text_, supportRichText_ ? RichTextDialect::Legacy : RichTextDialect::Plain, base);
    TextLayoutSettings s;
    s.Font = f;
    s.Box = box;
    s.Wrap = wrap;
    s.TruncateVertically = truncate;
    s.HorizontalAlign = HorizontalFraction(alignment_);
    s.VerticalAlign = VerticalFractionFromTop(alignment_);
    s.LineSpacingScale = lineSpacing_;
    return TextLayoutResult::Layout(parsed, s);
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect box = GetPixelAdjustedRect();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    const bool truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    usedSize_ = fontSize_;
    if (bestFit_) {
        // The largest size whose text fits the box.
        int32_t lo = std::min(bestFitMin_, bestFitMax_), hi = std::max(bestFitMin_, bestFitMax_);
        usedSize_ = lo;
        // Binary search over whole sizes, relying on larger sizes taking more room. Between 10 and
        // 40 the first trial is 25; if it fits, the next is 33, otherwise 17. If no size fits, the
        // smaller bound set above remains.
        while (lo <= hi) {
            const int32_t mid = lo + (hi - lo) / 2;
            // Truncation is off for trials so that the height covers the whole text; with it on,
            // an oversized text could appear to fit. Width is tested only without wrapping, since
            // wrapping is what keeps lines inside the box.
            const TextLayoutResult trial = Run(box, wrap, false, mid);
            const bool fits = trial.Height <= box.Height() + 0.001f && (wrap || trial.Width <= box.Width() + 0.001f);
            if (fits) {
                usedSize_ = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // The final pass applies the real truncation setting, and its result is kept in the component.
    layout_ = Run(box, wrap, truncate, usedSize_);
    for (const TextGlyph& g : layout_.Glyphs) {
        if (!g.Visible) continue;
        const Vector4 uv = Font::GlyphUv(g.Character);
        // Indices count from the vertices already added. Corners go bottom-left, top-left,
        // top-right, bottom-right, and the two triangles share the diagonal from the first to the
        // third.
        const int32_t start = vh.CurrentVertCount();
        vh.AddVert(Vector3(g.BL.X, g.BL.Y, 0), g.Color, Vector4(uv.X, uv.Y, 0, 0));
        vh.AddVert(Vector3(g.TL.X, g.TL.Y, 0), g.Color, Vector4(uv.X, uv.W, 0, 0));
        vh.AddVert(Vector3(g.TR.X, g.TR.Y, 0), g.Color, Vector4(uv.Z, uv.W, 0, 0));
        vh.AddVert(Vector3(g.BR.X, g.BR.Y, 0), g.Color, Vector4(uv.Z, uv.Y, 0, 0));
        vh.AddTriangle(start, start + 1, start + 2);
        vh.AddTriangle(start + 2, start + 3, start);
    }
}

float Text::PreferredWidth() const {
    // Measured unwrapped in a practically unlimited box at the set font size, not the best-fit
    // one.
    if (preferredWidth_ < 0) preferredWidth_ = Run(Rect(0, 0, 1e9f, 1e9f), false, false, fontSize_).Width;
    return preferredWidth_;
}

float Text::PreferredHeight() const {
    const Engine::RectTransform* rt = RectTransformPtr();
    const float width = rt != nullptr ? rt->Rect().Width() : 1e9f;
    // Wrapped height depends on width, so the cached value holds only for the width it was
    // measured at: going from 200 to 150 measures again.
    if (preferredHeight_ < 0 || preferredHeightFor_ != width) {
        preferredHeight_ = Run(Rect(0, 0, width, 1e9f), horizontalOverflow_ == HorizontalWrapMode::Wrap, false, fontSize_).Height;
        preferredHeightFor_ = width;
    }
    return preferredHeight_;
}

}  // namespace Engine
