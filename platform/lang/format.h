#pragma once
// Composite formatting: String::Format("{0,-5:F2}|", 3.14159) is "3.14 |".
// Items are {index[,alignment][:format]}; "{{" and "}}" are literal braces. A bad template, or an
// index past the arguments, is a FormatException. Each argument is written by its type's rules:
// integers and floats under the format and culture (the current one unless a provider is given),
// bool "True"/"False", String as is (null as ""), char16_t, a boxed rttr::variant by the boxed
// type, and any type with a ToString(format, culture), ToString(format) or ToString() member
// (a null shared_ptr gives ""). A single std::vector<rttr::variant> argument is the argument array.
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/lang/culture_info.h"
#include "platform/lang/number_format.h"
#include "platform/lang/string.h"

namespace rttr {
class variant;
}

namespace Engine {

namespace Detail {

// One argument, type-erased: the value and the function that writes it.
struct FormatArg {
    using Writer = String (*)(const void* value, std::u16string_view format, const CultureInfo& culture);
    const void* value;
    Writer write;
};

// The composite formatter; `culture` null means the current culture.
String FormatComposite(const CultureInfo* culture, const String& format, const FormatArg* args, std::size_t count);
String FormatCompositeBoxed(const CultureInfo* culture, const String& format, const std::vector<rttr::variant>& args);

String WriteBoxed(const void* value, std::u16string_view format, const CultureInfo& culture);
String WriteString(const void* value, std::u16string_view format, const CultureInfo& culture);
String WriteBool(const void* value, std::u16string_view format, const CultureInfo& culture);
String WriteChar(const void* value, std::u16string_view format, const CultureInfo& culture);
String WriteNull(const void* value, std::u16string_view format, const CultureInfo& culture);
String WriteAsciiChar(const void* value, std::u16string_view format, const CultureInfo& culture);
// Text given as a pointer: `value` is the pointer itself; nullptr writes "".
String WriteUtf8Pointer(const void* value, std::u16string_view format, const CultureInfo& culture);
String WriteUtf16Pointer(const void* value, std::u16string_view format, const CultureInfo& culture);

template <typename T>
concept ToStringWithFormatAndCulture = requires(const T& t, const String& f, const CultureInfo& c) {
    { t.ToString(f, c) } -> std::convertible_to<String>;
};
template <typename T>
concept ToStringWithFormat = requires(const T& t, const String& f) {
    { t.ToString(f) } -> std::convertible_to<String>;
};
template <typename T>
concept ToStringPlain = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<String>;
};
template <typename T>
concept Formattable = ToStringWithFormatAndCulture<T> || ToStringWithFormat<T> || ToStringPlain<T>;

template <typename T>
String WriteText(const void* value, std::u16string_view, const CultureInfo&) {
    return String(std::basic_string_view<typename T::value_type>(*static_cast<const T*>(value)));
}

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <typename T>
String WriteObject(const T& value, std::u16string_view format, const CultureInfo& culture) {
    if constexpr (ToStringWithFormatAndCulture<T>) {
        return value.ToString(String(format), culture);
    } else if constexpr (ToStringWithFormat<T>) {
        return value.ToString(String(format));
    } else {
        return value.ToString();  // not formattable: the format is ignored, as the runtime does
    }
}

template <typename T>
String WriteArgument(const void* value, std::u16string_view format, const CultureInfo& culture) {
    const T& v = *static_cast<const T*>(value);
    if constexpr (IsSharedPtr<T>::value) {
        if (!v) return String::Empty();
        return WriteObject(*v, format, culture);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return NumberFormatter::Format(v, format, culture.NumberFormat());
    } else {
        return WriteObject(v, format, culture);
    }
}

template <typename T>
FormatArg MakeFormatArg(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, String>) {
        return {&value, &WriteString};
    } else if constexpr (std::is_same_v<U, bool>) {
        return {&value, &WriteBool};
    } else if constexpr (std::is_same_v<U, char16_t>) {
        return {&value, &WriteChar};
    } else if constexpr (std::is_same_v<U, char>) {
        return {&value, &WriteAsciiChar};
    } else if constexpr (std::is_same_v<U, rttr::variant>) {
        return {&value, &WriteBoxed};
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return {&value, &WriteNull};
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view> ||
                         std::is_same_v<U, std::u16string> || std::is_same_v<U, std::u16string_view>) {
        return {&value, &WriteText<U>};
    } else if constexpr (NumberText::PlainInteger<U> || std::is_same_v<U, float> || std::is_same_v<U, double>) {
        return {&value, &WriteArgument<U>};
    } else if constexpr (IsSharedPtr<U>::value) {
        static_assert(Formattable<typename U::element_type>, "String::Format: the pointee has no ToString member");
        return {&value, &WriteArgument<U>};
    } else {
        static_assert(Formattable<U>, "String::Format: the argument type has no ToString member");
        return {&value, &WriteArgument<U>};
    }
}

template <typename... Args>
String FormatWith(const CultureInfo* culture, const String& format, const Args&... args) {
    if constexpr (sizeof...(Args) == 1 && (std::is_same_v<Args, std::vector<rttr::variant>> && ...)) {
        return FormatCompositeBoxed(culture, format, args...);
    } else if constexpr (sizeof...(Args) == 0) {
        return FormatComposite(culture, format, nullptr, 0);
    } else {
        // Arrays decay so that literal texts reach the pointer overloads.
        const auto make = [](const auto& a) -> FormatArg {
            using A = std::remove_cvref_t<decltype(a)>;
            if constexpr (std::is_array_v<A>) {
                using E = std::remove_cv_t<std::remove_extent_t<A>>;
                static_assert(std::is_same_v<E, char> || std::is_same_v<E, char16_t>, "String::Format: array argument");
                if constexpr (std::is_same_v<E, char>) return {static_cast<const void*>(a), &WriteUtf8Pointer};
                else return {static_cast<const void*>(a), &WriteUtf16Pointer};
            } else if constexpr (std::is_same_v<A, const char*> || std::is_same_v<A, char*>) {
                return {static_cast<const void*>(a), &WriteUtf8Pointer};
            } else if constexpr (std::is_same_v<A, const char16_t*> || std::is_same_v<A, char16_t*>) {
                return {static_cast<const void*>(a), &WriteUtf16Pointer};
            } else {
                return MakeFormatArg(a);
            }
        };
        const FormatArg list[] = {make(args)...};
        return FormatComposite(culture, format, list, sizeof...(Args));
    }
}

}  // namespace Detail

template <typename... Args>
String String::Format(const String& format, const Args&... args) {
    return Detail::FormatWith(nullptr, format, args...);
}

template <typename... Args>
String String::Format(const CultureInfo& provider, const String& format, const Args&... args) {
    return Detail::FormatWith(&provider, format, args...);
}

}  // namespace Engine
