/*
 * Turns text into integers, floating-point values or a neutral digit buffer, guided by style flags
 * and a culture's signs, separators and symbols. ParseCore does the general scan in stages
 * (lead-in, digits, exponent, trailer) and leaves digits, a sign and a decimal scale in a
 * NumberBuffer, from which ToUnsigned and ParseFloating build the value. Decimal integers first
 * try a quick scan and fall back to ParseCore when it declines, while hexadecimal has its own
 * scanner. Malformed text and integers out of range come back as Result codes, which Throw turns
 * into exceptions.
 */
#include "platform/lang/number_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"

namespace Engine::NumberParser {

namespace {

// Mask of the ten defined style bits; a bit outside it makes CheckHexOrUndefinedStyles throw.
constexpr int32_t AllFlags = 0x3FF;
constexpr int32_t HexAllowed = static_cast<int32_t>(NumberStyles::HexNumber);

// Only the ASCII blanks count: space, and tab through carriage return. A no-break space is not
// white here, so it can only be consumed as part of a culture symbol.
bool IsWhite(char16_t c) { return c == 0x20 || (c >= 0x09 && c <= 0x0D); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Text positions are indexes into the view; npos means no match.
constexpr std::size_t NoMatch = std::u16string_view::npos;

// Matches `symbol` at `p`; a no-break space in the symbol also matches a plain space, since
// people type the one for the other in group separators and currency texts.
std::size_t MatchChars(std::u16string_view s, std::size_t p, std::u16string_view symbol) {
    // An empty symbol must not match. It would succeed without advancing, and the digit loop in
    // ParseCore would then spin forever on an empty group separator.
    if (symbol.empty()) return NoMatch;
    for (char16_t c : symbol) {
        if (p >= s.size()) return NoMatch;
        const char16_t t = s[p];
        // The leniency runs one way: a no-break space in the symbol accepts a typed plain space,
        // but a plain space in the symbol does not accept a typed no-break space.
        if (t != c && !((c == 0x00A0 || c == 0x202F) && t == u' ')) return NoMatch;
        ++p;
    }
    return p;
}

// The culture's minus, and a hyphen where the culture's minus is another dash.
std::size_t MatchNegative(std::u16string_view s, std::size_t p, const NumberFormatInfo& info) {
    // The culture's own sign is tried first; the hyphen is a fallback for one-character signs from
    // the list below. With U+2212 as the culture's minus, both that character and "-" make the
    // number negative.
    const std::size_t m = MatchChars(s, p, info.NegativeSign.View());
    if (m != NoMatch) return m;
    const std::u16string_view neg = info.NegativeSign.View();
    if (neg.size() == 1 && p < s.size() && s[p] == u'-') {
        switch (neg[0]) {
            case 0x2012: case 0x207B: case 0x208B: case 0x2212: case 0x2796: case 0xFE63: case 0xFF0D: return p + 1;
            default: break;
        }
    }
    return NoMatch;
}

bool Has(NumberStyles styles, NumberStyles flag) { return (styles & flag) != NumberStyles::None; }

// True when only NULs remain, which the runtime allows after a number.
bool AtEnd(std::u16string_view s, std::size_t p) {
    for (; p < s.size(); ++p)
        if (s[p] != 0) return false;
    return true;
}

// Scans one number from `pos` and leaves `pos` where it stopped, so callers must check separately
// that nothing but NULs follows. The result reads as 0.digits times ten to the scale: "12.50"
// gives digits "125" with scale 2, and "0.0012" gives "12" with scale -2. On failure `number` may
// be partly filled.
bool ParseCore(std::u16string_view s, std::size_t& pos, NumberStyles styles, const NumberFormatInfo& info,
               NumberBuffer& number, bool keepTrailingZeros) {
    // Sign is also set by an opening parenthesis, so "(-5)" and "(5)-" are refused. Parens is
    // cleared again by the closing one. NonZero means a significant digit has been stored, and
    // Currency that the symbol came before the digits.
    enum : int { Sign = 1, Parens = 2, Digits = 4, NonZero = 8, Decimal = 16, Currency = 32 };
    number = NumberBuffer();
    std::u16string_view decSep, groupSep, currSymbol;
    bool parsingCurrency = false;
    if (Has(styles, NumberStyles::AllowCurrencySymbol)) {
        currSymbol = info.CurrencySymbol.View();
        decSep = info.CurrencyDecimalSeparator.View();
        groupSep = info.CurrencyGroupSeparator.View();
        parsingCurrency = true;
    } else {
        decSep = info.NumberDecimalSeparator.View();
        groupSep = info.NumberGroupSeparator.View();
    }
    // True while the currency symbol may still be read. It is cleared on the first match, before
    // or after the digits, so the symbol can appear once at most.
    bool currencyLeft = !currSymbol.empty();
    int state = 0;
    std::size_t p = pos;
    // Reading past the end yields NUL, which is neither white space nor a digit, so the loops
    // below stop at the end of the text without their own bounds checks.
    auto at = [&](std::size_t i) -> char16_t { return i < s.size() ? s[i] : u'\0'; };

    while (true) {
        const char16_t ch = at(p);
        // White space may follow a sign only when a currency symbol or the "- n" pattern allows it.
        if (!IsWhite(ch) || !Has(styles, NumberStyles::AllowLeadingWhite) ||
            ((state & Sign) && !(state & Currency) && info.NumberNegativePattern != 2)) {
            std::size_t next;
            // The assignment in the last operand runs only after a negative sign has matched, and
            // its value keeps the condition true. A positive sign short-circuits before it and
            // leaves `negative` unset.
            if (Has(styles, NumberStyles::AllowLeadingSign) && !(state & Sign) &&
                ((next = MatchChars(s, p, info.PositiveSign.View())) != NoMatch ||
                 ((next = MatchNegative(s, p, info)) != NoMatch && (number.negative = true)))) {
                state |= Sign;
                p = next;
                continue;
            }
            if (ch == u'(' && Has(styles, NumberStyles::AllowParentheses) && !(state & Sign)) {
                state |= Sign | Parens;
                number.negative = true;
            } else if (currencyLeft && (next = MatchChars(s, p, currSymbol)) != NoMatch) {
                state |= Currency;
                currencyLeft = false;
                p = next;
                continue;
            } else {
                break;
            }
        }
        ++p;
    }

    std::size_t digitEnd = 0;
    while (true) {
        const char16_t ch = at(p);
        std::size_t next;
        if (IsDigit(ch)) {
            state |= Digits;
            // Leading zeros are not stored. Before the decimal point they change nothing; after it
            // each one lowers the scale, so "0.05" becomes digits "5" with scale -1. Once a
            // nonzero digit is in, zeros are stored like other digits.
            if (ch != u'0' || (state & NonZero)) {
                number.digits.push_back(static_cast<char>(ch));
                // Marks the end of the digits to keep. Unless trailing zeros are wanted, it stays
                // just after the last nonzero digit, so "120" ends as "12" while the scale,
                // already counted to 3, keeps the magnitude.
                if (ch != u'0' || keepTrailingZeros) digitEnd = number.digits.size();
                if (!(state & Decimal)) ++number.scale;
                state |= NonZero;
            } else if (state & Decimal) {
                --number.scale;
            }
        } else if (Has(styles, NumberStyles::AllowDecimalPoint) && !(state & Decimal) &&
                   ((next = MatchChars(s, p, decSep)) != NoMatch ||
                    (parsingCurrency && !(state & Currency) &&
                     (next = MatchChars(s, p, info.NumberDecimalSeparator.View())) != NoMatch))) {
            state |= Decimal;
            p = next;
            // The decimal separator is tested before the group separator, so it wins where both
            // would match. Under a currency style, the plain number separators are accepted too as
            // long as no currency symbol has been seen. Group separators need a digit before them
            // and no decimal point yet, but group sizes are not checked: "1,2,3" reads as 123.
            continue;
        } else if (Has(styles, NumberStyles::AllowThousands) && (state & Digits) && !(state & Decimal) &&
                   ((next = MatchChars(s, p, groupSep)) != NoMatch ||
                    (parsingCurrency && !(state & Currency) &&
                     (next = MatchChars(s, p, info.NumberGroupSeparator.View())) != NoMatch))) {
            p = next;
            continue;
        } else {
            break;
        }
        ++p;
    }
    number.digits.resize(digitEnd);
    if (!(state & Digits)) {
        pos = p;
        return false;
    }

    if ((at(p) == u'E' || at(p) == u'e') && Has(styles, NumberStyles::AllowExponent)) {
        // Remembered so that an 'e' without exponent digits can be handed back. The trailer then
        // sees it again, which lets a currency symbol starting with that letter still match.
        const std::size_t mark = p;
        ++p;
        bool negativeExponent = false;
        std::size_t next;
        if ((next = MatchChars(s, p, info.PositiveSign.View())) != NoMatch) {
            p = next;
        } else if ((next = MatchNegative(s, p, info)) != NoMatch) {
            p = next;
            negativeExponent = true;
        }
        if (IsDigit(at(p))) {
            int32_t exp = 0;
            // The cap lets the exponent reach 999999 at most, so it cannot overflow, while the
            // remaining digits are still consumed as part of the number.
            while (IsDigit(at(p))) {
                // Past any representable exponent the value is already infinite or zero.
                if (exp < 100000) exp = exp * 10 + (at(p) - u'0');
                ++p;
            }
            number.scale += negativeExponent ? -exp : exp;
        } else {
            p = mark;  // "1e" is the number 1 followed by an 'e', which fails below
        }
    }

    // The trailer takes white space, a sign if none was read earlier, the closing parenthesis and
    // a currency symbol not yet used, in whatever order they come. The first character that fits
    // none of these ends the scan.
    while (true) {
        const char16_t ch = at(p);
        if (!IsWhite(ch) || !Has(styles, NumberStyles::AllowTrailingWhite)) {
            std::size_t next;
            if (Has(styles, NumberStyles::AllowTrailingSign) && !(state & Sign) &&
                ((next = MatchChars(s, p, info.PositiveSign.View())) != NoMatch ||
                 ((next = MatchNegative(s, p, info)) != NoMatch && (number.negative = true)))) {
                state |= Sign;
                p = next;
                continue;
            }
            if (ch == u')' && (state & Parens)) {
                state &= ~Parens;
            } else if (currencyLeft && (next = MatchChars(s, p, currSymbol)) != NoMatch) {
                currencyLeft = false;
                p = next;
                continue;
            } else {
                break;
            }
        }
        ++p;
    }
    pos = p;
    // An opening parenthesis that was never closed fails the whole number.
    if (state & Parens) return false;
    // For a zero, the scale counted from its decimals is dropped unless trailing zeros are kept:
    // "0.00" then holds scale -2. The minus survives only when a decimal point was written, so
    // "-0" loses it and "-0.0" keeps it.
    if (!(state & NonZero)) {
        if (!keepTrailingZeros) number.scale = 0;
        if (!(state & Decimal)) number.negative = false;
    }
    return true;
}

// Turns the buffer into a whole number no larger than `limit`. Fractional digits show up as a
// scale below the digit count: "12.5" is "125" with scale 2, which overflows, while "1.5e1" is
// "15" with scale 2 and gives 15. The largest 64-bit value has 20 digits, hence the bound on the
// scale.
Result ToUnsigned(const NumberBuffer& n, uint64_t limit, uint64_t& magnitude) {
    const auto count = static_cast<int32_t>(n.digits.size());
    // Only whole numbers fit an integer; fractional digits are out of its range, as the runtime says.
    if (n.scale > 20 || (count > 0 && n.scale < count)) return Result::Overflow;
    // The value is at most `limit` before each step, so ten times it plus a digit fits easily in
    // 128 bits, and the comparison sees the true result. Positions past the stored digits are the
    // trailing zeros that were trimmed: "12" with scale 3 gives 120.
    unsigned __int128 value = 0;
    for (int32_t i = 0; i < n.scale; ++i) {
        value = value * 10 + static_cast<unsigned>(i < count ? n.digits[static_cast<std::size_t>(i)] - '0' : 0);
        if (value > limit) return Result::Overflow;
    }
    magnitude = static_cast<uint64_t>(value);
    return Result::Ok;
}

// Reads bare hex digits with optional white space around them; a sign or a "0x" prefix is a format
// error. `bits` is written only on success.
Result ParseHex(std::u16string_view s, NumberStyles styles, int32_t bytes, uint64_t& bits) {
    std::size_t p = 0;
    if (Has(styles, NumberStyles::AllowLeadingWhite))
        while (p < s.size() && IsWhite(s[p])) ++p;
    const std::size_t start = p;
    uint64_t value = 0;
    bool overflow = false;
    // A shift by 64 would be undefined, so the eight-byte limit is given directly. For one byte
    // the limit is 0xFF.
    const uint64_t limit = bytes >= 8 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << (bytes * 8)) - 1;
    for (; p < s.size(); ++p) {
        const char16_t c = s[p];
        unsigned d;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
        else break;
        // Testing before the shift catches bits that would fall off the top of 64. For one byte,
        // "100" reaches 0x10, which exceeds 0xF, so the next digit overflows, while "00FF" still
        // fits. The flag is sticky and the scan goes on, so that malformed text such as "1FFZ"
        // reports Format rather than Overflow.
        if (value > (limit >> 4)) overflow = true;
        value = (value << 4) | d;
        if (value > limit) overflow = true;
    }
    if (p == start) return Result::Format;
    if (Has(styles, NumberStyles::AllowTrailingWhite))
        while (p < s.size() && IsWhite(s[p])) ++p;
    if (!AtEnd(s, p)) return Result::Format;
    if (overflow) return Result::Overflow;
    bits = value;
    return Result::Ok;
}

// Reads a float from the text around a failed parse: the culture's NaN and infinity symbols.
template <typename F>
bool TrySpecial(std::u16string_view s, NumberStyles styles, const NumberFormatInfo& info, F& result) {
    std::size_t b = 0, e = s.size();
    if (Has(styles, NumberStyles::AllowLeadingWhite))
        while (b < e && IsWhite(s[b])) ++b;
    if (Has(styles, NumberStyles::AllowTrailingWhite))
        while (e > b && (IsWhite(s[e - 1]) || s[e - 1] == 0)) --e;
    const std::u16string_view t = s.substr(b, e - b);
    // Compares without regard to case for ASCII letters only; other characters must match exactly.
    auto equals = [](std::u16string_view a, std::u16string_view b2) {
        if (a.size() != b2.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char16_t x = a[i], y = b2[i];
            if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
            if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
            if (x != y) return false;
        }
        return true;
    };
    const auto inf = std::numeric_limits<F>::infinity();
    // The comma expression stores the value first and then returns true; `result` is left alone
    // when nothing matches.
    if (equals(t, info.PositiveInfinitySymbol.View())) return result = inf, true;
    if (equals(t, info.NegativeInfinitySymbol.View())) return result = -inf, true;
    if (equals(t, info.NaNSymbol.View())) return result = std::numeric_limits<F>::quiet_NaN(), true;
    if (Has(styles, NumberStyles::AllowLeadingSign)) {
        for (const bool negative : {false, true}) {
            const std::u16string_view sign = negative ? info.NegativeSign.View() : info.PositiveSign.View();
            // An empty sign is skipped because every text starts with it. The sign then selects
            // the infinity, but makes no difference to a NaN.
            if (sign.empty() || !t.starts_with(sign)) continue;
            const std::u16string_view rest = t.substr(sign.size());
            if (equals(rest, info.PositiveInfinitySymbol.View())) return result = negative ? -inf : inf, true;
            if (equals(rest, info.NaNSymbol.View())) return result = std::numeric_limits<F>::quiet_NaN(), true;
        }
    }
    return false;
}

// Shared by the double and float entry points, and rounds directly to F, so a float is not rounded
// twice by way of a double. The special symbols are tried only after the text has failed to read
// as a number.
template <typename F>
Result ParseFloating(std::u16string_view s, NumberStyles styles, const NumberFormatInfo& info, F& result) {
    ValidateStyles(styles, true);
    NumberBuffer n;
    std::size_t pos = 0;
    if (!ParseCore(s, pos, styles, info, n, false) || !AtEnd(s, pos))
        return TrySpecial(s, styles, info, result) ? Result::Ok : Result::Format;
    // No stored digits means the value is zero, and a minus that ParseCore kept gives negative
    // zero, as for "-0.0".
    if (n.digits.empty()) {
        result = n.negative ? -F(0) : F(0);
        return Result::Ok;
    }
    // Correctly rounded from all the digits written.
    std::string text = "0." + n.digits + "e" + std::to_string(n.scale);
    // The text is rebuilt with a plain point, so the culture's separators no longer matter: "12.5"
    // becomes "0.125e2". When the value is out of range, from_chars leaves it unmodified, and the
    // scale tells the two cases apart: "1e400" has scale 401 and becomes infinity, "1e-400" has
    // scale -399 and becomes zero. The sign is applied last, so "-1e400" gives negative infinity.
    F value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range reads as an infinity, below it as zero.
        value = n.scale > 0 ? std::numeric_limits<F>::infinity() : F(0);
    } else if (ec != std::errc()) {
        return Result::Format;
    }
    result = n.negative ? -value : value;
    return Result::Ok;
}

// The common case on its own path: white space, an ASCII sign and decimal digits, under a culture
// whose signs are "-" and "+". Gives NotPlain for anything else, which the full parser then reads.
// (A plain enumeration, not an optional: the optional's byte store and wide reload stall.)
// Returned by value, in registers: out-parameters would go through memory.
enum class Plain : uint8_t { Ok, Overflow, NotPlain };
// Starts as NotPlain, so each early return in TryPlainInteger passes the text on to the full
// parser. The magnitude and sign may be used only when the status is Ok.
struct PlainInteger {
    uint64_t magnitude = 0;
    Plain status = Plain::NotPlain;
    bool negative = false;
};

// `limit` bounds the magnitude alone; what a minus means is left to the caller. Declining is not
// an error: "- 5" or a number followed by NULs gives NotPlain here, and ParseCore then decides
// whether to accept it.
[[gnu::always_inline]] inline PlainInteger TryPlainInteger(std::u16string_view s, NumberStyles styles,
                                                           const NumberFormatInfo& info, uint64_t limit) {
    PlainInteger out;
    if ((styles & ~NumberStyles::Integer) != NumberStyles::None || info.NegativeSign.View() != u"-" ||
        info.PositiveSign.View() != u"+")
        return out;
    std::size_t p = 0;
    const std::size_t n = s.size();
    if (Has(styles, NumberStyles::AllowLeadingWhite))
        while (p < n && IsWhite(s[p])) ++p;
    if (p < n && Has(styles, NumberStyles::AllowLeadingSign) && (s[p] == u'-' || s[p] == u'+')) out.negative = s[p++] == u'-';
    const std::size_t first = p;
    // Up to 19 digits cannot wrap a 64-bit value; any further digit is checked as it goes in.
    uint64_t value = 0;
    // Nineteen nines are below 2^64, about 1.8 times 10^19, so this loop needs no overflow checks.
    // Leading zeros count towards the nineteen; that only moves later digits to the checked loop.
    for (const std::size_t safe = std::min(n, first + 19); p < safe && IsDigit(s[p]); ++p)
        value = value * 10 + static_cast<uint64_t>(s[p] - u'0');
    bool overflow = false;
    // After an overflow the digits are still walked, so that text with junk behind them goes to
    // the full parser instead of being reported as too large. For 18446744073709551616 the first
    // nineteen digits fit, and adding the final 6 is what overflows.
    for (; p < n && IsDigit(s[p]); ++p) {
        if (overflow) continue;
        const auto d = static_cast<uint64_t>(s[p] - u'0');
        overflow = __builtin_mul_overflow(value, uint64_t{10}, &value) || __builtin_add_overflow(value, d, &value);
    }
    if (p == first) return out;
    // The flag is tested first because `value` has wrapped once it is set, and comparing it with
    // the limit would mean nothing.
    overflow = overflow || value > limit;
    if (Has(styles, NumberStyles::AllowTrailingWhite))
        while (p < n && IsWhite(s[p])) ++p;
    if (p != n) return out;
    out.status = overflow ? Plain::Overflow : Plain::Ok;
    out.magnitude = value;
    return out;
}

}  // namespace

