/*
 * Implements an immutable UTF-16 text whose copies share one reference-counted buffer; having no
 * buffer means null, which differs from empty. Many operations that would change nothing hand back
 * the same buffer, and the others build a fresh one. Searches and comparisons turn a
 * StringComparison into a Mode, then run either over raw code units or through an ICU collator
 * kept per thread. Instance methods reach the text through Target or Length, which throw on null,
 * and the shorter overloads mostly fill in defaults and forward to the longest one, where ranges
 * are checked.
 */
#include "platform/lang/string.h"

#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <algorithm>
#include <map>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <ostream>

#include "platform/lang/char.h"
#include "platform/lang/culture_hook.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

// Expects a code point up to U+10FFFF that is no surrogate; Utf16ToUtf8 sees to that before
// calling. The lead byte carries the top bits and each following byte six more: U+20AC becomes E2
// 82 AC, since 0x20AC >> 12 is 2, the middle six bits are 2 and the low six are 0x2C.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// One shared buffer for all empty texts, so they need no allocation and stay distinct from null,
// which has no buffer.
const std::shared_ptr<const std::u16string>& EmptyBuffer() {
    static const auto empty = std::make_shared<const std::u16string>();
    return empty;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view in) {
    std::u16string out;
    // Enough for any input: one to three bytes give at most one unit, four bytes give two, and a
    // bad sequence of one or more bytes gives one.
    out.reserve(in.size());
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        // The smallest code point that needs this many bytes. A result below it is an overlong
        // form: C0 80 decodes to 0, which is under 0x80, and is rejected.
        char32_t min;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            // A stray continuation byte or an impossible lead byte is replaced alone, and decoding
            // resumes at the very next byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            // Stops at the end of input or at the first byte that is no continuation; j then
            // points at that byte, so it is not swallowed.
            if (j >= n || (s[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[j] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid: one U+FFFD per bad sequence.
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // A broken sequence resumes at the byte that broke it: E2 82 41 gives U+FFFD and then
            // the letter A. A complete but invalid one is skipped whole.
            i = ok ? j : std::max(j, i + 1);
            continue;
        }
        if (cp >= 0x10000) {
            // Splits the value into a surrogate pair of ten bits each. U+1F600 leaves 0xF600,
            // whose high part 0x3D gives D83D and low part 0x200 gives DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i = j;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view in) {
    std::string out;
    // Only a starting size: a single unit can need up to three bytes, so the string may still
    // grow.
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        // The bounds test comes before in[i + 1] is read, so a high surrogate at the very end
        // falls to the next branch and counts as unpaired.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // UTF-8 cannot hold a lone surrogate. The replacement loses information, so such a
            // text does not survive a round trip through UTF-8.
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// A null pointer leaves the text null, while a pointer to an empty string gives the shared empty
// buffer. The input ends at its first zero byte; the string_view constructor keeps embedded ones.
String::String(const char* utf8) {
    if (utf8) data_ = *utf8 ? std::make_shared<const std::u16string>(Utf8ToUtf16(utf8)) : EmptyBuffer();
}

String::String(std::string_view utf8)
    : data_(utf8.empty() ? EmptyBuffer() : std::make_shared<const std::u16string>(Utf8ToUtf16(utf8))) {}

String::String(std::u16string text)
    : data_(text.empty() ? EmptyBuffer() : std::make_shared<const std::u16string>(std::move(text))) {}

// Widens each byte to one unit without decoding, so the input must really be ASCII: a byte of 0x80
// or more would become the unit of the same value instead of part of a UTF-8 sequence.
String String::FromAscii(std::string_view ascii) {
    if (ascii.empty()) return String::Empty();
    std::u16string text(ascii.size(), u'\0');
    char16_t* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(ascii.data());
    std::size_t i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: the texts widened here (JSON documents) run to megabytes.
    const __m128i zero = _mm_setzero_si128();
    // Interleaving with zero puts each byte in the low half of a 16-bit unit. Only full blocks are
    // taken, so reads stay inside the input: of 20 bytes, one block handles 16 and the plain loop
    // below the last 4.
    for (; i + 16 <= ascii.size(); i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    // Does the remainder, or the whole text in a build without SSE2.
    for (; i < ascii.size(); ++i) out[i] = in[i];
    return String(std::move(text));
}

// Copies up to the first zero unit. As with the UTF-8 constructor, a null pointer gives null and
// not empty.
String::String(const char16_t* text) {
    if (text) data_ = *text ? std::make_shared<const std::u16string>(text) : EmptyBuffer();
}

// A negative count must be stopped before the cast to size_t, which would turn it into a huge
// length.
String::String(int32_t count, char16_t c) {
    if (count < 0) throw ArgumentOutOfRangeException("count", "Non-negative number required.");
    data_ = count == 0 ? EmptyBuffer() : std::make_shared<const std::u16string>(static_cast<std::size_t>(count), c);
}

const String& String::Empty() {
    static const String empty(std::u16string{});
    return empty;
}

// Counts UTF-16 units, not characters, so a surrogate pair adds 2. Throws on null, which other
// methods lean on when they compute a default count from it.
int32_t String::Length() const {
    if (!data_) throw NullReferenceException();
    return static_cast<int32_t>(data_->size());
}

char16_t String::operator[](int32_t index) const {
    if (!data_) throw NullReferenceException();
    // The sign is tested first because a negative index cast to size_t would be a large number
    // rather than a negative one.
    if (index < 0 || static_cast<std::size_t>(index) >= data_->size()) throw IndexOutOfRangeException();
    return (*data_)[static_cast<std::size_t>(index)];
}

// Reads null as empty instead of throwing, unlike Target. For a non-null text the reference lives
// only as long as its buffer does.
const std::u16string& String::Utf16() const noexcept { return data_ ? *data_ : *EmptyBuffer(); }

std::string String::ToUtf8() const { return data_ ? Utf16ToUtf8(*data_) : std::string(); }

bool operator==(const String& a, const String& b) noexcept {
    // Copies share a buffer, so this settles them without reading the text; two nulls also meet
    // here. After it, a null on one side only means unequal, which keeps null apart from empty.
    if (a.data_ == b.data_) return true;
    if (!a.data_ || !b.data_) return false;
    return *a.data_ == *b.data_;
}

std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
    // Null sorts before any text, the empty one included, and equals only null.
    if (!a.data_ || !b.data_) return (a.data_ != nullptr) <=> (b.data_ != nullptr);
    // Orders by code unit, not by code point: U+1F600 starts with D83D and so comes before U+FFFD.
    return a.data_->compare(*b.data_) <=> 0;
}

// Null counts as empty, and the result is not null even when both sides are. If one side has no
// text, the other is returned with its buffer shared.
String operator+(const String& a, const String& b) {
    if (String::IsNullOrEmpty(a)) return b.IsNull() ? String::Empty() : b;
    if (String::IsNullOrEmpty(b)) return a;
    std::u16string s;
    s.reserve(a.data_->size() + b.data_->size());
    s.append(*a.data_).append(*b.data_);
    return String(std::move(s));
}

// Agrees with operator==: equal texts hash alike whichever buffer holds them, and null has a fixed
// value of its own.
std::size_t String::Hash() const noexcept {
    return data_ ? std::hash<std::u16string_view>{}(*data_) : 0x9e3779b97f4a7c15ull;
}

std::ostream& operator<<(std::ostream& os, const String& s) { return os << s.ToUtf8(); }

// Null prints without quotes, so it can be told from a text that reads (null) and from an empty
// one.
void PrintTo(const String& s, std::ostream* os) {
    if (s.IsNull())
        *os << "(null)";
    else
        *os << '"' << s.ToUtf8() << '"';
}

// ---- Runtime string operations ----

namespace {

using Span16 = std::u16string_view;

const char* const kIndexLessOrEqual =
    "Index was out of range. Must be non-negative and less than or equal to the size of the collection.";
const char* const kIndexLess = "Index was out of range. Must be non-negative and less than the size of the collection.";
const char* const kCountInRange =
    "Count must be positive and count must refer to a location within the string/array/collection.";

String Text(int64_t v) { return String(std::to_string(v)); }

// Does not return, so the range checks can go straight on to code that relies on the range.
[[noreturn]] void ThrowRange(const char* param, const char* message, int64_t actual) {
    throw ArgumentOutOfRangeException(param, message, Text(actual));
}

// start in 0..length, count in 0..length-start.
void CheckForwardRange(std::size_t length, int32_t start, int32_t count) {
    if (start < 0 || static_cast<std::size_t>(start) > length) ThrowRange("startIndex", kIndexLessOrEqual, start);
    // The subtraction cannot wrap, because the line above has already limited start to length.
    // With length 5 and start 3, a count of 2 passes and 3 throws.
    if (count < 0 || static_cast<std::size_t>(count) > length - static_cast<std::size_t>(start))
        ThrowRange("count", kCountInRange, count);
}

// Rejects null only; an empty value passes and is left for the caller to deal with.
void CheckNotNull(const String& value, const char* param) {
    if (value.IsNull()) throw ArgumentNullException(param);
}

// Folds to upper case one unit at a time, with a shortcut for ASCII. Equality, ordering and
// hashing without case all go through it, so they agree on which units are the same.
char16_t FoldOrdinal(char16_t c) noexcept {
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    return Char::ToUpperInvariant(c);
}

bool EqualsOrdinalIgnoreCase(Span16 a, Span16 b) noexcept {
    // One unit folds to one unit, so texts of different length cannot match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && FoldOrdinal(a[i]) != FoldOrdinal(b[i])) return false;
    return true;
}

// Folding to upper case affects order as well as equality: a against _ compares 0x41 with 0x5F and
// comes first, though the raw a, 0x61, would come after it.
int32_t CompareOrdinalIgnoreCase(Span16 a, Span16 b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t d = static_cast<int32_t>(FoldOrdinal(a[i])) - static_cast<int32_t>(FoldOrdinal(b[i]));
        if (d != 0) return d;
    }
    return static_cast<int32_t>(a.size()) - static_cast<int32_t>(b.size());
}

// Returns the first difference itself, not just its sign: abc against abd gives -1, and ab against
// abcd gives the length difference, -2. Callers should test only the sign.
int32_t CompareOrdinalView(Span16 a, Span16 b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<int32_t>(a[i]) - static_cast<int32_t>(b[i]);
    return static_cast<int32_t>(a.size()) - static_cast<int32_t>(b.size());
}

// What a comparison kind asks for.
struct Mode {
    bool ordinal;
    bool ignoreCase;
    const std::string* locale;  // culture kinds only
};

const std::string& InvariantLocale() {
    static const std::string id;
    return id;
}

// Turns the kind into the flags the helpers branch on. The ordinal kinds leave locale null, so
// code that reads it must first have tested ordinal. A value outside the enum throws, even where
// the texts alone would settle the answer.
Mode Resolve(StringComparison kind) {
    switch (kind) {
        case StringComparison::CurrentCulture:
            return {false, false, &Detail::CurrentLocaleId()};
        case StringComparison::CurrentCultureIgnoreCase:
            return {false, true, &Detail::CurrentLocaleId()};
        case StringComparison::InvariantCulture:
            return {false, false, &InvariantLocale()};
        case StringComparison::InvariantCultureIgnoreCase:
            return {false, true, &InvariantLocale()};
        case StringComparison::Ordinal:
            return {true, false, nullptr};
        case StringComparison::OrdinalIgnoreCase:
            return {true, true, nullptr};
    }
    throw ArgumentException("The string comparison type passed in is currently not supported.", "comparisonType");
}

struct CollatorDeleter {
    void operator()(UCollator* c) const noexcept { ucol_close(c); }
};

// Collators are costly to open and not safe to share between threads: one per thread, locale
// and strength (tertiary tells case apart, secondary ignores it).
UCollator* CollatorFor(const std::string& locale, bool ignoreCase) {
    // The map owns the collators and closes them when the thread ends. Callers get a borrowed
    // pointer, which they must not close or pass to another thread; adding entries does not move
    // it.
    thread_local std::map<std::pair<std::string, bool>, std::unique_ptr<UCollator, CollatorDeleter>> cache;
    auto key = std::make_pair(locale, ignoreCase);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    // A failed open throws before anything is stored, so the next call tries again.
    UCollator* c = ucol_open(locale.c_str(), &status);
    if (U_FAILURE(status))
        throw InvalidOperationException("Culture collation data is unavailable for '" + locale + "'.");
    // Must be set before the collator is cached, because later calls take it from the map as it
    // is.
    ucol_setStrength(c, ignoreCase ? UCOL_SECONDARY : UCOL_TERTIARY);
    return cache.emplace(std::move(key), std::unique_ptr<UCollator, CollatorDeleter>(c)).first->second.get();
}

// Lengths are passed explicitly, so a zero unit inside a text does not end the comparison. The
// result is exactly -1, 0 or 1.
int32_t CollateSign(Span16 a, Span16 b, const Mode& m) {
    const UCollationResult r = ucol_strcoll(CollatorFor(*m.locale, m.ignoreCase), a.data(),
                                            static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// Tells whether the text weighs nothing for the collator, as with a lone soft hyphen: it then
// compares equal to an empty text.
bool IsIgnorable(Span16 v, const Mode& m) { return v.empty() || CollateSign(v, Span16(), m) == 0; }

// Under the root and English rules, text of printable ASCII and ASCII white space collates
// equal exactly when it is ordinally equal (ignoring ASCII case at secondary strength), so
// culture searches over such text can run as ordinal ones.
bool CultureSearchIsOrdinal(Span16 a, Span16 b, const Mode& m) {
    // Accepts en alone or followed by a separator, as in en-GB or en_US. The third character is
    // tested so that a longer language code that merely begins with en does not slip through.
    const std::string& id = *m.locale;
    if (!(id.empty() ||
          (id.size() >= 2 && id[0] == 'e' && id[1] == 'n' && (id.size() == 2 || id[2] == '-' || id[2] == '_'))))
        return false;
    auto plain = [](Span16 v) {
        // Other control characters and anything beyond ASCII are left to the collator, since they
        // may be ignorable or combine with a neighbour. One such unit on either side rules the
        // shortcut out.
        for (char16_t c : v)
            if (!((c >= 0x20 && c <= 0x7E) || (c >= u'\t' && c <= u'\r'))) return false;
        return true;
    };
    return plain(a) && plain(b);
}

// Length is the number of units matched in the text. In a culture search it can differ from the
// length of the value, so callers must step over the match by this number.
struct Match {
    int32_t index = -1;  // relative to the searched range; -1 for none
    int32_t length = 0;
};

Match FindOrdinal(Span16 text, Span16 value, bool ignoreCase, bool last) {
    // An empty value is found at once: at the front in a forward search, and just past the last
    // unit in a backward one.
    if (value.empty()) return {last ? static_cast<int32_t>(text.size()) : 0, 0};
    // Also protects the unsigned subtraction below, which would wrap if the value were longer than
    // the text.
    if (value.size() > text.size()) return {};
    const int32_t n = static_cast<int32_t>(value.size());
    if (!ignoreCase) {
        const std::size_t at = last ? text.rfind(value) : text.find(value);
        return at == Span16::npos ? Match{} : Match{static_cast<int32_t>(at), n};
    }
    const std::size_t span = text.size() - value.size();
    for (std::size_t k = 0; k <= span; ++k) {
        // Runs over the same start positions from either end. With 5 units of text and 3 of value
        // span is 2, so a backward search tries 2, 1 and 0, and the first hit is the answer.
        const std::size_t i = last ? span - k : k;
        if (EqualsOrdinalIgnoreCase(text.substr(i, value.size()), value)) return {static_cast<int32_t>(i), n};
    }
    return {};
}

Match FindCulture(Span16 text, Span16 value, const Mode& m, bool last) {
    // The shortcut comes first, since it avoids opening an ICU search for plain text. It also
    // covers an empty value when the text is plain.
    if (CultureSearchIsOrdinal(text, value, m)) return FindOrdinal(text, value, m.ignoreCase, last);
    // Tested before the empty text, so a value of ignorable units is found even there, just as an
    // empty value is.
    if (IsIgnorable(value, m)) return {last ? static_cast<int32_t>(text.size()) : 0, 0};
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    // The search borrows the cached collator and both texts, and closing it leaves the collator
    // open for later calls.
    UStringSearch* search = usearch_openFromCollator(value.data(), static_cast<int32_t>(value.size()), text.data(),
                                                     static_cast<int32_t>(text.size()),
                                                     CollatorFor(*m.locale, m.ignoreCase), nullptr, &status);
    if (U_FAILURE(status)) throw InvalidOperationException("Culture-sensitive search could not start.");
    const int32_t at = last ? usearch_last(search, &status) : usearch_first(search, &status);
    // Has to be read before usearch_close, which destroys the search that holds it.
    const int32_t length = usearch_getMatchedLength(search);
    usearch_close(search);
    if (U_FAILURE(status) || at == USEARCH_DONE) return {};
    return {at, length};
}

// The result is relative to the given range; callers shift it with Absolute when the range does
// not start at 0.
Match Find(Span16 text, Span16 value, const Mode& m, bool last) {
    return m.ordinal ? FindOrdinal(text, value, m.ignoreCase, last) : FindCulture(text, value, m, last);
}

bool IsIgnorableFor(const String& value, const Mode& m) {
    return m.ordinal ? value.View().empty() : IsIgnorable(value.View(), m);
}

// Keeps -1 out of the shift: with an offset of 5, a plain addition would turn no match into index
// 4.
int32_t Absolute(const Match& match, int32_t offset) { return match.index < 0 ? -1 : match.index + offset; }

// Compares single units, so the two halves of a surrogate pair count as separate members of the
// set.
bool InSet(Span16 set, char16_t c) noexcept { return set.find(c) != Span16::npos; }

// An empty set stands for white space. The result still points into v, even when nothing is left,
// and Trimmed depends on that to work out its offset.
Span16 TrimView(Span16 v, Span16 chars, bool start, bool end) noexcept {
    auto drop = [&](char16_t c) { return chars.empty() ? Char::IsWhiteSpace(c) : InSet(chars, c); };
    std::size_t b = 0;
    std::size_t e = v.size();
    if (start)
        while (b < e && drop(v[b])) ++b;
    if (end)
        while (e > b && drop(v[e - 1])) --e;
    return v.substr(b, e - b);
}

// The runtime's split: `sepAt(text, i)` gives the separator length at i (0 for none).
template <typename SepAt>
std::vector<String> SplitWith(const String& self, Span16 text, int32_t count, StringSplitOptions options, SepAt sepAt) {
    // Shared by the Split overloads. It collects the text between separators, and once count - 1
    // pieces exist the rest goes unsplit into the last: a,b,c with count 2 gives a and b,c.
    if (count < 0) ThrowRange("count", "Count cannot be less than zero.", count);
    // Bit 1 drops empty pieces and bit 2 trims each piece; any other bit is refused.
    if (static_cast<int>(options) & ~3) throw ArgumentException("Value of flags is invalid.", "options");
    const bool removeEmpty = (static_cast<int>(options) & 1) != 0;
    const bool trim = (static_cast<int>(options) & 2) != 0;
    std::vector<String> out;
    auto piece = [&](Span16 v) {
        // Trimming comes before the empty test, so with both flags a piece of nothing but white
        // space is dropped as well.
        if (trim) v = TrimView(v, Span16(), true, true);
        if (!v.empty() || !removeEmpty) out.emplace_back(v);
    };
    // Nothing is to be split here. Count 0 gives no pieces; otherwise the whole text is the single
    // candidate, returned with its buffer shared unless it has to be trimmed or dropped.
    if (count <= 1 || text.empty()) {
        if (count == 0) return out;
        if (!trim && !(removeEmpty && text.empty())) {
            out.push_back(self);
            return out;
        }
        piece(text);
        return out;
    }
    std::size_t cur = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = sepAt(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        // Reached at a separator when only one piece is still allowed. Comparing size + 1 with
        // count keeps the room for that last piece.
        if (out.size() + 1 >= static_cast<std::size_t>(count)) {
            // The last piece holds the rest; with RemoveEmptyEntries leading empty pieces go first.
            if (!removeEmpty) break;
            Span16 head = text.substr(cur, i - cur);
            if (trim) head = TrimView(head, Span16(), true, true);
            // Text waiting before this separator begins the last piece, so splitting ends. An
            // empty head is skipped instead: a,,b,c with count 2 and empty pieces removed gives a
            // and b,c, not a and ,b,c.
            if (!head.empty()) break;
            cur = i + n;
            i = cur;
            continue;
        }
        piece(text.substr(cur, i - cur));
        cur = i + n;
        // Resumes after the whole separator, so its units cannot take part in another match: aaa
        // split at aa yields an empty piece and a.
        i = cur;
    }
    // Runs in every case, so a text that ends in a separator closes with an empty piece, unless
    // those are removed.
    piece(text.substr(cur));
    return out;
}

std::vector<String> SplitStrings(const String& self, Span16 text, const std::vector<String>& separators, int32_t count,
                                 StringSplitOptions options) {
    // The views borrow from the separators, which outlive the call; the pieces are texts of their
    // own. Null and empty separators are left out, because one of length 0 would read as no
    // separator.
    std::vector<Span16> seps;
    for (const String& s : separators)
        if (!String::IsNullOrEmpty(s)) seps.push_back(s.View());
    // With no usable separator the split falls back to white space. The overload for a single
    // String differs: there the text stays whole.
    if (seps.empty())
        return SplitWith(self, text, count, options,
                         [](Span16 t, std::size_t i) -> std::size_t { return Char::IsWhiteSpace(t[i]) ? 1 : 0; });
    return SplitWith(self, text, count, options, [&](Span16 t, std::size_t i) -> std::size_t {
        // The first match in list order wins, not the longest: with a before ab, the text abc is
        // cut after a. Near the end substr gives a shorter view, which simply compares unequal.
        for (Span16 s : seps)
            if (t.substr(i, s.size()) == s) return s.size();
        return 0;
    });
}

// Maps case one code point at a time and starts a new text only at the first change, so a text
// already in the wanted case comes back with its buffer shared.
String MapCaseAll(const String& self, Span16 v, bool upper, const std::string& locale) {
    std::u16string out;
    bool changed = false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        char32_t cp = v[i];
        const bool pair = Char::IsHighSurrogate(v[i]) && i + 1 < v.size() && Char::IsLowSurrogate(v[i + 1]);
        // Joins the halves of a pair: D801 DC28 gives 0x10000 + (1 << 10) + 0x28, which is
        // U+10428.
        if (pair)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (v[i + 1] - 0xDC00);
        else if (Char::IsSurrogate(v[i]))
            cp = 0;  // a lone surrogate stays as it is
        // Zero marks a unit that is not to be mapped. A real zero unit takes the same path and is
        // copied unchanged.
        char32_t mapped = cp == 0 ? v[i] : Detail::MapCase(cp, upper, locale);
        // One code unit stays one, a pair stays a pair: lengths never change.
        if ((mapped >= 0x10000) != pair || (mapped >= 0xD800 && mapped <= 0xDFFF)) mapped = pair ? cp : v[i];
        if (!changed && mapped != (pair ? cp : v[i])) {
            changed = true;
            // Catches up with the unchanged units before this one. From here on each unit has to
            // be appended, changed or not.
            out.assign(v.substr(0, i));
        }
        if (changed) {
            if (pair) {
                out.push_back(static_cast<char16_t>(0xD800 + ((mapped - 0x10000) >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + ((mapped - 0x10000) & 0x3FF)));
            } else {
                out.push_back(static_cast<char16_t>(mapped));
            }
        }
        // The low half was handled with the high one and must not be visited again.
        if (pair) ++i;
    }
    return changed ? String(std::move(out)) : self;
}

// Copies only when something is cut off. The caller guarantees that start and length lie within v,
// as no range error is raised in its name here.
String Slice(const String& self, Span16 v, std::size_t start, std::size_t length) {
    if (start == 0 && length == v.size()) return self;
    return String(v.substr(start, length));
}

}  // namespace

// The null gate of the instance methods. They call it before looking at their arguments, so a null
// text is reported ahead of a bad argument.
const std::u16string& String::Target() const {
    if (!data_) throw NullReferenceException();
    return *data_;
}

bool String::IsNullOrWhiteSpace(const String& s) noexcept {
    // A text without units never enters the loop and therefore counts as white space.
    for (char16_t c : s.View())
        if (!Char::IsWhiteSpace(c)) return false;
    return true;
}

// A negative start is taken as 0 for the length only. The overload below still receives the real
// one and names startIndex in its exception; a start past the end makes the length negative but is
// also caught first.
String String::Substring(int32_t startIndex) const { return Substring(startIndex, Length() - std::max(startIndex, 0)); }

String String::Substring(int32_t startIndex, int32_t length) const {
    const std::u16string& t = Target();
    const auto n = static_cast<int64_t>(t.size());
    if (startIndex < 0) ThrowRange("startIndex", "StartIndex cannot be less than zero.", startIndex);
    if (startIndex > n) ThrowRange("startIndex", "startIndex cannot be larger than length of string.", startIndex);
    if (length < 0) ThrowRange("length", "Length cannot be less than zero.", length);
    // Written as a 64-bit subtraction because startIndex + length could overflow: with 5 units,
    // start 3 and length INT32_MAX it compares 3 with a large negative number and throws.
    if (startIndex > n - length)
        ThrowRange("length", "Index and length must refer to a location within the string.", length);
    return Slice(*this, t, static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length));
}

// -- char searches --

int32_t String::IndexOf(char16_t value) const { return IndexOf(value, 0, Length()); }
int32_t String::IndexOf(char16_t value, int32_t startIndex) const {
    // The clamp keeps the count from going negative on a bad start, so that the check reports
    // startIndex and not count. With 5 units and start 9 the count is 0.
    return IndexOf(value, startIndex, Length() - std::clamp(startIndex, 0, Length()));
}
int32_t String::IndexOf(char16_t value, int32_t startIndex, int32_t count) const {
    const std::u16string& t = Target();
    CheckForwardRange(t.size(), startIndex, count);
    // Cutting only the end off keeps the index absolute: for l in hello with start 3 and count 2,
    // the search runs over all 5 units from position 3 and returns 3.
    const std::size_t at = Span16(t)
                               .substr(0, static_cast<std::size_t>(startIndex + count))
                               .find(value, static_cast<std::size_t>(startIndex));
    return at == Span16::npos ? -1 : static_cast<int32_t>(at);
}

namespace {
// Backward range [startIndex - count + 1, startIndex] of a char search; false for an empty text.
bool BackwardCharRange(std::size_t length, int32_t startIndex, int32_t count) {
    // An empty text answers before the range checks, so a default start of Length() - 1, which is
    // -1 here, means not found and no exception.
    if (length == 0) return false;
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) >= length)
        ThrowRange("startIndex", kIndexLess, startIndex);
    // A backward range may reach index 0 but not pass it: from start 4 a count of 5 is accepted
    // and 6 throws.
    if (count < 0 || count - 1 > startIndex) ThrowRange("count", kCountInRange, count);
    return true;
}
}  // namespace

int32_t String::LastIndexOf(char16_t value) const { return LastIndexOf(value, Length() - 1, Length()); }
int32_t String::LastIndexOf(char16_t value, int32_t startIndex) const {
    return LastIndexOf(value, startIndex, startIndex + 1);
}
int32_t String::LastIndexOf(char16_t value, int32_t startIndex, int32_t count) const {
    const std::u16string& t = Target();
    if (!BackwardCharRange(t.size(), startIndex, count)) return -1;
    // Walks down over exactly count units; a count of 0 does not enter the loop.
    for (int32_t i = startIndex; i > startIndex - count; --i)
        if (t[static_cast<std::size_t>(i)] == value) return i;
    return -1;
}

int32_t String::IndexOfAny(std::u16string_view anyOf) const { return IndexOfAny(anyOf, 0, Length()); }
int32_t String::IndexOfAny(std::u16string_view anyOf, int32_t startIndex) const {
    return IndexOfAny(anyOf, startIndex, Length() - std::clamp(startIndex, 0, Length()));
}
int32_t String::IndexOfAny(std::u16string_view anyOf, int32_t startIndex, int32_t count) const {
    const std::u16string& t = Target();
    CheckForwardRange(t.size(), startIndex, count);
    for (int32_t i = startIndex; i < startIndex + count; ++i)
        if (InSet(anyOf, t[static_cast<std::size_t>(i)])) return i;
    return -1;
}
int32_t String::LastIndexOfAny(std::u16string_view anyOf) const { return LastIndexOfAny(anyOf, Length() - 1); }
// Looks at everything from startIndex down to 0, hence the count of startIndex + 1 given to the
// check.
int32_t String::LastIndexOfAny(std::u16string_view anyOf, int32_t startIndex) const {
    const std::u16string& t = Target();
    if (!BackwardCharRange(t.size(), startIndex, startIndex + 1)) return -1;
    for (int32_t i = startIndex; i >= 0; --i)
        if (InSet(anyOf, t[static_cast<std::size_t>(i)])) return i;
    return -1;
}

// -- string searches --

int32_t String::IndexOf(const String& value) const { return IndexOf(value, StringComparison::CurrentCulture); }
int32_t String::IndexOf(const String& value, int32_t startIndex) const {
    return IndexOf(value, startIndex, StringComparison::CurrentCulture);
}
int32_t String::IndexOf(const String& value, int32_t startIndex, int32_t count) const {
    return IndexOf(value, startIndex, count, StringComparison::CurrentCulture);
}
int32_t String::IndexOf(const String& value, StringComparison comparisonType) const {
    return IndexOf(value, 0, Length(), comparisonType);
}
int32_t String::IndexOf(const String& value, int32_t startIndex, StringComparison comparisonType) const {
    return IndexOf(value, startIndex, Length() - std::clamp(startIndex, 0, Length()), comparisonType);
}
// All forward String searches end here. The range is cut out first, so a match cannot extend past
// startIndex + count, and the index found is then shifted back by startIndex.
int32_t String::IndexOf(const String& value, int32_t startIndex, int32_t count, StringComparison comparisonType) const {
    const std::u16string& t = Target();
    CheckNotNull(value, "value");
    CheckForwardRange(t.size(), startIndex, count);
    const Mode m = Resolve(comparisonType);
    const Span16 range = Span16(t).substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count));
    return Absolute(Find(range, value.View(), m, false), startIndex);
}

