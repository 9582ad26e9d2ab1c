/*
 * Converts text between UTF-16 strings and bytes in UTF-8, UTF-16, UTF-32, ASCII and Latin-1. The
 * base class builds its convenience calls on a few virtuals: GetBytes goes through Encode, while
 * GetString, GetCharCount and Decoder go through Decode. Encode and Decode append to the caller's
 * buffer and leave what is already there. CompleteLength tells Decoder how much of a chunk can be
 * decoded now, and the remainder waits for the next chunk. The common encodings are built once on
 * first use and shared, while big-endian UTF-32 is made anew for each request.
 */
#include "platform/lang/encoding.h"

#include <algorithm>
#include <array>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHigh(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Walks UTF-16 as code points; unpaired surrogates come out as U+FFFD.
template <typename F>
void ForEachCodePoint(std::u16string_view chars, F&& f) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        // A pair needs both halves, so a high surrogate at the very end, or before anything but a
        // low one, falls through to the replacement branch.
        if (IsHigh(c) && i + 1 < chars.size() && IsLow(chars[i + 1])) {
            // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600. The extra increment then steps over the low half so it isn't
            // visited again as unpaired.
            c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (IsHigh(c) || IsLow(c)) {
            c = kReplacement;
        }
        f(c);
    }
}

// Expects a code point no greater than 0x10FFFF; a larger one would overflow the surrogate ranges,
// so callers replace bad values first. U+1F600 becomes 0xF600 after the subtraction, which splits
// into D83D and DE00.
void AppendCodePoint(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

constexpr std::array<uint8_t, 3> kUtf8Bom{0xEF, 0xBB, 0xBF};
constexpr std::array<uint8_t, 2> kUtf16LeBom{0xFF, 0xFE};
constexpr std::array<uint8_t, 2> kUtf16BeBom{0xFE, 0xFF};
constexpr std::array<uint8_t, 4> kUtf32LeBom{0xFF, 0xFE, 0x00, 0x00};
constexpr std::array<uint8_t, 4> kUtf32BeBom{0x00, 0x00, 0xFE, 0xFF};

// The size test comes first because std::equal reads N bytes from the input without knowing where
// it ends.
template <std::size_t N>
bool StartsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& mark) {
    return bytes.size() >= N && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// Changes A to Z only, whatever the locale, and leaves the bytes of non-ASCII characters as they
// are.
std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

// ---- Encoding ----

const EncodingPtr& Encoding::UTF8() {
    // A function-local static is initialised once even when several threads arrive together, so
    // the returned reference stays valid and names the same object on each call.
    static const EncodingPtr e = std::make_shared<UTF8Encoding>(true);
    return e;
}
const EncodingPtr& Encoding::Default() {
    static const EncodingPtr e = std::make_shared<UTF8Encoding>(false);
    return e;
}
const EncodingPtr& Encoding::Unicode() {
    static const EncodingPtr e = std::make_shared<UnicodeEncoding>(false, true);
    return e;
}
const EncodingPtr& Encoding::BigEndianUnicode() {
    static const EncodingPtr e = std::make_shared<UnicodeEncoding>(true, true);
    return e;
}
const EncodingPtr& Encoding::UTF32() {
    static const EncodingPtr e = std::make_shared<UTF32Encoding>(false, true);
    return e;
}
const EncodingPtr& Encoding::ASCII() {
    static const EncodingPtr e = std::make_shared<SingleByteEncoding>(false);
    return e;
}
const EncodingPtr& Encoding::Latin1() {
    static const EncodingPtr e = std::make_shared<SingleByteEncoding>(true);
    return e;
}

EncodingPtr Encoding::GetEncoding(const String& name) {
    if (name.IsNull()) throw ArgumentNullException("name");
    const std::string key = AsciiLower(name.ToUtf8());
    struct Alias {
        const char* name;
        // Holding the accessor rather than the instance means a lookup constructs only the
        // encoding it picks.
        const EncodingPtr& (*get)();
    };
    static const Alias aliases[] = {
        {"utf-8", &Encoding::UTF8},
        {"utf8", &Encoding::UTF8},
        {"unicode-1-1-utf-8", &Encoding::UTF8},
        {"unicode-2-0-utf-8", &Encoding::UTF8},
        {"utf-16", &Encoding::Unicode},
        {"utf-16le", &Encoding::Unicode},
        {"unicode", &Encoding::Unicode},
        {"ucs-2", &Encoding::Unicode},
        {"utf-16be", &Encoding::BigEndianUnicode},
        {"unicodefffe", &Encoding::BigEndianUnicode},
        {"utf-32", &Encoding::UTF32},
        {"utf-32le", &Encoding::UTF32},
        {"us-ascii", &Encoding::ASCII},
        {"ascii", &Encoding::ASCII},
        {"iso-8859-1", &Encoding::Latin1},
        {"latin1", &Encoding::Latin1},
    };
    for (const Alias& a : aliases)
        if (key == a.name) return a.get();
    // There is no shared accessor for this one, so two lookups give distinct objects; compare them
    // with Equals, not by pointer.
    if (key == "utf-32be") return std::make_shared<UTF32Encoding>(true, true);
    throw ArgumentException(String("'") + name + String("' is not a supported encoding name."), "name");
}

EncodingPtr Encoding::GetEncoding(int32_t codePage) {
    switch (codePage) {
        case 65001: return UTF8();
        case 1200: return Unicode();
        case 1201: return BigEndianUnicode();
        case 12000: return UTF32();
        case 12001: return std::make_shared<UTF32Encoding>(true, true);
        case 20127: return ASCII();
        case 28591: return Latin1();
        default: break;
    }
    // Reached only for numbers the switch doesn't know: 70000 is out of range, while 1252 is a
    // valid number that has no encoding here and gets NotSupportedException.
    if (codePage < 0 || codePage > 65535)
        throw ArgumentOutOfRangeException("codepage", "Valid values are between 0 and 65535, inclusive.");
    throw NotSupportedException(String("No data is available for encoding ") + String(std::to_string(codePage)) +
                                String("."));
}

EncodingPtr Encoding::DetectFromPreamble(std::span<const uint8_t> bytes, int32_t& preambleLength) {
    // UTF-32 LE first: its mark begins with the UTF-16 LE one.
    if (StartsWith(bytes, kUtf32LeBom)) {
        preambleLength = 4;
        return UTF32();
    }
    if (StartsWith(bytes, kUtf32BeBom)) {
        preambleLength = 4;
        return GetEncoding(12001);
    }
    if (StartsWith(bytes, kUtf8Bom)) {
        preambleLength = 3;
        return UTF8();
    }
    if (StartsWith(bytes, kUtf16LeBom)) {
        preambleLength = 2;
        return Unicode();
    }
    if (StartsWith(bytes, kUtf16BeBom)) {
        preambleLength = 2;
        return BigEndianUnicode();
    }
    // The length is set on every path, so a caller can skip that many bytes without first testing
    // the result for null.
    preambleLength = 0;
    return nullptr;
}

// Goes through UTF-16, so whatever the source can't decode is already replaced before the
// destination encodes it. The destination's preamble is not added here.
std::vector<uint8_t> Encoding::Convert(const Encoding& source, const Encoding& destination,
                                       std::span<const uint8_t> bytes) {
    std::u16string chars;
    source.Decode(bytes, chars);
    return destination.GetBytes(chars);
}

std::vector<uint8_t> Encoding::GetBytes(const String& s) const {
    if (s.IsNull()) throw ArgumentNullException("s");
    return GetBytes(s.View());
}

std::vector<uint8_t> Encoding::GetBytes(std::u16string_view chars) const {
    std::vector<uint8_t> out;
    Encode(chars, out);
    return out;
}

// Encodes the whole string and discards the bytes, so it costs as much as GetBytes and throws for
// a null string in the same way.
int32_t Encoding::GetByteCount(const String& s) const { return static_cast<int32_t>(GetBytes(s).size()); }

String Encoding::GetString(std::span<const uint8_t> bytes) const {
    std::u16string out;
    Decode(bytes, out);
    return String(std::move(out));
}

String Encoding::GetString(std::span<const uint8_t> bytes, int32_t index, int32_t count) const {
    if (index < 0) throw ArgumentOutOfRangeException("index", "Non-negative number required.");
    if (count < 0) throw ArgumentOutOfRangeException("count", "Non-negative number required.");
    // Both values are known to be non-negative by now, and adding them as size_t avoids the
    // overflow an int32_t sum could have.
    if (static_cast<std::size_t>(index) + static_cast<std::size_t>(count) > bytes.size())
        throw ArgumentOutOfRangeException("bytes", "Index and count must refer to a location within the buffer.");
    return GetString(bytes.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count)));
}

