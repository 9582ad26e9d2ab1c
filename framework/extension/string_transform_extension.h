#pragma once
// Formatting, casing, plural forms, repetition, replacement, reversal, HTML escaping, byte
// encodings, Base64, GZip text compression and path-text file shortcuts over Engine::String
// (which may be null). The other half of StringExtension lives in string_extension.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/encoding.h"
#include "platform/lang/format.h"
#include "platform/lang/io/memory_stream.h"
#include "platform/lang/string.h"
#include "platform/lang/string_builder.h"

namespace Veko::Extension::StringExtension {

using Engine::String;

// The class's one shared builder, used only by ReverseLine and only while StringBuilderLock is
// held; any other user must take the same lock.
inline Engine::StringBuilder StringBuilder;
inline std::mutex StringBuilderLock;

// Composite formatting ({0}, {1,-5:F2} ...) under the current culture or the given provider.
// A std::vector<rttr::variant> as the only argument is the argument array.
template <typename... Args>
String Format(const String& value, const Args&... args) {
    return String::Format(value, args...);
}
template <typename... Args>
String Format(const String& value, const Engine::CultureInfo& provider, const Args&... args) {
    return String::Format(provider, value, args...);
}

// Empty for a null, empty or blank text; else the first code unit upper-cased.
String ToUpperFirstLetter(const String& value);
// Words start upper case and go on lower case; words wholly in capitals are kept.
String ToTitleCase(const String& value);
String ToTitleCase(const String& value, const Engine::CultureInfo& cultureInfo);
// English plural by ending ("dish" -> "dishes", "city" -> "cities"); in "x of y" only x changes.
String ToPlural(const String& singular);
// A space before each ASCII capital that starts a lower-case run and before each capital or
// digit run that follows a lower-case letter ("item2Go" -> "item 2 Go").
String SpaceOnUpper(const String& value);

// `value` `repeatCount` times in a row; a negative count is ArgumentOutOfRangeException.
String Repeat(const String& value, int32_t repeatCount);

// Each element of oldValues in turn has every ordinal occurrence in the running result
// replaced. A null or empty element of oldValues is an argument error.
String ReplaceAll(const String& value, const std::vector<String>& oldValues,
                  const std::function<String(const String&)>& replacePredicate);
template <typename F>
    requires(Veko::Extension::Detail::IsNullFunctionType<F> || std::is_invocable_r_v<String, const F&, const String&>)
String ReplaceAll(const String& value, const std::vector<String>& oldValues, const F& replacePredicate) {
    std::function<String(const String&)> fn;
    if constexpr (!Veko::Extension::Detail::IsNullFunctionType<F>) {
        if (!Veko::Extension::Detail::IsAbsent(replacePredicate)) fn = replacePredicate;
    }
    return ReplaceAll(value, oldValues, fn);
}
// One replacement for all; a null newValue removes.
String ReplaceAll(const String& value, const std::vector<String>& oldValues, const String& newValue);
// Pairs the two sequences; a shorter or longer newValues is ArgumentOutOfRangeException and a
// null element of newValues InvalidOperationException.
String ReplaceAll(const String& value, const std::vector<String>& oldValues, const std::vector<String>& newValues);

// The code units in reverse order.
String Reverse(const String& value);
// The lines (split at line feeds) from last to first, each ended by a line feed.
String ReverseLine(const String& value);

// "&#<code>;" for every code unit in the HTML escape set (or every one with `all`); with
// `replace` each remaining space becomes "&nbsp;". Empty for a null or blank text.
String ToHtmlSafe(const String& value);
String ToHtmlSafe(const String& value, bool all);
String ToHtmlSafe(const String& value, bool all, bool replace);
namespace Detail {
// Whether ToHtmlSafe escapes the code unit without `all`.
bool IsHtmlEscaped(char16_t c) noexcept;
}  // namespace Detail

// Bytes in the default encoding or the given one (a null encoding is a null-reference error).
std::vector<uint8_t> GetBytes(const String& value);
std::vector<uint8_t> GetBytes(const String& value, const Engine::EncodingPtr& encoding);
String Encode(const String& value, const Engine::EncodingPtr& oldEncode, const Engine::EncodingPtr& newEncode);
// Base64 of the text's bytes and back; UTF-8 when no encoding is given (or it is null).
String EncodeBase64(const String& value, const Engine::EncodingPtr& encoding = nullptr);
String DecodeBase64(const String& value, const Engine::EncodingPtr& encoding = nullptr);
// A fixed-size memory stream over the text's bytes, at position 0.
std::shared_ptr<Engine::MemoryStream> ToStream(const String& value, const Engine::EncodingPtr& encoding = nullptr);
// GZip of the default-encoded text as Base64, and back.
String Compress(const String& value);
String Decompress(const String& value);

// File and directory shortcuts; I/O errors come through as the platform raises them.
bool ExistDirectory(const String& directoryPath);
// With any missing parents.
String CreateDirectory(const String& directoryPath);
// The directory must be empty.
String DeleteDirectory(const String& directoryPath);
bool ExistFile(const String& filePath);
String DeleteFile(const String& filePath);
// UTF-8 without a byte-order mark; returns the text.
String WriteAllText(const String& text, const String& saveFilePath);
String ReadAllText(const String& filePath);
std::vector<uint8_t> ReadAllBytes(const String& filePath);
std::vector<String> ReadAllLines(const String& filePath);
String CombinePath(const String& path, const String& nextPath);
String CombinePaths(const String& path, const std::vector<String>& paths);

}  // namespace Veko::Extension::StringExtension
