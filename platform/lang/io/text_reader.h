#pragma once
// Character sources: TextReader (base), StringReader over a String. Lines end at "\r", "\n" or
// "\r\n"; ReadLine gives null at the end. After Dispose, reads throw ObjectDisposedException.
#include <memory>
#include <span>
#include <string>

#include "platform/lang/string.h"

namespace Engine {

class TextReader {
public:
    TextReader() = default;
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;
    virtual ~TextReader() = default;

    // The next character without taking it, or -1 at the end.
    virtual int32_t Peek() = 0;
    // The next character, or -1 at the end.
    virtual int32_t Read() = 0;
    // Up to buffer.size() characters; 0 at the end.
    virtual int32_t Read(std::span<char16_t> buffer);
    virtual String ReadLine();
    virtual String ReadToEnd();

    void Close() { Dispose(); }
    void Dispose();
    bool IsDisposed() const noexcept { return disposed_; }

protected:
    virtual void DisposeCore() {}
    void ThrowIfDisposed() const;

private:
    bool disposed_ = false;
};

class StringReader : public TextReader {
public:
    // ArgumentNullException for null.
    explicit StringReader(String s);

    int32_t Peek() override;
    int32_t Read() override;
    int32_t Read(std::span<char16_t> buffer) override;
    String ReadLine() override;
    String ReadToEnd() override;

protected:
    void DisposeCore() override { text_ = String(); }

private:
    String text_;
    std::size_t pos_ = 0;
};

using TextReaderPtr = std::shared_ptr<TextReader>;

}  // namespace Engine