// Undefined bits are checked first, for both kinds of number. The hex flag is then refused for
// floating types, and for integers it may be joined only by the other bits of HexNumber.
void CheckHexOrUndefinedStyles(NumberStyles styles, bool floating) {
    const auto bits = static_cast<int32_t>(styles);
    if ((bits & ~AllFlags) != 0)
        throw ArgumentException("An undefined NumberStyles value is being used.", "style");
    if ((bits & static_cast<int32_t>(NumberStyles::AllowHexSpecifier)) != 0) {
        if (floating)
            throw ArgumentException("The number style AllowHexSpecifier is not supported on floating point data types.",
                                    "style");
        if ((bits & ~HexAllowed) != 0)
            throw ArgumentException(
                "With the AllowHexSpecifier bit set in the enum bit field, the only other valid bits that can be "
                "combined into the enum value must be a subset of those in HexNumber.",
                "style");
    }
}

// Succeeds only when the number takes up the whole text, apart from trailing NULs. `out` may hold
// partial data when this returns false.
bool TryParseNumber(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, NumberBuffer& out,
                    bool keepTrailingZeros) {
    std::size_t pos = 0;
    return ParseCore(text, pos, styles, info, out, keepTrailingZeros) && AtEnd(text, pos);
}

// `bytes` sets the range: 1 gives a limit of 255. A minus is accepted as syntax, so "-0" gives 0,
// while "-1" is an Overflow and not a Format error. `result` is written only on success.
Result ParseUnsigned(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, int32_t bytes,
                     uint64_t& result) {
    ValidateStyles(styles, false);
    if (Has(styles, NumberStyles::AllowHexSpecifier)) return ParseHex(text, styles, bytes, result);
    const uint64_t limit = bytes >= 8 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << (bytes * 8)) - 1;
    uint64_t magnitude = 0;
    bool negative = false;
    if (const PlainInteger fast = TryPlainInteger(text, styles, info, limit); fast.status != Plain::NotPlain) {
        if (fast.status == Plain::Overflow) return Result::Overflow;
        magnitude = fast.magnitude;
        negative = fast.negative;
        if (negative && magnitude != 0) return Result::Overflow;
        result = magnitude;
        return Result::Ok;
    }
    NumberBuffer n;
    if (!TryParseNumber(text, styles, info, n)) return Result::Format;
    const Result r = ToUnsigned(n, limit, magnitude);
    if (r != Result::Ok) return r;
    if (n.negative && magnitude != 0) return Result::Overflow;
    result = magnitude;
    return Result::Ok;
}

