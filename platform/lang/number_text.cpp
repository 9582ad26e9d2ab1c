/*
 * Turns float and double values into decimal digits and lays those digits out as text. Digits come
 * from Rounded, which tries integer arithmetic for a float at a given precision and otherwise
 * reads back the scientific text of std::to_chars. AppendGeneral then chooses fixed or scientific
 * layout from the decimal exponent. The public functions are thin pairs over these templates, one
 * for float and one for double, differing in default precision and digit cap. NaN and infinities
 * must be dealt with before digits are asked for, and nothing is kept between calls.
 */
#include "platform/lang/number_text.h"

#include <bit>
#include <cmath>
#include <type_traits>
#include <cstdlib>

#include "platform/lang/exceptions.h"

namespace Engine::NumberText {
namespace {

// Reads the scientific text of std::to_chars ("-1.2345e+07") into digits and exponent.
int ReadScientific(const char* first, const char* last, char* out, int& exponent) {
    // The sign is skipped here, so callers take it from std::signbit. "-1.2500e+07" gives the
    // digits 125, exponent 7 and count 3. The output is not bounds-checked: the caller provides
    // room for all digits, including zeros trimmed later.
    if (first != last && *first == '-') ++first;
    int count = 0;
    for (; first != last && *first != 'e'; ++first)
        if (*first != '.') out[count++] = *first;
    exponent = 0;
    if (first != last) {
        ++first;  // 'e'
        // std::from_chars accepts a minus but not a plus, so a plus has to be stepped over or the
        // exponent would stay 0.
        std::from_chars(*first == '+' ? first + 1 : first, last, exponent);
    }
    while (count > 0 && out[count - 1] == '0') --count;
    // A zero loses all its digits to the trimming above; it is put back as the single digit 0 that
    // DecimalDigits promises.
    if (count == 0) {
        out[count++] = '0';
        exponent = 0;
    }
    return count;
}

// The digits of a normal float at `precision` (1 to 9) significant digits, computed exactly in
// 128-bit integers and rounded half to even as std::to_chars rounds; 0 when the value lies outside
// what fits here (tiny or huge magnitudes go to std::to_chars).
int FloatDigits(float value, int precision, char* out, int& exponent) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    // Zero and subnormals (biased 0) lack the implicit leading bit added below, and 0xFF marks
    // infinity and NaN. The sign bit is masked out, so negative values work like positive ones.
    if (biased == 0 || biased == 0xFF) return 0;
    const uint64_t mantissa = (bits & 0x7FFFFF) | 0x800000;
    const int q = biased - 150;  // value = mantissa * 2^q
    // floor(log10 |value|), give or take one: corrected below against the digit count.
    int k = ((q + 23) * 1233) >> 12;
    // 1233 / 4096 approximates log10(2), and q + 23 is the binary exponent. For 10.0f that is 3,
    // so k starts at 0 and the loop raises it to 1.
    static constexpr uint64_t Pow10[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};
    using U128 = unsigned __int128;
    // The table ends at 10^19, the largest power of ten in 64 bits; larger ones are a product of
    // two entries. The callers' limits keep n at 38 or less, and 10^38 still fits in 128 bits.
    auto pow10 = [](int n) -> U128 {
        return n <= 19 ? U128(Pow10[n]) : U128(Pow10[n - 19]) * Pow10[19];
    };
    // A correct k gives a whole part with exactly `precision` digits, so in [low, high). At
    // precision 7, 10.0f with k = 0 gives 10000000, which is too large; with k = 1 it gives
    // 1000000.
    const uint64_t low = Pow10[precision - 1];
    const uint64_t high = Pow10[precision];
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = precision - 1 - k;  // the digits are value * 10^scale
        U128 whole, rest, half;
        if (q < 0) {
            // value < 2^23: only scaling up, by at most 10^27 so that mantissa * 10^scale fits.
            const int shift = -q;
            if (scale < 0 || scale > 27 || shift > 120) return 0;
            const U128 scaled = U128(mantissa) * pow10(scale);
            // Dividing by 2^shift splits the scaled value into whole part and remainder without
            // loss, so the tie test below is exact.
            whole = scaled >> shift;
            rest = scaled & ((U128(1) << shift) - 1);
            half = U128(1) << (shift - 1);
        } else {
            // value >= 2^23, so scale <= precision - 7: scaling down, by at most 10^38.
            if (scale > 0 || q > 100 || -scale > 38) return 0;
            const U128 number = U128(mantissa) << q;
            const U128 divisor = pow10(-scale);
            whole = number / divisor;
            rest = number - whole * divisor;
            half = divisor >> 1;  // exact: 10^n is even for n > 0, and 10^0 leaves no rest
        }
        if (whole < low) {
            --k;
            continue;
        }
        if (whole >= high) {
            ++k;
            continue;
        }
        uint64_t n = static_cast<uint64_t>(whole);
        // Ties go to the even digit: at precision 2, 0.125f is 12 and exactly a half and stays 12,
        // while 0.375f is 37 and a half and becomes 38.
        if (rest != 0 && (rest > half || (rest == half && (n & 1) != 0))) ++n;
        // Rounding up may add a digit. 9.999f at precision 3 goes from 999 to 1000, which is
        // stored as 100 with the exponent raised to 1, and trimmed to the single digit 1.
        if (n == high) {
            n = low;
            ++k;
        }
        int count = precision;
        for (int i = count - 1; i >= 0; --i, n /= 10) out[i] = static_cast<char>('0' + n % 10);
        while (count > 1 && out[count - 1] == '0') --count;
        exponent = k;
        return count;
    }
    return 0;
}