int32_t String::LastIndexOf(const String& value) const { return LastIndexOf(value, StringComparison::CurrentCulture); }
int32_t String::LastIndexOf(const String& value, int32_t startIndex) const {
    return LastIndexOf(value, startIndex, StringComparison::CurrentCulture);
}
int32_t String::LastIndexOf(const String& value, int32_t startIndex, int32_t count) const {
    return LastIndexOf(value, startIndex, count, StringComparison::CurrentCulture);
}
int32_t String::LastIndexOf(const String& value, StringComparison comparisonType) const {
    // An empty text passes start -1 and count 0, which the full overload accepts.
    return LastIndexOf(value, Length() - 1, Length(), comparisonType);
}
int32_t String::LastIndexOf(const String& value, int32_t startIndex, StringComparison comparisonType) const {
    return LastIndexOf(value, startIndex, startIndex + 1, comparisonType);
}
int32_t String::LastIndexOf(const String& value, int32_t startIndex, int32_t count,
                            StringComparison comparisonType) const {
    const std::u16string& t = Target();
    CheckNotNull(value, "value");
    const Mode m = Resolve(comparisonType);
    const auto n = static_cast<int32_t>(t.size());
    // Comes before the range checks, which would refuse -1. An empty text can contain only a value
    // that is itself empty or ignorable, and that is found at 0.
    if (n == 0 && (startIndex == -1 || startIndex == 0)) return IsIgnorableFor(value, m) ? 0 : -1;
    if (startIndex < 0 || startIndex > n) ThrowRange("startIndex", kIndexLess, startIndex);
    // A start at Length is taken as the last unit, as the runtime allows.
    if (startIndex == n) {
        --startIndex;
        // Taking one off both keeps the lower end in place: with 5 units, start 5 and count 6
        // become 4 and 5, and the range still begins at 0.
        if (count > 0) --count;
    }
    if (count < 0 || startIndex - count + 1 < 0) ThrowRange("count", kCountInRange, count);
    // Start is the last unit of the range, so start 4 and count 3 cover units 2 to 4. An empty
    // value matches after the last of them, at 5.
    const int32_t from = startIndex - count + 1;
    const Span16 range = Span16(t).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
    return Absolute(Find(range, value.View(), m, true), from);
}

