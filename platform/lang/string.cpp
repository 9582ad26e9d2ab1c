#include "platform/lang/string.h"

#include <algorithm>
#include <ostream>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

const std::shared_ptr<const std::u16string>& EmptyBuffer() {
    static const auto empty = std::make_shared<const std::u16string>();
    return empty;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view in) {
    std::u16string out;
    out.reserve(in.size());
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t min;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (s[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[j] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid: one U+FFFD per bad sequence.
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            i = ok ? j : std::max(j, i + 1);
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i = j;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

String::String(const char* utf8) {
    if (utf8) data_ = *utf8 ? std::make_shared<const std::u16string>(Utf8ToUtf16(utf8)) : EmptyBuffer();
}

String::String(std::string_view utf8)
    : data_(utf8.empty() ? EmptyBuffer() : std::make_shared<const std::u16string>(Utf8ToUtf16(utf8))) {}

String::String(std::u16string text)
    : data_(text.empty() ? EmptyBuffer() : std::make_shared<const std::u16string>(std::move(text))) {}

String::String(const char16_t* text) {
    if (text) data_ = *text ? std::make_shared<const std::u16string>(text) : EmptyBuffer();
}

String::String(int32_t count, char16_t c) {
    if (count < 0) throw ArgumentOutOfRangeException("count", "Non-negative number required.");
    data_ = count == 0 ? EmptyBuffer() : std::make_shared<const std::u16string>(static_cast<std::size_t>(count), c);
}

const String& String::Empty() {
    static const String empty(std::u16string{});
    return empty;
}

int32_t String::Length() const {
    if (!data_) throw NullReferenceException();
    return static_cast<int32_t>(data_->size());
}

char16_t String::operator[](int32_t index) const {
    if (!data_) throw NullReferenceException();
    if (index < 0 || static_cast<std::size_t>(index) >= data_->size()) throw IndexOutOfRangeException();
    return (*data_)[static_cast<std::size_t>(index)];
}

const std::u16string& String::Utf16() const noexcept { return data_ ? *data_ : *EmptyBuffer(); }

std::string String::ToUtf8() const { return data_ ? Utf16ToUtf8(*data_) : std::string(); }

bool operator==(const String& a, const String& b) noexcept {
    if (a.data_ == b.data_) return true;
    if (!a.data_ || !b.data_) return false;
    return *a.data_ == *b.data_;
}

std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
    if (!a.data_ || !b.data_) return (a.data_ != nullptr) <=> (b.data_ != nullptr);
    return a.data_->compare(*b.data_) <=> 0;
}

String operator+(const String& a, const String& b) {
    if (String::IsNullOrEmpty(a)) return b.IsNull() ? String::Empty() : b;
    if (String::IsNullOrEmpty(b)) return a;
    std::u16string s;
    s.reserve(a.data_->size() + b.data_->size());
    s.append(*a.data_).append(*b.data_);
    return String(std::move(s));
}

std::size_t String::Hash() const noexcept {
    return data_ ? std::hash<std::u16string_view>{}(*data_) : 0x9e3779b97f4a7c15ull;
}

std::ostream& operator<<(std::ostream& os, const String& s) { return os << s.ToUtf8(); }

void PrintTo(const String& s, std::ostream* os) {
    if (s.IsNull())
        *os << "(null)";
    else
        *os << '"' << s.ToUtf8() << '"';
}

}  // namespace Engine
