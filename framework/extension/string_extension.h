#pragma once
// Tests, number parses, slicing, line and word splitting, wildcard and regular-expression
// matching and GUID conversion over text (Engine::String, which may be null). Number parses and
// culture comparisons read the device's current culture at the moment of the call.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/decimal.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/format.h"
#include "platform/lang/generator.h"
#include "platform/lang/guid.h"
#include "platform/lang/reflection.h"
#include "platform/lang/regex.h"
#include "platform/lang/string.h"

namespace Veko::Extension::StringExtension {

using Engine::String;
using Engine::StringComparison;

// Emptiness.
bool IsNullOrEmpty(const String& value) noexcept;
bool IsNotNullOrEmpty(const String& value) noexcept;
bool IsEmptyOrWhiteSpace(const String& value) noexcept;
bool IsNotEmptyOrWhiteSpace(const String& value) noexcept;
String IfEmptyOrWhiteSpace(const String& value, const String& defaultValue);

// Number tests and parses under the current culture. Integers: white space, a leading sign and
// digits only; floats: group separators, decimal separator, exponent, infinity and NaN texts;
// decimals: a leading or trailing sign, group and decimal separators, no exponent.
bool IsShort(const String& value) noexcept;
int16_t AsShort(const String& value);
bool IsInt(const String& value) noexcept;
int32_t AsInt(const String& value);
bool IsLong(const String& value) noexcept;
int64_t AsLong(const String& value);
bool IsFloat(const String& value) noexcept;
float AsFloat(const String& value);
bool IsDouble(const String& value) noexcept;
double AsDouble(const String& value);
bool IsDecimal(const String& value) noexcept;
Engine::Decimal AsDecimal(const String& value);

// Length, containment and equality.
String TrimToMaxLength(const String& value, int32_t maxLength);
String TrimToMaxLength(const String& value, int32_t maxLength, const String& suffix);
bool Contains(const String& value, const String& comparisonValue, StringComparison comparisonType);
bool ContainsAny(const String& value, const std::vector<String>& values);
bool ContainsAny(const String& value, StringComparison comparisonType, const std::vector<String>& values);
// Whether every element occurs (true for no elements).
bool ContainsAll(const String& value, const std::vector<String>& values);
bool ContainsAll(const String& value, StringComparison comparisonType, const std::vector<String>& values);
bool EqualsAny(const String& value, StringComparison comparisonType, const std::vector<String>& values);
bool In(const String& value, const std::vector<String>& strings);

// Slicing and assembling.
String Before(const String& value, const String& x);
String After(const String& value, const String& x);
String Between(const String& value, const String& x, const String& y);
String Left(const String& value, int32_t characterCount);
String Right(const String& value, int32_t characterCount);
String Substring(const String& value, int32_t index);
String RemoveLeft(const String& value, int32_t length);
String RemoveRight(const String& value, int32_t length);
String PadBoth(const String& value, int32_t width, char16_t padChar, bool truncate);
String EnsureStartsWith(const String& value, const String& prefix);
String EnsureEndsWith(const String& value, const String& suffix);
String ConcatWith(const String& value, const std::vector<String>& values);
String Remove(const String& value, const std::vector<char16_t>& chars);
String Remove(const String& value, const std::vector<char16_t>* chars);
String Remove(const String& value, const std::vector<String>& strings);

namespace Detail {
// The element's text form; an absent element is the null-reference error.
template <typename T>
String TextOf(const T& element) {
    if (Veko::Extension::Detail::IsNullValue(element)) Veko::Extension::Detail::ThrowNull();
    return String::Format(String(u"{0}"), element);
}
}  // namespace Detail

template <typename T>
String Join(const String& separator, const std::vector<T>& values) {
    if (values.empty()) return String::Empty();
    std::vector<String> texts;
    texts.reserve(values.size());
    for (const auto& e : values) texts.push_back(Detail::TextOf(e));
    return String::Join(separator, texts);
}
template <typename T>
String Join(const String& separator, const std::vector<T>* values) {
    return values ? Join(separator, *values) : String::Empty();
}
template <typename T>
String Join(const String& separator, const std::shared_ptr<std::vector<T>>& values) {
    return Join(separator, values.get());
}

// Lines and words.
int32_t GetLines(const String& value);
String SubStringWithLine(const String& value, int32_t startLine, const String& endStr);
String SubStringWithLine(const String& value, int32_t startLine, int32_t lines, const String& endStr);
std::vector<String> GetWords(const String& value);
String GetWordByIndex(const String& value, int32_t index);

// Pattern matching. An invalid pattern is an ArgumentException.
bool IsMatch(const String& value, const String& pattern);
bool IsMatch(const String& value, const Engine::Regex& regex);
String Match(const String& value, const String& pattern);
String Match(const String& value, const Engine::Regex& regex);
Engine::MatchCollection Matches(const String& value, const String& regexPattern,
                                Engine::RegexOptions options = Engine::RegexOptions::None);
// Searched when an enumeration takes its first step; every enumeration starts afresh.
Engine::Generator<String> MatchValues(const String& value, const String& regexPattern,
                                      Engine::RegexOptions options = Engine::RegexOptions::None);
String ReplaceWith(const String& value, const String& regexPattern, const String& replaceValue,
                   Engine::RegexOptions options = Engine::RegexOptions::None);
std::vector<String> SplitWith(const String& value, const String& regexPattern,
                              Engine::RegexOptions options = Engine::RegexOptions::None);
// Wildcard match: '*' stands for any run of characters; nothing else is special.
bool IsLike(const String& value, const String& pattern);
bool IsLikeAny(const String& value, const std::vector<String>& patterns);
bool IsNumber(const String& value);
bool IsChinese(const String& value);

// GUIDs.
Engine::Guid ToGuid(const String& value);
Engine::Guid ToGuidSafe(const String& value) noexcept;
Engine::Guid ToGuidSafe(const String& value, const Engine::Guid& defaultValue) noexcept;

// The registered enumeration member named exactly `value`; an absent text is the argument-null
// error and a text naming no member the argument error.
template <typename E>
    requires std::is_enum_v<E>
E ToEnum(const String& value) {
    if (value.IsNull()) throw Engine::ArgumentNullException(String("value"));
    E result{};
    if (!Engine::Reflection::TryParseEnum<E>(value, result))
        throw Engine::ArgumentException(String("Requested value '") + value + String("' was not found."),
                                        String("value"));
    return result;
}
// Whether `value` names a registered member of the enumeration (false for an absent text).
template <typename E>
    requires std::is_enum_v<E>
bool IsInEnum(const String& value) {
    E result{};
    return !value.IsNull() && Engine::Reflection::TryParseEnum<E>(value, result);
}

}  // namespace Veko::Extension::StringExtension
