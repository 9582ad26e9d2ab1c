/*
 * Builds rich-text tags as adapter objects and folds lists of them over a text. A builder turns
 * its numbers and colours into texts, joins them into a tag, and wraps that in a MarkupAdapter,
 * either with a closing tag or as a single mark. The fixed tags are made once by the same helpers
 * and handed out by reference. Create passes the text through the adapters, one result feeding the
 * next. The shared builders lock a mutex that is not recursive, so a part's text must be finished
 * before the join that uses it starts.
 */
#include "uisupport/markup/umarkup.h"

#include <memory>

#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"
#include "platform/lang/number_format.h"
#include "platform/lang/number_text.h"
#include "platform/math/mathf.h"

namespace Veko::Markup {

using Engine::String;

namespace {

// Numbers inside tags: invariant, so a comma culture cannot break a tag.
String Num(int32_t value) { return Engine::NumberText::ToString(value); }
String Num(float value) { return Engine::NumberText::ToString(value); }

// "x2" pads to two digits but cuts nothing off: 10 gives "0a", 300 gives "12c". A caller that
// needs exactly two digits must bring the value into 0..255 first.
String Hex2(int32_t value) {
    return Engine::NumberFormatter::Format(value, u"x2", Engine::CultureInfo::InvariantCulture().NumberFormat());
}

// component × 255 in single precision, as the colour's own arithmetic gives it.
int32_t Scaled(float component) { return Engine::Math::SaturatingToInt32(static_cast<double>(component * 255.0f)); }

// The two-argument constructor leaves the single mark unset, which is what makes ToString put the
// marks around the text.
MarkupAdapterPtr Pair(String left, String right) { return std::make_shared<const MarkupAdapter>(std::move(left), std::move(right)); }
// ToString of such an adapter gives the mark without its argument, so in a list for Create it
// replaces whatever the adapters before it have built.
MarkupAdapterPtr Single(String mark) { return std::make_shared<const MarkupAdapter>(std::move(mark)); }

// The parts are complete texts before Join is entered, so number formatting and unit lookup run
// outside the builder's lock.
String Tag(std::initializer_list<String> parts) { return UMarkup::StringBuilder().Join(parts); }

// "<name=" size unit ">", with its closing tag when it is a pair.
MarkupAdapterPtr SizedPair(const char* name, const String& size, SizeFormat format, const char* close) {
    // name brings its own "<" and "=": "<width=", "50" and Percentages give "<width=50%>". The
    // size comes as text so that whole and fractional sizes can share this helper.
    return Pair(Tag({String(name), size, UMarkup::GetSizeUnit(format), String(">")}), String(close));
}
MarkupAdapterPtr SizedSingle(const char* name, int32_t size, SizeFormat format) {
    return Single(Tag({String(name), Num(size), UMarkup::GetSizeUnit(format), String(">")}));
}

// The colour text is made (colour builder) before the tag text (tag builder): one lock at a time.
MarkupAdapterPtr ColourPair(const char* name, Engine::Color colour, const char* close) {
    const String text = UMarkup::ColorToMarkup(colour);
    return Pair(Tag({String(name), text, String(">")}), String(close));
}

// With no colour the parts must end in ">" themselves. With a colour they must leave it off, since
// it is added after the colour: "<sprite=" and "3" in opaque red become "<sprite=3
// color=#ff0000ff>".
String SpriteTag(std::initializer_list<String> parts, const Engine::Color* colour) {
    if (!colour) return Tag(parts);
    const String text = UMarkup::ColorToMarkup(*colour);
    // An initializer_list cannot grow, so the parts are copied to a vector before the colour is
    // added.
    std::vector<String> all(parts);
    all.push_back(String(" color="));
    all.push_back(text);
    all.push_back(String(">"));
    return UMarkup::StringBuilder().JoinRange(all);
}

// Making this object runs the builders below, which take the shared builders' locks. None of them
// may call P(), because entering a static's initialiser again from within itself is undefined
// behaviour.
struct Presets {
    MarkupAdapterPtr red = UMarkup::Color({1, 0, 0, 1});
    MarkupAdapterPtr green = UMarkup::Color({0, 1, 0, 1});
    MarkupAdapterPtr blue = UMarkup::Color({0, 0, 1, 1});
    MarkupAdapterPtr white = UMarkup::Color({1, 1, 1, 1});
    MarkupAdapterPtr black = UMarkup::Color({0, 0, 0, 1});
    // Green 234, not 235, once truncated: the preset's own value, a hair below 235/255.
    MarkupAdapterPtr yellow = UMarkup::Color({1, 0.92156857f, 0.015686279f, 1});
    MarkupAdapterPtr cyan = UMarkup::Color({0, 1, 1, 1});
    MarkupAdapterPtr magenta = UMarkup::Color({1, 0, 1, 1});
    // 0.5 x 255 is 127.5, truncated to 127, so the tag is "<color=#7f7f7fff>" and not one with 80.
    MarkupAdapterPtr gray = UMarkup::Color({0.5f, 0.5f, 0.5f, 1});
    // Alpha is 0 here, unlike in black, so this gives "#00000000" where black gives "#000000ff".
    MarkupAdapterPtr clear = UMarkup::Color({0, 0, 0, 0});

