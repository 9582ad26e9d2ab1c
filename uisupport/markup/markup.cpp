/*
 * Builds rich-text tags and wraps strings in them. A factory turns its arguments into text, joins
 * the pieces into an opening mark and stores it in an immutable adapter, with a closing tag or as
 * a mark that stands alone. The adapter's ToString then places a string between its marks, and
 * Create applies several adapters in turn. Joining goes through three process-wide builders, each
 * guarded by its own mutex, so the pieces have to be finished strings before a join starts. Fixed
 * styles are made on first use and shared.
 */
#include "uisupport/markup/markup.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "platform/lang/culture_info.h"
#include "platform/lang/math.h"
#include "platform/lang/number_format.h"

namespace Veko::Markup {

using Engine::String;

namespace {

// A text builder shared by every caller, one lock each. Callers make every part's text before
// they join, so no lock is taken while another is held.
struct SharedBuilder {
    // Not recursive: code that runs under this lock and joins through the same builder again would
    // deadlock.
    std::mutex Lock;
    // Reused between joins; clearing it normally keeps its capacity, so repeated joins seldom
    // allocate here.
    std::u16string Text;

    // Takes pointers so that the list copies no strings. The Strings must live until the call
    // returns, which is why callers keep them in named locals. Null parts add nothing.
    String Join(std::initializer_list<const String*> parts) {
        std::scoped_lock lock(Lock);
        Text.clear();
        for (const String* part : parts)
            if (!part->IsNull()) Text.append(part->View());
        // The result is copied out while the lock is still held, so another thread cannot change
        // the buffer in the middle of the copy.
        return String(Text);
    }
};

// Allocated once and deliberately not deleted, so text can still be built while other statics are
// being destroyed at exit. The initialisation of a function static is thread-safe.
SharedBuilder& AdapterBuilder() {
    static auto* builder = new SharedBuilder();
    return *builder;
}
SharedBuilder& StringBuilder() {
    static auto* builder = new SharedBuilder();
    return *builder;
}
// A separate builder keeps colour conversion from waiting on the lock used for building tags.
SharedBuilder& ColorBuilder() {
    static auto* builder = new SharedBuilder();
    return *builder;
}

// Default text of a value under a culture: numbers formatted there, the rest as Boxed writes it.
String TextIn(const rttr::variant& v, const Engine::CultureInfo& culture) {
    // Gives a null String for an invalid or null value; the joins skip such parts.
    if (!v.is_valid() || Engine::Boxed::IsNull(v)) return String();
    // Only float and double follow the culture given: 0.5 is 0.5 in the invariant culture and 0,5
    // in one with a decimal comma. Integers take the last line and ignore the culture.
    if (v.is_type<float>()) return Engine::NumberFormatter::Format(v.get_value<float>(), String("G"), culture);
    if (v.is_type<double>()) return Engine::NumberFormatter::Format(v.get_value<double>(), String("G"), culture);
    return Engine::Boxed::ToString(v);
}

// Numbers inside tags: the invariant culture, so a comma culture cannot break a tag.
String Num(int32_t v) { return TextIn(rttr::variant(v), Engine::CultureInfo::InvariantCulture()); }
String Num(float v) { return TextIn(rttr::variant(v), Engine::CultureInfo::InvariantCulture()); }

// Pads to two digits: 5 gives 05 and 255 gives ff. Two digits are enough only for 0 to 255.
String Hex2(int32_t v) {
    return Engine::NumberFormatter::Format(v, String("x2"), Engine::CultureInfo::InvariantCulture());
}

// The left list is the whole opening mark in pieces, including its closing bracket; right is the
// complete closing tag.
MarkupPtr Pair(std::initializer_list<const String*> left, const char* right) {
    return std::make_shared<const MarkupAdapter>(StringBuilder().Join(left), String(right));
}
MarkupPtr Single(std::initializer_list<const String*> mark) {
    return std::make_shared<const MarkupAdapter>(StringBuilder().Join(mark));
}
MarkupPtr Preset(const char* left, const char* right) {
    return std::make_shared<const MarkupAdapter>(String(left), String(right));
}

// "<tag=" size unit ">" pairs over a number and a unit.
template <typename N>
MarkupPtr UnitPair(const char* open, N size, SizeFormat format, const char* close) {
    // N is int32_t or float, the types Num accepts. A margin of 1.5 in FontUnits opens with
    // margin=1.5em.
    const String o(open), n = Num(size), unit = UMarkup::GetSizeUnit(format), gt(">");
    return Pair({&o, &n, &unit, &gt}, close);
}
MarkupPtr UnitSingle(const char* open, int32_t size, SizeFormat format) {
    // Same pieces as UnitPair but without a closing tag: a position of 50 in Percentages becomes
    // pos=50%.
    const String o(open), n = Num(size), unit = UMarkup::GetSizeUnit(format), gt(">");
    return Single({&o, &n, &unit, &gt});
}
// "<tag=\"" text "\">" pairs.
MarkupPtr QuotedPair(const char* open, const String& text, const char* close) {
    // The text is inserted as it stands, between double quotes, so it must not contain a double
    // quote itself.
    const String o(open), q("\">");
    return Pair({&o, &text, &q}, close);
}

}  // namespace

String MarkupAdapter::ToString(const String& str) const {
    // A non-empty single mark is the whole result and str is dropped, as a sprite tag has no text
    // to enclose. A null or empty one means this adapter is a pair.
    if (!singleMark_.IsNull() && singleMark_.Length() > 0) return singleMark_;
    return AdapterBuilder().Join({&leftMark_, &str, &rightMark_});
}

// The function static is built on the first call, even when several threads race for it, and later
// calls return the same adapter. Make is expanded inside a member function, so a bare Color there
// is UMarkup::Color, while the colour type has to be written Engine::Color.
#define VEKO_MARKUP_PRESET(Name, Make)            \
    const MarkupPtr& UMarkup::Name() {            \
        static const MarkupPtr adapter = Make;    \
        return adapter;                           \
    }
// Channels run from 0 to 1 with alpha last, so Red opens with color=#ff0000ff and Clear with
// color=#00000000.
VEKO_MARKUP_PRESET(Red, Color(Engine::Color(1, 0, 0, 1)))
VEKO_MARKUP_PRESET(Green, Color(Engine::Color(0, 1, 0, 1)))
VEKO_MARKUP_PRESET(Blue, Color(Engine::Color(0, 0, 1, 1)))
VEKO_MARKUP_PRESET(White, Color(Engine::Color(1, 1, 1, 1)))
VEKO_MARKUP_PRESET(Black, Color(Engine::Color(0, 0, 0, 1)))
VEKO_MARKUP_PRESET(Yellow, Color(Engine::Color(1, 0.92156857f, 0.015686279f, 1)))
VEKO_MARKUP_PRESET(Cyan, Color(Engine::Color(0, 1, 1, 1)))
VEKO_MARKUP_PRESET(Magenta, Color(Engine::Color(1, 0, 1, 1)))
VEKO_MARKUP_PRESET(Gray, Color(Engine::Color(0.5f, 0.5f, 0.5f, 1)))
VEKO_MARKUP_PRESET(Clear, Color(Engine::Color(0, 0, 0, 0)))
VEKO_MARKUP_PRESET(Bold, Preset("<b>", "</b>"))
VEKO_MARKUP_PRESET(Italic, Preset("<i>", "</i>"))
VEKO_MARKUP_PRESET(AlignLeft, Preset("<align=\"left\">", "</align>"))
VEKO_MARKUP_PRESET(AlignCenter, Preset("<align=\"center\">", "</align>"))
VEKO_MARKUP_PRESET(AlignRight, Preset("<align=\"right\">", "</align>"))
VEKO_MARKUP_PRESET(Lowercase, Preset("<lowercase>", "</lowercase>"))
VEKO_MARKUP_PRESET(Uppercase, Preset("<uppercase>", "</uppercase>"))
VEKO_MARKUP_PRESET(AllCaps, Preset("<allcaps>", "</allcaps>"))
VEKO_MARKUP_PRESET(SmallCaps, Preset("<smallcaps>", "</smallcaps>"))
VEKO_MARKUP_PRESET(Noparse, Preset("<noparse>", "</noparse>"))
VEKO_MARKUP_PRESET(NoBreakingSpaces, Preset("<nobr>", "</nobr>"))
VEKO_MARKUP_PRESET(PageBreak, Preset("<page>", "</page>"))
VEKO_MARKUP_PRESET(Underline, Preset("<u>", "</u>"))
VEKO_MARKUP_PRESET(Strikethrough, Preset("<s>", "</s>"))
VEKO_MARKUP_PRESET(Superscript, Preset("<sup>", "</sup>"))
VEKO_MARKUP_PRESET(Subscript, Preset("<sub>", "</sub>"))
#undef VEKO_MARKUP_PRESET

MarkupPtr UMarkup::Color(const Engine::Color& color) {
    // The colour text is finished, and its lock released, before Pair takes the lock of the tag
    // builder.
    const String o("<color="), c = ColorToMarkup(color), gt(">");
    return Pair({&o, &c, &gt}, "</color>");
}

MarkupPtr UMarkup::Size(int32_t size) {
    // Values below 1 are raised to 1, so Size(0) and Size(-5) both open with size=1. The overload
    // with a unit writes the number as given.
    const String o("<size="), n = Num(std::max(size, 1)), gt(">");
    return Pair({&o, &n, &gt}, "</size>");
}

MarkupPtr UMarkup::Size(int32_t size, SizeFormat format) { return UnitPair("<size=", size, format, "</size>"); }

MarkupPtr UMarkup::Material(int32_t index) {
    // A negative index becomes 0.
    const String o("<material="), n = Num(std::max(index, 0)), gt(">");
    return Pair({&o, &n, &gt}, "</material>");
}

namespace {
// The head already holds the tag name and its first attribute. Each literal begins with the space
// that separates it from the attribute before. Material 1, size 20, position 0 and 0, width 1 and
// height 0.5 give quad material=1 size=20 x=0 y=0 width=1 height=0.5.
MarkupPtr QuadOf(const String& head, int32_t size, float x, float y, float width, float height) {
    const String s(" size="), sn = Num(size), xs(" x="), xn = Num(x), ys(" y="), yn = Num(y), ws(" width="),
        wn = Num(width), hs(" height="), hn = Num(height), gt(">");
    return Pair({&head, &s, &sn, &xs, &xn, &ys, &yn, &ws, &wn, &hs, &hn, &gt}, "</quad>");
}
}  // namespace

MarkupPtr UMarkup::Quad(int32_t materialIndex, int32_t size, float x, float y, float width, float height) {
    return QuadOf(String("<quad material=") + Num(std::max(materialIndex, 0)), size, x, y, width, height);
}

MarkupPtr UMarkup::Quad(const String& name, int32_t size, float x, float y, float width, float height) {
    return QuadOf(String("<quad name=") + name, std::max(size, 0), x, y, width, height);
}

MarkupPtr UMarkup::Alpha(float alpha) {
    // Clamping before scaling keeps the product within 0 to 255 and so the result at two digits:
    // 0.2 gives 51, written 33, and 3 is cut to 1 and gives ff.
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    const String o("<alpha=#"), n = Hex2(Engine::Math::SaturatingToInt32(static_cast<double>(clamped * 255.0f))), gt(">");
    return Pair({&o, &n, &gt}, "</alpha>");
}

MarkupPtr UMarkup::CharacterSpace(float size, SizeFormat format) {
    return UnitPair("<cspace=", size, format, "</cspace>");
}
MarkupPtr UMarkup::Indentation(float size, SizeFormat format) { return UnitPair("<indent=", size, format, "</indent>"); }
MarkupPtr UMarkup::Font(const String& fontAssetName) { return QuotedPair("<font=\"", fontAssetName, "</font>"); }

MarkupPtr UMarkup::LineHeight(int32_t percentages) {
    // The unit is fixed here and sits in the last piece, so 120 gives line-height=120%.
    const String o("<line-height="), n = Num(percentages), gt("%>");
    return Pair({&o, &n, &gt}, "</line-height>");
}

MarkupPtr UMarkup::LineIndentation(float size, SizeFormat format) {
    return UnitPair("<line-indent=", size, format, "</line-indent>");
}
MarkupPtr UMarkup::Link(const String& id) { return QuotedPair("<link=\"", id, "</link>"); }
MarkupPtr UMarkup::Margin(float size, SizeFormat format) { return UnitPair("<margin=", size, format, "</margin>"); }

MarkupPtr UMarkup::Mark(const Engine::Color& color) {
    const String o("<mark="), c = ColorToMarkup(color), gt(">");
    return Pair({&o, &c, &gt}, "</mark>");
}

MarkupPtr UMarkup::MonoSpace(float size, SizeFormat format) { return UnitPair("<mspace=", size, format, "</mspace>"); }
MarkupPtr UMarkup::Style(const String& style) { return QuotedPair("<style=\"", style, "</style>"); }
MarkupPtr UMarkup::Width(int32_t size, SizeFormat format) { return UnitPair("<width=", size, format, "</width>"); }

MarkupPtr UMarkup::HorizontalPosition(int32_t size, SizeFormat format) { return UnitSingle("<pos=", size, format); }
MarkupPtr UMarkup::HorizontalSpace(int32_t size, SizeFormat format) { return UnitSingle("<space=", size, format); }
MarkupPtr UMarkup::VerticalOffset(int32_t size, SizeFormat format) { return UnitSingle("<voffset=", size, format); }

namespace {
// "<sprite=" head [" name=" name | " index=" index] [" color=" colour] ">"
MarkupPtr SpriteOf(const String& head, const char* selector, const String& selected, const Engine::Color* color) {
    // Asset icons, index 2 and opaque red give sprite=icons index=2 color=#ff0000ff. A null
    // selector leaves out the name or index attribute, and a null colour pointer leaves out the
    // colour.
    const String o("<sprite="), sel(selector ? selector : ""), cs(" color="), gt(">");
    const String colour = color ? UMarkup::ColorToMarkup(*color) : String();
    const String empty;
    // Unused pieces stay in the list as empty strings, so one fixed list serves every sprite form.
    return Single({&o, &head, selector ? &sel : &empty, &selected, color ? &cs : &empty, &colour, &gt});
}
}  // namespace

MarkupPtr UMarkup::Sprite(const String& assetName, const String& spriteName) {
    return SpriteOf(assetName, " name=", spriteName, nullptr);
}
MarkupPtr UMarkup::Sprite(const String& assetName, int32_t index) {
    return SpriteOf(assetName, " index=", Num(index), nullptr);
}
MarkupPtr UMarkup::Sprite(const String& spriteName) { return SpriteOf(String(), " name=", spriteName, nullptr); }
// A lone index takes the place of the asset name, so 3 gives sprite=3 with no index attribute.
MarkupPtr UMarkup::Sprite(int32_t index) { return SpriteOf(Num(index), nullptr, String(), nullptr); }
MarkupPtr UMarkup::Sprite(const String& assetName, const String& spriteName, const Engine::Color& color) {
    return SpriteOf(assetName, " name=", spriteName, &color);
}
MarkupPtr UMarkup::Sprite(const String& assetName, int32_t index, const Engine::Color& color) {
    return SpriteOf(assetName, " index=", Num(index), &color);
}
MarkupPtr UMarkup::Sprite(const String& spriteName, const Engine::Color& color) {
    return SpriteOf(String(), " name=", spriteName, &color);
}
MarkupPtr UMarkup::Sprite(int32_t index, const Engine::Color& color) {
    return SpriteOf(Num(index), nullptr, String(), &color);
}

String UMarkup::Create(const String& str, std::span<const MarkupPtr> markups) {
    String result = str;
    // Each adapter wraps what the earlier ones produced, so the first is innermost: Bold then
    // Italic puts the bold tags inside the italic ones. Null entries are skipped. A single mark
    // replaces everything built before it.
    for (const MarkupPtr& markup : markups)
        if (markup) result = markup->ToString(result);
    return result;
}

String UMarkup::ColorToMarkup(const Engine::Color& color) {
    const String hash("#");
    // The product in single precision, as the colour's own arithmetic gives it.
    auto channel = [](float c) { return Hex2(Engine::Math::SaturatingToInt32(static_cast<double>(c * 255.0f))); };
    // The order is red, green, blue, alpha. Channels are not clamped here, so they must lie in 0
    // to 1 for each to give two digits; 0.2 becomes 51 and is written 33.
    const String r = channel(color.R), g = channel(color.G), b = channel(color.B), a = channel(color.A);
    return ColorBuilder().Join({&hash, &r, &g, &b, &a});
}

String UMarkup::GetSizeUnit(SizeFormat format) {
    switch (format) {
        case SizeFormat::FontUnits: return String("em");
        case SizeFormat::Percentages: return String("%");
        // Other formats have no suffix, so the tag carries the bare number.
        default: return String("");
    }
}

String UMarkup::BuildStr(std::initializer_list<rttr::variant> args) {
    std::vector<String> texts;
    texts.reserve(args.size());
    // All texts are made before the lock is taken, so a conversion that itself joins strings
    // cannot deadlock. The current culture is used because this is text for the reader and not
    // part of a tag.
    for (const rttr::variant& arg : args) texts.push_back(TextIn(arg, Engine::CultureInfo::CurrentCulture()));
    SharedBuilder& builder = StringBuilder();
    // Repeats the steps of Join, which takes an initializer_list and so cannot be given a vector
    // whose length is known only at run time.
    std::scoped_lock lock(builder.Lock);
    builder.Text.clear();
    for (const String& t : texts)
        if (!t.IsNull()) builder.Text.append(t.View());
    return String(builder.Text);
}

// Uses the factory without a unit, so its lower limit of 1 applies here as well.
String UMarkup::Size(const String& str, int32_t size) { return Create(str, {Size(size)}); }

}  // namespace Veko::Markup
