#pragma once
// Immutable, nullable UTF-16 text. Null is distinct from empty; copies share one buffer.
// Lengths and indexes count UTF-16 code units, as the managed runtime does.
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CultureInfo;

// How two texts compare. Culture kinds collate with the current (or the invariant) culture's
// rules; ignore-case kinds compare letters without case; ordinal kinds compare code units.
enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

// Flags of Split.
enum class StringSplitOptions {
    None = 0,
    RemoveEmptyEntries = 1,
    TrimEntries = 2,
};
constexpr StringSplitOptions operator|(StringSplitOptions a, StringSplitOptions b) noexcept {
    return static_cast<StringSplitOptions>(static_cast<int>(a) | static_cast<int>(b));
}

class String {
public:
    String() noexcept = default;  // null
    String(std::nullptr_t) noexcept {}
    String(const char* utf8);  // nullptr gives null
    String(std::string_view utf8);
    String(const std::string& utf8) : String(std::string_view(utf8)) {}
    String(std::u16string text);
    String(std::u16string_view text) : String(std::u16string(text)) {}
    String(const char16_t* text);  // nullptr gives null
    String(int32_t count, char16_t c);

    static String FromUtf16(std::u16string text) { return String(std::move(text)); }
    // Text known to be ASCII (every byte below 0x80), widened without UTF-8 decoding.
    static String FromAscii(std::string_view ascii);
    static const String& Empty();

    bool IsNull() const noexcept { return !data_; }
    // Throws NullReferenceException on a null string, as a member call on null does.
    int32_t Length() const;
    // Index in code units; IndexOutOfRangeException outside 0..Length-1.
    char16_t operator[](int32_t index) const;
    // The code units; empty for null.
    std::u16string_view View() const noexcept { return data_ ? std::u16string_view(*data_) : std::u16string_view(); }
    const std::u16string& Utf16() const noexcept;
    // UTF-8 text; unpaired surrogates become U+FFFD. Null gives "".
    std::string ToUtf8() const;

    static bool IsNullOrEmpty(const String& s) noexcept { return !s.data_ || s.data_->empty(); }
    // Null, empty, or white space only (Char::IsWhiteSpace).
    static bool IsNullOrWhiteSpace(const String& s) noexcept;

    // Code units, for range-for; empty for null.
    std::u16string_view::const_iterator begin() const noexcept { return View().begin(); }
    std::u16string_view::const_iterator end() const noexcept { return View().end(); }

    // Every member below is a member call: on a null string it throws NullReferenceException.
    // Index errors are ArgumentOutOfRangeException naming the parameter; a null argument where
    // text is required is ArgumentNullException.

    String Substring(int32_t startIndex) const;
    String Substring(int32_t startIndex, int32_t length) const;

    // Searches. Char searches are ordinal. String searches without a comparison kind use the
    // current culture, as the runtime does (Contains and Replace are ordinal). The (start, count)
    // forms search [start, start + count); the last-index forms search backwards from startIndex
    // over count units. An empty (or, culturally, ignorable) value is found at the start.
    int32_t IndexOf(char16_t value) const;
    int32_t IndexOf(char16_t value, int32_t startIndex) const;
    int32_t IndexOf(char16_t value, int32_t startIndex, int32_t count) const;
    int32_t IndexOf(const String& value) const;
    int32_t IndexOf(const String& value, int32_t startIndex) const;
    int32_t IndexOf(const String& value, int32_t startIndex, int32_t count) const;
    int32_t IndexOf(const String& value, StringComparison comparisonType) const;
    int32_t IndexOf(const String& value, int32_t startIndex, StringComparison comparisonType) const;
    int32_t IndexOf(const String& value, int32_t startIndex, int32_t count, StringComparison comparisonType) const;
    int32_t LastIndexOf(char16_t value) const;
    int32_t LastIndexOf(char16_t value, int32_t startIndex) const;
    int32_t LastIndexOf(char16_t value, int32_t startIndex, int32_t count) const;
    int32_t LastIndexOf(const String& value) const;
    int32_t LastIndexOf(const String& value, int32_t startIndex) const;
    int32_t LastIndexOf(const String& value, int32_t startIndex, int32_t count) const;
    int32_t LastIndexOf(const String& value, StringComparison comparisonType) const;
    int32_t LastIndexOf(const String& value, int32_t startIndex, StringComparison comparisonType) const;
    int32_t LastIndexOf(const String& value, int32_t startIndex, int32_t count,
                        StringComparison comparisonType) const;
    // First/last position of any of `anyOf`'s code units.
    int32_t IndexOfAny(std::u16string_view anyOf) const;
    int32_t IndexOfAny(std::u16string_view anyOf, int32_t startIndex) const;
    int32_t IndexOfAny(std::u16string_view anyOf, int32_t startIndex, int32_t count) const;
    int32_t LastIndexOfAny(std::u16string_view anyOf) const;
    int32_t LastIndexOfAny(std::u16string_view anyOf, int32_t startIndex) const;

    bool StartsWith(char16_t value) const;
    bool StartsWith(const String& value) const;  // current culture
    bool StartsWith(const String& value, StringComparison comparisonType) const;
    bool EndsWith(char16_t value) const;
    bool EndsWith(const String& value) const;  // current culture
    bool EndsWith(const String& value, StringComparison comparisonType) const;
    bool Contains(char16_t value) const;
    bool Contains(const String& value) const;  // ordinal
    bool Contains(const String& value, StringComparison comparisonType) const;

    String Replace(char16_t oldChar, char16_t newChar) const;
    // Every ordinal occurrence, left to right, without overlaps. An empty oldValue is an
    // ArgumentException; a null newValue removes.
    String Replace(const String& oldValue, const String& newValue) const;
    String Replace(const String& oldValue, const String& newValue, StringComparison comparisonType) const;