bool String::StartsWith(char16_t value) const {
    const std::u16string& t = Target();
    return !t.empty() && t.front() == value;
}
bool String::StartsWith(const String& value) const { return StartsWith(value, StringComparison::CurrentCulture); }
namespace {
// Whether `value` begins (or ends) `t` under the kind. A culture match may leave culturally
// ignorable units before (after) it.
bool HasAffix(const std::u16string& t, const String& value, StringComparison comparisonType, bool atEnd) {
    CheckNotNull(value, "value");
    const Mode m = Resolve(comparisonType);
    const Span16 v = value.View();
    // Here the affix has a fixed size, so a comparison at one place is enough and no search is
    // needed.
    if (m.ordinal || CultureSearchIsOrdinal(t, v, m)) {
        // Guards the subtraction below, which would wrap for a value longer than the text.
        if (v.size() > t.size()) return false;
        const Span16 part = Span16(t).substr(atEnd ? t.size() - v.size() : 0, v.size());
        return m.ignoreCase ? EqualsOrdinalIgnoreCase(part, v) : part == v;
    }
    // Takes the last match for an ending and the first for a beginning, then judges whatever lies
    // between it and the edge.
    const Match match = FindCulture(t, v, m, atEnd);
    if (match.index < 0) return false;
    const Span16 rest = atEnd ? Span16(t).substr(static_cast<std::size_t>(match.index + match.length))
                              : Span16(t).substr(0, static_cast<std::size_t>(match.index));
    // A match right at the edge leaves an empty rest, which counts as ignorable. One with visible
    // text outside it is not an affix.
    return IsIgnorable(rest, m);
}
}  // namespace

