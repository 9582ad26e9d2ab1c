#include "platform/lang/io/text_writer.h"

#include "platform/lang/exceptions.h"

namespace Engine {

void TextWriter::ThrowIfDisposed() const {
    if (disposed_) throw ObjectDisposedException(String(), "Cannot write to a closed TextWriter.");
}

void TextWriter::Dispose() {
    if (disposed_) return;
    // Subclasses flush in DisposeCore; marked afterwards so that flush may still write.
    try {
        DisposeCore();
    } catch (...) {
        disposed_ = true;
        throw;
    }
    disposed_ = true;
}

void TextWriter::Write(std::u16string_view text) {
    for (char16_t c : text) Write(c);
}

void TextWriter::WriteLine(const String& text) {
    Write(text.View());
    WriteLine();
}

void StringWriter::Write(char16_t value) {
    ThrowIfDisposed();
    text_.push_back(value);
}

void StringWriter::Write(std::u16string_view text) {
    ThrowIfDisposed();
    text_.append(text);
}

}  // namespace Engine
