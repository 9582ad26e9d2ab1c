/*
 * Places parsed rich text in a box. It measures each element, breaks the list greedily into lines,
 * works out line heights and baselines, then positions a quad for each character, sprite and line
 * break, and last adds underline and strikethrough bars. The measurements run parallel to the
 * element list, so both are read with the same index throughout. Y grows upwards: baselines are
 * first found relative to a block top at 0, then moved into the box once the number of lines shown
 * is known.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/font.h"

namespace Engine {

namespace {

using Kind = RichTextElement::Kind;

// Wrapping and line width use Width, while the pen moves by Advance, so spacing after the last
// character of a line does not make the line wider.
struct Measured {
    float Advance = 0;  // pen advance, spacing included
    float Width = 0;    // drawn width
    float Height = 0;   // sprites: drawn height
};

// Ranges follow one another without gaps. A line break element belongs to the line it ends.
struct LineRange {
    size_t Begin, End;  // elements [Begin, End)
    bool EndsWithBreak = false;
};

// Space and tab are the only places where a line may wrap between words. Any other character, a
// no-break space included, counts as drawn.
bool IsSpace(const RichTextElement& e) { return e.Type == Kind::Character && (e.Character == u' ' || e.Character == u'\t'); }

}  // namespace

TextLayoutResult TextLayoutResult::Layout(const RichText& text, const TextLayoutSettings& s) {
    TextLayoutResult out;
    const Font& font = s.Font != nullptr ? *s.Font : *Font::Default();
    const auto& elements = text.Elements;
    const size_t n = elements.size();

    std::vector<Measured> m(n);
    for (size_t i = 0; i < n; ++i) {
        const RichTextElement& e = elements[i];
        const float size = e.Style.Size;
        switch (e.Type) {
            case Kind::Character: {
                m[i].Width = font.Advance(e.Character, size, e.Style.Bold);
                m[i].Advance = m[i].Width + e.Style.CharacterSpacing + s.CharacterSpacing + (IsSpace(e) ? s.WordSpacing : 0.0f);
                break;
            }
            case Kind::Sprite: {
                // Without a callback the aspect is 0, and the sprite gets no width, no advance and
                // no visible quad. If ascent plus descent is 1.2, a sprite of size 20 and aspect
                // 0.5 is 24 high and 12 wide.
                const float aspect = s.SpriteAspect ? s.SpriteAspect(e) : 0.0f;
                m[i].Height = (font.Ascent() + font.Descent()) * size;
                m[i].Width = m[i].Height * aspect;
                m[i].Advance = aspect > 0 ? m[i].Width + e.Style.CharacterSpacing + s.CharacterSpacing : 0.0f;
                break;
            }
            case Kind::Space: m[i].Advance = e.Amount; break;
            case Kind::LineBreak:
            case Kind::Position: break;
        }
    }

    // Line breaking.
    const float limit = s.Box.Width() + 0.001f;
    std::vector<LineRange> ranges;
    size_t start = 0;
    float x = 0;
    // Index of the latest space on the current line that allows a break, or -1 when there is none.
    long lastSpace = -1;
    for (size_t i = 0; i < n; ++i) {
        const RichTextElement& e = elements[i];
        if (e.Type == Kind::LineBreak) {
            ranges.push_back({start, i + 1, true});
            start = i + 1;
            x = 0;
            lastSpace = -1;
            continue;
        }
        if (e.Type == Kind::Position) {
            x = e.Amount;
            continue;
        }
        const bool drawn = (e.Type == Kind::Character && !IsSpace(e)) || e.Type == Kind::Sprite;
        // Only drawn elements wrap, so spaces may hang past the edge. Requiring `i > start` leaves
        // at least one element on each line, even when it is wider than the box. With 10-pixel
        // characters and a box of 35, "aa bb" reaches 40 at the first b and breaks after the
        // space.
        if (s.Wrap && drawn && i > start && x + m[i].Width > limit) {
            if (lastSpace >= static_cast<long>(start)) {
                ranges.push_back({start, static_cast<size_t>(lastSpace) + 1, false});
                start = static_cast<size_t>(lastSpace) + 1;
            } else {
                // With no usable space on the line, the break falls right before this element, in
                // the middle of the word.
                ranges.push_back({start, i, false});
                start = i;
            }
            // Elements after the space move down to the new line, so the pen restarts with their
            // advances before the current element is added.
            x = 0;
            for (size_t k = start; k < i; ++k) x += m[k].Advance;
            lastSpace = -1;
        }
        if (IsSpace(e) && !e.Style.NoBreak) lastSpace = static_cast<long>(i);
        x += m[i].Advance;
    }
    // Guarantees at least one line, which the metrics below rely on when they read the first
    // entry. Text ending in a break gets an empty last line: "a" and a newline give [0,2) and
    // [2,2).
    if (start < n || ranges.empty() || ranges.back().EndsWithBreak) ranges.push_back({start, n, false});

    // Line metrics, from the top of the block downwards.
    struct LineMetrics {
        float Ascender, Descender, MaxSize, Width, LineHeight = -1;
        int Align = -1;
    };
    std::vector<LineMetrics> lm;
    float baseSize = n > 0 ? elements.front().Style.Size : 0;
    // Walks the pen again for each final line. Width ends at the last drawn element, so trailing
    // spaces do not shift centred or right-aligned text. The first alignment found on the line
    // wins, as does the largest line height.
    for (const LineRange& r : ranges) {
        float maxSize = 0, width = 0, pen = 0, lineHeight = -1;
        int align = -1;
        for (size_t i = r.Begin; i < r.End; ++i) {
            const RichTextElement& e = elements[i];
            if (e.Type == Kind::Position) {
                pen = e.Amount;
                continue;
            }
            if (e.Type == Kind::Character || e.Type == Kind::Sprite || e.Type == Kind::LineBreak) {
                maxSize = std::max(maxSize, e.Style.Size);
                if (e.Style.LineHeight >= 0) lineHeight = std::max(lineHeight, e.Style.LineHeight);
                if (align < 0 && e.Style.Align >= 0) align = e.Style.Align;
            }
            const bool drawn = (e.Type == Kind::Character && !IsSpace(e)) || e.Type == Kind::Sprite;
            if (drawn) width = std::max(width, pen + m[i].Width);
            pen += m[i].Advance;
        }
        // A line without sized elements, such as the empty one after a final break, takes its
        // height from a nearby style or from the first element of the text.
        if (maxSize <= 0) maxSize = r.Begin < n ? elements[r.Begin].Style.Size : baseSize;
        if (maxSize <= 0) maxSize = baseSize;
        lm.push_back({font.Ascent() * maxSize, font.Descent() * maxSize, maxSize, width, lineHeight, align});
    }
    std::vector<float> baselines(ranges.size()), advances(ranges.size(), 0.0f);
    float y = -lm[0].Ascender;
    for (size_t k = 0; k < ranges.size(); ++k) {
        baselines[k] = y;
        if (k + 1 < ranges.size()) {
            // The larger size of the two neighbouring lines sets the gap. A <line-height> on the
            // lower line replaces the font's spacing with its scale and extra, and paragraph
            // spacing is added in either case. A font height of 24, scale 1.5 and extra 2 give 38.
            const float size = std::max(lm[k].MaxSize, lm[k + 1].MaxSize);
            float advance = font.LineHeight(size) * s.LineSpacingScale + s.LineSpacingExtra;
            if (lm[k + 1].LineHeight >= 0) advance = lm[k + 1].LineHeight;
            if (ranges[k].EndsWithBreak) advance += s.ParagraphSpacing;
            advances[k] = advance;
            y -= advance;
        }
    }
    size_t shown = ranges.size();
    // Measures from the top of the first line to the descender of line `count`. With ascender 18,
    // advance 24 and descender 4, two lines have their last baseline at -42 and a height of 46.
    auto blockHeight = [&](size_t count) { return count == 0 ? 0.0f : -baselines[count - 1] + lm[count - 1].Descender; };
    // The reported size and overflow cover all lines, including those cut off below.
    out.Height = blockHeight(ranges.size());
    for (const LineMetrics& l : lm) out.Width = std::max(out.Width, l.Width);
    out.Overflowing = out.Width > limit || out.Height > s.Box.Height() + 0.001f;
    if (s.TruncateVertically) {
        while (shown > 0 && blockHeight(shown) > s.Box.Height() + 0.001f) --shown;
    }

    // Placement.
    const float shownHeight = blockHeight(shown);
    // VerticalAlign is the share of free height left above the text: 0 is top, 0.5 middle, 1
    // bottom. A block of 40 in a box of 100 at 0.5 starts 30 below the top edge.
    const float top = s.Box.YMax() - (s.Box.Height() - shownHeight) * s.VerticalAlign;
    const float shear = font.ItalicShear();
    for (size_t k = 0; k < shown; ++k) {
        const LineRange& r = ranges[k];
        TextLine line;
        line.FirstGlyph = static_cast<int32_t>(out.Glyphs.size());
        line.Width = lm[k].Width;
        line.Baseline = top + baselines[k];
        line.Ascender = line.Baseline + lm[k].Ascender;
        line.Descender = line.Baseline - lm[k].Descender;
        line.Height = advances[k];
        // Alignment from a tag maps 0, 1, 2 to 0, 0.5, 1 and overrides the setting for this line.
        // A centred line of 60 in a box of 100 starts 20 from the left.
        const float align = lm[k].Align >= 0 ? static_cast<float>(lm[k].Align) * 0.5f : s.HorizontalAlign;
        const float lineX = s.Box.XMin() + (s.Box.Width() - lm[k].Width) * align;
        float pen = 0;
        for (size_t i = r.Begin; i < r.End; ++i) {
            const RichTextElement& e = elements[i];
            if (e.Type == Kind::Position) {
                pen = e.Amount;
                continue;
            }
            if (e.Type == Kind::Space) {
                pen += m[i].Advance;
                continue;
            }
            TextGlyph g;
            // Spaces made by <space> and pen positions give no glyph, so glyph and element indices
            // can differ; this one leads back to the element.
            g.Element = static_cast<int32_t>(i);
            g.Character = e.Character;
            g.IsSprite = e.Type == Kind::Sprite;
            g.Line = static_cast<int32_t>(k);
            g.PointSize = e.Style.Size;
            g.Style = e.Style;
            g.Color = e.Style.Color;
            g.Origin = lineX + pen;
            g.Advance = m[i].Advance;
            // The vertical offset moves this glyph alone. The line's own baseline and the block
            // height ignore it.
            g.Baseline = line.Baseline + e.Style.VerticalOffset;
            g.Ascender = g.Baseline + font.Ascent() * e.Style.Size;
            g.Descender = g.Baseline - font.Descent() * e.Style.Size;
            g.Visible = g.IsSprite ? m[i].Width > 0 : (e.Type == Kind::Character && Font::IsVisible(e.Character));
            const float x0 = g.Origin, x1 = g.Origin + m[i].Width;
            const float y0 = g.Descender, y1 = g.IsSprite ? g.Descender + m[i].Height : g.Ascender;
            const float lean = e.Style.Italic && !g.IsSprite ? shear : 0.0f;
            // The lean shifts each edge in proportion to its distance from the baseline. With a
            // shear of 0.2, a top edge 15 above moves 3 to the right and a bottom edge 5 below
            // moves 1 to the left.
            g.BL = Vector2(x0 + lean * (y0 - g.Baseline), y0);
            g.TL = Vector2(x0 + lean * (y1 - g.Baseline), y1);
            g.TR = Vector2(x1 + lean * (y1 - g.Baseline), y1);
            g.BR = Vector2(x1 + lean * (y0 - g.Baseline), y0);
            if (g.Visible) ++line.VisibleCount;
            out.Glyphs.push_back(g);
            pen += m[i].Advance;
        }
        // Inclusive, so a line without glyphs has LastGlyph one less than FirstGlyph.
        line.LastGlyph = static_cast<int32_t>(out.Glyphs.size()) - 1;
        out.Lines.push_back(line);
    }
    if (s.TruncateVertically && s.Ellipsis && shown < ranges.size()) {
        // Overwrites the last visible character rather than adding a glyph, which keeps the glyph
        // ranges stored in the lines valid.
        for (auto it = out.Glyphs.rbegin(); it != out.Glyphs.rend(); ++it) {
            if (!it->Visible || it->IsSprite) continue;
            it->Character = u'\u2026';
            break;
        }
    }

    // Underline and strikethrough bars over runs of glyphs of one line and colour.
    for (int pass = 0; pass < 2; ++pass) {
        // These point into the glyph list, which must not grow during this loop; flush adds to the
        // decorations only.
        const TextGlyph* runStart = nullptr;
        const TextGlyph* runEnd = nullptr;
        auto flush = [&] {
            if (runStart == nullptr) return;
            // The first glyph sets position and thickness for the whole bar. At size 20 an
            // underline is centred 2 below the baseline, a strikethrough 6 above it, and both are
            // 1 thick.
            const float size = runStart->PointSize;
            const float yBar = pass == 0 ? runStart->Baseline - 0.1f * size : runStart->Baseline + 0.3f * size;
            const float half = 0.025f * size;
            out.Decorations.push_back({Vector2(runStart->Origin, yBar - half), Vector2(runEnd->Origin + m[runEnd->Element].Width, yBar + half),
                                       runStart->Color});
            runStart = runEnd = nullptr;
        };
        for (const TextGlyph& g : out.Glyphs) {
            const bool marked = pass == 0 ? g.Style.Underline : g.Style.Strikethrough;
            if (!marked || g.Character == u'\n' || (runStart != nullptr && (g.Line != runStart->Line || !(g.Color == runStart->Color)))) flush();
            if (!marked || g.Character == u'\n') continue;
            if (runStart == nullptr) {
                if (!g.Visible) continue;  // bars start at a drawn character
                runStart = &g;
            }
            // The end moves on visible glyphs alone, so a bar covers the spaces between words but
            // not those trailing after the last one.
            if (g.Visible) runEnd = &g;
        }
        // Closes a run that reaches the last glyph.
        flush();
    }
    return out;
}

}  // namespace Engine
