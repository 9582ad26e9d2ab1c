/*
 * Turns integers, floating-point values and ready-made decimal digits into text under a standard
 * format such as "N2" or a custom pattern such as "#,##0.00". A public function parses the
 * specifier, reduces the value to a Buffer of digits, scale and sign, and hands it to
 * FormatBuffer, which rounds the buffer in place and then lays it out in a Writer. Rounding comes
 * before the sign or pattern is chosen, because a value that rounds to zero loses its minus. Some
 * cases bypass the buffer: hexadecimal, decimal and plain general integers, and general floats,
 * which keep their digits on the stack. Culture-dependent text such as signs, separators and group
 * sizes comes from the NumberFormatInfo passed down.
 */
#include "platform/lang/number_format.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"

namespace Engine::NumberFormatter {

namespace {

constexpr int32_t MaxPrecision = 999'999'999;

// Being noreturn, it can end a switch case or a function path with no break or return after it.
[[noreturn]] void BadSpecifier() { throw FormatException("Format specifier was invalid."); }

// The working form of a number: value = 0.digits * 10^scale. Zero has no digits.
struct Buffer {
    // Characters '0' to '9', most significant first. Trailing zeros need not be stored, since the
    // layout code writes '0' once the digits run out.
    std::string digits;
    // Place of the decimal point counted from the first digit: 123.45 is "12345" with scale 3, and
    // 0.00123 is "123" with scale -2.
    int32_t scale = 0;
    bool negative = false;
    NumberKind kind = NumberKind::Double;