// Precision 0 asks for the shortest digits that read back, and maxDigits is then ignored. A count
// of 0 from FloatDigits means it declined the value, and std::to_chars does the work instead.
template <typename F>
int Rounded(F value, int precision, int maxDigits, char* out, int& exponent) {
    if constexpr (std::is_same_v<F, float>) {
        if (precision > 0) {
            const int count = FloatDigits(value, precision < maxDigits ? precision : maxDigits, out, exponent);
            if (count > 0) return count;
        }
    }
    char buffer[64];
    std::to_chars_result r;
    if (precision == 0) {
        // The value keeps its own type here. Widened to double, 0.1f would need many more digits
        // to read back, since its exact value is 0.100000001490116119384765625.
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    } else {
        // std::to_chars counts the digits after the point in scientific form, hence one less than
        // the significant digits.
        const int p = precision < maxDigits ? precision : maxDigits;
        // Widening a float is exact, so rounding the double rounds the float's own value.
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::scientific,
                          p - 1);
    }
    return ReadScientific(buffer, r.ptr, out, exponent);
}

// Number texts are ASCII: widen directly instead of decoding UTF-8.
String FromAscii(const std::string& ascii) { return String(std::u16string(ascii.begin(), ascii.end())); }

// Both checks come before Rounded, which has no digits to give for NaN or infinity. The sign is
// read with signbit, because a comparison with zero would lose the sign of -0.0.
template <typename F>
DecimalDigits DigitsOf(F value, int precision, int maxDigits) {
    if (!std::isfinite(value))
        throw ArgumentException(String("Only finite numbers have decimal digits."), String("value"));
    if (precision < 0)
        throw ArgumentOutOfRangeException(String("precision"));
    char digits[MaxDigitChars];
    DecimalDigits d;
    const int count = Rounded(value, precision, maxDigits, digits, d.exponent);
    d.digits.assign(digits, static_cast<std::size_t>(count));
    d.negative = std::signbit(value);
    return d;
}

const char* NonFiniteText(double value) {
    // NaN must be tested first: it compares false with 0 and would otherwise come out as negative
    // infinity.
    if (std::isnan(value)) return NaNSymbol;
    return value > 0 ? PositiveInfinitySymbol : NegativeInfinitySymbol;
}

// Copies char by char into either text type, which is correct only for ASCII.
template <typename Text>
Text ToText(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

// The general layout (see FormatGeneral) appended to a narrow or a UTF-16 text.
template <typename Text>
void AppendGeneral(Text& out, std::string_view digits, int exponent, bool negative, int scientificThreshold,
                   char exponentSymbol) {
    using Char = typename Text::value_type;
    out.reserve(out.size() + digits.size() + 8);
    auto put = [&](std::string_view part) { out.append(part.begin(), part.end()); };
    if (negative) out.push_back(Char('-'));
    const int count = static_cast<int>(digits.size());
    // Fixed notation, by where the point falls: before all digits (125 with exponent -3 is
    // 0.00125), after them (12 with exponent 3 is 1200), or among them (12345 with exponent 1 is
    // 12.345). The digits must not be empty.
    if (exponent > -5 && exponent < scientificThreshold) {
        if (exponent < 0) {
            put("0.");
            out.append(static_cast<std::size_t>(-exponent - 1), Char('0'));
            put(digits);
        } else if (count <= exponent + 1) {
            put(digits);
            out.append(static_cast<std::size_t>(exponent + 1 - count), Char('0'));
        } else {
            put(digits.substr(0, static_cast<std::size_t>(exponent + 1)));
            out.push_back(Char('.'));
            put(digits.substr(static_cast<std::size_t>(exponent + 1)));
        }
        return;
    }
    out.push_back(Char(digits[0]));
    if (count > 1) {
        out.push_back(Char('.'));
        put(digits.substr(1));
    }
    out.push_back(Char(exponentSymbol));
    out.push_back(Char(exponent < 0 ? '-' : '+'));
    const int e = std::abs(exponent);
    // The exponent has at least two digits: 125 with exponent -7 is 1.25E-07, and a three-digit
    // exponent is written in full.
    if (e < 10) out.push_back(Char('0'));
    char buffer[8];
    put(std::string_view(buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, e).ptr - buffer)));
}

