#include "platform/lang/number_text.h"

#include <cmath>
#include <cstdlib>

#include "platform/lang/exceptions.h"

namespace Engine::NumberText {
namespace {

// Reads the scientific text of std::to_chars ("-1.2345e+07") into digits and exponent.
DecimalDigits ParseScientific(const char* first, const char* last, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    if (first != last && *first == '-') ++first;
    while (first != last && *first != 'e') {
        if (*first != '.') d.digits.push_back(*first);
        ++first;
    }
    if (first != last) {
        ++first;  // 'e'
        std::from_chars(*first == '+' ? first + 1 : first, last, d.exponent);
    }
    auto end = d.digits.find_last_not_of('0');
    if (end == std::string::npos) {
        d.digits = "0";
        d.exponent = 0;
    } else {
        d.digits.resize(end + 1);
    }
    return d;
}

// Number texts are ASCII: widen directly instead of decoding UTF-8.
String FromAscii(const std::string& ascii) { return String(std::u16string(ascii.begin(), ascii.end())); }

template <typename F>
DecimalDigits DigitsOf(F value, int precision, int maxDigits) {
    if (!std::isfinite(value))
        throw ArgumentException(String("Only finite numbers have decimal digits."), String("value"));
    if (precision < 0)
        throw ArgumentOutOfRangeException(String("precision"));
    char buffer[64];
    std::to_chars_result r;
    if (precision == 0) {
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    } else {
        int p = precision < maxDigits ? precision : maxDigits;
        // Widening a float is exact, so rounding the double rounds the float's own value.
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                          std::chars_format::scientific, p - 1);
    }
    return ParseScientific(buffer, r.ptr, std::signbit(value));
}

const char* NonFiniteText(double value) {
    if (std::isnan(value)) return NaNSymbol;
    return value > 0 ? PositiveInfinitySymbol : NegativeInfinitySymbol;
}

template <typename F>
std::string General(F value, int precision, int defaultPrecision, int maxDigits, bool keepNegativeZero) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (precision <= 0) precision = defaultPrecision;
    DecimalDigits d = DigitsOf(value, precision, maxDigits);
    if (d.IsZero() && !keepNegativeZero) d.negative = false;
    return FormatGeneral(d, precision);
}

template <typename F>
std::string RoundTrip(F value, int threshold) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    DecimalDigits d = DigitsOf(value, 0, 0);
    // Exact digits beyond the default precision stay fixed as long as they are all shown.
    int digitCount = static_cast<int>(d.digits.size());
    return FormatGeneral(d, digitCount > threshold ? digitCount : threshold);
}

}  // namespace

DecimalDigits ToDigits(double value, int precision) { return DigitsOf(value, precision, DoubleMaxDigits); }
DecimalDigits ToDigits(float value, int precision) { return DigitsOf(value, precision, FloatMaxDigits); }

std::string FormatGeneral(const DecimalDigits& d, int scientificThreshold, char exponentSymbol) {
    std::string out;
    out.reserve(d.digits.size() + 8);
    if (d.negative) out.push_back('-');
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent > -5 && d.exponent < scientificThreshold) {
        if (d.exponent < 0) {
            out.append("0.");
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out.append(d.digits);
        } else if (count <= d.exponent + 1) {
            out.append(d.digits);
            out.append(static_cast<std::size_t>(d.exponent + 1 - count), '0');
        } else {
            out.append(d.digits, 0, static_cast<std::size_t>(d.exponent + 1));
            out.push_back('.');
            out.append(d.digits, static_cast<std::size_t>(d.exponent + 1));
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (count > 1) {
        out.push_back('.');
        out.append(d.digits, 1);
    }
    out.push_back(exponentSymbol);
    out.push_back(d.exponent < 0 ? '-' : '+');
    int e = std::abs(d.exponent);
    if (e < 10) out.push_back('0');
    out.append(std::to_string(e));
    return out;
}

std::string GeneralAscii(double value, int precision) {
    return General(value, precision, DoublePrecision, DoubleMaxDigits, false);
}
std::string GeneralAscii(float value, int precision) {
    return General(value, precision, FloatPrecision, FloatMaxDigits, false);
}
String ToGeneral(double value, int precision) { return FromAscii(GeneralAscii(value, precision)); }
String ToGeneral(float value, int precision) { return FromAscii(GeneralAscii(value, precision)); }

String ToString(float value) { return ToGeneral(value, FloatPrecision); }
String ToString(double value) { return ToGeneral(value, DoublePrecision); }

String ToRoundTrip(float value) { return FromAscii(RoundTrip(value, FloatPrecision)); }
String ToRoundTrip(double value) { return FromAscii(RoundTrip(value, DoublePrecision)); }

}  // namespace Engine::NumberText