    // Gives '\0' past the end, so a caller can test for a missing digit without checking the size.
    char At(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
    bool IsZero() const { return digits.empty(); }
};

// A zero keeps the default scale and sign, so negative zero comes out unsigned; the 'R' branch of
// FormatFloating has to add that sign itself.
Buffer FromDigits(const DecimalDigits& d, NumberKind kind) {
    Buffer b;
    b.kind = kind;
    if (!d.IsZero()) {
        b.digits = d.digits;
        // The incoming exponent belongs to the first digit, while scale puts the point in front of
        // it, hence the one added: 123.45 has exponent 2 and scale 3.
        b.scale = d.exponent + 1;
        b.negative = d.negative;
    }
    return b;
}

// Keeps `pos` of the `size` digits at `dig`, rounding half away from zero; returns how many
// remain once trailing zeros are dropped (a carry out of the first digit raises `scale`).
std::size_t RoundDigits(char* dig, std::size_t size, int32_t pos, int32_t& scale) {
    if (pos < 0) pos = 0;
    std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(pos), size);
    // Rounding up needs a dropped digit at pos; if all digits fit, only trailing zeros are
    // stripped. Nines before the cut would turn into zeros, so they are dropped and the digit
    // before them is raised: "1996" cut to 3 digits becomes "2", with the scale unchanged.
    if (i == static_cast<std::size_t>(pos) && i < size && dig[i] >= '5') {
        while (i > 0 && dig[i - 1] == '9') --i;
        if (i > 0) {
            ++dig[i - 1];
        } else {
            // Every kept digit was a nine, or none was kept, so the carry makes a new first digit:
            // "996" cut to 2 digits becomes "1" with the scale one higher.
            ++scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0') --i;
    }
    return i;
}

// RoundDigits on a buffer; a result of zero loses its sign.
void RoundNumber(Buffer& n, int32_t pos) {
    // The returned count is at most the old size, so the resize only cuts digits off.
    n.digits.resize(RoundDigits(n.digits.data(), n.digits.size(), pos, n.scale));
    // Scale and sign must be reset with the digits: the layout code prints a single integer '0'
    // for scale 0, and the callers pick their pattern by the sign.
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

// A default-built Spec means a custom pattern, which is what ParseSpecifier returns for text that
// is not a letter plus optional digits.
struct Spec {
    char16_t letter = 0;  // 0: custom pattern
    int32_t digits = -1;  // -1: none given
};

// "F2" gives F with 2, "G" gives G with -1, and "0.00" or "F2x" gives the custom marker. An
// unknown single letter is returned as it is, to be refused where the format is applied.
Spec ParseSpecifier(std::u16string_view format) {
    if (format.empty()) return {u'G', -1};
    const char16_t c = format[0];
    if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return {};
    if (format.size() == 1) return {c, -1};
    int64_t n = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        const char16_t d = format[i];
        if (d < u'0' || d > u'9') return {};  // a letter followed by more than digits is a custom pattern
        n = n * 10 + (d - u'0');
        // Testing after each digit keeps n far from int64 overflow and makes the final cast fit.
        // It also means an overlong number throws before a later non-digit could turn the text
        // into a custom pattern.
        if (n > MaxPrecision) BadSpecifier();
    }
    return {c, static_cast<int32_t>(n)};
}

// Append-only UTF-16 output shared by the layout functions. Take moves the text out, so it must be
// the last call.
class Writer {
public:
    void Reserve(std::size_t n) { out_.reserve(n); }
    void Put(char16_t c) { out_.push_back(c); }
    // The step through unsigned char stops a char above 127 from being sign-extended into a wrong
    // code unit.
    void Put(char c) { out_.push_back(static_cast<char16_t>(static_cast<unsigned char>(c))); }
    void Put(const String& s) { out_.append(s.View()); }
    void Put(std::u16string_view s) { out_.append(s); }
    void Zeros(std::size_t n) { out_.append(n, u'0'); }
    std::u16string& Text() { return out_; }
    String Take() { return String(std::move(out_)); }

private:
    std::u16string out_;
};

// Integer part with group separators; sizes repeat their last entry, and a 0 stops grouping.
void PutGrouped(Writer& w, std::string_view intDigits, const std::vector<int32_t>& sizes, const String& sep) {
    // With no sizes there is no first entry to read below, and with an empty separator there is
    // nothing to insert, so the digits go out plain.
    if (sizes.empty() || sep.View().empty()) {
        for (char c : intDigits) w.Put(c);
        return;
    }
    // Split points counted from the right.
    std::vector<std::size_t> cuts;
    std::size_t total = 0;
    std::size_t index = 0;
    int32_t size = sizes[0];
    // For "1234567" and sizes {3} the cuts are 4 and 1, giving 1,234,567; sizes {3,2} give cuts 4
    // and 2, so 12,34,567.
    while (size > 0) {
        total += static_cast<std::size_t>(size);
        // The test includes equality so that no separator lands before the first digit, as with
        // six digits in groups of three.
        if (total >= intDigits.size()) break;
        cuts.push_back(intDigits.size() - total);
        // Staying on the last entry repeats it. If that entry is 0 the loop ends, so {3,0}
        // separates the last three digits and leaves the rest ungrouped.
        if (index + 1 < sizes.size()) size = sizes[++index];
    }
    // Cuts were stored from right to left, so the leftmost one is at the back and is used up
    // first.
    std::size_t next = cuts.empty() ? std::string_view::npos : cuts.back();
    for (std::size_t i = 0; i < intDigits.size(); ++i) {
        if (i == next) {
            w.Put(sep);
            cuts.pop_back();
            next = cuts.empty() ? std::string_view::npos : cuts.back();
        }
        w.Put(intDigits[i]);
    }
}

// Writes the magnitude with exactly the given number of decimals; it neither rounds nor writes a
// sign, so the caller does both. A null groups pointer means no grouping. For "12345" with scale 4
// and 2 decimals the text is 1234.50.
void FormatFixed(Writer& w, const Buffer& n, int32_t decimals, const std::vector<int32_t>* groups,
                 const String& decimalSep, const String& groupSep) {
    std::size_t d = 0;
    int32_t digPos = n.scale;
    if (digPos > 0) {
        std::string intDigits;
        intDigits.reserve(static_cast<std::size_t>(digPos));
        // A scale larger than the stored digits means the trailing zeros were dropped, so "12"
        // with scale 4 is written as 1200.
        for (; digPos > 0; --digPos) intDigits.push_back(d < n.digits.size() ? n.digits[d++] : '0');
        if (groups)
            PutGrouped(w, intDigits, *groups, groupSep);
        else
            for (char c : intDigits) w.Put(c);
    } else {
        w.Put(u'0');
    }
    if (decimals > 0) {
        w.Put(decimalSep);
        // Still negative only for values below 0.1, which need zeros between the point and the
        // first digit: "1" with scale -2 and 3 decimals gives two zeros and then the 1, so 0.001.
        // The min keeps those zeros within the requested decimals.
        if (digPos < 0) {
            const int32_t zeros = std::min(-digPos, decimals);
            w.Zeros(static_cast<std::size_t>(zeros));
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) w.Put(d < n.digits.size() ? n.digits[d++] : '0');
    }
}

// Pads to minDigits but never cuts: value 5 with minDigits 3 and positiveSign set gives E+005.
void FormatExponent(Writer& w, const NumberFormatInfo& info, int32_t value, char16_t expChar, int32_t minDigits,
                    bool positiveSign) {
    w.Put(expChar);
    if (value < 0) {
        w.Put(info.NegativeSign);
        value = -value;
    } else if (positiveSign) {
        w.Put(info.PositiveSign);
    }
    // An int32 magnitude has at most ten digits, so to_chars has room enough.
    char digits[12];
    const auto length = static_cast<int32_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    if (length < minDigits) w.Zeros(static_cast<std::size_t>(minDigits - length));
    for (int32_t i = 0; i < length; ++i) w.Put(digits[i]);
}

// The digits argument counts all significant digits, including the one before the point.
void FormatScientific(Writer& w, const Buffer& n, int32_t digits, const NumberFormatInfo& info, char16_t expChar) {
    std::size_t d = 0;
    w.Put(n.At(d) ? n.digits[d++] : '0');
    // A count of 1 leaves nothing after the point, so the separator is left out.
    if (digits != 1) w.Put(info.NumberDecimalSeparator);
    while (--digits > 0) w.Put(d < n.digits.size() ? n.digits[d++] : '0');
    // One digit stands before the point, so the exponent is one less than the scale: 1234.5 has
    // scale 4 and exponent 3. Zero has scale 0 and would show -1 without the special case.
    FormatExponent(w, info, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

// The general layout of 0.digits * 10^scale.
void FormatGeneral(Writer& w, std::string_view digits, int32_t scale, int32_t precision, const NumberFormatInfo& info,
                   char16_t expChar, bool suppressScientific) {
    int32_t digPos = scale;
    bool scientific = false;
    // The exponent form is used when the integer part is longer than the precision or more than
    // three zeros follow the point: 0.0001 has scale -3 and stays plain, while 0.00001 has scale
    // -4 and becomes 1E-05.
    if (!suppressScientific && (digPos > precision || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    std::size_t d = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) w.Put(d < digits.size() ? digits[d++] : '0');
    } else {
        w.Put(u'0');
    }
    // The second test matters for a decimal zero with a scale: no digits and scale -2 still print
    // as 0.00.
    if (d < digits.size() || digPos < 0) {
        w.Put(info.NumberDecimalSeparator);
        for (; digPos < 0; ++digPos) w.Put(u'0');
        for (; d < digits.size(); ++d) w.Put(digits[d]);
    }
    if (scientific) FormatExponent(w, info, scale - 1, expChar, 2, true);
}

void FormatGeneral(Writer& w, const Buffer& n, int32_t precision, const NumberFormatInfo& info, char16_t expChar,
                   bool suppressScientific) {
    FormatGeneral(w, n.digits, n.scale, precision, info, expChar, suppressScientific);
}

// Writes a runtime pattern ("-$ #"): '#' the number, '-' the sign, '$' or '%' the symbol.
template <typename Number>
void FormatPattern(Writer& w, std::u16string_view pattern, const String& symbol, const NumberFormatInfo& info,
                   Number number) {
    for (char16_t c : pattern) {
        switch (c) {
            // The callback writes into the same Writer, so the number lands where the '#' stands.
            case u'#': number(); break;
            case u'-': w.Put(info.NegativeSign); break;
            case u'$':
            case u'%': w.Put(symbol); break;
            default: w.Put(c); break;
        }
    }
}

// The position in each pattern table is the pattern number held in NumberFormatInfo, so entries
// must not be reordered.
constexpr std::u16string_view PosCurrency[] = {u"$#", u"#$", u"$ #", u"# $"};
constexpr std::u16string_view NegCurrency[] = {u"($#)", u"-$#", u"$-#", u"$#-", u"(#$)", u"-#$",
                                                u"#-$", u"#$-", u"-# $", u"-$ #", u"# $-", u"$ #-",
                                                u"$ -#", u"#- $", u"($ #)", u"(# $)", u"$- #"};
constexpr std::u16string_view NegNumber[] = {u"(#)", u"-#", u"- #", u"#-", u"# -"};
constexpr std::u16string_view PosPercent[] = {u"# %", u"#%", u"%#", u"% #"};
constexpr std::u16string_view NegPercent[] = {u"-# %", u"-#%", u"-%#", u"%-#", u"%#-", u"#-%",
                                               u"#%-", u"-% #", u"# %-", u"% #-", u"% -#", u"#- %"};

template <std::size_t N>
std::u16string_view PatternAt(const std::u16string_view (&table)[N], int32_t index) {
    // The pattern number comes from the caller's NumberFormatInfo, so it is checked against the
    // table length before use.
    if (index < 0 || static_cast<std::size_t>(index) >= N) throw ArgumentOutOfRangeException("pattern");
    return table[index];
}

// ---- custom patterns ----------------------------------------------------------------------

// Steps over a quoted literal or an escaped character that starts with `ch` (already read).
bool SkipLiteral(std::u16string_view f, std::size_t& src, char16_t ch) {
    // The opening quote is already consumed; scanning runs past the matching quote, or to the end
    // if there is none.
    if (ch == u'\'' || ch == u'"') {
        while (src < f.size() && f[src++] != ch) {
        }
        return true;
    }
    if (ch == u'\\') {
        if (src < f.size()) ++src;
        return true;
    }
    return false;
}

// Returns the offset where a section starts, or 0 when it is missing or empty, which falls back to
// the first section. In "0.0;(0.0);zero" section 2 starts at 10; in "0;;-" section 1 is empty and
// gives 0.
std::size_t FindSection(std::u16string_view f, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= f.size()) return 0;
        const char16_t ch = f[src++];
        // Skipping literals first keeps a quoted or escaped ';' from counting as a section break.
        if (SkipLiteral(f, src, ch)) continue;
        switch (ch) {
            case u';':
                if (--section != 0) break;
                if (src < f.size() && f[src] != u';') return src;
                return 0;
            default: break;
        }
    }
}

// Works in two passes. The first scans the chosen section, counts its placeholders and rounds the
// number to fit them; the second walks the same section again and writes digits and literals. Both
// passes must agree on what is a placeholder, a literal or an exponent.
void FormatCustom(Writer& w, Buffer& n, std::u16string_view f, const NumberFormatInfo& info) {
    // Zero takes the third section, a negative number the second and the rest the first.
    std::size_t section = FindSection(f, n.IsZero() ? 2 : n.negative ? 1 : 0);
    // For "#,##0.00" the scan ends with digitCount 6, decimalPos 4, firstDigit 3 (placeholders
    // before the first '0') and lastDigit 6 (placeholders up to and including the last '0').
    int32_t digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
    bool scientific, thousandSeps;
    // Runs a second time only if rounding turned the number into zero and zero has a different
    // section, whose placeholders must then be counted afresh.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = std::numeric_limits<int32_t>::max();
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (src < f.size()) {
            const char16_t ch = f[src++];
            if (ch == u';') break;
            switch (ch) {
                case u'#': ++digitCount; break;
                case u'0':
                    if (firstDigit == std::numeric_limits<int32_t>::max()) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case u'.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case u',':
                    // Commas before the first digit placeholder or after the point have no effect.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            // Commas with no placeholder between them are counted as one run,
                            // whose meaning is settled after the scan. A comma at a later place
                            // proves the earlier one stood between digits and asks for grouping.
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case u'%': scaleAdjust += 2; break;
                case u'\u2030': scaleAdjust += 3; break;
                case u'\'':
                case u'"':
                case u'\\': SkipLiteral(f, src, ch); break;
                case u'E':
                case u'e':
                    // An 'E' is an exponent only if a zero follows, directly or after a sign;
                    // otherwise it is plain text.
                    if ((src < f.size() && f[src] == u'0') ||
                        (src + 1 < f.size() && (f[src] == u'+' || f[src] == u'-') && f[src + 1] == u'0')) {
                        // The exponent's zeros are stepped over here so that they are not counted
                        // as digit placeholders.
                        while (++src < f.size() && f[src] == u'0') {
                        }
                        scientific = true;
                    }
                    break;
                default: break;
            }
        }
        // Without a point, it is taken to follow the last placeholder, so trailing commas scale
        // here too: "0,," divides by a million.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the decimal point divide by a thousand each.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.IsZero()) {
            // Percent, per mille and comma scaling must come before rounding, which has to act on
            // the digits that will be shown.
            n.scale += scaleAdjust;
            // Keeps the integer digits plus one for each placeholder after the point: 1234.567
            // with "0.00" keeps 4 + 3 - 1 = 6 digits, giving 1234.57. An exponent pattern keeps
            // one digit for each placeholder instead.
            RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.IsZero()) {
                // For example, -0.004 in "0.0;(0.0);zero" starts in the second section, rounds to
                // zero and moves to the third.
                const std::size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here both limits are positions relative to the point: zeros are forced at or below
    // firstDigit on the left and above lastDigit on the right. "#,##0.00" gives 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int32_t digPos, adjust;
    if (scientific) {
        // With an exponent the digits fill the placeholders from the first one on, so there are
        // neither surplus digits nor empty places.
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = std::max(n.scale, decimalPos);
        // Positive is the number of integer digits the pattern has no place for; negative is the
        // number of leading placeholders with no digit. 1234 in "0" gives 3, and 7 in "000" gives
        // -2.
        adjust = n.scale - decimalPos;
    }

    // Positions (digits left of the point) after which a group separator goes.
    std::vector<int32_t> sepPos;
    if (thousandSeps && !info.NumberGroupSeparator.View().empty() && !info.NumberGroupSizes.empty()) {
        const auto& sizes = info.NumberGroupSizes;
        std::size_t sizeIndex = 0;
        int32_t total = sizes[0];
        int32_t size = total;
        const int32_t totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Forced zeros count as digits here, so a padded number is grouped across its padding too.
        const int32_t numDigits = std::max(firstDigit, totalDigits);
        while (numDigits > total && size != 0) {
            sepPos.push_back(total);
            if (sizeIndex + 1 < sizes.size()) size = sizes[++sizeIndex];
            total += size;
        }
    }
    // Output runs left to right, so the separator farthest from the point is used first.
    int32_t sepIndex = static_cast<int32_t>(sepPos.size()) - 1;
    // Must be called after a digit is written and before digPos is lowered: the separator at
    // position 3 follows the digit whose position is 4.
    auto maybeSeparator = [&] {
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == sepPos[static_cast<std::size_t>(sepIndex)] + 1) {
            w.Put(info.NumberGroupSeparator);
            --sepIndex;
        }
    };