// Counts UTF-16 units, so a character outside the basic plane counts as two.
int32_t Encoding::GetCharCount(std::span<const uint8_t> bytes) const {
    std::u16string out;
    Decode(bytes, out);
    return static_cast<int32_t>(out.size());
}

std::vector<uint8_t> Encoding::GetPreamble() const {
    const auto p = Preamble();
    return {p.begin(), p.end()};
}

std::unique_ptr<Decoder> Encoding::GetDecoder() const {
    // Shares ownership when the encoding is shared; one made on the stack is borrowed.
    EncodingPtr self = weak_from_this().lock();
    // The fallback pointer has an empty owner and so never deletes the encoding; an encoding not
    // held by a shared_ptr must outlive its decoder.
    return std::make_unique<Decoder>(self ? self : EncodingPtr(EncodingPtr(), this));
}

// The four-iterator std::equal also compares lengths. UTF8() and Default() share code page 65001
// yet differ, since only the first has a preamble.
bool Encoding::Equals(const Encoding& other) const {
    const auto a = Preamble();
    const auto b = other.Preamble();
    return CodePage() == other.CodePage() && std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// ---- Decoder ----

void Decoder::GetChars(std::span<const uint8_t> bytes, std::u16string& out, bool flush) {
    std::span<const uint8_t> input = bytes;
    // Held bytes must precede the new ones. With UTF-8, E2 82 is held back whole; when AC arrives,
    // the three are joined and decode as U+20AC.
    if (!pending_.empty()) {
        pending_.insert(pending_.end(), bytes.begin(), bytes.end());
        input = pending_;
    }
    // Flushing takes everything, so an unfinished tail reaches Decode and nothing remains pending
    // for the next text.
    const std::size_t whole = flush ? input.size() : encoding_->CompleteLength(input);
    encoding_->Decode(input.first(whole), out);
    // The input may be a view of pending_, so the tail is copied out before pending_ is replaced.
    std::vector<uint8_t> rest(input.begin() + static_cast<std::ptrdiff_t>(whole), input.end());
    pending_.swap(rest);
}

// ---- UTF-8 ----

void UTF8Encoding::Encode(std::u16string_view chars, std::vector<uint8_t>& out) const {
    const std::string utf8 = Utf16ToUtf8(chars);
    out.insert(out.end(), utf8.begin(), utf8.end());
}

void UTF8Encoding::Decode(std::span<const uint8_t> bytes, std::u16string& out) const {
    out += Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::size_t UTF8Encoding::CompleteLength(std::span<const uint8_t> bytes) const {
    // Look back over at most three continuation bytes for the lead byte of an unfinished sequence.
    const std::size_t n = bytes.size();
    for (std::size_t back = 1; back <= 4 && back <= n; ++back) {
        const uint8_t b = bytes[n - back];
        // Continuation bytes say nothing about the sequence length, so the search moves on towards
        // the lead byte.
        if ((b & 0xC0) == 0x80) continue;
        std::size_t need = 1;
        if ((b & 0xE0) == 0xC0)
            need = 2;
        else if ((b & 0xF0) == 0xE0)
            need = 3;
        else if ((b & 0xF8) == 0xF0)
            need = 4;
        // Cuts before the lead byte if its sequence needs more bytes than are present: for a tail
        // of E2 82, need is 3 and back is 2, so both stay behind. Bytes that match no lead pattern
        // keep a need of 1 and are passed on.
        return need > back ? n - back : n;
    }
    // Empty input, or no lead byte within the last four: waiting wouldn't complete anything, so
    // Decode gets it all.
    return n;
}

std::span<const uint8_t> UTF8Encoding::Preamble() const {
    if (!emitBom_) return {};
    return kUtf8Bom;
}

// ---- UTF-16 ----

void UnicodeEncoding::Encode(std::u16string_view chars, std::vector<uint8_t>& out) const {
    out.reserve(out.size() + chars.size() * 2);
    auto put = [&](char16_t c) {
        const auto lo = static_cast<uint8_t>(c & 0xFF);
        const auto hi = static_cast<uint8_t>(c >> 8);
        if (bigEndian_) {
            out.push_back(hi);
            out.push_back(lo);
        } else {
            out.push_back(lo);
            out.push_back(hi);
        }
    };
    // Walking code points instead of copying units is what turns unpaired surrogates into U+FFFD.
    ForEachCodePoint(chars, [&](char32_t cp) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (cp >> 10)));
            put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
    });
}

