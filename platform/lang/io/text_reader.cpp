#include "platform/lang/io/text_reader.h"

#include <algorithm>

#include "platform/lang/exceptions.h"

namespace Engine {

void TextReader::ThrowIfDisposed() const {
    if (disposed_) throw ObjectDisposedException(String(), "Cannot read from a closed TextReader.");
}

void TextReader::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    DisposeCore();
}

int32_t TextReader::Read(std::span<char16_t> buffer) {
    std::size_t n = 0;
    for (; n < buffer.size(); ++n) {
        const int32_t c = Read();
        if (c < 0) break;
        buffer[n] = static_cast<char16_t>(c);
    }
    return static_cast<int32_t>(n);
}

String TextReader::ReadLine() {
    std::u16string line;
    for (;;) {
        const int32_t c = Read();
        if (c < 0) return line.empty() ? String() : String(std::move(line));
        if (c == '\r' || c == '\n') {
            if (c == '\r' && Peek() == '\n') Read();
            return String(std::move(line));
        }
        line.push_back(static_cast<char16_t>(c));
    }
}

String TextReader::ReadToEnd() {
    std::u16string all;
    char16_t chunk[1024];
    for (;;) {
        const int32_t n = Read(std::span<char16_t>(chunk));
        if (n <= 0) break;
        all.append(chunk, static_cast<std::size_t>(n));
    }
    return String(std::move(all));
}

StringReader::StringReader(String s) : text_(std::move(s)) {
    if (text_.IsNull()) throw ArgumentNullException("s");
}

int32_t StringReader::Peek() {
    ThrowIfDisposed();
    const auto v = text_.View();
    return pos_ < v.size() ? v[pos_] : -1;
}

int32_t StringReader::Read() {
    ThrowIfDisposed();
    const auto v = text_.View();
    return pos_ < v.size() ? v[pos_++] : -1;
}

int32_t StringReader::Read(std::span<char16_t> buffer) {
    ThrowIfDisposed();
    const auto v = text_.View();
    const std::size_t n = std::min(buffer.size(), v.size() - pos_);
    std::copy_n(v.begin() + static_cast<std::ptrdiff_t>(pos_), n, buffer.begin());
    pos_ += n;
    return static_cast<int32_t>(n);
}

String StringReader::ReadLine() {
    ThrowIfDisposed();
    const auto v = text_.View();
    if (pos_ >= v.size()) return String();
    const std::size_t end = v.find_first_of(u"\r\n", pos_);
    const std::size_t stop = end == std::u16string_view::npos ? v.size() : end;
    String line(v.substr(pos_, stop - pos_));
    pos_ = stop;
    if (pos_ < v.size()) {
        if (v[pos_] == '\r' && pos_ + 1 < v.size() && v[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }
    return line;
}

String StringReader::ReadToEnd() {
    ThrowIfDisposed();
    const auto v = text_.View();
    String rest(v.substr(std::min(pos_, v.size())));
    pos_ = v.size();
    return rest;
}

}  // namespace Engine