bool String::StartsWith(const String& value, StringComparison comparisonType) const {
    return HasAffix(Target(), value, comparisonType, false);
}

bool String::EndsWith(char16_t value) const {
    const std::u16string& t = Target();
    return !t.empty() && t.back() == value;
}
bool String::EndsWith(const String& value) const { return EndsWith(value, StringComparison::CurrentCulture); }
bool String::EndsWith(const String& value, StringComparison comparisonType) const {
    return HasAffix(Target(), value, comparisonType, true);
}

bool String::Contains(char16_t value) const { return Target().find(value) != std::u16string::npos; }
bool String::Contains(const String& value) const { return Contains(value, StringComparison::Ordinal); }
bool String::Contains(const String& value, StringComparison comparisonType) const {
    // Any index from 0 up is a hit, including the 0 returned for an empty value.
    return IndexOf(value, comparisonType) >= 0;
}

// -- building new text --

String String::Replace(char16_t oldChar, char16_t newChar) const {
    const std::u16string& t = Target();
    const std::size_t first = t.find(oldChar);
    // Nothing to replace, or a replacement by the same unit, shares the buffer instead of copying
    // it.
    if (first == std::u16string::npos || oldChar == newChar) return *this;
    std::u16string out(t);
    std::replace(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), oldChar, newChar);
    return String(std::move(out));
}