void UnicodeEncoding::Decode(std::span<const uint8_t> bytes, std::u16string& out) const {
    const std::size_t units = bytes.size() / 2;
    // Units are assembled first so that surrogate pairing can be checked across them in a second
    // pass.
    std::u16string raw;
    raw.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        const uint8_t a = bytes[2 * i];
        const uint8_t b = bytes[2 * i + 1];
        raw.push_back(static_cast<char16_t>(bigEndian_ ? (a << 8 | b) : (b << 8 | a)));
    }
    out.reserve(out.size() + raw.size() + 1);
    ForEachCodePoint(raw, [&](char32_t cp) { AppendCodePoint(out, cp); });
    // A leftover odd byte can't form a unit and yields one replacement character.
    if (bytes.size() % 2) out.push_back(kReplacement);
}

std::size_t UnicodeEncoding::CompleteLength(std::span<const uint8_t> bytes) const {
    // Clearing the low bit drops an odd last byte, so 5 bytes give 4. If the unit ending there is
    // a high surrogate, the result falls to 2 and three bytes wait.
    std::size_t n = bytes.size() & ~std::size_t{1};
    // A trailing high surrogate waits for its partner.
    if (n >= 2) {
        const char16_t last = bigEndian_ ? static_cast<char16_t>(bytes[n - 2] << 8 | bytes[n - 1])
                                         : static_cast<char16_t>(bytes[n - 1] << 8 | bytes[n - 2]);
        if (IsHigh(last)) n -= 2;
    }
    return n;
}

