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

namespace Engine {

class CultureInfo;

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
