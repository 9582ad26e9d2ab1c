#include "platform/math/math_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/lang/exceptions.h"
#include "platform/lang/number_text.h"

namespace Engine::Detail {

namespace {

[[noreturn]] void BadFormat() { throw FormatException("Format specifier was invalid."); }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A standard format is one letter and an optional precision of up to two digits.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || !IsLetter(format[0]) || format.size() > 3) return false;
    precision = -1;
    if (format.size() > 1) {
        int p = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return false;
            p = p * 10 + (c - '0');
        }
        precision = p;
    }
    letter = format[0];
    return true;
}

bool AllZeroDigits(std::string_view text) {
    for (char c : text)
        if (c >= '1' && c <= '9') return false;
    return true;
}

// A minus in front of a text that rounded to zero is dropped, so -0.001 reads "0.00".
std::string DropNegativeZero(std::string text) {
    if (!text.empty() && text[0] == '-' && AllZeroDigits(text)) text.erase(0, 1);
    return text;
}

// Rounds the decimal text "[-]ddd.ddd" to `decimals` places, halves away from zero, as the
// runtime's formatting does on the exact digits.
std::string RoundDecimal(const std::string& text, int decimals) {
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = text.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : digits.substr(point + 1);
    bool up = static_cast<int>(frac.size()) > decimals && frac[static_cast<std::size_t>(decimals)] >= '5';
    frac.resize(static_cast<std::size_t>(decimals), '0');
    std::string all = whole + frac;
    for (std::size_t i = all.size(); up && i-- > 0;) {
        if (all[i] == '9') {
            all[i] = '0';
        } else {
            ++all[i];
            up = false;
        }
    }
    if (up) all.insert(all.begin(), '1');
    std::string out = negative ? "-" : "";
    out += all.substr(0, all.size() - frac.size());
    if (decimals > 0) out += "." + all.substr(all.size() - frac.size());
    return DropNegativeZero(out);
}

std::string Fixed(double value, int decimals) {
    // Enough places for every digit of a float's exact binary value.
    char buffer[512];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 160);
    return RoundDecimal(std::string(buffer, r.ptr), decimals);
}

// Inserts "," every three digits of the integer part of an unsigned fixed text.
std::string Grouped(std::string text) {
    std::size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(end) - 3; i > static_cast<std::ptrdiff_t>(start); i -= 3)
        text.insert(static_cast<std::size_t>(i), 1, ',');
    return text;
}