    // A section of its own for negatives supplies its own sign, so the minus is added only when
    // the first section is in use, also as a fallback.
    if (n.negative && section == 0) w.Put(info.NegativeSign);

    bool decimalWritten = false;
    std::size_t cur = 0;
    std::size_t src = section;
    while (src < f.size()) {
        char16_t ch = f[src++];
        if (ch == u';') break;
        // The point is included because a pattern may have no placeholder before it: 12.5 in ".00"
        // writes 12 when it reaches the point and ends as 12.50.
        if (adjust > 0 && (ch == u'#' || ch == u'0' || ch == u'.')) {
            // Digits the pattern has no place for go before its first placeholder.
            while (adjust > 0) {
                w.Put(cur < n.digits.size() ? n.digits[cur++] : '0');
                maybeSeparator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case u'#':
            case u'0': {
                char out;
                if (adjust < 0) {
                    ++adjust;
                    // Before the number's first digit only forced zeros are written: 7 in "#00"
                    // gives 07, with nothing for the '#'.
                    out = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros go on only as far as the last '0' of the
                    // pattern, so 1.5 in "0.0#" stays 1.5.
                    out = cur < n.digits.size() ? n.digits[cur++] : digPos > lastDigit ? '0' : '\0';
                }
                if (out != '\0') {
                    w.Put(out);
                    maybeSeparator();
                }
                --digPos;
                break;
            }
            case u'.':
                if (digPos != 0 || decimalWritten) break;  // repeated points are not echoed
                // The point is written if forced decimals follow, or if digits remain and there
                // are placeholders for them; 3 in "#.##" therefore gives 3 with no point.
                if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
                    w.Put(info.NumberDecimalSeparator);
                    decimalWritten = true;
                }
                break;
            case u'\u2030': w.Put(info.PerMilleSymbol); break;
            case u'%': w.Put(info.PercentSymbol); break;
            case u',': break;
            case u'\'':
            case u'"':
                while (src < f.size() && f[src] != ch) w.Put(f[src++]);
                if (src < f.size()) ++src;
                break;
            case u'\\':
                if (src < f.size()) w.Put(f[src++]);
                break;
            case u'E':
            case u'e': {
                bool positiveSign = false;
                int32_t minDigits = 0;
                if (scientific) {
                    if (src < f.size() && f[src] == u'0') {
                        // Counts the zero at src, because the loop below starts one character
                        // further on. After a sign that loop starts at the first zero, so nothing
                        // is counted in advance.
                        ++minDigits;
                    } else if (src + 1 < f.size() && f[src] == u'+' && f[src + 1] == u'0') {
                        positiveSign = true;
                    } else if (src + 1 < f.size() && f[src] == u'-' && f[src + 1] == u'0') {
                    } else {
                        w.Put(ch);
                        break;
                    }
                    while (++src < f.size() && f[src] == u'0') ++minDigits;
                    minDigits = std::min(minDigits, 10);
                    // The pattern puts decimalPos digits before the point, so the exponent shrinks
                    // by as many: 12345 in "00.0E+0" has 5 - 2 = 3 and gives 12.3E+3.
                    const int32_t exp = n.IsZero() ? 0 : n.scale - decimalPos;
                    FormatExponent(w, info, exp, ch, minDigits, positiveSign);
                    // One exponent is written for each number; a later 'E' is copied as text.
                    scientific = false;
                } else {
                    // The sign and zeros after such an 'E' are copied here, since the main loop
                    // would treat the zeros as digit placeholders.
                    w.Put(ch);
                    if (src < f.size()) {
                        if (f[src] == u'+' || f[src] == u'-') w.Put(f[src++]);
                        while (src < f.size() && f[src] == u'0') w.Put(f[src++]);
                    }
                }
                break;
            }
            default: w.Put(ch); break;
        }
    }
}

// ---- standard formats ---------------------------------------------------------------------

int32_t DefaultPrecision(NumberKind kind) {
    switch (kind) {
        case NumberKind::Single: return NumberText::FloatPrecision;
        case NumberKind::Double: return NumberText::DoublePrecision;
        // Reached for a decimal only by "G0", since a plain "G" skips rounding.
        case NumberKind::Decimal: return 29;
        case NumberKind::Integer: break;
    }
    // Enough for the largest uint64, which has 20 digits.
    return 20;
}

// Applies a parsed format and changes n while doing so, so a buffer serves one call. The letters
// D, X and R are not handled here; the callers treat or refuse them first. decimalScale matters
// only for a decimal in plain "G".
String FormatBuffer(Buffer& n, Spec spec, std::u16string_view format, const NumberFormatInfo& info,
                    int32_t decimalScale) {
    Writer w;
    int32_t digits = spec.digits;
    switch (spec.letter) {
        case 0: FormatCustom(w, n, format, info); break;
        case u'C':
        case u'c': {
            if (digits < 0) digits = info.CurrencyDecimalDigits;
            RoundNumber(n, n.scale + digits);
            // Chosen after rounding, so -0.001 under "C2" has become an unsigned zero and takes
            // the positive pattern.
            auto pattern = n.negative ? PatternAt(NegCurrency, info.CurrencyNegativePattern)
                                      : PatternAt(PosCurrency, info.CurrencyPositivePattern);
            FormatPattern(w, pattern, info.CurrencySymbol, info, [&] {
                FormatFixed(w, n, digits, &info.CurrencyGroupSizes, info.CurrencyDecimalSeparator,
                            info.CurrencyGroupSeparator);
            });
            break;
        }
        case u'F':
        case u'f':
            if (digits < 0) digits = info.NumberDecimalDigits;
            RoundNumber(n, n.scale + digits);
            if (n.negative) w.Put(info.NegativeSign);
            FormatFixed(w, n, digits, nullptr, info.NumberDecimalSeparator, String());
            break;
        case u'N':
        case u'n': {
            if (digits < 0) digits = info.NumberDecimalDigits;
            RoundNumber(n, n.scale + digits);
            // There is no table for positive numbers in 'N': they are written bare.
            auto pattern = n.negative ? PatternAt(NegNumber, info.NumberNegativePattern) : std::u16string_view(u"#");
            FormatPattern(w, pattern, String(), info, [&] {
                FormatFixed(w, n, digits, &info.NumberGroupSizes, info.NumberDecimalSeparator,
                            info.NumberGroupSeparator);
            });
            break;
        }
        case u'E':
        case u'e':
            if (digits < 0) digits = 6;
            // The precision of 'E' counts digits after the point, so the digit before it adds one:
            // "E2" keeps three digits and 1234.5 gives 1.23E+003.
            ++digits;
            RoundNumber(n, digits);
            if (n.negative) w.Put(info.NegativeSign);
            FormatScientific(w, n, digits, info, spec.letter);
            break;
        case u'G':
        case u'g': {
            bool rounding = true;
            if (digits < 1) {
                if (n.kind == NumberKind::Decimal && digits == -1) {
                    // Without a precision a decimal keeps its scale: trailing zeros are significant.
                    rounding = false;
                    if (n.IsZero()) {
                        n.negative = false;
                        // With no digits, a negative scale makes FormatGeneral write that many
                        // zeros after the point, so a zero of scale 2 prints as 0.00.
                        n.scale = -decimalScale;
                    } else if (const int32_t places = static_cast<int32_t>(n.digits.size()) - n.scale;
                               places < decimalScale) {
                        // Restores zeros missing from the digits: 1.50 held as "15" with scale 1
                        // has one decimal place, gets one '0' and prints as 1.50.
                        n.digits.append(static_cast<std::size_t>(decimalScale - places), '0');
                    }
                } else {
                    digits = DefaultPrecision(n.kind);
                }
            }
            if (rounding) RoundNumber(n, digits);
            if (n.negative) w.Put(info.NegativeSign);
            // Without rounding the precision is still -1, which would push ordinary numbers into
            // exponent form, so that form is suppressed.
            FormatGeneral(w, n, digits, info, spec.letter == u'G' ? u'E' : u'e', !rounding);
            break;
        }
        case u'P':
        case u'p': {
            if (digits < 0) digits = info.PercentDecimalDigits;
            // Moving the point multiplies by 100 and must come before rounding: 0.12345 under "P1"
            // gets scale 2, keeps three digits and shows 12.3.
            if (!n.IsZero()) n.scale += 2;
            RoundNumber(n, n.scale + digits);
            auto pattern = n.negative ? PatternAt(NegPercent, info.PercentNegativePattern)
                                      : PatternAt(PosPercent, info.PercentPositivePattern);
            FormatPattern(w, pattern, info.PercentSymbol, info, [&] {
                FormatFixed(w, n, digits, &info.PercentGroupSizes, info.PercentDecimalSeparator,
                            info.PercentGroupSeparator);
            });
            break;
        }
        default: BadSpecifier();
    }
    return w.Take();
}

// Digits a double or float is first taken to, as the runtime does before applying the format.
int32_t SourcePrecision(Spec spec, bool isFloat) {
    const int32_t base = isFloat ? NumberText::FloatPrecision : NumberText::DoublePrecision;
    const int32_t more = isFloat ? NumberText::FloatMaxDigits : NumberText::DoubleMaxDigits;
    switch (spec.letter) {
        case u'E':
        // The threshold is one lower than for 'G' because the precision of 'E' leaves out the
        // digit before the point.
        case u'e': return spec.digits > base - 1 ? more : base;
        case u'G':
        case u'g': return spec.digits > base ? more : base;
        // Fixed and custom formats stay at the base precision however many decimals are asked for;
        // places beyond those digits are filled with zeros.
        default: return base;
    }
}

// "G" of a float or double, as FormatBuffer does it, on digits that never leave the stack.
template <typename F>
String FormatGeneralFloating(F value, Spec spec, const NumberFormatInfo& info) {
    constexpr bool isFloat = std::is_same_v<F, float>;
    char digits[NumberText::MaxDigitChars];
    int exponent = 0;
    std::size_t count =
        static_cast<std::size_t>(NumberText::RoundedDigits(value, SourcePrecision(spec, isFloat), digits, exponent));
    int32_t scale = exponent + 1;
    bool negative = std::signbit(value);
    const int32_t precision =
        spec.digits < 1 ? (isFloat ? NumberText::FloatPrecision : NumberText::DoublePrecision) : spec.digits;
    // Emptying the count gives zero the same form as in a Buffer, so the steps below treat it
    // alike.
    if (digits[0] == '0') count = 0;  // zero has no digits
    count = RoundDigits(digits, count, precision, scale);
    // signbit is also set for negative zero, so the sign is cleared here; 'G' prints it as 0,
    // while 'R' keeps its minus.
    if (count == 0) {
        scale = 0;
        negative = false;
    }
    Writer w;
    // Leaves room beyond the digits for a sign, a point, leading zeros and an exponent; the text
    // can still grow past it.
    w.Reserve(count + 16);
    if (negative) w.Put(info.NegativeSign);
    FormatGeneral(w, std::string_view(digits, count), scale, precision, info, spec.letter == u'G' ? u'E' : u'e', false);
    return w.Take();
}

template <typename F>
String FormatFloating(F value, std::u16string_view format, const NumberFormatInfo& info) {
    constexpr bool isFloat = std::is_same_v<F, float>;
    // NaN and the infinities return before the format is parsed, so they give their symbol even
    // under an invalid specifier.
    if (std::isnan(value)) return info.NaNSymbol;
    if (std::isinf(value)) return value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;
    const Spec spec = ParseSpecifier(format);
    const NumberKind kind = isFloat ? NumberKind::Single : NumberKind::Double;
    if (spec.letter == u'R' || spec.letter == u'r') {
        // Shortest digits that read back to the same value, laid out as the general format.
        Buffer n = FromDigits(NumberText::ToDigits(value, 0), kind);
        Writer w;
        // The buffer of a zero carries no sign, so this and the next test cannot both hold and at
        // most one minus is written.
        if (value == 0 && std::signbit(value)) w.Put(info.NegativeSign);
        if (n.negative) w.Put(info.NegativeSign);
        const int32_t base = isFloat ? NumberText::FloatPrecision : NumberText::DoublePrecision;
        // Raising the precision to the digit count keeps a long shortest form from switching to an
        // exponent merely for having more digits than the base precision. The exponent letter is
        // upper case even for 'r'.
        FormatGeneral(w, n, std::max(base, static_cast<int32_t>(n.digits.size())), info, u'E', false);
        return w.Take();
    }
    // Decimal and hexadecimal forms exist only for integers.
    if (spec.letter == u'D' || spec.letter == u'd' || spec.letter == u'X' || spec.letter == u'x') BadSpecifier();
    if (spec.letter == u'G' || spec.letter == u'g') return FormatGeneralFloating(value, spec, info);
    Buffer n = FromDigits(NumberText::ToDigits(value, SourcePrecision(spec, isFloat)), kind);
    n.negative = n.negative && !n.IsZero();
    return FormatBuffer(n, spec, format, info, 0);
}

String FormatHex(uint64_t bits, int32_t digits, bool upper) {
    static constexpr char upperDigits[] = "0123456789ABCDEF";
    static constexpr char lowerDigits[] = "0123456789abcdef";
    const char* table = upper ? upperDigits : lowerDigits;
    std::u16string text;
    // The body runs at least once, so zero gives "0". Digits come out lowest first and are
    // reversed at the end.
    do {
        text.push_back(static_cast<char16_t>(table[bits & 0xF]));
        bits >>= 4;
    } while (bits != 0);
    // Zeros appended here lead after the reversal. Comparing as signed lets the "none given" value
    // -1 mean no padding.
    if (static_cast<int32_t>(text.size()) < digits) text.append(static_cast<std::size_t>(digits) - text.size(), u'0');
    return String(std::u16string(text.rbegin(), text.rend()));
}

// Takes the number twice: magnitude and sign for decimal output, and bits, already cut to the
// type's width, for hexadecimal.
String FormatIntegral(uint64_t magnitude, bool negative, uint64_t bits, std::u16string_view format,
                      const NumberFormatInfo& info) {
    const Spec spec = ParseSpecifier(format);
    switch (spec.letter) {
        case u'X':
        case u'x': return FormatHex(bits, spec.digits, spec.letter == u'X');
        case u'G':
        case u'g':
            // "G" and "G0" print an integer exactly, sharing the 'D' code; with a precision it
            // must be rounded and goes on to FormatBuffer.
            if (spec.digits >= 1) break;
            [[fallthrough]];
        case u'D':
        case u'd': {
            Writer w;
            if (negative) w.Put(info.NegativeSign);
            const std::string text = std::to_string(magnitude);
            // The width counts digits and not the sign, so -42 under "D4" gives -0042.
            if (static_cast<int32_t>(text.size()) < spec.digits) w.Zeros(static_cast<std::size_t>(spec.digits) - text.size());
            for (char c : text) w.Put(c);
            return w.Take();
        }
        case u'R':
        case u'r': BadSpecifier();
        default: break;
    }
    Buffer n;
    n.kind = NumberKind::Integer;
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        // Must be set before the trailing zeros are dropped: 1200 becomes "12" with scale 4. Zero
        // is kept out because its text is nothing but a trailing zero, and stripping would empty
        // the string.
        n.scale = static_cast<int32_t>(n.digits.size());
        while (n.digits.back() == '0') n.digits.pop_back();
        n.negative = negative;
    }
    return FormatBuffer(n, spec, format, info, 0);
}

}  // namespace