std::span<const uint8_t> UnicodeEncoding::Preamble() const {
    if (!bom_) return {};
    if (bigEndian_) return kUtf16BeBom;
    return kUtf16LeBom;
}

// ---- UTF-32 ----

void UTF32Encoding::Encode(std::u16string_view chars, std::vector<uint8_t>& out) const {
    out.reserve(out.size() + chars.size() * 4);
    ForEachCodePoint(chars, [&](char32_t cp) {
        // Shifting yields the bytes lowest first whatever the host's byte order.
        const uint8_t b[4] = {static_cast<uint8_t>(cp), static_cast<uint8_t>(cp >> 8), static_cast<uint8_t>(cp >> 16),
                              static_cast<uint8_t>(cp >> 24)};
        if (bigEndian_)
            out.insert(out.end(), {b[3], b[2], b[1], b[0]});
        else
            out.insert(out.end(), {b[0], b[1], b[2], b[3]});
    });
}

void UTF32Encoding::Decode(std::span<const uint8_t> bytes, std::u16string& out) const {
    const std::size_t units = bytes.size() / 4;
    out.reserve(out.size() + units + 1);
    for (std::size_t i = 0; i < units; ++i) {
        const uint8_t* p = bytes.data() + 4 * i;
        // Widening before the shift keeps a top byte of 0x80 or more out of the sign bit of an
        // int.
        const char32_t cp = bigEndian_ ? (char32_t(p[0]) << 24 | char32_t(p[1]) << 16 | char32_t(p[2]) << 8 | p[3])
                                       : (char32_t(p[3]) << 24 | char32_t(p[2]) << 16 | char32_t(p[1]) << 8 | p[0]);
        // Surrogate values and anything above 0x10FFFF aren't valid code points, and
        // AppendCodePoint doesn't check for them.
        AppendCodePoint(out, (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ? kReplacement : cp);
    }
    if (bytes.size() % 4) out.push_back(kReplacement);
}

// Rounds down to a multiple of four: 7 bytes give 4, leaving 3 to wait.
std::size_t UTF32Encoding::CompleteLength(std::span<const uint8_t> bytes) const { return bytes.size() & ~std::size_t{3}; }

std::span<const uint8_t> UTF32Encoding::Preamble() const {
    if (!bom_) return {};
    if (bigEndian_) return kUtf32BeBom;
    return kUtf32LeBom;
}

// ---- ASCII and Latin-1 ----

void SingleByteEncoding::Encode(std::u16string_view chars, std::vector<uint8_t>& out) const {
    // U+00E9 is within the Latin-1 limit and becomes the byte E9, but exceeds the ASCII limit and
    // becomes '?'. The U+FFFD standing for an unpaired surrogate exceeds both.
    const char32_t limit = latin1_ ? 0xFF : 0x7F;
    out.reserve(out.size() + chars.size());
    // A surrogate pair is one character and becomes one '?'.
    ForEachCodePoint(chars, [&](char32_t cp) { out.push_back(cp <= limit ? static_cast<uint8_t>(cp) : uint8_t('?')); });
}

void SingleByteEncoding::Decode(std::span<const uint8_t> bytes, std::u16string& out) const {
    out.reserve(out.size() + bytes.size());
    // Latin-1 maps each byte to the code point of the same number, so no byte is invalid there.
    for (uint8_t b : bytes) out.push_back(latin1_ || b < 0x80 ? char16_t(b) : char16_t('?'));
}

}  // namespace Engine
