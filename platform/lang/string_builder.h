#pragma once
// The runtime's mutable text buffer. Numbers are appended in their default text under the
// current culture, as the runtime's Append does. Positions count UTF-16 code units.
#include <cstdint>
#include <string>

#include "platform/lang/string.h"

namespace Engine {

class StringBuilder {
public:
    StringBuilder() = default;
    explicit StringBuilder(int32_t capacity);
    explicit StringBuilder(const String& value);
    StringBuilder(const String& value, int32_t capacity);

    int32_t Length() const noexcept { return static_cast<int32_t>(buffer_.size()); }
    // Shorter cuts the text; longer pads with U+0000. Negative is ArgumentOutOfRangeException.
    void Length(int32_t value);
    int32_t Capacity() const noexcept { return static_cast<int32_t>(buffer_.capacity()); }
    // Below Length is ArgumentOutOfRangeException.
    void Capacity(int32_t value);
    int32_t EnsureCapacity(int32_t capacity);

    // IndexOutOfRangeException outside 0..Length-1.
    char16_t operator[](int32_t index) const;
    char16_t& operator[](int32_t index);

    // A null text appends nothing.
    StringBuilder& Append(const String& value);
    StringBuilder& Append(const char* utf8) { return Append(String(utf8)); }
    StringBuilder& Append(const String& value, int32_t startIndex, int32_t count);
    StringBuilder& Append(char16_t value);
    StringBuilder& Append(char value) { return Append(static_cast<char16_t>(static_cast<unsigned char>(value))); }
    StringBuilder& Append(char16_t value, int32_t repeatCount);
    StringBuilder& Append(bool value);
    StringBuilder& Append(int32_t value);
    StringBuilder& Append(int64_t value);
    StringBuilder& Append(uint32_t value);
    StringBuilder& Append(uint64_t value);
    StringBuilder& Append(float value);
    StringBuilder& Append(double value);
    StringBuilder& Append(const StringBuilder& value);
    // Line ends are "\n", the platform's new line.
    StringBuilder& AppendLine();
    StringBuilder& AppendLine(const String& value);
    StringBuilder& AppendLine(const char* utf8) { return AppendLine(String(utf8)); }

    // Index in 0..Length, else ArgumentOutOfRangeException.
    StringBuilder& Insert(int32_t index, const String& value);
    StringBuilder& Insert(int32_t index, const char* utf8) { return Insert(index, String(utf8)); }
    StringBuilder& Insert(int32_t index, char16_t value);
    StringBuilder& Insert(int32_t index, int32_t value);
    StringBuilder& Insert(int32_t index, double value);
    StringBuilder& Remove(int32_t startIndex, int32_t length);
    // Ordinal, left to right. An empty oldValue is an ArgumentException, a null one
    // ArgumentNullException; a null newValue removes.
    StringBuilder& Replace(const String& oldValue, const String& newValue);
    StringBuilder& Replace(const String& oldValue, const String& newValue, int32_t startIndex, int32_t count);
    StringBuilder& Replace(char16_t oldChar, char16_t newChar);
    StringBuilder& Replace(char16_t oldChar, char16_t newChar, int32_t startIndex, int32_t count);
    StringBuilder& Clear() noexcept {
        buffer_.clear();
        return *this;
    }

    String ToString() const { return String(buffer_); }
    String ToString(int32_t startIndex, int32_t length) const;
    std::u16string_view View() const noexcept { return buffer_; }

private:
    std::u16string buffer_;
};

}  // namespace Engine
