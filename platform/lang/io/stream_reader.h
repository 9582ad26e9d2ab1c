#pragma once
// Text reader over a byte stream. A byte-order mark at the start names the encoding when
// detection is on (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE); the given encoding's own mark is skipped
// either way. Disposing the reader disposes the stream unless it was left open.
#include "platform/lang/encoding.h"
#include "platform/lang/io/stream.h"
#include "platform/lang/io/text_reader.h"

namespace Engine {

class StreamReader : public TextReader {
public:
    static constexpr int32_t DefaultBufferSize = 1024;

    // ArgumentNullException for a null stream, ArgumentException("Stream was not readable.")
    // for one that cannot be read. A null encoding means UTF-8.
    explicit StreamReader(StreamPtr stream, bool detectEncodingFromByteOrderMarks = true);
    StreamReader(StreamPtr stream, EncodingPtr encoding, bool detectEncodingFromByteOrderMarks = true,
                 int32_t bufferSize = -1, bool leaveOpen = false);
    // Opens the file for reading (FileNotFoundException ... as FileStream).
    explicit StreamReader(const String& path, bool detectEncodingFromByteOrderMarks = true);
    StreamReader(const String& path, EncodingPtr encoding, bool detectEncodingFromByteOrderMarks = true);
    ~StreamReader() override;

    int32_t Peek() override;
    int32_t Read() override;
    int32_t Read(std::span<char16_t> buffer) override;
    String ReadLine() override;
    String ReadToEnd() override;

    bool EndOfStream();
    // The encoding in use: after the first read, the one a byte-order mark named.
    const EncodingPtr& CurrentEncoding() const { return encoding_; }
    const StreamPtr& BaseStream() const { return stream_; }
    // Forgets decoded text, e.g. after the caller moved the stream's position.
    void DiscardBufferedData();

protected:
    void DisposeCore() override;

private:
    // Decodes the next chunk; false at the end of the stream.
    bool FillBuffer();
    void DetectPreamble(std::vector<uint8_t>& bytes);
    std::size_t Available() const { return chars_.size() - charPos_; }

    StreamPtr stream_;
    EncodingPtr encoding_;
    std::unique_ptr<Decoder> decoder_;
    std::vector<uint8_t> bytes_;
    std::u16string chars_;
    std::size_t charPos_ = 0;
    bool detectEncoding_;
    bool checkPreamble_ = true;
    bool endOfBytes_ = false;
    bool leaveOpen_;
};

}  // namespace Engine