// The requested precision also serves as the scientific threshold, without the cut to maxDigits.
// 1e8f is 1E+08 at precision 7 but 100000000 at precision 9.
template <typename Text, typename F>
Text GeneralText(F value, int precision, int defaultPrecision, int maxDigits) {
    if (!std::isfinite(value)) return ToText<Text>(NonFiniteText(value));
    if (precision <= 0) precision = defaultPrecision;
    char digits[MaxDigitChars];
    int exponent = 0;
    const int count = Rounded(value, precision, maxDigits, digits, exponent);
    // Zero is written "0" whatever its sign.
    const bool negative = std::signbit(value) && !(count == 1 && digits[0] == '0');
    Text out;
    AppendGeneral(out, std::string_view(digits, static_cast<std::size_t>(count)), exponent, negative, precision, 'E');
    return out;
}

template <typename F>
std::string RoundTrip(F value, int threshold) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    DecimalDigits d = DigitsOf(value, 0, 0);
    // Exact digits beyond the default precision stay fixed as long as they are all shown.
    int digitCount = static_cast<int>(d.digits.size());
    // The shortest digits of 16777216.0f number eight, with exponent 7. A threshold of 7 would
    // make the text scientific; raised to 8 it stays 16777216. The sign passes through unchanged,
    // so -0.0 gives -0, unlike in GeneralText.
    return FormatGeneral(d, digitCount > threshold ? digitCount : threshold);
}

}  // namespace

int RoundedDigits(double value, int precision, char* out, int& exponent) {
    return Rounded(value, precision, DoubleMaxDigits, out, exponent);
}
int RoundedDigits(float value, int precision, char* out, int& exponent) {
    return Rounded(value, precision, FloatMaxDigits, out, exponent);
}

DecimalDigits ExactDigits(float value) {
    if (!std::isfinite(value))
        throw ArgumentException(String("Only finite numbers have decimal digits."), String("value"));
    // A float's exact expansion has at most 112 significant digits (the smallest subnormal's).
    char buffer[160];
    // 111 digits after the point plus the one before it make the 112. Both buffers are sized for
    // this count, so they must grow with it.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                 std::chars_format::scientific, 111);
    char digits[120];
    DecimalDigits d;
    const int count = ReadScientific(buffer, r.ptr, digits, d.exponent);
    d.digits.assign(digits, static_cast<std::size_t>(count));
    d.negative = std::signbit(value);
    return d;
}

DecimalDigits ToDigits(double value, int precision) { return DigitsOf(value, precision, DoubleMaxDigits); }
DecimalDigits ToDigits(float value, int precision) { return DigitsOf(value, precision, FloatMaxDigits); }

std::string FormatGeneral(const DecimalDigits& d, int scientificThreshold, char exponentSymbol) {
    std::string out;
    AppendGeneral(out, d.digits, d.exponent, d.negative, scientificThreshold, exponentSymbol);
    return out;
}

std::string GeneralAscii(double value, int precision) {
    return GeneralText<std::string>(value, precision, DoublePrecision, DoubleMaxDigits);
}
std::string GeneralAscii(float value, int precision) {
    return GeneralText<std::string>(value, precision, FloatPrecision, FloatMaxDigits);
}
String ToGeneral(double value, int precision) {
    return String(GeneralText<std::u16string>(value, precision, DoublePrecision, DoubleMaxDigits));
}
String ToGeneral(float value, int precision) {
    return String(GeneralText<std::u16string>(value, precision, FloatPrecision, FloatMaxDigits));
}

// These round, so the text may not read back to the same value: 16777216.0f becomes 1.677722E+07.
// ToRoundTrip below keeps the value.
String ToString(float value) { return ToGeneral(value, FloatPrecision); }
String ToString(double value) { return ToGeneral(value, DoublePrecision); }

String ToRoundTrip(float value) { return FromAscii(RoundTrip(value, FloatPrecision)); }
String ToRoundTrip(double value) { return FromAscii(RoundTrip(value, DoublePrecision)); }

}  // namespace Engine::NumberText
