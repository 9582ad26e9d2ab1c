/*
 * Edits a growable run of UTF-16 code units held in one std::u16string. Append, Insert, Remove and
 * Replace check their arguments before touching the buffer, so a rejected call leaves the text as
 * it was, and they return *this so that calls can be chained. Numbers, bools and single inserted
 * characters are turned into a String first and then go through the String overloads. Range errors
 * are raised by the helpers at the top, which put the rejected value in the exception.
 */
#include "platform/lang/string_builder.h"

#include <algorithm>

#include "platform/lang/exceptions.h"
#include "platform/lang/number_format.h"

namespace Engine {

namespace {

String Text(int64_t v) { return String(std::to_string(v)); }

// Takes int64_t so that int32_t arguments widen without loss. Being [[noreturn]], it lets a check
// be a single if with no return after it.
[[noreturn]] void ThrowRange(const char* param, const char* message, int64_t actual) {
    throw ArgumentOutOfRangeException(param, message, Text(actual));
}

void CheckCapacity(int32_t capacity) {
    if (capacity < 0) ThrowRange("capacity", "'capacity' must be greater than zero.", capacity);
}

// start and count inside a text of `length` units.
void CheckSpan(std::size_t length, int32_t start, int32_t count, const char* startName, const char* countName) {
    if (start < 0) ThrowRange(startName, "StartIndex cannot be less than zero.", start);
    if (count < 0) ThrowRange(countName, "Count cannot be less than zero.", count);
    // Working in 64 bits and comparing start with what remains avoids forming start + count in 32
    // bits, where it could overflow. With length 5, start 4 and count 2 give 4 > 3 and throw,
    // while start 5 and count 0 pass, so an empty span at the very end is allowed.
    if (static_cast<int64_t>(start) > static_cast<int64_t>(length) - count)
        ThrowRange(countName, "Index and count must refer to a location within the string.", count);
}

// T is deduced from the argument, so a float is handed on as a float and not widened to double
// first.
template <typename T>
String Number(T value) {
    return NumberFormatter::Format(value, String());
}

}  // namespace

StringBuilder::StringBuilder(int32_t capacity) {
    CheckCapacity(capacity);
    buffer_.reserve(static_cast<std::size_t>(capacity));
}

StringBuilder::StringBuilder(const String& value) : buffer_(value.View()) {}

StringBuilder::StringBuilder(const String& value, int32_t capacity) {
    CheckCapacity(capacity);
    // A capacity smaller than the text is no error: the larger of the two is reserved, so the
    // append below need not reallocate.
    buffer_.reserve(std::max(static_cast<std::size_t>(capacity), value.View().size()));
    buffer_.append(value.View());
}

void StringBuilder::Length(int32_t value) {
    if (value < 0) ThrowRange("value", "Length cannot be less than zero.", value);
    buffer_.resize(static_cast<std::size_t>(value), u'\0');
}

void StringBuilder::Capacity(int32_t value) {
    if (value < Length()) ThrowRange("value", "capacity was less than the current size.", value);
    // Growing reserves at least value. Otherwise the buffer is asked to shrink towards its length,
    // not to value, and shrink_to_fit is a non-binding request, so Capacity() may differ from
    // value afterwards.
    if (static_cast<std::size_t>(value) > buffer_.capacity())
        buffer_.reserve(static_cast<std::size_t>(value));
    else
        buffer_.shrink_to_fit();
}

int32_t StringBuilder::EnsureCapacity(int32_t capacity) {
    CheckCapacity(capacity);
    if (static_cast<std::size_t>(capacity) > buffer_.capacity()) buffer_.reserve(static_cast<std::size_t>(capacity));
    // Reports what the string really holds, which can be more than was asked for.
    return Capacity();
}

char16_t StringBuilder::operator[](int32_t index) const {
    if (index < 0 || index >= Length()) throw IndexOutOfRangeException();
    return buffer_[static_cast<std::size_t>(index)];
}

// The reference points into buffer_, so a later call that reallocates or shortens the text can
// leave it dangling.
char16_t& StringBuilder::operator[](int32_t index) {
    if (index < 0 || index >= Length()) throw IndexOutOfRangeException();
    return buffer_[static_cast<std::size_t>(index)];
}

StringBuilder& StringBuilder::Append(const String& value) {
    buffer_.append(value.View());
    return *this;
}

StringBuilder& StringBuilder::Append(const String& value, int32_t startIndex, int32_t count) {
    if (value.IsNull()) {
        // A null text has no span to check: the empty span 0, 0 is accepted, and other spans raise
        // the null error rather than a range error.
        if (startIndex == 0 && count == 0) return *this;
        throw ArgumentNullException("value");
    }
    CheckSpan(value.View().size(), startIndex, count, "startIndex", "count");
    buffer_.append(value.View().substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count)));
    return *this;
}

StringBuilder& StringBuilder::Append(char16_t value) {
    buffer_.push_back(value);
    return *this;
}

StringBuilder& StringBuilder::Append(char16_t value, int32_t repeatCount) {
    if (repeatCount < 0) ThrowRange("repeatCount", "Count cannot be less than zero.", repeatCount);
    buffer_.append(static_cast<std::size_t>(repeatCount), value);
    return *this;
}

