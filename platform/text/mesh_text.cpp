/*
 * Turns a tagged string into uploaded vertex arrays in stages: Parsed caches the styled elements
 * and their sprites, the layout places glyphs inside LayoutBox, Generate fills textInfo_, and
 * Upload copies that into mesh_ and subMeshes_. Setters store a value and mark the text dirty;
 * ForceMeshUpdate does the work, or refills the arrays from lastBuild_ when nothing changed.
 * usedSize_ has to be set before Settings is called, since the spacings scale with it, and Parsed
 * has to run before a layout, since it fills the sprites_ that the layout measures.
 */
#include "platform/text/mesh_text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/resources.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/text/font.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_atlas.h"

namespace Engine {

namespace {
constexpr float kEm = 0.01f;  // spacings are hundredths of an em

// The low byte of the alignment is the horizontal part and the next byte the vertical one: Center
// is 514 = 512 + 2, which gives 0.5 here and 0.5 in VerticalOf. Left (1) and justified (8) both
// end at 0, so justified text gets the same factor as left-aligned text.
float HorizontalOf(MeshTextAlignment a) {
    const int32_t h = static_cast<int32_t>(a) & 0xFF;
    return h == 2 ? 0.5f : h == 4 ? 1.0f : 0.0f;
}
float VerticalOf(MeshTextAlignment a) {
    const int32_t v = static_cast<int32_t>(a) & 0xFF00;
    return v == 512 ? 0.5f : v == 1024 ? 1.0f : 0.0f;
}

// Packs a glyph's final style, tags included, back into flags for the character information. Case
// holds one number, so at most one of LowerCase and UpperCase comes out.
FontStyles StyleOf(const RichTextStyle& s) {
    FontStyles f = FontStyles::Normal;
    if (s.Bold) f = f | FontStyles::Bold;
    if (s.Italic) f = f | FontStyles::Italic;
    if (s.Underline) f = f | FontStyles::Underline;
    if (s.Strikethrough) f = f | FontStyles::Strikethrough;
    if (s.SmallCaps) f = f | FontStyles::SmallCaps;
    if (s.Case == 1) f = f | FontStyles::LowerCase;
    if (s.Case == 2) f = f | FontStyles::UpperCase;
    if (s.Mark) f = f | FontStyles::Highlight;
    return f;
}

// Code units above 0x7F all count as word characters, so accented letters do not split a word. An
// apostrophe does: "it's 5" counts as three words in Generate.
bool IsWordCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c > 0x7F; }
}  // namespace