    MarkupAdapterPtr bold = Pair("<b>", "</b>");
    MarkupAdapterPtr italic = Pair("<i>", "</i>");
    MarkupAdapterPtr alignLeft = Pair("<align=\"left\">", "</align>");
    MarkupAdapterPtr alignCenter = Pair("<align=\"center\">", "</align>");
    MarkupAdapterPtr alignRight = Pair("<align=\"right\">", "</align>");
    MarkupAdapterPtr lowercase = Pair("<lowercase>", "</lowercase>");
    MarkupAdapterPtr uppercase = Pair("<uppercase>", "</uppercase>");
    MarkupAdapterPtr allCaps = Pair("<allcaps>", "</allcaps>");
    MarkupAdapterPtr smallCaps = Pair("<smallcaps>", "</smallcaps>");
    MarkupAdapterPtr noparse = Pair("<noparse>", "</noparse>");
    MarkupAdapterPtr noBreakingSpaces = Pair("<nobr>", "</nobr>");
    MarkupAdapterPtr pageBreak = Pair("<page>", "</page>");
    MarkupAdapterPtr underline = Pair("<u>", "</u>");
    MarkupAdapterPtr strikethrough = Pair("<s>", "</s>");
    MarkupAdapterPtr superscript = Pair("<sup>", "</sup>");
    MarkupAdapterPtr subscript = Pair("<sub>", "</sub>");
};

// Made on first use, whatever the order in which static objects start.
const Presets& P() {
    // The language runs this initialiser once even when threads race to it; the others wait until
    // the whole set is made.
    static const Presets presets;
    return presets;
}

}  // namespace

// These getters return references into the one static set, so the first call to one of them builds
// all presets, and later calls give the same adapters again.
const MarkupAdapterPtr& UMarkup::Red() { return P().red; }
const MarkupAdapterPtr& UMarkup::Green() { return P().green; }
const MarkupAdapterPtr& UMarkup::Blue() { return P().blue; }
const MarkupAdapterPtr& UMarkup::White() { return P().white; }
const MarkupAdapterPtr& UMarkup::Black() { return P().black; }
const MarkupAdapterPtr& UMarkup::Yellow() { return P().yellow; }
const MarkupAdapterPtr& UMarkup::Cyan() { return P().cyan; }
const MarkupAdapterPtr& UMarkup::Magenta() { return P().magenta; }
const MarkupAdapterPtr& UMarkup::Gray() { return P().gray; }
const MarkupAdapterPtr& UMarkup::Clear() { return P().clear; }
const MarkupAdapterPtr& UMarkup::Bold() { return P().bold; }
const MarkupAdapterPtr& UMarkup::Italic() { return P().italic; }
const MarkupAdapterPtr& UMarkup::AlignLeft() { return P().alignLeft; }
const MarkupAdapterPtr& UMarkup::AlignCenter() { return P().alignCenter; }
const MarkupAdapterPtr& UMarkup::AlignRight() { return P().alignRight; }
const MarkupAdapterPtr& UMarkup::Lowercase() { return P().lowercase; }
const MarkupAdapterPtr& UMarkup::Uppercase() { return P().uppercase; }
const MarkupAdapterPtr& UMarkup::AllCaps() { return P().allCaps; }
const MarkupAdapterPtr& UMarkup::SmallCaps() { return P().smallCaps; }
const MarkupAdapterPtr& UMarkup::Noparse() { return P().noparse; }
const MarkupAdapterPtr& UMarkup::NoBreakingSpaces() { return P().noBreakingSpaces; }
const MarkupAdapterPtr& UMarkup::PageBreak() { return P().pageBreak; }
const MarkupAdapterPtr& UMarkup::Underline() { return P().underline; }
const MarkupAdapterPtr& UMarkup::Strikethrough() { return P().strikethrough; }
const MarkupAdapterPtr& UMarkup::Superscript() { return P().superscript; }
const MarkupAdapterPtr& UMarkup::Subscript() { return P().subscript; }

MarkupAdapterPtr UMarkup::Color(Engine::Color colour) { return ColourPair("<color=", colour, "</color>"); }

MarkupAdapterPtr UMarkup::Size(int32_t size) {
    // The floor applies before the number is written: 0 and -5 both give "<size=1>".
    return Pair(Tag({String("<size="), Num(size < 1 ? 1 : size), String(">")}), String("</size>"));
}

// Unlike the form without a unit, this one has no floor: 0 with Pixels gives "<size=0>".
MarkupAdapterPtr UMarkup::Size(int32_t size, SizeFormat format) { return SizedPair("<size=", Num(size), format, "</size>"); }

MarkupAdapterPtr UMarkup::Material(int32_t index) {
    return Pair(Tag({String("<material="), Num(index < 0 ? 0 : index), String(">")}), String("</material>"));
}

MarkupAdapterPtr UMarkup::Quad(int32_t materialIndex, int32_t size, float x, float y, float width, float height) {
    // The floor of 0 is on the material index here, while size is written as given; the form that
    // takes a name puts the floor on size instead.
    return Pair(Tag({String("<quad material="), Num(materialIndex < 0 ? 0 : materialIndex), String(" size="), Num(size),
                     String(" x="), Num(x), String(" y="), Num(y), String(" width="), Num(width), String(" height="),
                     Num(height), String(">")}),
                String("</quad>"));
}

MarkupAdapterPtr UMarkup::Quad(const String& name, int32_t size, float x, float y, float width, float height) {
    return Pair(Tag({String("<quad name="), name, String(" size="), Num(size < 0 ? 0 : size), String(" x="), Num(x),
                     String(" y="), Num(y), String(" width="), Num(width), String(" height="), Num(height),
                     String(">")}),
                String("</quad>"));
}

MarkupAdapterPtr UMarkup::Alpha(float alpha) {
    // Clamping comes before scaling, which keeps the number within 0..255 and the text at two
    // digits: 0.5 gives 127 and "<alpha=#7f>", and 3 gives "ff".
    const String digits = Hex2(Scaled(Engine::Mathf::Clamp01(alpha)));
    return Pair(Tag({String("<alpha=#"), digits, String(">")}), String("</alpha>"));
}

MarkupAdapterPtr UMarkup::CharacterSpace(float size, SizeFormat format) { return SizedPair("<cspace=", Num(size), format, "</cspace>"); }

MarkupAdapterPtr UMarkup::Indentation(float size, SizeFormat format) { return SizedPair("<indent=", Num(size), format, "</indent>"); }

MarkupAdapterPtr UMarkup::Font(const String& fontAssetName) {
    return Pair(Tag({String("<font=\""), fontAssetName, String("\">")}), String("</font>"));
}

MarkupAdapterPtr UMarkup::LineHeight(int32_t percentages) {
    // The unit is fixed, so 120 gives "<line-height=120%>".
    return Pair(Tag({String("<line-height="), Num(percentages), String("%>")}), String("</line-height>"));
}

MarkupAdapterPtr UMarkup::LineIndentation(float size, SizeFormat format) {
    return SizedPair("<line-indent=", Num(size), format, "</line-indent>");
}

MarkupAdapterPtr UMarkup::Link(const String& id) {
    return Pair(Tag({String("<link=\""), id, String("\">")}), String("</link>"));
}

MarkupAdapterPtr UMarkup::Margin(float size, SizeFormat format) { return SizedPair("<margin=", Num(size), format, "</margin>"); }

MarkupAdapterPtr UMarkup::Mark(Engine::Color colour) { return ColourPair("<mark=", colour, "</mark>"); }

MarkupAdapterPtr UMarkup::MonoSpace(float size, SizeFormat format) { return SizedPair("<mspace=", Num(size), format, "</mspace>"); }

MarkupAdapterPtr UMarkup::Style(const String& style) {
    return Pair(Tag({String("<style=\""), style, String("\">")}), String("</style>"));
}

MarkupAdapterPtr UMarkup::Width(int32_t size, SizeFormat format) { return SizedPair("<width=", Num(size), format, "</width>"); }

// These three have no closing tag and stand alone: 50 with Percentages gives "<pos=50%>".
MarkupAdapterPtr UMarkup::HorizontalPosition(int32_t size, SizeFormat format) { return SizedSingle("<pos=", size, format); }
MarkupAdapterPtr UMarkup::HorizontalSpace(int32_t size, SizeFormat format) { return SizedSingle("<space=", size, format); }
MarkupAdapterPtr UMarkup::VerticalOffset(int32_t size, SizeFormat format) { return SizedSingle("<voffset=", size, format); }

MarkupAdapterPtr UMarkup::Sprite(const String& assetName, const String& spriteName) {
    // The null colour makes SpriteTag join the parts as they are, so the list closes the tag
    // itself.
    return Single(SpriteTag({String("<sprite="), assetName, String(" name="), spriteName, String(">")}, nullptr));
}
MarkupAdapterPtr UMarkup::Sprite(const String& assetName, int32_t index) {
    return Single(SpriteTag({String("<sprite="), assetName, String(" index="), Num(index), String(">")}, nullptr));
}
MarkupAdapterPtr UMarkup::Sprite(const String& spriteName) {
    // With no asset name, the space follows "=" directly: "<sprite= name=b>" for "b".
    return Single(SpriteTag({String("<sprite= name="), spriteName, String(">")}, nullptr));
}
MarkupAdapterPtr UMarkup::Sprite(int32_t index) { return Single(SpriteTag({String("<sprite="), Num(index), String(">")}, nullptr)); }
MarkupAdapterPtr UMarkup::Sprite(const String& assetName, const String& spriteName, Engine::Color colour) {
    // No ">" here, because SpriteTag adds it after the colour. The pointer is to this call's own
    // parameter, which outlives the use.
    return Single(SpriteTag({String("<sprite="), assetName, String(" name="), spriteName}, &colour));
}
MarkupAdapterPtr UMarkup::Sprite(const String& assetName, int32_t index, Engine::Color colour) {
    return Single(SpriteTag({String("<sprite="), assetName, String(" index="), Num(index)}, &colour));
}
MarkupAdapterPtr UMarkup::Sprite(const String& spriteName, Engine::Color colour) {
    return Single(SpriteTag({String("<sprite= name="), spriteName}, &colour));
}
MarkupAdapterPtr UMarkup::Sprite(int32_t index, Engine::Color colour) {
    return Single(SpriteTag({String("<sprite="), Num(index)}, &colour));
}

String UMarkup::Create(const String& str, std::span<const MarkupAdapterPtr> markups) {
    String result = str;
    // Each result is the text of the next adapter, so "a" with bold and then italic gives
    // "<i><b>a</b></i>".
    for (const MarkupAdapterPtr& markup : markups) {
        // The check comes as the loop reaches the adapter, so those before a null one have already
        // run; their work was in the local result and is dropped with it.
        if (!markup) throw Engine::ArgumentNullException(String("markups"));
        result = markup->ToString(result);
    }
    return result;
}

// Goes through the form without a unit, so its floor holds here too: "a" with 0 gives
// "<size=1>a</size>".
String UMarkup::Size(const String& str, int32_t size) { return Create(str, {Size(size)}); }

String UMarkup::ColorToMarkup(Engine::Color colour) {
    // The four texts are made before the colour builder's lock is taken. Red 1, green 0.5, blue 0
    // and alpha 1 give "ff", "7f", "00" and "ff", joined as "#ff7f00ff".
    const String r = Hex2(Scaled(colour.R));
    const String g = Hex2(Scaled(colour.G));
    const String b = Hex2(Scaled(colour.B));
    const String a = Hex2(Scaled(colour.A));
    return ColorBuilder().Join({String("#"), r, g, b, a});
}

String UMarkup::GetSizeUnit(SizeFormat format) {
    // With no default case, compilers can warn when a new enumerator is left out; a value outside
    // the enumeration falls through to the return below.
    switch (format) {
        case SizeFormat::Pixels: return String::Empty();
        case SizeFormat::FontUnits: return String("em");
        case SizeFormat::Percentages: return String("%");
    }
    return String::Empty();
}

String UMarkup::BuildStr(const std::vector<rttr::variant>& args) {
    std::vector<String> texts;
    texts.reserve(args.size());
    // All texts are made before the join, since an argument whose text form builds markup would
    // otherwise wait on a lock its own thread holds.
    for (const rttr::variant& arg : args) texts.push_back(String::Format("{0}", arg));
    return StringBuilder().JoinRange(texts);
}

// Serves both the tags and BuildStr. Being a local static, it can also be used while other static
// objects are still starting.
SharedBuilder& UMarkup::StringBuilder() {
    static SharedBuilder builder;
    return builder;
}

// Colour texts have a builder and lock of their own, so ColorToMarkup does not wait while another
// thread joins a tag.
SharedBuilder& UMarkup::ColorBuilder() {
    static SharedBuilder builder;
    return builder;
}

}  // namespace Veko::Markup
