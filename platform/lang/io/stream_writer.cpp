#include "platform/lang/io/stream_writer.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/io/file_stream.h"

namespace Engine {

namespace {

StreamPtr OpenForWriting(const String& path, bool append) {
    return std::make_shared<FileStream>(path, append ? FileMode::Append : FileMode::Create, FileAccess::Write,
                                        FileShare::Read);
}

}  // namespace

StreamWriter::StreamWriter(StreamPtr stream, EncodingPtr encoding, int32_t bufferSize, bool leaveOpen)
    : stream_(std::move(stream)), encoding_(encoding ? std::move(encoding) : Engine::Encoding::Default()), leaveOpen_(leaveOpen) {
    if (!stream_) throw ArgumentNullException("stream");
    if (!stream_->CanWrite()) throw ArgumentException("Stream was not writable.", "stream");
    if (bufferSize == 0 || bufferSize < -1)
        throw ArgumentOutOfRangeException("bufferSize", "Positive number required.");
    bufferSize_ = static_cast<std::size_t>(bufferSize == -1 ? DefaultBufferSize : bufferSize);
    chars_.reserve(bufferSize_);
    // Only a stream at its start gets the mark.
    if (stream_->CanSeek() && stream_->Position() > 0) preambleDone_ = true;
}

StreamWriter::StreamWriter(const String& path, bool append, EncodingPtr encoding)
    : StreamWriter(OpenForWriting(path, append), std::move(encoding)) {}

StreamWriter::~StreamWriter() {
    try {
        Dispose();
    } catch (...) {
    }
}

void StreamWriter::FlushChars(bool final) {
    if (!preambleDone_) {
        preambleDone_ = true;
        const auto preamble = encoding_->Preamble();
        if (!preamble.empty()) stream_->Write(preamble);
    }
    if (chars_.empty()) return;
    std::size_t n = chars_.size();
    if (!final && chars_.back() >= 0xD800 && chars_.back() <= 0xDBFF) --n;
    bytes_.clear();
    encoding_->Encode(std::u16string_view(chars_).substr(0, n), bytes_);
    chars_.erase(0, n);
    if (!bytes_.empty()) stream_->Write(bytes_);
}

void StreamWriter::Write(char16_t value) {
    ThrowIfDisposed();
    chars_.push_back(value);
    if (chars_.size() >= bufferSize_) FlushChars(false);
    if (autoFlush_) Flush();
}

void StreamWriter::Write(std::u16string_view text) {
    ThrowIfDisposed();
    chars_.append(text);
    if (chars_.size() >= bufferSize_) FlushChars(false);
    if (autoFlush_) Flush();
}

void StreamWriter::Flush() {
    ThrowIfDisposed();
    FlushChars(false);
    stream_->Flush();
}

void StreamWriter::AutoFlush(bool value) {
    autoFlush_ = value;
    if (value) Flush();
}

void StreamWriter::DisposeCore() {
    FinishAndRelease(*stream_, leaveOpen_, [&] {
        if (!stream_->IsDisposed()) {
            FlushChars(true);
            stream_->Flush();
        }
    });
}

}  // namespace Engine