void MeshText::Changed() {
    parsedValid_ = false;
    changed_ = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

// Also drops the parse, not just the vertices: BaseStyle puts the text's colour into the parsed
// styles, so a colour change needs a new parse to show.
void MeshText::SetVerticesDirty() {
    parsedValid_ = false;
    changed_ = true;
    MaskableGraphic::SetVerticesDirty();
}

void MeshText::Text(String value) {
    // Keeps text_ non-null, so the parser and the comparison below never see a null string.
    if (value.IsNull()) value = String::Empty();
    if (text_ == value) return;
    text_ = value;
    Changed();
}

// There is no equality test here, unlike Text and FontSize: assigning the same font again still
// makes the next ForceMeshUpdate parse and lay out in full.
void MeshText::Font(Ref<Engine::Font> value) {
    font_ = value;
    Changed();
}
void MeshText::FontSize(float value) {
    if (fontSize_ == value) return;
    fontSize_ = value;
    Changed();
}
void MeshText::EnableAutoSizing(bool value) {
    autoSize_ = value;
    Changed();
}
void MeshText::FontSizeMin(float value) {
    fontSizeMin_ = value;
    Changed();
}
void MeshText::FontSizeMax(float value) {
    fontSizeMax_ = value;
    Changed();
}
void MeshText::FontStyle(FontStyles value) {
    fontStyle_ = value;
    Changed();
}
void MeshText::Alpha(float value) {
    Engine::Color c = color_;
    c.A = value;
    // Goes through the colour setter instead of writing color_, so alpha takes the same path as
    // any other colour change.
    Color(c);
}
void MeshText::CharacterSpacing(float value) {
    characterSpacing_ = value;
    Changed();
}
void MeshText::WordSpacing(float value) {
    wordSpacing_ = value;
    Changed();
}
void MeshText::LineSpacing(float value) {
    lineSpacing_ = value;
    Changed();
}
void MeshText::ParagraphSpacing(float value) {
    paragraphSpacing_ = value;
    Changed();
}
void MeshText::Alignment(MeshTextAlignment value) {
    alignment_ = value;
    Changed();
}
void MeshText::RichText(bool value) {
    richText_ = value;
    Changed();
}
void MeshText::EnableWordWrapping(bool value) {
    wordWrapping_ = value;
    Changed();
}
void MeshText::OverflowMode(MeshTextOverflow value) {
    overflow_ = value;
    Changed();
}
void MeshText::Margin(Vector4 value) {
    margin_ = value;
    Changed();
}
void MeshText::SpriteAsset(Ref<SpriteAtlas> value) {
    spriteAsset_ = value;
    Changed();
}

// The style the parser starts from before any tag applies. Size is a parameter because auto-sizing
// parses at trial sizes, while GetPreferredValues uses the plain font size.
RichTextStyle MeshText::BaseStyle(float size) const {
    RichTextStyle s;
    s.Size = size;
    s.Color = Color32(color_);
    s.Bold = HasStyle(fontStyle_, FontStyles::Bold);
    s.Italic = HasStyle(fontStyle_, FontStyles::Italic);
    s.Underline = HasStyle(fontStyle_, FontStyles::Underline);
    s.Strikethrough = HasStyle(fontStyle_, FontStyles::Strikethrough);
    s.SmallCaps = HasStyle(fontStyle_, FontStyles::SmallCaps);
    // Lower case wins when both case flags are set.
    s.Case = HasStyle(fontStyle_, FontStyles::LowerCase) ? 1 : HasStyle(fontStyle_, FontStyles::UpperCase) ? 2 : 0;
    return s;
}

Rect MeshText::LayoutBox() const {
    const Engine::RectTransform* rt = RectTransformPtr();
    // Without a rectangle the box is practically unbounded, with its left edge at x = 0 and its
    // top edge at y = 0; the margin is not applied.
    if (rt == nullptr) return Rect(0, -1e6f, 1e6f, 1e6f);
    const Rect r = rt->Rect();
    // Y grows upwards, so the bottom inset (W) moves the origin while the top inset (Y) only takes
    // height. A 200 x 100 rectangle at 0, 0 with margin (10, 5, 10, 15) gives a box at 10, 15 of
    // 180 x 80.
    return Rect(r.X() + margin_.X, r.Y() + margin_.W, r.Width() - margin_.X - margin_.Z, r.Height() - margin_.Y - margin_.W);
}

TextLayoutSettings MeshText::Settings(const Rect& box) const {
    TextLayoutSettings s;
    s.Font = font_ ? font_.Get() : Font::Default().Get();
    s.Box = box;
    s.Wrap = wordWrapping_;
    s.TruncateVertically = overflow_ == MeshTextOverflow::Truncate || overflow_ == MeshTextOverflow::Ellipsis;
    s.Ellipsis = overflow_ == MeshTextOverflow::Ellipsis;
    s.HorizontalAlign = HorizontalOf(alignment_);
    s.VerticalAlign = VerticalOf(alignment_);
    // Spacings follow the size in use, not the set font size, so they shrink along with auto-sized
    // text: a spacing of 10 at 36 points is 10 * 0.01 * 36 = 3.6 units.
    s.LineSpacingExtra = lineSpacing_ * kEm * usedSize_;
    s.ParagraphSpacing = paragraphSpacing_ * kEm * usedSize_;
    s.CharacterSpacing = characterSpacing_ * kEm * usedSize_;
    s.WordSpacing = wordSpacing_ * kEm * usedSize_;
    const auto* sprites = &sprites_;
    // Holds a pointer to sprites_, not a copy, so sprites resolved after this call are still found
    // at layout time. The settings must therefore not outlive this text. A sprite that is missing
    // or has no height gets aspect 0.
    s.SpriteAspect = [sprites](const RichTextElement& e) {
        auto it = sprites->find(e.SourceIndex);
        if (it == sprites->end() || !it->second) return 0.0f;
        const Rect r = it->second->Rect();
        return r.Height() > 0 ? r.Width() / r.Height() : 0.0f;
    };
    return s;
}

// An atlas named in the tag replaces the one set on the text, and a sprite name takes precedence
// over an index. Each failure logs a warning and returns an empty reference, which the callers
// have to accept.
Ref<Sprite> MeshText::ResolveSprite(const RichTextElement& e) const {
    Ref<SpriteAtlas> atlas = spriteAsset_;
    if (!String::IsNullOrEmpty(e.SpriteAsset)) atlas = Resources::Load<SpriteAtlas>(String("Sprite Assets/") + e.SpriteAsset);
    if (!atlas) {
        Log::Warning(String("MeshText '") + Owner().Name() + String("': no sprite atlas ") +
                     (String::IsNullOrEmpty(e.SpriteAsset) ? String("is set") : String("\"") + e.SpriteAsset + String("\" was found")) +
                     String(" for a <sprite> tag."));
        return Ref<Sprite>();
    }
    Ref<Sprite> sprite;
    if (!String::IsNullOrEmpty(e.SpriteName)) {
        sprite = atlas->GetSprite(e.SpriteName);
    } else if (e.SpriteIndex >= 0 && static_cast<size_t>(e.SpriteIndex) < atlas->Sprites().size()) {
        sprite = atlas->Sprites()[static_cast<size_t>(e.SpriteIndex)];
    }
    if (!sprite)
        Log::Warning(String("MeshText '") + Owner().Name() + String("': the sprite atlas '") + atlas->Name() +
                     String("' has no sprite ") +
                     (String::IsNullOrEmpty(e.SpriteName) ? String(std::to_string(e.SpriteIndex)) : String("\"") + e.SpriteName + String("\"")) +
                     String("."));
    return sprite;
}

// Returns the cached parse while the text is clean and the size is the same; the size matters
// because it is part of the base style. The returned reference is to the cache itself, so a later
// call that parses again overwrites what it shows.
const Engine::RichText& MeshText::Parsed(float size, bool force) {
    if (!force && parsedValid_ && parsedSize_ == size) return parsed_;
    parsed_ = Engine::RichText::Parse(text_, richText_ ? RichTextDialect::Mesh : RichTextDialect::Plain, BaseStyle(size));
    sprites_.clear();
    // Keyed by source index because Generate and the aspect callback look sprites up by the same
    // index. An unresolved sprite is stored as an empty reference, so its warning comes once per
    // parse and not on every lookup.
    for (const RichTextElement& e : parsed_.Elements)
        if (e.Type == RichTextElement::Kind::Sprite) sprites_[e.SourceIndex] = ResolveSprite(e);
    parsedValid_ = true;
    parsedSize_ = size;
    return parsed_;
}

void MeshText::ForceMeshUpdate(bool ignoreActiveState, bool forceTextReparsing) {
    if (!ignoreActiveState && !IsActive()) return;
    const Rect box = LayoutBox();
    // The short path needs a valid earlier build in the same box. It restores only the vertex
    // arrays; the character, line and link records stay as they are.
    if (!changed_ && !forceTextReparsing && lastBuildValid_ && box == lastBuildBox_ && RefillFromLastBuild()) {
        UpdateVertexData();
        return;
    }
    usedSize_ = fontSize_;
    if (autoSize_) {
        // The largest size, in half points, whose text fits the box.
        int32_t lo = static_cast<int32_t>(std::ceil(std::min(fontSizeMin_, fontSizeMax_) * 2));
        int32_t hi = static_cast<int32_t>(std::floor(std::max(fontSizeMin_, fontSizeMax_) * 2));
        // If no size fits, the smallest one is used.
        float best = static_cast<float>(lo) / 2;
        // Binary search over whole half points, which relies on smaller sizes fitting whenever a
        // larger one does. With 18 to 72 points the range is 36 to 144 and the first trial is 90,
        // or 45 points; a fit moves lo to 91, a miss moves hi to 89.
        while (lo <= hi) {
            const int32_t mid = lo + (hi - lo) / 2;
            usedSize_ = static_cast<float>(mid) / 2;
            TextLayoutSettings s = Settings(box);
            // A trial has to measure the whole text, so lines must not be dropped to make it fit.
            s.TruncateVertically = false;
            const TextLayoutResult trial = TextLayoutResult::Layout(Parsed(usedSize_, true), s);
            // Width counts only without wrapping, since wrapped text is judged by its height. The
            // 0.001 absorbs rounding, so text that exactly fills the box still fits.
            const bool fits = trial.Height <= box.Height() + 0.001f && (wordWrapping_ || trial.Width <= box.Width() + 0.001f);
            if (fits) {
                best = usedSize_;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        usedSize_ = best;
    }
    // The last trial may have parsed at a size other than the chosen one; the size check in Parsed
    // then parses again.
    const Engine::RichText& parsed = Parsed(usedSize_, forceTextReparsing);
    const TextLayoutResult layout = TextLayoutResult::Layout(parsed, Settings(box));
    overflowing_ = layout.Overflowing;
    Generate(parsed, layout);
    // The copy is taken before callers can edit textInfo_, so later refills start from unmodified
    // vertices.
    lastBuild_.assign(textInfo_.MeshInfo.begin(), textInfo_.MeshInfo.begin() + textInfo_.MaterialCount);
    lastBuildBox_ = box;
    lastBuildValid_ = true;
    UpdateVertexData();
    changed_ = false;
}

// Fails when the material count or the arrays were altered since the build, and the caller then
// builds in full. Extra entries in MeshInfo are fine, because Generate never shrinks that vector.
bool MeshText::RefillFromLastBuild() {
    if (textInfo_.MaterialCount != static_cast<int32_t>(lastBuild_.size()) || textInfo_.MeshInfo.size() < lastBuild_.size()) return false;
    // Same-size vectors: copy assignment reuses the existing storage.
    for (std::size_t m = 0; m < lastBuild_.size(); ++m) textInfo_.MeshInfo[m] = lastBuild_[m];
    return true;
}

// The layout must come from this same parse, because each glyph refers to its element by index.
// Material 0 holds the characters and bars; material 1 exists only when there are sprites.
void MeshText::Generate(const Engine::RichText& parsed, const TextLayoutResult& layout) {
    MeshTextInfo& info = textInfo_;
    info.Clear();
    const bool hasSprites = std::any_of(layout.Glyphs.begin(), layout.Glyphs.end(), [](const TextGlyph& g) { return g.IsSprite; });
    info.MaterialCount = hasSprites ? 2 : 1;
    if (info.MeshInfo.size() < static_cast<size_t>(info.MaterialCount)) info.MeshInfo.resize(static_cast<size_t>(info.MaterialCount));
    info.CharacterInfo.reserve(layout.Glyphs.size());
    bool inWord = false;
    for (const TextGlyph& g : layout.Glyphs) {
        const RichTextElement& e = parsed.Elements[static_cast<size_t>(g.Element)];
        MeshCharacterInfo c;
        c.Character = g.Character;
        c.Index = e.SourceIndex;
        c.StringLength = e.SourceLength;
        c.ElementType = g.IsSprite ? MeshTextElementType::Sprite : MeshTextElementType::Character;
        c.MaterialReferenceIndex = g.IsSprite ? 1 : 0;
        c.IsVisible = g.Visible;
        c.LineNumber = g.Line;
        c.BottomLeft = Vector3(g.BL.X, g.BL.Y, 0);
        c.TopLeft = Vector3(g.TL.X, g.TL.Y, 0);
        c.TopRight = Vector3(g.TR.X, g.TR.Y, 0);
        c.BottomRight = Vector3(g.BR.X, g.BR.Y, 0);
        c.Origin = g.Origin;
        c.XAdvance = g.Origin + g.Advance;
        c.Ascender = g.Ascender;
        c.BaseLine = g.Baseline;
        c.Descender = g.Descender;
        c.PointSize = g.PointSize;
        // Relative to the set font size, so a tag that halves a 36-point text gives 0.5.
        c.Scale = fontSize_ > 0 ? g.PointSize / fontSize_ : 1;
        c.Style = StyleOf(g.Style);
        Vector4 uv = Font::GlyphUv(g.Character);
        c.Color = g.Color;
        if (g.IsSprite) {
            ++info.SpriteCount;
            auto it = sprites_.find(e.SourceIndex);
            if (it != sprites_.end() && it->second) {
                uv = it->second->OuterUV();
                const Rect r = it->second->Rect();
                c.AspectRatio = r.Height() > 0 ? r.Width() / r.Height() : 1;
            }
            // Sprites keep their own colours unless tinted; the text's alpha still applies.
            c.Color = e.SpriteTinted ? e.SpriteColor : Color32(255, 255, 255, g.Color.A);
        }
        if (g.Character == u' ' || g.Character == u'\t') ++info.SpaceCount;
        const bool word = !g.IsSprite && IsWordCharacter(g.Character);
        // A word is counted at its first character only; a sprite ends the current word.
        if (word && !inWord) ++info.WordCount;
        inWord = word;
        auto corner = [&](Vector3 p, float u, float v) { return MeshVertex{p, Vector4(u, v, 0, 0), Vector2(), c.Color}; };
        c.VertexBL = corner(c.BottomLeft, uv.X, uv.Y);
        c.VertexTL = corner(c.TopLeft, uv.X, uv.W);
        c.VertexTR = corner(c.TopRight, uv.Z, uv.W);
        c.VertexBR = corner(c.BottomRight, uv.Z, uv.Y);
        MeshInfo& mesh = info.MeshInfo[static_cast<size_t>(c.MaterialReferenceIndex)];
        // Recorded for invisible characters too, where it is merely the start of the next quad: in
        // "a b" the space and the b both get 4. Check IsVisible before using it to change
        // vertices.
        c.VertexIndex = mesh.VertexCount;
        if (c.IsVisible) mesh.AddQuad({c.VertexBL, c.VertexTL, c.VertexTR, c.VertexBR});
        info.CharacterInfo.push_back(c);
    }
    // Bars follow the characters, so character quads keep their places.
    const Vector4 bar = Font::GlyphUv(u'_');
    for (const TextDecoration& d : layout.Decorations) {
        auto corner = [&](float x, float y, float u, float v) { return MeshVertex{Vector3(x, y, 0), Vector4(u, v, 0, 0), Vector2(), d.Color}; };
        info.MeshInfo[0].AddQuad({corner(d.Min.X, d.Min.Y, bar.X, bar.Y), corner(d.Min.X, d.Max.Y, bar.X, bar.W),
                                  corner(d.Max.X, d.Max.Y, bar.Z, bar.W), corner(d.Max.X, d.Min.Y, bar.Z, bar.Y)});
    }
    info.CharacterCount = static_cast<int32_t>(info.CharacterInfo.size());
    info.PageCount = info.CharacterCount > 0 ? 1 : 0;
    // Text without characters reports no lines, whatever the layout returned.
    info.LineCount = info.CharacterCount > 0 ? static_cast<int32_t>(layout.Lines.size()) : 0;
    for (int32_t k = 0; k < info.LineCount; ++k) {
        const TextLine& l = layout.Lines[static_cast<size_t>(k)];
        MeshLineInfo li;
        li.FirstCharacterIndex = l.FirstGlyph;
        li.LastCharacterIndex = l.LastGlyph;
        li.CharacterCount = l.LastGlyph - l.FirstGlyph + 1;
        li.VisibleCharacterCount = l.VisibleCount;
        // A line with nothing visible keeps its first glyph for both indices.
        li.FirstVisibleCharacterIndex = li.LastVisibleCharacterIndex = l.FirstGlyph;
        bool first = true;
        for (int32_t i = l.FirstGlyph; i <= l.LastGlyph; ++i) {
            const MeshCharacterInfo& c = info.CharacterInfo[static_cast<size_t>(i)];
            if (c.Character == u' ') ++li.SpaceCount;
            if (!c.IsVisible) continue;
            if (first) li.FirstVisibleCharacterIndex = i, first = false;
            li.LastVisibleCharacterIndex = i;
        }
        li.Length = l.Width;
        li.LineHeight = l.Height;
        li.Ascender = l.Ascender;
        li.Baseline = l.Baseline;
        li.Descender = l.Descender;
        info.LineInfo.push_back(li);
    }
    for (size_t k = 0; k < parsed.Links.size(); ++k) {
        MeshLinkInfo link;
        link.LinkId = parsed.Links[k];
        // Stays -1, with length 0, for a link that has no glyph in the layout.
        link.LinkTextFirstCharacterIndex = -1;
        for (int32_t i = 0; i < info.CharacterCount; ++i) {
            const TextGlyph& g = layout.Glyphs[static_cast<size_t>(i)];
            if (g.Style.LinkIndex != static_cast<int32_t>(k)) continue;
            if (link.LinkTextFirstCharacterIndex < 0) link.LinkTextFirstCharacterIndex = i;
            ++link.LinkTextLength;
        }
        info.LinkInfo.push_back(link);
    }
    info.LinkCount = static_cast<int32_t>(info.LinkInfo.size());
}

// Sub-meshes start at material 1, so material m is at m - 1; with one sub-mesh, index 1 is valid
// and 2 gives the shared empty mesh.
const UIMesh& MeshText::UploadedMesh(int32_t materialIndex) const {
    static const UIMesh kEmpty;
    if (materialIndex == 0) return mesh_;
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) > subMeshes_.size()) return kEmpty;
    return subMeshes_[static_cast<size_t>(materialIndex - 1)];
}

// Expects a valid material index and channel arrays at least as long as Vertices, so an effect
// that resizes one array has to resize them all.
void MeshText::Upload(int32_t materialIndex, MeshTextVertexDataUpdateFlags flags) {
    const MeshInfo& from = textInfo_.MeshInfo[static_cast<size_t>(materialIndex)];
    if (materialIndex > 0 && subMeshes_.size() < static_cast<size_t>(materialIndex)) subMeshes_.resize(static_cast<size_t>(materialIndex));
    UIMesh& to = materialIndex == 0 ? mesh_ : subMeshes_[static_cast<size_t>(materialIndex - 1)];
    const size_t n = from.Vertices.size();
    const int32_t f = static_cast<int32_t>(flags);
    // When the vertex count or the triangles differ, the flags are ignored and every channel is
    // copied, as the target's old vertices belong to other quads.
    const bool all = to.Vertices.size() != n || to.Indices != from.Triangles;
    if (all) {
        to.Vertices.resize(n);
        to.Indices = from.Triangles;
    }
    for (size_t i = 0; i < n; ++i) {
        UIVertex& v = to.Vertices[i];
        if (all || (f & 1)) v.Position = from.Vertices[i];
        if (all || (f & 2)) v.Uv0 = from.Uvs0[i];
        if (all || (f & 4)) v.Uv1 = Vector4(from.Uvs2[i].X, from.Uvs2[i].Y, 0, 0);
        if (all || (f & 16)) v.Color = from.Colors32[i];
        // AddQuad gives every vertex the same normal and tangent, so these are copied only when
        // the mesh's structure changes.
        if (all) {
            v.Normal = from.Normals[i];
            v.Tangent = from.Tangents[i];
        }
    }
}

void MeshText::UpdateVertexData() { UpdateVertexData(MeshTextVertexDataUpdateFlags::All); }

void MeshText::UpdateVertexData(MeshTextVertexDataUpdateFlags flags) {
    for (int32_t m = 0; m < static_cast<int32_t>(textInfo_.MeshInfo.size()); ++m) {
        if (m >= textInfo_.MaterialCount) {
            // Arrays past MaterialCount are left from an earlier build. Once a text loses its last
            // sprite, its old sprite quads would stay in the sub-mesh without this.
            if (m > 0 && static_cast<size_t>(m) <= subMeshes_.size()) subMeshes_[static_cast<size_t>(m - 1)].Clear();
            continue;
        }
        Upload(m, flags);
    }
}

void MeshText::UpdateGeometry(int32_t meshIndex) {
    // MaterialCount is 0 until the first build, so even index 0 throws before then.
    if (meshIndex < 0 || meshIndex >= textInfo_.MaterialCount) throw ArgumentOutOfRangeException("meshIndex");
    Upload(meshIndex, MeshTextVertexDataUpdateFlags::Vertices);
}

// The rebuild hook of the base class. It ignores the active state and fills the meshes itself,
// which is why OnPopulateMesh is empty.
void MeshText::UpdateGeometry() { ForceMeshUpdate(true, false); }

float MeshText::PreferredWidth() const { return GetPreferredValues(text_).X; }

float MeshText::PreferredHeight() const {
    // Parsed may refill the cache, so this const method can change parsed_ and sprites_.
    auto* self = const_cast<MeshText*>(this);
    const Rect box = LayoutBox();
    // Keeps the current width, margins already taken off, and lifts the height limit. Only the
    // vertical margins are added back: a layout 40 high with insets of 5 and 15 gives 60.
    TextLayoutSettings s = Settings(Rect(box.X(), box.Y(), box.Width(), 1e9f));
    s.TruncateVertically = false;
    const Engine::RichText& parsed = self->Parsed(usedSize_, false);
    return TextLayoutResult::Layout(parsed, s).Height + margin_.Y + margin_.W;
}

// Parses into a local, so measuring another string leaves the cached parse alone. It measures at
// the set font size, not the auto-sized one, and with wrapping off, so only explicit breaks make
// new lines.
Vector2 MeshText::GetPreferredValues(const String& text) const {
    RichTextStyle base = BaseStyle(fontSize_);
    const Engine::RichText parsed = Engine::RichText::Parse(text, richText_ ? RichTextDialect::Mesh : RichTextDialect::Plain, base);
    TextLayoutSettings s = Settings(Rect(0, 0, 1e9f, 1e9f));
    s.Wrap = false;
    s.TruncateVertically = false;
    const TextLayoutResult r = TextLayoutResult::Layout(parsed, s);
    return Vector2(r.Width + margin_.X + margin_.Z, r.Height + margin_.Y + margin_.W);
}

}  // namespace Engine
