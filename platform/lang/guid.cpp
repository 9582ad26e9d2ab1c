/*
 * Converts 128-bit identifiers between text, bytes and their four integer fields, and makes random
 * ones. Text input is trimmed, then goes to the parser for one form, chosen by the caller's format
 * letter or by the characters in the text. Each parser walks the text with a position that the
 * small reading helpers move forward, and fills a scratch Fields that is narrowed into a Guid only
 * on success. Parsers report a mismatch as false; the public methods turn that into an exception
 * or an empty result. Formatted text parses back to the same value.
 */
#include "platform/lang/guid.h"

#include <openssl/rand.h>

#include <ostream>
#include <string>

#include "platform/lang/char.h"
#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

// Takes the low `digits` nibbles from high to low, so the result is zero-padded and higher bits
// are dropped: 0x1f with 4 digits gives "001f".
void AppendHex(std::string& out, uint64_t value, int digits) {
    for (int i = digits - 1; i >= 0; --i) out.push_back(HexDigits[(value >> (i * 4)) & 0xF]);
}

// Returns -1 for anything but an ASCII hex digit, so zero stays a valid digit value and callers
// test for a negative result.
int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Narrows the view without copying, so the result depends on the caller's text staying alive. Text
// of white space alone becomes empty, which every parser rejects.
std::u16string_view Trim(std::u16string_view s) {
    while (!s.empty() && Char::IsWhiteSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && Char::IsWhiteSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Reads exactly `count` hex digits at `pos`.
bool ReadHex(std::u16string_view s, std::size_t& pos, int count, uint64_t& value) {
    // The length check comes before any indexing. On failure `pos` stays where it was, though
    // `value` may already hold some of the digits.
    if (pos + static_cast<std::size_t>(count) > s.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const int h = HexValue(s[pos + static_cast<std::size_t>(i)]);
        if (h < 0) return false;
        value = (value << 4) | static_cast<uint64_t>(h);
    }
    pos += static_cast<std::size_t>(count);
    return true;
}

// Moves `pos` only on a match, so a caller can try another token at the same place. Near the end
// substr returns a shorter piece, which simply compares unequal.
bool Expect(std::u16string_view s, std::size_t& pos, std::u16string_view token) {
    if (s.substr(pos, token.size()) != token) return false;
    pos += token.size();
    return true;
}

// The first three fields are 64 bits wide so the hex readers can write straight into them. The
// parsers' digit limits of 8, 4 and 4 keep the later narrowing lossless.
struct Fields {
    uint64_t a = 0, b = 0, c = 0;
    std::array<uint8_t, 8> d{};
};

bool ParseN(std::u16string_view s, Fields& f) {
    // 8 + 4 + 4 digits and eight pairs make exactly 32, so no check for trailing text is needed
    // after the last byte.
    if (s.size() != 32) return false;
    std::size_t p = 0;
    uint64_t v = 0;
    if (!ReadHex(s, p, 8, f.a) || !ReadHex(s, p, 4, f.b) || !ReadHex(s, p, 4, f.c)) return false;
    for (auto& byte : f.d) {
        if (!ReadHex(s, p, 2, v)) return false;
        byte = static_cast<uint8_t>(v);
    }
    return true;
}

bool ParseD(std::u16string_view s, Fields& f) {
    // The 32 digits plus four dashes; the fixed length again rules out trailing text.
    if (s.size() != 36) return false;
    std::size_t p = 0;
    uint64_t v = 0;
    if (!ReadHex(s, p, 8, f.a) || !Expect(s, p, u"-") || !ReadHex(s, p, 4, f.b) || !Expect(s, p, u"-") ||
        !ReadHex(s, p, 4, f.c) || !Expect(s, p, u"-")) {
        return false;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        // The last dash stands after the second of the eight bytes, which splits them into groups
        // of 4 and 12 digits.
        if (i == 2 && !Expect(s, p, u"-")) return false;
        if (!ReadHex(s, p, 2, v)) return false;
        f.d[i] = static_cast<uint8_t>(v);
    }
    return true;
}

// The 36 characters of the D form plus two brackets. The size test must come first, because front
// and back need a non-empty view.
bool ParseWrapped(std::u16string_view s, char16_t open, char16_t close, Fields& f) {
    return s.size() == 38 && s.front() == open && s.back() == close && ParseD(s.substr(1, 36), f);
}

// "0x" and one to `maxDigits` hex digits.
bool ReadPrefixedHex(std::u16string_view s, std::size_t& pos, int maxDigits, uint64_t& value) {
    if (!Expect(s, pos, u"0x") && !Expect(s, pos, u"0X")) return false;
    int n = 0;
    value = 0;
    while (pos < s.size() && HexValue(s[pos]) >= 0) {
        // Leading zeros count towards the limit: with maxDigits 2, "0x001" fails at its third
        // digit.
        if (++n > maxDigits) return false;
        value = (value << 4) | static_cast<uint64_t>(HexValue(s[pos++]));
    }
    // A bare "0x" without digits is refused.
    return n > 0;
}

bool ParseX(std::u16string_view text, Fields& f) {
    // White space may appear anywhere inside this form.
    std::u16string compact;
    // White space is dropped even within a number, so "0x1 2" reads as 0x12. The view taken below
    // points into `compact`, which therefore has to live until the function returns.
    for (const char16_t c : text) {
        if (!Char::IsWhiteSpace(c)) compact.push_back(c);
    }
    const std::u16string_view s = compact;
    std::size_t p = 0;
    if (!Expect(s, p, u"{") || !ReadPrefixedHex(s, p, 8, f.a) || !Expect(s, p, u",") ||
        !ReadPrefixedHex(s, p, 4, f.b) || !Expect(s, p, u",") || !ReadPrefixedHex(s, p, 4, f.c) ||
        !Expect(s, p, u",{")) {
        return false;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        uint64_t v = 0;
        if (i > 0 && !Expect(s, p, u",")) return false;
        if (!ReadPrefixedHex(s, p, 2, v)) return false;
        f.d[i] = static_cast<uint8_t>(v);
    }
    // Numbers here may have fewer digits than their maximum, so the total length is not fixed and
    // the end of the text must be checked explicitly.
    return Expect(s, p, u"}}") && p == s.size();
}

// Accepts the letter in either case. An unknown letter yields false instead of an exception, which
// TryParseExact relies on.
bool ParseForm(std::u16string_view s, char16_t form, Fields& f) {
    switch (form) {
        case u'N': case u'n': return ParseN(s, f);
        case u'D': case u'd': return ParseD(s, f);
        case u'B': case u'b': return ParseWrapped(s, u'{', u'}', f);
        case u'P': case u'p': return ParseWrapped(s, u'(', u')', f);
        case u'X': case u'x': return ParseX(s, f);
        default: return false;
    }
}

// Picks one form and tries no other. Both B and X open with a brace, so a comma decides between
// them; without brackets, a dash means D and its absence N.
bool ParseAny(std::u16string_view s, Fields& f) {
    if (s.empty()) return false;
    if (s.front() == u'(') return ParseForm(s, u'P', f);
    if (s.front() == u'{') return s.find(u',') != std::u16string_view::npos ? ParseForm(s, u'X', f) : ParseForm(s, u'B', f);
    return s.find(u'-') != std::u16string_view::npos ? ParseForm(s, u'D', f) : ParseForm(s, u'N', f);
}

Guid FromFields(const Fields& f) {
    return Guid(static_cast<uint32_t>(f.a), static_cast<uint16_t>(f.b), static_cast<uint16_t>(f.c), f.d);
}

[[noreturn]] void ThrowBadFormatSpecifier() {
    throw FormatException("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
}

// Null and empty both select D here, so a caller that must refuse an empty format has to handle it
// before the call.
char16_t FormatLetter(const String& format) {
    if (String::IsNullOrEmpty(format)) return u'D';
    if (format.View().size() != 1) ThrowBadFormatSpecifier();
    const char16_t c = format.View()[0];
    if (std::u16string_view(u"NnDdBbPpXx").find(c) == std::u16string_view::npos) ThrowBadFormatSpecifier();
    return c;
}

}  // namespace

// The constexpr default constructor makes this constant-initialized, so other static initializers
// can already use it.
const Guid Guid::Empty{};

Guid::Guid(std::span<const uint8_t> bytes) {
    if (bytes.size() != 16) throw ArgumentException("Byte array for Guid must be exactly 16 bytes long.", "b");
    // Each byte is widened to unsigned before shifting, since a promoted int could overflow at 24
    // bits. Bytes 78 56 34 12 give 0x12345678.
    a_ = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 | static_cast<uint32_t>(bytes[2]) << 16 |
         static_cast<uint32_t>(bytes[3]) << 24;
    b_ = static_cast<uint16_t>(bytes[4] | bytes[5] << 8);
    c_ = static_cast<uint16_t>(bytes[6] | bytes[7] << 8);
    for (std::size_t i = 0; i < 8; ++i) d_[i] = bytes[8 + i];
}

Guid::Guid(uint32_t a, uint16_t b, uint16_t c, const std::array<uint8_t, 8>& d) noexcept : a_(a), b_(b), c_(c), d_(d) {}

// Parse's exceptions pass through, including the one for null.
Guid::Guid(const String& text) : Guid(Parse(text)) {}

Guid Guid::NewGuid() {
    std::array<uint8_t, 16> bytes{};
    // RAND_bytes returns 1 on success; any other result throws, so the zeroed buffer never becomes
    // a Guid.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw InvalidOperationException("The system's random generator failed.");
    }
    Guid g(bytes);
    // Version 4 (random) and the variant bits of RFC 4122.
    g.c_ = static_cast<uint16_t>((g.c_ & 0x0FFF) | 0x4000);
    // Keeps the low six bits and forces the top two to 10: 0xFF becomes 0xBF. The fourth text
    // group therefore starts with 8, 9, a or b.
    g.d_[0] = static_cast<uint8_t>((g.d_[0] & 0x3F) | 0x80);
    return g;
}

// The inverse of the constructor from bytes. Shifting instead of copying memory keeps the layout
// the same on any host byte order.
std::array<uint8_t, 16> Guid::ToByteArray() const noexcept {
    std::array<uint8_t, 16> out{};
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<uint8_t>(a_ >> (8 * i));
    out[4] = static_cast<uint8_t>(b_);
    out[5] = static_cast<uint8_t>(b_ >> 8);
    out[6] = static_cast<uint8_t>(c_);
    out[7] = static_cast<uint8_t>(c_ >> 8);
    for (std::size_t i = 0; i < 8; ++i) out[8 + i] = d_[i];
    return out;
}

String Guid::ToString() const { return ToString(String()); }

String Guid::ToString(const String& format) const {
    const char16_t form = FormatLetter(format);
    std::string out;
    // The length of X, the longest form: 11 + 7 + 7 for the three numbers, 2 for ",{", 39 for the
    // eight bytes with their commas, and 2 for the closing braces.
    out.reserve(68);
    if (form == u'X' || form == u'x') {
        out += "{0x";
        AppendHex(out, a_, 8);
        out += ",0x";
        AppendHex(out, b_, 4);
        out += ",0x";
        AppendHex(out, c_, 4);
        out += ",{";
        for (std::size_t i = 0; i < 8; ++i) {
            out += i == 0 ? "0x" : ",0x";
            AppendHex(out, d_[i], 2);
        }
        out += "}}";
        return String(std::string_view(out));
    }
    const bool dashes = form != u'N' && form != u'n';
    if (form == u'B' || form == u'b') out.push_back('{');
    if (form == u'P' || form == u'p') out.push_back('(');
    AppendHex(out, a_, 8);
    if (dashes) out.push_back('-');
    AppendHex(out, b_, 4);
    if (dashes) out.push_back('-');
    AppendHex(out, c_, 4);
    if (dashes) out.push_back('-');
    for (std::size_t i = 0; i < 8; ++i) {
        if (i == 2 && dashes) out.push_back('-');
        AppendHex(out, d_[i], 2);
    }
    if (form == u'B' || form == u'b') out.push_back('}');
    if (form == u'P' || form == u'p') out.push_back(')');
    return String(std::string_view(out));
}

Guid Guid::Parse(const String& input) {
    if (input.IsNull()) throw ArgumentNullException("input");
    Fields f;
    if (!ParseAny(Trim(input.View()), f)) throw FormatException("Unrecognized Guid format.");
    return FromFields(f);
}

bool Guid::TryParse(const String& input, Guid& result) {
    Fields f;
    const bool ok = !input.IsNull() && ParseAny(Trim(input.View()), f);
    // `result` is assigned on failure too, so no earlier value survives a false return.
    result = ok ? FromFields(f) : Guid();
    return ok;
}

Guid Guid::ParseExact(const String& input, const String& format) {
    if (input.IsNull()) throw ArgumentNullException("input");
    if (format.IsNull()) throw ArgumentNullException("format");
    // FormatLetter would read an empty format as D. Passing "?" instead makes it throw the
    // bad-specifier exception.
    const char16_t form = FormatLetter(format.View().empty() ? String("?") : format);
    Fields f;
    if (!ParseForm(Trim(input.View()), form, f)) {
        throw FormatException(String("Guid string is not in the format '") + String(std::u16string(1, form)) + "'.");
    }
    return FromFields(f);
}

bool Guid::TryParseExact(const String& input, const String& format, Guid& result) {
    // Cleared first, so each early return below leaves the empty value.
    result = Guid();
    if (input.IsNull() || format.IsNull() || format.View().size() != 1) return false;
    Fields f;
    if (!ParseForm(Trim(input.View()), format.View()[0], f)) return false;
    result = FromFields(f);
    return true;
}

// Compares fields, not the byte form: 1 sorts before 0x100 in the first field, although their
// little-endian bytes would sort the other way round.
int32_t Guid::CompareTo(const Guid& other) const noexcept {
    if (a_ != other.a_) return a_ < other.a_ ? -1 : 1;
    if (b_ != other.b_) return b_ < other.b_ ? -1 : 1;
    if (c_ != other.c_) return c_ < other.c_ ? -1 : 1;
    for (std::size_t i = 0; i < 8; ++i) {
        if (d_[i] != other.d_[i]) return d_[i] < other.d_[i] ? -1 : 1;
    }
    return 0;
}

std::size_t Guid::Hash() const noexcept {
    // The three fields fill 64 bits without overlap and the eight bytes fill `hi`, so every bit
    // takes part and equal values hash equally.
    uint64_t lo = (static_cast<uint64_t>(a_) << 32) | (static_cast<uint64_t>(b_) << 16) | c_;
    uint64_t hi = 0;
    for (const uint8_t byte : d_) hi = (hi << 8) | byte;
    const std::size_t h = std::hash<uint64_t>{}(lo);
    // The mixing is asymmetric, so the two halves are not interchangeable and equal halves do not
    // cancel out.
    return h ^ (std::hash<uint64_t>{}(hi) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

std::ostream& operator<<(std::ostream& os, const Guid& g) { return os << g.ToString().ToUtf8(); }
void PrintTo(const Guid& g, std::ostream* os) { *os << g.ToString().ToUtf8(); }

}  // namespace Engine