std::string Scientific(double value, int decimals, char symbol) {
    char buffer[512];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    std::string text(buffer, r.ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const char sign = text[e + 1];
    std::string digits = text.substr(e + 2);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    return DropNegativeZero(mantissa) + symbol + sign + digits;
}

std::string Custom(double value, std::string_view pattern) {
    if (pattern.find(';') != std::string_view::npos)
        throw FormatException("Section separators are not supported in number formats of math values.");
    const std::size_t first = pattern.find_first_of("0#.,");
    std::string prefix, number, suffix;
    if (first == std::string_view::npos) {
        prefix = std::string(pattern);
    } else {
        std::size_t last = first;
        while (last < pattern.size() && std::string_view("0#.,").find(pattern[last]) != std::string_view::npos) ++last;
        prefix = std::string(pattern.substr(0, first));
        number = std::string(pattern.substr(first, last - first));
        suffix = std::string(pattern.substr(last));
        if (suffix.find_first_of("0#") != std::string::npos) BadFormat();
    }
    if (prefix.find('%') != std::string::npos || suffix.find('%') != std::string::npos) value *= 100.0;
    if (number.empty()) return prefix + suffix;

    const std::size_t dot = number.find('.');
    const std::string intPart = number.substr(0, dot);
    const std::string fracPart = dot == std::string::npos ? std::string() : number.substr(dot + 1);
    if (fracPart.find('.') != std::string::npos) BadFormat();
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool grouping = false;
    for (char c : intPart) {
        if (c == '0') ++minInt;
        if (c == ',') grouping = true;
    }
    for (char c : fracPart) {
        if (c == '0') minFrac = maxFrac + 1;
        if (c == '0' || c == '#') ++maxFrac;
    }

    std::string text = Fixed(std::fabs(value), maxFrac);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : text.substr(point + 1);
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
    if (whole == "0" && minInt == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');
    if (grouping) whole = Grouped(whole);
    const bool negative = value < 0 && !AllZeroDigits(whole + frac);
    std::string out = negative ? "-" : "";
    out += prefix + whole;
    if (!frac.empty()) out += "." + frac;
    return out + suffix;
}

std::string FormatReal(double value, bool isFloat, std::string_view format) {
    if (!std::isfinite(value)) {
        if (std::isnan(value)) return NumberText::NaNSymbol;
        return value > 0 ? NumberText::PositiveInfinitySymbol : NumberText::NegativeInfinitySymbol;
    }
    if (format.empty()) format = "G";
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) return Custom(value, format);
    switch (letter) {
        case 'F': case 'f': return Fixed(value, precision < 0 ? 2 : precision);
        case 'N': case 'n': return Grouped(Fixed(value, precision < 0 ? 2 : precision));
        case 'P': case 'p': return Grouped(Fixed(value * 100.0, precision < 0 ? 2 : precision)) + " %";
        case 'E': case 'e': return Scientific(value, precision < 0 ? 6 : precision, letter);
        case 'G': case 'g': {
            std::string text = isFloat ? NumberText::GeneralAscii(static_cast<float>(value), precision < 0 ? 0 : precision)
                                       : NumberText::GeneralAscii(value, precision < 0 ? 0 : precision);
            if (letter == 'g')
                for (char& c : text)
                    if (c == 'E') c = 'e';
            return text;
        }
        case 'R': case 'r':
            return (isFloat ? NumberText::ToRoundTrip(static_cast<float>(value)) : NumberText::ToRoundTrip(value)).ToUtf8();
        default: BadFormat();
    }
}

}  // namespace

std::string FormatFloat(float value, std::string_view format) { return FormatReal(value, true, format); }

std::string FormatInt(int32_t value, std::string_view format) {
    char letter;
    int precision;
    if (format.empty() || (ParseStandard(format, letter, precision) && (letter == 'G' || letter == 'g') && precision <= 0))
        return NumberText::IntegerAscii(value);
    if (ParseStandard(format, letter, precision)) {
        if (letter == 'D' || letter == 'd') {
            std::string digits = NumberText::IntegerAscii(static_cast<int64_t>(std::llabs(value)));
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            return value < 0 ? "-" + digits : digits;
        }
        if (letter == 'X' || letter == 'x') {
            char buffer[16];
            auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint32_t>(value), 16);
            std::string digits(buffer, r.ptr);
            if (letter == 'X')
                for (char& c : digits)
                    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            return digits;
        }
        if (letter == 'R' || letter == 'r') BadFormat();
    }
    return FormatReal(static_cast<double>(value), false, format);
}

namespace {

template <typename T, typename Format>
String Join(std::initializer_list<T> values, std::string_view prefix, std::string_view suffix, Format format) {
    std::string out(prefix);
    bool first = true;
    for (T v : values) {
        if (!first) out += ", ";
        first = false;
        out += format(v);
    }
    out += suffix;
    return String(std::string_view(out));
}

}  // namespace

String FormatFloats(std::initializer_list<float> values, const String& format, std::string_view defaultFormat,
                    std::string_view prefix, std::string_view suffix) {
    const std::string f = String::IsNullOrEmpty(format) ? std::string(defaultFormat) : format.ToUtf8();
    return Join(values, prefix, suffix, [&](float v) { return FormatFloat(v, f); });
}

String FormatInts(std::initializer_list<int32_t> values, const String& format, std::string_view prefix,
                  std::string_view suffix) {
    const std::string f = format.ToUtf8();
    return Join(values, prefix, suffix, [&](int32_t v) { return FormatInt(v, f); });
}

}  // namespace Engine::Detail
