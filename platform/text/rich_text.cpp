/*
 * Turns tagged UTF-16 text into a flat list of elements, each holding a copy of the style in force
 * where it was read. The parser walks the text once: a recognised tag either changes the current
 * style or appends an element of its own, and a refused tag falls through so that its '<' becomes
 * an ordinary character. Opening tags save the old value on a stack or raise a counter, and
 * closing tags undo that. Stripping tags runs the same parse and keeps the characters and line
 * breaks, so both agree on what counts as a tag.
 */
#include "platform/text/rich_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {

using View = std::u16string_view;

// Keeps one char per UTF-16 unit. Anything outside ASCII becomes '?', which matches no tag name or
// colour name here and makes a number fail to parse.
std::string Ascii(View v) {
    std::string s;
    s.reserve(v.size());
    for (char16_t c : v) s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
}

std::string Lower(View v) {
    std::string s = Ascii(v);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Removes one pair of quotes, and only when both ends carry the same mark, so an unclosed "abc
// keeps its quote. The size test stops a lone quote from matching itself.
View Unquote(View v) {
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// The whole string has to be read: "12" passes, "12x" fails. strtof also accepts "inf" and "nan",
// which the finite check refuses. On failure `out` keeps its old value.
bool ParseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// "N", "Npx", "Nem", "N%": pixels, with em and % against `reference`.
bool ParseLength(View text, float reference, float& out) {
    std::string s = Lower(Unquote(text));
    float scale = 1;
    // The size tests make sure something is left in front of the unit. Against a reference of 20,
    // "1.5em" gives 30, "50%" gives 10 and "8px" gives 8.
    if (s.size() > 2 && s.ends_with("em")) {
        s.resize(s.size() - 2);
        scale = reference;
    } else if (s.size() > 2 && s.ends_with("px")) {
        s.resize(s.size() - 2);
    } else if (s.size() > 1 && s.back() == '%') {
        s.pop_back();
        scale = reference / 100.0f;
    }
    float v;
    // Two finite factors can still overflow when multiplied, so the product is checked as well as
    // the number.
    if (!ParseNumber(s, v) || !std::isfinite(v * scale)) return false;
    out = v * scale;
    return true;
}

// A sprite index: a number inside the int32 range (converting one beyond it is undefined).
bool ParseIndex(float v, int32_t& out) {
    // Written as a negated range test so that NaN is refused too. The upper bound is exclusive
    // because 2147483647 has no exact float. The cast then drops the fraction: 2.9 becomes 2.
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// A leading sign means a change to `base`, and what follows must be a bare number: with base 20,
// "+4" gives 24 and "-4" gives 16, but "+2em" fails. Without a sign the text is read as a length
// against `base`.
bool ParseSize(View text, float base, float& out) {
    const std::string s = Lower(Unquote(text));
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        float delta;
        if (!ParseNumber(s.substr(1), delta)) return false;
        const float size = s[0] == '+' ? base + delta : base - delta;
        if (!std::isfinite(size)) return false;
        out = size;
        return true;
    }
    return ParseLength(text, base, out);
}

// Returns -1 for anything that is not a hex digit. Callers must test for that before combining
// digits.
int Hex(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Key is lower-cased. Value is a view into the source text with its quotes still on, so it must
// not outlive that text. HasValue tells "b" from "b=", which is how tags that take no value are
// refused when given one.
struct Attribute {
    std::string Key;
    View Value;
    bool HasValue = false;
};

// "name=value key=value ..." with quoted values kept whole.
std::vector<Attribute> Tokenize(View inner) {
    // For `sprite="a b" index=3` this gives two attributes: sprite with the value "a b", quotes
    // included, and index with 3. The first one is the tag's own name and value.
    std::vector<Attribute> out;
    size_t i = 0;
    while (i < inner.size()) {
        while (i < inner.size() && inner[i] == u' ') ++i;
        if (i >= inner.size()) break;
        size_t start = i;
        while (i < inner.size() && inner[i] != u'=' && inner[i] != u' ') ++i;
        Attribute a;
        a.Key = Lower(inner.substr(start, i - start));
        if (i < inner.size() && inner[i] == u'=') {
            ++i;
            a.HasValue = true;
            size_t vs = i;
            // A quoted value may hold spaces. The closing quote is stepped over so that it stays
            // in Value for Unquote to find; if it is missing, the value runs to the end of the
            // tag.
            if (i < inner.size() && (inner[i] == u'"' || inner[i] == u'\'')) {
                const char16_t q = inner[i++];
                while (i < inner.size() && inner[i] != q) ++i;
                if (i < inner.size()) ++i;
            } else {
                while (i < inner.size() && inner[i] != u' ') ++i;
            }
            a.Value = inner.substr(vs, i - vs);
        }
        out.push_back(a);
    }
    return out;
}

// Good for one Run: it holds a view of the text, so the String must outlive it, and the result is
// moved out at the end. The current style starts as the base style.
class Parser {
public:
    Parser(const String& text, RichTextDialect dialect, const RichTextStyle& base)
        : text_(text.View()), dialect_(dialect), base_(base), style_(base) {}

    RichText Run() {
        size_t i = 0;
        while (i < text_.size()) {
            const char16_t c = text_[i];
            if (c == u'<' && dialect_ != RichTextDialect::Plain) {
                // A tag ends at the first '>', even one inside quotes. Requiring at least one
                // character between the brackets keeps "<>" as text and lets Tag read the front of
                // `inner`.
                const size_t close = text_.find(u'>', i + 1);
                if (close != View::npos && close > i + 1) {
                    const View inner = text_.substr(i + 1, close - i - 1);
                    // Inside <noparse> only its own closing tag is a tag.
                    const bool wasNoParse = noParse_;
                    const bool taken = wasNoParse ? Lower(inner) == "/noparse" : Tag(inner, i, close + 1 - i);
                    // `wasNoParse` was read before Tag ran, so the <noparse> that has just
                    // switched the mode on does not switch it off again here.
                    if (taken) {
                        if (wasNoParse) noParse_ = false;
                        i = close + 1;
                        continue;
                    }
                }
            }
            // Carriage returns are dropped, so "\r\n" gives a single line break. Later SourceIndex
            // values still count them, as they come from `i`.
            if (c == u'\r') {
                ++i;
                continue;
            }
            RichTextElement e;
            e.SourceIndex = static_cast<int32_t>(i);
            e.Style = style_;
            if (c == u'\n') {
                e.Type = RichTextElement::Kind::LineBreak;
                e.Character = c;
            } else {
                e.Character = ApplyCase(c);
                if (style_.SmallCaps && c != e.Character) e.Style.Size = style_.Size * 0.8f;
                if (style_.SmallCaps) e.Character = Upper(e.Character);
            }
            out_.Elements.push_back(e);
            ++i;
        }
        // The explicit move is needed because a member is not moved by a plain return.
        return std::move(out_);
    }

private:
    // The case helpers change ASCII letters only. Accented and non-Latin letters pass through as
    // written.
    static char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
    static char16_t LowerChar(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
    char16_t ApplyCase(char16_t c) const { return style_.Case == 1 ? LowerChar(c) : style_.Case == 2 ? Upper(c) : c; }

    // An empty stack leaves `into` untouched, so a closing tag with no opening tag changes no
    // value.
    template <typename T>
    static bool Pop(std::vector<T>& stack, T& into) {
        if (stack.empty()) return false;
        into = stack.back();
        stack.pop_back();
        return true;
    }

    // Adds an element that stands for a whole tag, with the tag's full span as its source range.
    // The caller fills in Character or Amount through the last element afterwards.
    void Push(RichTextElement::Kind kind, size_t at, size_t length) {
        RichTextElement e;
        e.Type = kind;
        e.SourceIndex = static_cast<int32_t>(at);
        e.SourceLength = static_cast<int32_t>(length);
        e.Style = style_;
        out_.Elements.push_back(e);
    }

    // Returns true when the tag is used up and false when it must appear as text. A refusal has to
    // leave the style, stacks and output untouched, so each value is parsed before anything is
    // saved or changed. Keep that order when adding tags.
    bool Tag(View inner, size_t at, size_t length) {
        const bool closing = inner.front() == u'/';
        const std::vector<Attribute> attrs = Tokenize(closing ? inner.substr(1) : inner);
        if (attrs.empty()) return false;
        const Attribute& head = attrs.front();
        const std::string& name = head.Key;
        const bool legacy = dialect_ == RichTextDialect::Legacy;
        if (closing) return Close(name, legacy);

        // On/off tags count their depth instead of saving values. In <b><b>x</b>y</b> the count
        // goes 1, 2, 1, 0, so y is still bold. The comma expression ends in the assignment, which
        // yields true.
        if (name == "b" && !head.HasValue) return ++bold_, style_.Bold = true;
        if (name == "i" && !head.HasValue) return ++italic_, style_.Italic = true;
        // Relative sizes work from the base size, not the current one, so they do not compound:
        // with base 20, <size=50%> inside another <size=50%> is 10 again, not 5.
        if (name == "size" && head.HasValue) {
            float v;
            if (!ParseSize(head.Value, base_.Size, v)) return false;
            sizes_.push_back(style_.Size);
            style_.Size = v;
            return true;
        }
        // The colour replaces all four channels, so an alpha set earlier by <alpha> is overwritten
        // until this tag is closed.
        if (name == "color" && head.HasValue) {
            Color32 c;
            if (!RichText::TryParseColor(Unquote(head.Value), c)) return false;
            colors_.push_back(style_.Color);
            style_.Color = c;
            return true;
        }
        if (name == "material" && head.HasValue) return ++materials_, true;
        // Legacy stops here. It uses up <quad> without adding an element, and any other name is
        // kept as text. Tags tested below this line belong to Mesh alone.
        if (legacy) return name == "quad";

        // Short form such as <#FF0000>. The whole tag body is parsed as the colour, so extra words
        // make it fail. It shares the stack of <color>, so </color> closes it too.
        if (!name.empty() && name[0] == '#') {
            Color32 c;
            if (!RichText::TryParseColor(inner, c)) return false;
            colors_.push_back(style_.Color);
            style_.Color = c;
            return true;
        }
        if (name == "u" && !head.HasValue) return ++underline_, style_.Underline = true;
        if (name == "s" && !head.HasValue) return ++strike_, style_.Strikethrough = true;
        if (name == "br" && !head.HasValue) {
            Push(RichTextElement::Kind::LineBreak, at, length);
            out_.Elements.back().Character = u'\n';
            return true;
        }
        // Takes exactly '#' and two hex digits and changes the alpha channel alone: #80 sets it to
        // 128.
        if (name == "alpha" && head.HasValue) {
            const View v = Unquote(head.Value);
            if (v.size() != 3 || v[0] != u'#' || Hex(v[1]) < 0 || Hex(v[2]) < 0) return false;
            alphas_.push_back(style_.Color.A);
            style_.Color.A = static_cast<uint8_t>(Hex(v[1]) * 16 + Hex(v[2]));
            return true;
        }
        if (name == "sprite") return Sprite(attrs, at, length);
        // Unlike <size>, these measure em and % against the current size, so <space=1em> inside
        // <size=30> is 30 pixels wide. The first three change the style until closed, while space
        // and pos add an element and need no closing tag.
        if ((name == "cspace" || name == "voffset" || name == "line-height" || name == "space" || name == "pos") && head.HasValue) {
            float v;
            if (!ParseLength(head.Value, style_.Size, v)) return false;
            if (name == "cspace") cspaces_.push_back(style_.CharacterSpacing), style_.CharacterSpacing = v;
            else if (name == "voffset") voffsets_.push_back(style_.VerticalOffset), style_.VerticalOffset = v;
            else if (name == "line-height") lineHeights_.push_back(style_.LineHeight), style_.LineHeight = v;
            else {
                Push(name == "space" ? RichTextElement::Kind::Space : RichTextElement::Kind::Position, at, length);
                out_.Elements.back().Amount = v;
            }
            return true;
        }
        // The offset must be worked out before the size shrinks. At size 20, <sup> raises the text
        // by 8 and sets size 12; a second <sup> inside it adds 4.8 and sets 7.2. <sub> at size 20
        // lowers by 4.
        if ((name == "sup" || name == "sub") && !head.HasValue) {
            supSubs_.push_back({style_.Size, style_.VerticalOffset});
            style_.VerticalOffset += (name == "sup" ? 0.4f : -0.2f) * style_.Size;
            style_.Size *= 0.6f;
            return true;
        }
        // The three case tags share one stack, so a closing tag of any of them undoes the latest
        // one opened.
        if ((name == "lowercase" || name == "uppercase" || name == "allcaps") && !head.HasValue) {
            cases_.push_back(style_.Case);
            style_.Case = name == "lowercase" ? 1 : 2;
            return true;
        }
        if (name == "smallcaps" && !head.HasValue) return ++smallCaps_, style_.SmallCaps = true;
        if (name == "noparse" && !head.HasValue) return noParse_ = true;
        if (name == "nobr" && !head.HasValue) return ++noBreak_, style_.NoBreak = true;
        // -2 marks an unknown word, because -1 already means the text's own alignment in the
        // style. Justified and flush are treated as left.
        if (name == "align" && head.HasValue) {
            const std::string v = Lower(Unquote(head.Value));
            int a = v == "left" || v == "justified" || v == "flush" ? 0 : v == "center" ? 1 : v == "right" ? 2 : -2;
            if (a == -2) return false;
            aligns_.push_back(style_.Align);
            style_.Align = a;
            return true;
        }
        // The index is taken before the entry is added, so it names the new entry. Entries stay in
        // Links after the tag closes, since elements refer to them by index. A link without a
        // value still takes an entry.
        if (name == "link") {
            links_.push_back(style_.LinkIndex);
            style_.LinkIndex = static_cast<int32_t>(out_.Links.size());
            out_.Links.emplace_back(head.HasValue ? Unquote(head.Value) : View());
            return true;
        }
        if (name == "mark" && head.HasValue) {
            Color32 c;
            if (!RichText::TryParseColor(Unquote(head.Value), c)) return false;
            marks_.push_back({style_.Mark, style_.MarkColor});
            style_.Mark = true;
            style_.MarkColor = c;
            return true;
        }
        // Known tags that change nothing here.
        static const char* kConsumed[] = {"font", "style", "margin", "indent", "line-indent", "width", "mspace", "page",
                                          "margin-left", "margin-right", "rotate", "gradient", "font-weight"};
        for (const char* k : kConsumed)
            if (name == k) return true;
        return false;
    }

    // A known closing tag is used up even when nothing is open, so it vanishes from the text
    // instead of showing. Any value written in it is ignored.
    bool Close(const std::string& name, bool legacy) {
        // The count stops at zero, so a surplus closing tag cannot cancel an opening tag that
        // comes later.
        auto flag = [](int& count, bool& f) {
            if (count > 0) --count;
            f = count > 0;
            return true;
        };
        if (name == "b") return flag(bold_, style_.Bold);
        if (name == "i") return flag(italic_, style_.Italic);
        if (name == "size") return Pop(sizes_, style_.Size), true;
        if (name == "color") return Pop(colors_, style_.Color), true;
        if (name == "material") return materials_ = materials_ > 0 ? materials_ - 1 : 0, true;
        if (legacy) return false;
        if (name == "u") return flag(underline_, style_.Underline);
        if (name == "s") return flag(strike_, style_.Strikethrough);
        if (name == "alpha") return Pop(alphas_, style_.Color.A), true;
        if (name == "cspace") return Pop(cspaces_, style_.CharacterSpacing), true;
        if (name == "voffset") return Pop(voffsets_, style_.VerticalOffset), true;
        if (name == "line-height") return Pop(lineHeights_, style_.LineHeight), true;
        if (name == "sup" || name == "sub") {
            // Size and offset were changed together and are restored together, and only when a
            // pair was really saved.
            std::pair<float, float> saved;
            if (Pop(supSubs_, saved)) style_.Size = saved.first, style_.VerticalOffset = saved.second;
            return true;
        }
        if (name == "lowercase" || name == "uppercase" || name == "allcaps") return Pop(cases_, style_.Case), true;
        if (name == "smallcaps") return flag(smallCaps_, style_.SmallCaps);
        if (name == "nobr") return flag(noBreak_, style_.NoBreak);
        if (name == "align") return Pop(aligns_, style_.Align), true;
        if (name == "link") return Pop(links_, style_.LinkIndex), true;
        if (name == "mark") {
            std::pair<bool, Color32> saved;
            if (Pop(marks_, saved)) style_.Mark = saved.first, style_.MarkColor = saved.second;
            return true;
        }
        if (!name.empty() && name[0] == '#') return Pop(colors_, style_.Color), true;
        // Closing tags with nothing to restore. A </noparse> met outside <noparse> ends up here
        // and disappears.
        static const char* kConsumed[] = {"font", "style", "margin", "indent", "line-indent", "width", "mspace", "page",
                                          "quad", "rotate", "gradient", "font-weight", "sprite", "noparse"};
        for (const char* k : kConsumed)
            if (name == k) return true;
        return false;
    }

    // Builds the element on the side and appends it at the end, after every attribute has been
    // accepted, so a refused tag leaves nothing behind.
    bool Sprite(const std::vector<Attribute>& attrs, size_t at, size_t length) {
        RichTextElement e;
        e.Type = RichTextElement::Kind::Sprite;
        e.SourceIndex = static_cast<int32_t>(at);
        e.SourceLength = static_cast<int32_t>(length);
        e.Style = style_;
        e.Character = u'\uFFFC';
        const Attribute& head = attrs.front();
        // <sprite=3> sets index 3. With double quotes, as in <sprite="3">, or with further
        // attributes, as in <sprite=3 index=1>, the 3 is taken as the asset's name.
        if (head.HasValue) {
            const View v = Unquote(head.Value);
            float index;
            // <sprite=N> names an index; <sprite=asset ...> or <sprite="asset" ...> an asset.
            if (!v.empty() && head.Value.front() != u'"' && ParseNumber(Ascii(v), index) && attrs.size() == 1) {
                if (!ParseIndex(index, e.SpriteIndex)) return false;
            } else {
                e.SpriteAsset = String(v);
            }
        }
        for (size_t k = 1; k < attrs.size(); ++k) {
            const Attribute& a = attrs[k];
            // One bare word or unknown key refuses the whole tag.
            if (!a.HasValue) return false;
            if (a.Key == "name") {
                e.SpriteName = String(Unquote(a.Value));
            } else if (a.Key == "index") {
                float index;
                if (!ParseNumber(Ascii(Unquote(a.Value)), index) || !ParseIndex(index, e.SpriteIndex)) return false;
            } else if (a.Key == "color") {
                if (!RichText::TryParseColor(Unquote(a.Value), e.SpriteColor)) return false;
                e.SpriteTinted = true;
            } else if (a.Key == "tint") {
                // Any value but 0 turns the tint on, using the text colour in force at this point.
                // If color and tint are both given, the later one wins.
                e.SpriteTinted = Unquote(a.Value) != u"0";
                e.SpriteColor = style_.Color;
            } else {
                return false;
            }
        }
        // An index or a sprite name is required. An asset alone, or a negative index, sends the
        // tag back as text.
        if (e.SpriteIndex < 0 && String::IsNullOrEmpty(e.SpriteName)) return false;
        out_.Elements.push_back(e);
        return true;
    }

    // A view, not a copy; the text belongs to the caller of Parse.
    View text_;
    RichTextDialect dialect_;
    RichTextStyle base_;
    RichTextStyle style_;
    RichText out_;
    // Open-tag counts for the on/off tags; the material count affects no style.
    int bold_ = 0, italic_ = 0, underline_ = 0, strike_ = 0, smallCaps_ = 0, noBreak_ = 0, materials_ = 0;
    bool noParse_ = false;
    // Each stack holds the values that opening tags replaced, with the most recent on top, so tags
    // of different kinds may overlap without disturbing each other's stacks.
    std::vector<float> sizes_, cspaces_, voffsets_, lineHeights_;
    std::vector<Color32> colors_;
    std::vector<uint8_t> alphas_;
    std::vector<std::pair<float, float>> supSubs_;
    std::vector<int32_t> cases_, aligns_, links_;
    std::vector<std::pair<bool, Color32>> marks_;
};

}  // namespace

RichText RichText::Parse(const String& text, RichTextDialect dialect, const RichTextStyle& baseStyle) {
    if (text.IsNull()) return RichText();
    return Parser(text, dialect, baseStyle).Run();
}

// Case tags still apply, so <uppercase>ab</uppercase> gives "AB", and <br> gives a newline.
// Sprites, spaces and positions leave no character.
String RichText::StripTags(const String& text, RichTextDialect dialect) {
    RichTextStyle base;
    // Gives relative sizes something to work from. The output reads no style.
    base.Size = 10;
    const RichText parsed = Parse(text, dialect, base);
    std::u16string out;
    for (const RichTextElement& e : parsed.Elements)
        if (e.Type == RichTextElement::Kind::Character || e.Type == RichTextElement::Kind::LineBreak) out.push_back(e.Character);
    return String(std::move(out));
}

// Writes `color` only on success, so callers keep their old value when the text is refused.
bool RichText::TryParseColor(std::u16string_view text, Color32& color) {
    if (!text.empty() && text[0] == u'#') {
        const View hex = text.substr(1);
        // All digits are checked first, so the helpers below never combine a -1. Text of '#' alone
        // has no digits and is refused by the switch.
        for (char16_t c : hex)
            if (Hex(c) < 0) return false;
        auto at = [&](size_t i) { return static_cast<uint8_t>(Hex(hex[i]) * 16 + Hex(hex[i + 1])); };
        // Multiplying by 17 repeats the digit: F gives 255 and 8 gives 136, the same as 88 in the
        // long form.
        auto one = [&](size_t i) { return static_cast<uint8_t>(Hex(hex[i]) * 17); };
        switch (hex.size()) {
            case 3: color = Color32(one(0), one(1), one(2), 255); return true;
            case 4: color = Color32(one(0), one(1), one(2), one(3)); return true;
            case 6: color = Color32(at(0), at(2), at(4), 255); return true;
            case 8: color = Color32(at(0), at(2), at(4), at(6)); return true;
            default: return false;
        }
    }
    struct Named {
        const char* Name;
        Color32 Value;
    };
    static const Named kNames[] = {
        {"red", {255, 0, 0, 255}},        {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
        {"white", {255, 255, 255, 255}},  {"black", {0, 0, 0, 255}},       {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 128, 0, 255}},   {"purple", {160, 32, 240, 255}}, {"cyan", {0, 255, 255, 255}},
        {"aqua", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}}, {"fuchsia", {255, 0, 255, 255}},
        {"grey", {128, 128, 128, 255}},   {"gray", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}},
        {"lime", {0, 255, 0, 255}},       {"brown", {165, 42, 42, 255}},   {"darkblue", {0, 0, 160, 255}},
        {"maroon", {128, 0, 0, 255}},     {"navy", {0, 0, 128, 255}},      {"olive", {128, 128, 0, 255}},
        {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},
    };
    // The input is lower-cased before the comparison, so names added to the table must be lower
    // case to be found.
    const std::string name = Lower(text);
    for (const Named& n : kNames)
        if (name == n.Name) {
            color = n.Value;
            return true;
        }
    return false;
}

}  // namespace Engine
