/*
 * Turns the numbers of math types into text such as "RGBA(1.000, 0.000, 0.000, 1.000)".
 * FormatFloats and FormatInts settle the format string, then Join adds prefix, separators and
 * suffix around what FormatFloat or FormatInt returns for each value. Both number routines pass
 * the invariant culture, so the user's locale does not put decimal commas among the separating
 * ones.
 */
#include "platform/math/math_format.h"

#include <cmath>

#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/number_format.h"
#include "platform/lang/number_text.h"

namespace Engine::Detail {

namespace {

const NumberFormatInfo& Invariant() { return NumberFormatInfo::InvariantInfo(); }

// Standard means empty, or one ASCII letter followed by nothing but digits: "F2" passes, "0.00"
// and "F2;" do not.
bool IsStandard(std::string_view format) {
    if (format.empty()) return true;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (char d : format.substr(1))
        if (d < '0' || d > '9') return false;
    return true;
}

}  // namespace

// Components are written from the float's exact binary value (so 1.005f is "1.00" at "F2"),
// rounded half away from zero by the number formatter; "G" and "R" are the float's own text.
std::string FormatFloat(float value, std::string_view format) {
    const String pattern(format);
    // Checked before the value is looked at, so a pattern such as "0.0;-0.0" throws for NaN and
    // infinity too.
    if (!IsStandard(format) && format.find(';') != std::string_view::npos)
        throw FormatException("Section separators are not supported in number formats of math values.");
    // Infinities and NaN have no digits to expand, so they go to the general formatter. For G and
    // R only the first character is tested, so longer patterns starting with those letters take
    // this path as well.
    if (!std::isfinite(value) || format.empty() || format[0] == 'G' || format[0] == 'g' || format[0] == 'R' ||
        format[0] == 'r')
        return NumberFormatter::Format(value, pattern.View(), Invariant()).ToUtf8();
    // The exact digits make ties real ones: 0.125f at "F2" is a true half and becomes "0.13".
    return NumberFormatter::FormatDigits(NumberText::ExactDigits(value), NumberFormatter::NumberKind::Single,
                                         pattern.View(), Invariant())
        .ToUtf8();
}

std::string FormatInt(int32_t value, std::string_view format) {
    return NumberFormatter::Format(value, String(format).View(), Invariant()).ToUtf8();
}

namespace {

// The separator goes before each value but the first, so one value gets none and an empty list
// yields just prefix and suffix.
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
    // Owns the UTF-8 text, because FormatFloat takes a view and the string has to outlive the
    // whole Join call.
    const std::string f = String::IsNullOrEmpty(format) ? std::string(defaultFormat) : format.ToUtf8();
    return Join(values, prefix, suffix, [&](float v) { return FormatFloat(v, f); });
}

// Has no default format of its own, unlike FormatFloats: the caller's format goes to FormatInt as
// it is.
String FormatInts(std::initializer_list<int32_t> values, const String& format, std::string_view prefix,
                  std::string_view suffix) {
    const std::string f = format.ToUtf8();
    return Join(values, prefix, suffix, [&](int32_t v) { return FormatInt(v, f); });
}

}  // namespace Engine::Detail