String FormatDigits(const DecimalDigits& value, NumberKind kind, std::u16string_view format,
                    const NumberFormatInfo& info, int32_t decimalScale) {
    const Spec spec = ParseSpecifier(format);
    switch (spec.letter) {
        case u'D':
        case u'd':
        case u'X':
        case u'x':
        case u'R':
        case u'r':
            // 'D' and 'X' pass for the integer kind only; 'R' is refused for every kind.
            if (kind != NumberKind::Integer || spec.letter == u'R' || spec.letter == u'r') BadSpecifier();
            break;
        default: break;
    }
    Buffer n = FromDigits(value, kind);
    if (spec.letter == u'D' || spec.letter == u'd' || spec.letter == u'X' || spec.letter == u'x') {
        // Integers given as digits: only whole values have a decimal or hexadecimal form here.
        if (n.scale < static_cast<int32_t>(n.digits.size()) || n.scale > 20) BadSpecifier();
        std::string whole = n.digits;
        whole.append(static_cast<std::size_t>(n.scale) - n.digits.size(), '0');
        // Zero has an empty digit string, which stoull would reject with an exception.
        const uint64_t magnitude = n.IsZero() ? 0 : std::stoull(whole);
        // Negating in unsigned arithmetic gives the 64-bit two's complement pattern, so -1 under
        // "X" prints sixteen F digits.
        return FormatIntegral(magnitude, n.negative, n.negative ? 0 - magnitude : magnitude, format, info);
    }
    return FormatBuffer(n, spec, format, info, decimalScale);
}