String String::Replace(const String& oldValue, const String& newValue) const {
    return Replace(oldValue, newValue, StringComparison::Ordinal);
}

String String::Replace(const String& oldValue, const String& newValue, StringComparison comparisonType) const {
    const std::u16string& t = Target();
    CheckNotNull(oldValue, "oldValue");
    // An empty value would match everywhere without consuming text, so it is refused before the
    // search.
    if (oldValue.View().empty()) throw ArgumentException("String cannot be of zero length.", "oldValue");
    const Mode m = Resolve(comparisonType);
    std::u16string out;
    std::size_t cur = 0;
    bool any = false;
    // Each round searches behind the previous match, so inserted text is not searched again: aaa
    // with aa replaced by b gives b, then no match in the last a, and so ba.
    while (cur <= t.size()) {
        const Match match = Find(Span16(t).substr(cur), oldValue.View(), m, false);
        // An ignorable match has no length; replacing it would loop on the spot.
        if (match.index < 0 || match.length == 0) break;
        any = true;
        out.append(t, cur, static_cast<std::size_t>(match.index)).append(newValue.View());
        // Steps over the matched units rather than the length of oldValue, since the two can
        // differ in a culture search.
        cur += static_cast<std::size_t>(match.index + match.length);
    }
    if (!any) return *this;
    // Adds the text after the last match; when the match ended the text, cur equals its size and
    // nothing is added.
    out.append(t, cur, std::u16string::npos);
    return String(std::move(out));
}