StringBuilder& StringBuilder::Append(bool value) { return Append(value ? String("True") : String("False")); }
StringBuilder& StringBuilder::Append(int32_t value) { return Append(Number(value)); }
StringBuilder& StringBuilder::Append(int64_t value) { return Append(Number(value)); }
StringBuilder& StringBuilder::Append(uint32_t value) { return Append(Number(value)); }
StringBuilder& StringBuilder::Append(uint64_t value) { return Append(Number(value)); }
StringBuilder& StringBuilder::Append(float value) { return Append(Number(value)); }
StringBuilder& StringBuilder::Append(double value) { return Append(Number(value)); }

StringBuilder& StringBuilder::Append(const StringBuilder& value) {
    if (&value == this) {
        // Appending a builder to itself doubles its text. The copy keeps the source fixed while
        // the buffer grows.
        const std::u16string copy(buffer_);
        buffer_.append(copy);
    } else {
        buffer_.append(value.buffer_);
    }
    return *this;
}

StringBuilder& StringBuilder::AppendLine() { return Append(u'\n'); }
StringBuilder& StringBuilder::AppendLine(const String& value) { return Append(value).Append(u'\n'); }

StringBuilder& StringBuilder::Insert(int32_t index, const String& value) {
    if (index < 0 || index > Length())
        ThrowRange("index",
                   "Index was out of range. Must be non-negative and less than or equal to the size of the collection.",
                   index);
    buffer_.insert(static_cast<std::size_t>(index), value.View());
    return *this;
}

StringBuilder& StringBuilder::Insert(int32_t index, char16_t value) {
    // The view covers the one code unit of the by-value parameter, which lives until this call
    // returns.
    return Insert(index, String(std::u16string_view(&value, 1)));
}
StringBuilder& StringBuilder::Insert(int32_t index, int32_t value) { return Insert(index, Number(value)); }
StringBuilder& StringBuilder::Insert(int32_t index, double value) { return Insert(index, Number(value)); }

StringBuilder& StringBuilder::Remove(int32_t startIndex, int32_t length) {
    if (length < 0) ThrowRange("length", "Length cannot be less than zero.", length);
    if (startIndex < 0) ThrowRange("startIndex", "StartIndex cannot be less than zero.", startIndex);
    // Same 64-bit comparison as in CheckSpan: with 5 units, startIndex 3 and length 3 give 3 > 2
    // and throw.
    if (static_cast<int64_t>(startIndex) > static_cast<int64_t>(Length()) - length)
        ThrowRange("length", "Index and length must refer to a location within the string.", length);
    buffer_.erase(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length));
    return *this;
}

StringBuilder& StringBuilder::Replace(const String& oldValue, const String& newValue) {
    return Replace(oldValue, newValue, 0, Length());
}

StringBuilder& StringBuilder::Replace(const String& oldValue, const String& newValue, int32_t startIndex,
                                      int32_t count) {
    CheckSpan(buffer_.size(), startIndex, count, "startIndex", "count");
    if (oldValue.IsNull()) throw ArgumentNullException("oldValue");
    const std::u16string_view from = oldValue.View();
    if (from.empty()) throw ArgumentException("The value cannot be an empty string.", "oldValue");
    const std::u16string_view to = newValue.View();
    // The result is built apart from buffer_, so inserted text is not searched again and matches
    // do not overlap: replacing "aa" by "b" in "aaa" gives "ba". It also keeps from and to
    // readable if they view this buffer.
    std::u16string out;
    out.reserve(buffer_.size());
    out.append(buffer_, 0, static_cast<std::size_t>(startIndex));
    const std::size_t end = static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(count);
    std::size_t i = static_cast<std::size_t>(startIndex);
    while (i < end) {
        // A match must lie wholly inside the range.
        if (i + from.size() <= end && std::u16string_view(buffer_).substr(i, from.size()) == from) {
            out.append(to);
            i += from.size();
        } else {
            out.push_back(buffer_[i++]);
        }
    }
    // Text behind the range is copied unchanged, just as the part before startIndex was.
    out.append(buffer_, end, std::u16string::npos);
    buffer_ = std::move(out);
    return *this;
}

StringBuilder& StringBuilder::Replace(char16_t oldChar, char16_t newChar) {
    return Replace(oldChar, newChar, 0, Length());
}

StringBuilder& StringBuilder::Replace(char16_t oldChar, char16_t newChar, int32_t startIndex, int32_t count) {
    CheckSpan(buffer_.size(), startIndex, count, "startIndex", "count");
    // One unit replaces one unit, so this works in place and the length stays the same. CheckSpan
    // has already shown that startIndex + count is within the buffer.
    std::replace(buffer_.begin() + startIndex, buffer_.begin() + startIndex + count, oldChar, newChar);
    return *this;
}

String StringBuilder::ToString(int32_t startIndex, int32_t length) const {
    CheckSpan(buffer_.size(), startIndex, length, "startIndex", "length");
    return String(
        std::u16string_view(buffer_).substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length)));
}

}  // namespace Engine