    // Split keeps empty pieces unless told. No separators (an empty set, or only null/empty
    // strings) splits at white space; a null or empty single string separator does not split.
    // With `count`, at most count pieces come back and the last holds the rest unsplit.
    std::vector<String> Split(char16_t separator, StringSplitOptions options = StringSplitOptions::None) const;
    std::vector<String> Split(char16_t separator, int32_t count,
                              StringSplitOptions options = StringSplitOptions::None) const;
    std::vector<String> Split(std::u16string_view separators,
                              StringSplitOptions options = StringSplitOptions::None) const;
    std::vector<String> Split(std::u16string_view separators, int32_t count,
                              StringSplitOptions options = StringSplitOptions::None) const;
    std::vector<String> Split(const String& separator, StringSplitOptions options = StringSplitOptions::None) const;
    std::vector<String> Split(const String& separator, int32_t count,
                              StringSplitOptions options = StringSplitOptions::None) const;
    std::vector<String> Split(const std::vector<String>& separators,
                              StringSplitOptions options = StringSplitOptions::None) const;
    std::vector<String> Split(const std::vector<String>& separators, int32_t count,
                              StringSplitOptions options = StringSplitOptions::None) const;
    // Overload helpers so Split("x") and Split(u",;") read as the runtime's calls do.
    std::vector<String> Split(const char* separator, StringSplitOptions options = StringSplitOptions::None) const {
        return Split(String(separator), options);
    }
    std::vector<String> Split(const char16_t* separators, StringSplitOptions options = StringSplitOptions::None) const {
        return Split(std::u16string_view(separators), options);
    }

    // White space is Char::IsWhiteSpace; an empty trim set also means white space.
    String Trim() const;
    String Trim(char16_t trimChar) const;
    String Trim(std::u16string_view trimChars) const;
    String TrimStart() const;
    String TrimStart(char16_t trimChar) const;
    String TrimStart(std::u16string_view trimChars) const;
    String TrimEnd() const;
    String TrimEnd(char16_t trimChar) const;
    String TrimEnd(std::u16string_view trimChars) const;

    String PadLeft(int32_t totalWidth, char16_t paddingChar = u' ') const;
    String PadRight(int32_t totalWidth, char16_t paddingChar = u' ') const;

    // One-to-one case mapping per code point (the length never changes): current culture
    // (Turkish and Azeri map dotted and dotless i) or invariant.
    String ToUpper() const;
    String ToLower() const;
    String ToUpper(const CultureInfo& culture) const;
    String ToLower(const CultureInfo& culture) const;
    String ToUpperInvariant() const;
    String ToLowerInvariant() const;

    String Insert(int32_t startIndex, const String& value) const;
    String Remove(int32_t startIndex) const;
    String Remove(int32_t startIndex, int32_t count) const;

    std::vector<char16_t> ToCharArray() const;
    std::vector<char16_t> ToCharArray(int32_t startIndex, int32_t length) const;

    // Ordinal equality as a member; the static form takes any comparison kind.
    bool Equals(const String& value) const;
    bool Equals(const String& value, StringComparison comparisonType) const;
    static bool Equals(const String& a, const String& b, StringComparison comparisonType);

    // Sign of the order of a and b: negative, zero or positive. Null sorts first; two nulls are
    // equal. Without a kind the current culture decides.
    static int32_t Compare(const String& strA, const String& strB);
    static int32_t Compare(const String& strA, const String& strB, bool ignoreCase);
    static int32_t Compare(const String& strA, const String& strB, StringComparison comparisonType);
    static int32_t Compare(const String& strA, int32_t indexA, const String& strB, int32_t indexB, int32_t length,
                           StringComparison comparisonType);
    static int32_t CompareOrdinal(const String& strA, const String& strB) noexcept;
    int32_t CompareTo(const String& strB) const;  // current culture; null sorts first

    // Stable within and across runs (the runtime randomises it per process; nothing here
    // depends on that).
    int32_t GetHashCode() const;
    int32_t GetHashCode(StringComparison comparisonType) const;

    // Null separators and null items count as empty.
    static String Join(const String& separator, const std::vector<String>& values);
    static String Join(char16_t separator, const std::vector<String>& values);
    static String Join(const String& separator, const std::vector<String>& values, int32_t startIndex, int32_t count);
    static String Concat(const std::vector<String>& values);
    template <typename First, typename... Rest>
    static String Concat(const First& first, const Rest&... rest) {
        return Concat(std::vector<String>{String(first), String(rest)...});
    }

    friend bool operator==(const String& a, const String& b) noexcept;
    // Ordinal order by code unit; null sorts before every text.
    friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept;
    // Concatenation treats null as empty, as the runtime's + does.
    friend String operator+(const String& a, const String& b);

    std::size_t Hash() const noexcept;

    // Composite formatting ("{0,-5:F2}"); defined in platform/lang/format.h, which callers include.
    template <typename... Args>
    static String Format(const String& format, const Args&... args);
    template <typename... Args>
    static String Format(const CultureInfo& provider, const String& format, const Args&... args);

private:
    // The buffer of a member call's target; NullReferenceException on null.
    const std::u16string& Target() const;

    std::shared_ptr<const std::u16string> data_;
};

std::ostream& operator<<(std::ostream& os, const String& s);
// gtest printing.
void PrintTo(const String& s, std::ostream* os);

// UTF conversions used throughout the layer. Invalid input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace Engine

template <>
struct std::hash<Engine::String> {
    std::size_t operator()(const Engine::String& s) const noexcept { return s.Hash(); }
};