std::vector<String> String::Split(char16_t separator, StringSplitOptions options) const {
    return Split(separator, INT32_MAX, options);
}
std::vector<String> String::Split(char16_t separator, int32_t count, StringSplitOptions options) const {
    // The view points at the parameter, which is enough because the split finishes within this
    // call and the pieces do not refer to it.
    return Split(Span16(&separator, 1), count, options);
}
std::vector<String> String::Split(std::u16string_view separators, StringSplitOptions options) const {
    return Split(separators, INT32_MAX, options);
}
// Every unit of separators is a separator in its own right, and an empty set means white space.
std::vector<String> String::Split(std::u16string_view separators, int32_t count, StringSplitOptions options) const {
    const std::u16string& t = Target();
    return SplitWith(*this, t, count, options, [separators](Span16 text, std::size_t i) -> std::size_t {
        return (separators.empty() ? Char::IsWhiteSpace(text[i]) : InSet(separators, text[i])) ? 1 : 0;
    });
}
std::vector<String> String::Split(const String& separator, StringSplitOptions options) const {
    return Split(separator, INT32_MAX, options);
}
// Looks for the separator as a whole, by code units. Without separator text the count is capped at
// 1, which keeps the text whole yet lets 0 still give no pieces and a negative count still throw.
std::vector<String> String::Split(const String& separator, int32_t count, StringSplitOptions options) const {
    const std::u16string& t = Target();
    const Span16 sep = separator.View();
    // No separator text: nothing to split at, so the whole text is the one piece.
    if (sep.empty())
        return SplitWith(*this, t, std::min(count, 1), options, [](Span16, std::size_t) -> std::size_t { return 0; });
    return SplitWith(*this, t, count, options, [sep](Span16 text, std::size_t i) -> std::size_t {
        return text.substr(i, sep.size()) == sep ? sep.size() : 0;
    });
}
std::vector<String> String::Split(const std::vector<String>& separators, StringSplitOptions options) const {
    return Split(separators, INT32_MAX, options);
}
std::vector<String> String::Split(const std::vector<String>& separators, int32_t count,
                                  StringSplitOptions options) const {
    return SplitStrings(*this, Target(), separators, count, options);
}

