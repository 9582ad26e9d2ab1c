#pragma once
// Character sinks: TextWriter (base), StringWriter collecting into a String. NewLine is "\n", the
// line end of this platform. After Dispose, writes throw ObjectDisposedException.
#include <memory>
#include <string>
#include <string_view>

#include "platform/lang/encoding.h"
#include "platform/lang/string.h"

namespace Engine {

class TextWriter {
public:
    TextWriter() = default;
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    virtual ~TextWriter() = default;

    virtual void Write(char16_t value) = 0;
    virtual void Write(std::u16string_view text);
    // Null writes nothing.
    void Write(const String& text) { Write(text.View()); }
    void Write(const char* utf8) { Write(String(utf8)); }
    void Write(bool value) { Write(value ? std::u16string_view(u"True") : std::u16string_view(u"False")); }
    void WriteLine() { Write(newLine_.View()); }
    void WriteLine(const String& text);
    void WriteLine(const char* utf8) { WriteLine(String(utf8)); }

    const String& NewLine() const { return newLine_; }
    // Null restores the default "\n".
    void NewLine(const String& value) { newLine_ = value.IsNull() ? String("\n") : value; }
    virtual EncodingPtr Encoding() const = 0;

    virtual void Flush() {}
    void Close() { Dispose(); }
    void Dispose();
    bool IsDisposed() const noexcept { return disposed_; }

protected:
    virtual void DisposeCore() {}
    void ThrowIfDisposed() const;

private:
    String newLine_ = String("\n");
    bool disposed_ = false;
};

class StringWriter : public TextWriter {
public:
    StringWriter() = default;

    using TextWriter::Write;
    void Write(char16_t value) override;
    void Write(std::u16string_view text) override;
    EncodingPtr Encoding() const override { return Engine::Encoding::Unicode(); }

    // The text written so far; still readable after Dispose.
    String ToString() const { return String(text_); }

private:
    std::u16string text_;
};

using TextWriterPtr = std::shared_ptr<TextWriter>;

}  // namespace Engine