Result ParseSigned(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, int32_t bytes,
                   int64_t& result) {
    ValidateStyles(styles, false);
    if (Has(styles, NumberStyles::AllowHexSpecifier)) {
        // For one byte, "FF" sets bit 7, so the upper bits are filled with ones and the result is
        // -1, while "7F" stays 127. An eight-byte value already has its sign in the top bit, and
        // the cast is enough.
        uint64_t bits = 0;
        const Result r = ParseHex(text, styles, bytes, bits);
        if (r != Result::Ok) return r;
        // The hex digits are the two's-complement bits of the type.
        if (bytes < 8 && (bits >> (bytes * 8 - 1)) != 0) bits |= ~((uint64_t{1} << (bytes * 8)) - 1);
        result = static_cast<int64_t>(bits);
        return Result::Ok;
    }
    // The negative range reaches one further than the positive, so both parsers get maxPositive +
    // 1 as the limit. For one byte that is 128: "-128" and "128" both pass them, and the check
    // after the branches rejects the positive one.
    const uint64_t maxPositive = (uint64_t{1} << (bytes * 8 - 1)) - 1;
    uint64_t magnitude = 0;
    bool negative = false;
    if (const PlainInteger fast = TryPlainInteger(text, styles, info, maxPositive + 1); fast.status != Plain::NotPlain) {
        if (fast.status == Plain::Overflow) return Result::Overflow;
        magnitude = fast.magnitude;
        negative = fast.negative;
    } else {
        NumberBuffer n;
        if (!TryParseNumber(text, styles, info, n)) return Result::Format;
        const Result r = ToUnsigned(n, maxPositive + 1, magnitude);
        if (r != Result::Ok) return r;
        negative = n.negative;
    }
    if (!negative && magnitude > maxPositive) return Result::Overflow;
    // Negating in unsigned arithmetic keeps the minimum value defined: for eight bytes a magnitude
    // of 2^63 has no positive signed form, but 0 - 2^63 wraps to the very bits of the minimum.
    result = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return Result::Ok;
}

Result ParseDouble(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, double& result) {
    return ParseFloating(text, styles, info, result);
}

Result ParseSingle(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, float& result) {
    return ParseFloating(text, styles, info, result);
}

// Does not return normally: Overflow becomes an OverflowException naming the type, and any other
// code, even Ok, becomes a FormatException. Call it only with a failed result.
void Throw(Result result, const char* typeName) {
    if (result == Result::Overflow)
        throw OverflowException(String("Value was either too large or too small for ") + String(typeName) + ".");
    throw FormatException("Input string was not in a correct format.");
}

}  // namespace Engine::NumberParser