namespace {
String Trimmed(const String& self, Span16 t, Span16 chars, bool start, bool end) {
    const Span16 r = TrimView(t, chars, start, end);
    // TrimView returns a part of t, so the distance between the pointers is the start offset. When
    // nothing was trimmed, Slice returns self.
    return Slice(self, t, static_cast<std::size_t>(r.data() - t.data()), r.size());
}
}  // namespace

String String::Trim() const { return Trimmed(*this, Target(), Span16(), true, true); }
String String::Trim(char16_t trimChar) const { return Trimmed(*this, Target(), Span16(&trimChar, 1), true, true); }
String String::Trim(std::u16string_view trimChars) const { return Trimmed(*this, Target(), trimChars, true, true); }
String String::TrimStart() const { return Trimmed(*this, Target(), Span16(), true, false); }
String String::TrimStart(char16_t trimChar) const {
    return Trimmed(*this, Target(), Span16(&trimChar, 1), true, false);
}
String String::TrimStart(std::u16string_view trimChars) const {
    return Trimmed(*this, Target(), trimChars, true, false);
}
String String::TrimEnd() const { return Trimmed(*this, Target(), Span16(), false, true); }
String String::TrimEnd(char16_t trimChar) const { return Trimmed(*this, Target(), Span16(&trimChar, 1), false, true); }
String String::TrimEnd(std::u16string_view trimChars) const { return Trimmed(*this, Target(), trimChars, false, true); }

namespace {
String Padded(const String& self, const std::u16string& t, int32_t totalWidth, char16_t c, bool left) {
    if (totalWidth < 0) ThrowRange("totalWidth", "Non-negative number required.", totalWidth);
    // Padding does not shorten: a text at least as wide as asked is returned as it is.
    if (static_cast<std::size_t>(totalWidth) <= t.size()) return self;
    std::u16string out;
    out.reserve(static_cast<std::size_t>(totalWidth));
    if (!left) out.append(t);
    // The fill goes before or after the text: 42 padded on the left to 5 with 0 becomes 00042.
    out.append(static_cast<std::size_t>(totalWidth) - t.size(), c);
    if (left) out.append(t);
    return String(std::move(out));
}
}  // namespace

String String::PadLeft(int32_t totalWidth, char16_t paddingChar) const {
    return Padded(*this, Target(), totalWidth, paddingChar, true);
}
String String::PadRight(int32_t totalWidth, char16_t paddingChar) const {
    return Padded(*this, Target(), totalWidth, paddingChar, false);
}

// The locale id takes part in the mapping, so the result may depend on the current culture. The
// Invariant forms pass a fixed id instead.
String String::ToUpper() const { return MapCaseAll(*this, Target(), true, Detail::CurrentLocaleId()); }
String String::ToLower() const { return MapCaseAll(*this, Target(), false, Detail::CurrentLocaleId()); }
String String::ToUpper(const CultureInfo& culture) const {
    return MapCaseAll(*this, Target(), true, culture.LocaleId());
}
String String::ToLower(const CultureInfo& culture) const {
    return MapCaseAll(*this, Target(), false, culture.LocaleId());
}
String String::ToUpperInvariant() const { return MapCaseAll(*this, Target(), true, InvariantLocale()); }
String String::ToLowerInvariant() const { return MapCaseAll(*this, Target(), false, InvariantLocale()); }

String String::Insert(int32_t startIndex, const String& value) const {
    const std::u16string& t = Target();
    CheckNotNull(value, "value");
    // A start equal to the length is valid and appends.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > t.size())
        ThrowRange("startIndex", kIndexLessOrEqual, startIndex);
    // Comes after the range check, so a bad start throws even when there is nothing to insert.
    if (value.View().empty()) return *this;
    std::u16string out(t);
    out.insert(static_cast<std::size_t>(startIndex), value.View());
    return String(std::move(out));
}

String String::Remove(int32_t startIndex) const {
    const std::u16string& t = Target();
    if (startIndex < 0) ThrowRange("startIndex", "StartIndex cannot be less than zero.", startIndex);
    // Stricter than Substring and the overload with a count: a start equal to the length throws
    // here although nothing would be removed.
    if (static_cast<std::size_t>(startIndex) >= t.size())
        ThrowRange("startIndex", "startIndex must be less than length of string.", startIndex);
    return String(Span16(t).substr(0, static_cast<std::size_t>(startIndex)));
}

String String::Remove(int32_t startIndex, int32_t count) const {
    const std::u16string& t = Target();
    if (startIndex < 0) ThrowRange("startIndex", "StartIndex cannot be less than zero.", startIndex);
    if (count < 0) ThrowRange("count", "Count cannot be less than zero.", count);
    // Also catches a start past the end: the difference turns negative, which any count from 0 up
    // exceeds, so the exception names count.
    if (static_cast<int64_t>(count) > static_cast<int64_t>(t.size()) - startIndex)
        ThrowRange("count", "Index and count must refer to a location within the string.", count);
    if (count == 0) return *this;
    std::u16string out(t);
    out.erase(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count));
    return String(std::move(out));
}

std::vector<char16_t> String::ToCharArray() const {
    const std::u16string& t = Target();
    return std::vector<char16_t>(t.begin(), t.end());
}

std::vector<char16_t> String::ToCharArray(int32_t startIndex, int32_t length) const {
    const std::u16string& t = Target();
    // A negative length is treated as 0 here so that it gets its own message below. A length that
    // runs past the end is reported as startIndex.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > t.size() ||
        static_cast<int64_t>(startIndex) > static_cast<int64_t>(t.size()) - std::max(length, 0))
        ThrowRange("startIndex", kIndexLessOrEqual, startIndex);
    if (length < 0) ThrowRange("length", "Non-negative number required.", length);
    return std::vector<char16_t>(t.begin() + startIndex, t.begin() + startIndex + length);
}

// -- equality, order, hashing --

bool String::Equals(const String& value) const {
    // Called for its exception alone: comparing on a null text throws, whereas operator== would
    // accept it.
    Target();
    return *this == value;
}
bool String::Equals(const String& value, StringComparison comparisonType) const {
    Target();
    return Equals(*this, value, comparisonType);
}
bool String::Equals(const String& a, const String& b, StringComparison comparisonType) {
    const Mode m = Resolve(comparisonType);
    // Two nulls are equal, and null never equals a text, not even an empty or ignorable one. The
    // kind was resolved before this, so an invalid one throws for nulls too.
    if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
    if (m.ordinal) return m.ignoreCase ? EqualsOrdinalIgnoreCase(a.View(), b.View()) : a == b;
    return CollateSign(a.View(), b.View(), m) == 0;
}