// bytes is the width of the value's own type and affects only hexadecimal output.
String FormatInteger(int64_t value, int32_t bytes, std::u16string_view format, const NumberFormatInfo& info) {
    const bool negative = value < 0;
    // Negating as unsigned also covers the int64 minimum, whose magnitude 9223372036854775808 does
    // not fit an int64.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    uint64_t bits = static_cast<uint64_t>(value);
    // Removes the sign extension, so -1 of one byte prints as FF. Eight bytes are left alone,
    // since shifting a 64-bit value by 64 is undefined.
    if (bytes < 8) bits &= (uint64_t{1} << (bytes * 8)) - 1;
    return FormatIntegral(magnitude, negative, bits, format, info);
}

// The byte count is ignored because an unsigned value has no sign extension to mask off.
String FormatUnsigned(uint64_t value, int32_t, std::u16string_view format, const NumberFormatInfo& info) {
    return FormatIntegral(value, false, value, format, info);
}

String Format(double value, std::u16string_view format, const NumberFormatInfo& info) {
    // Compares addresses, so only the shared invariant object takes the shortcut; an equal copy
    // goes through FormatFloating.
    if (format.empty() && &info == &NumberFormatInfo::InvariantInfo()) return NumberText::ToString(value);
    return FormatFloating(value, format, info);
}

String Format(float value, std::u16string_view format, const NumberFormatInfo& info) {
    if (format.empty() && &info == &NumberFormatInfo::InvariantInfo()) return NumberText::ToString(value);
    return FormatFloating(value, format, info);
}

}  // namespace Engine::NumberFormatter
