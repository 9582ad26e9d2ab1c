#pragma once
// Text writer over a byte stream. The encoding's byte-order mark goes first when the stream is
// at its start (UTF-8 without a mark by default). Disposing flushes, then disposes the stream
// unless it was left open.
#include "platform/lang/encoding.h"
#include "platform/lang/io/stream.h"
#include "platform/lang/io/text_writer.h"

namespace Engine {

class StreamWriter : public TextWriter {
public:
    static constexpr int32_t DefaultBufferSize = 1024;  // characters

    // ArgumentNullException for a null stream, ArgumentException("Stream was not writable.")
    // for one that cannot be written. A null encoding means UTF-8 without a mark.
    explicit StreamWriter(StreamPtr stream, EncodingPtr encoding = nullptr, int32_t bufferSize = -1,
                          bool leaveOpen = false);
    // Creates or truncates the file, or appends to it.
    explicit StreamWriter(const String& path, bool append = false, EncodingPtr encoding = nullptr);
    ~StreamWriter() override;

    using TextWriter::Write;
    void Write(char16_t value) override;
    void Write(std::u16string_view text) override;
    // Writes what is buffered through to the stream and flushes the stream.
    void Flush() override;

    EncodingPtr Encoding() const override { return encoding_; }
    const StreamPtr& BaseStream() const { return stream_; }
    // When on, every write is flushed at once.
    bool AutoFlush() const { return autoFlush_; }
    void AutoFlush(bool value);

protected:
    void DisposeCore() override;

private:
    // Encodes the buffered characters; a trailing high surrogate waits unless `final`.
    void FlushChars(bool final);

    StreamPtr stream_;
    EncodingPtr encoding_;
    std::u16string chars_;
    std::vector<uint8_t> bytes_;
    std::size_t bufferSize_;
    bool preambleDone_ = false;
    bool autoFlush_ = false;
    bool leaveOpen_;
};

}  // namespace Engine