int32_t String::Compare(const String& strA, const String& strB) {
    return Compare(strA, strB, StringComparison::CurrentCulture);
}
int32_t String::Compare(const String& strA, const String& strB, bool ignoreCase) {
    return Compare(strA, strB,
                   ignoreCase ? StringComparison::CurrentCultureIgnoreCase : StringComparison::CurrentCulture);
}
int32_t String::Compare(const String& strA, const String& strB, StringComparison comparisonType) {
    const Mode m = Resolve(comparisonType);
    // Null comes before any text and ties with null, under every kind.
    if (strA.IsNull() || strB.IsNull()) return strA.IsNull() ? (strB.IsNull() ? 0 : -1) : 1;
    if (m.ordinal)
        return m.ignoreCase ? CompareOrdinalIgnoreCase(strA.View(), strB.View())
                            : CompareOrdinalView(strA.View(), strB.View());
    return CollateSign(strA.View(), strB.View(), m);
}
int32_t String::Compare(const String& strA, int32_t indexA, const String& strB, int32_t indexB, int32_t length,
                        StringComparison comparisonType) {
    const Mode m = Resolve(comparisonType);
    if (length < 0) ThrowRange("length", "Length cannot be less than zero.", length);
    if (indexA < 0) ThrowRange("indexA", kIndexLess, indexA);
    if (indexB < 0) ThrowRange("indexB", kIndexLess, indexB);
    // Answers before the indices are held against the lengths, so an index past the end is not
    // reported when either text is null.
    if (strA.IsNull() || strB.IsNull()) return strA.IsNull() ? (strB.IsNull() ? 0 : -1) : 1;
    // Length is an upper limit, not a demand: hello from index 3 with length 10 compares only lo.
    // An index equal to the size leaves an empty part, and a larger one goes negative and throws
    // below.
    const int64_t lengthA = std::min<int64_t>(length, static_cast<int64_t>(strA.View().size()) - indexA);
    const int64_t lengthB = std::min<int64_t>(length, static_cast<int64_t>(strB.View().size()) - indexB);
    if (lengthA < 0) ThrowRange("indexA", kIndexLess, indexA);
    if (lengthB < 0) ThrowRange("indexB", kIndexLess, indexB);
    const Span16 a = strA.View().substr(static_cast<std::size_t>(indexA), static_cast<std::size_t>(lengthA));
    const Span16 b = strB.View().substr(static_cast<std::size_t>(indexB), static_cast<std::size_t>(lengthB));
    if (m.ordinal) return m.ignoreCase ? CompareOrdinalIgnoreCase(a, b) : CompareOrdinalView(a, b);
    return CollateSign(a, b, m);
}
int32_t String::CompareOrdinal(const String& strA, const String& strB) noexcept {
    if (strA.IsNull() || strB.IsNull()) return strA.IsNull() ? (strB.IsNull() ? 0 : -1) : 1;
    return CompareOrdinalView(strA.View(), strB.View());
}
int32_t String::CompareTo(const String& strB) const {
    Target();
    return Compare(*this, strB, StringComparison::CurrentCulture);
}

namespace {
// Mixes the upper half into the lower so that both affect the result: 0x0000000100000002 folds to
// 3.
int32_t Fold32(std::size_t h) noexcept { return static_cast<int32_t>(static_cast<uint32_t>(h ^ (h >> 32))); }
}  // namespace

int32_t String::GetHashCode() const { return Fold32(std::hash<std::u16string_view>{}(Target())); }

// Follows Equals with the same kind: texts equal under it hash alike. Hashes of different kinds
// are not comparable, so a table must keep to one.
int32_t String::GetHashCode(StringComparison comparisonType) const {
    const std::u16string& t = Target();
    const Mode m = Resolve(comparisonType);
    if (m.ordinal && !m.ignoreCase) return GetHashCode();
    if (m.ordinal) {
        std::u16string folded(t);
        // Uses the folding of EqualsOrdinalIgnoreCase; a different one could give equal texts
        // different hashes.
        for (char16_t& c : folded) c = FoldOrdinal(c);
        return Fold32(std::hash<std::u16string_view>{}(folded));
    }
    // Texts that collate equal have equal sort keys.
    UCollator* c = CollatorFor(*m.locale, m.ignoreCase);
    std::string key(64, '\0');
    // ICU returns the size the key needs even when the buffer is too small, so a long key takes a
    // second call with exactly that size.
    int32_t n = ucol_getSortKey(c, t.data(), static_cast<int32_t>(t.size()), reinterpret_cast<uint8_t*>(key.data()),
                                static_cast<int32_t>(key.size()));
    if (n > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(n));
        n = ucol_getSortKey(c, t.data(), static_cast<int32_t>(t.size()), reinterpret_cast<uint8_t*>(key.data()), n);
    }
    // Cuts the key to the bytes in use before hashing; max keeps a negative count from becoming a
    // huge size.
    key.resize(static_cast<std::size_t>(std::max(n, 0)));
    return Fold32(std::hash<std::string>{}(key));
}

String String::Join(const String& separator, const std::vector<String>& values) {
    return Join(separator, values, 0, static_cast<int32_t>(values.size()));
}
String String::Join(char16_t separator, const std::vector<String>& values) {
    return Join(String(Span16(&separator, 1)), values);
}
String String::Join(const String& separator, const std::vector<String>& values, int32_t startIndex, int32_t count) {
    if (startIndex < 0) ThrowRange("startIndex", kIndexLess, startIndex);
    if (count < 0) ThrowRange("count", "Count cannot be less than zero.", count);
    // Both values are widened, so a large start and count cannot overflow before they are compared
    // with the size.
    if (static_cast<int64_t>(startIndex) > static_cast<int64_t>(values.size()) - count)
        ThrowRange("startIndex", "Index and count must refer to a location within the buffer.", startIndex);
    // A single text is returned with its buffer shared. A single null goes on to the loop instead,
    // so that the result is not null.
    if (count == 1 && !values[static_cast<std::size_t>(startIndex)].IsNull())
        return values[static_cast<std::size_t>(startIndex)];
    std::u16string out;
    for (int32_t i = startIndex; i < startIndex + count; ++i) {
        // The separator goes before each value but the first, whatever the values hold: a, an
        // empty text and b joined with a comma give a,,b.
        if (i > startIndex) out.append(separator.View());
        out.append(values[static_cast<std::size_t>(i)].View());
    }
    return String(std::move(out));
}

String String::Concat(const std::vector<String>& values) {
    std::size_t total = 0;
    // Adds up the lengths first, so the appends below need no further allocation.
    for (const String& v : values) total += v.View().size();
    std::u16string out;
    out.reserve(total);
    for (const String& v : values) out.append(v.View());
    return String(std::move(out));
}

}  // namespace Engine
