#include "platform/lang/io/stream_reader.h"

#include <algorithm>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/file_stream.h"

namespace Engine {

namespace {

StreamPtr OpenForReading(const String& path) {
    return std::make_shared<FileStream>(path, FileMode::Open, FileAccess::Read, FileShare::Read);
}

}  // namespace

StreamReader::StreamReader(StreamPtr stream, bool detectEncodingFromByteOrderMarks)
    : StreamReader(std::move(stream), Encoding::UTF8(), detectEncodingFromByteOrderMarks) {}

StreamReader::StreamReader(StreamPtr stream, EncodingPtr encoding, bool detectEncodingFromByteOrderMarks,
                           int32_t bufferSize, bool leaveOpen)
    : stream_(std::move(stream)),
      encoding_(encoding ? std::move(encoding) : Encoding::UTF8()),
      detectEncoding_(detectEncodingFromByteOrderMarks),
      leaveOpen_(leaveOpen) {
    if (!stream_) throw ArgumentNullException("stream");
    if (!stream_->CanRead()) throw ArgumentException("Stream was not readable.", "stream");
    if (bufferSize == 0 || bufferSize < -1)
        throw ArgumentOutOfRangeException("bufferSize", "Positive number required.");
    bytes_.resize(static_cast<std::size_t>(bufferSize == -1 ? DefaultBufferSize : std::max(bufferSize, 128)));
    decoder_ = encoding_->GetDecoder();
}

StreamReader::StreamReader(const String& path, bool detectEncodingFromByteOrderMarks)
    : StreamReader(OpenForReading(path), Encoding::UTF8(), detectEncodingFromByteOrderMarks) {}

StreamReader::StreamReader(const String& path, EncodingPtr encoding, bool detectEncodingFromByteOrderMarks)
    : StreamReader(OpenForReading(path), std::move(encoding), detectEncodingFromByteOrderMarks) {}

StreamReader::~StreamReader() {
    try {
        Dispose();
    } catch (...) {
    }
}

void StreamReader::DisposeCore() {
    if (!leaveOpen_ && stream_) stream_->Dispose();
}

void StreamReader::DetectPreamble(std::vector<uint8_t>& bytes) {
    checkPreamble_ = false;
    int32_t skip = 0;
    if (detectEncoding_) {
        if (EncodingPtr found = Encoding::DetectFromPreamble(bytes, skip)) {
            if (!found->Equals(*encoding_)) {
                encoding_ = std::move(found);
                decoder_ = encoding_->GetDecoder();
            }
        }
    }
    if (skip == 0) {
        const auto own = encoding_->Preamble();
        if (!own.empty() && bytes.size() >= own.size() && std::equal(own.begin(), own.end(), bytes.begin()))
            skip = static_cast<int32_t>(own.size());
    }
    bytes.erase(bytes.begin(), bytes.begin() + skip);
}

bool StreamReader::FillBuffer() {
    chars_.clear();
    charPos_ = 0;
    while (chars_.empty() && !endOfBytes_) {
        std::vector<uint8_t> chunk;
        if (checkPreamble_) {
            // Gather enough bytes to recognise the longest mark (4) before decoding anything.
            while (chunk.size() < 4) {
                const std::size_t had = chunk.size();
                chunk.resize(had + bytes_.size());
                const int32_t n = stream_->Read(std::span<uint8_t>(chunk.data() + had, bytes_.size()));
                chunk.resize(had + static_cast<std::size_t>(std::max(n, 0)));
                if (n <= 0) {
                    endOfBytes_ = true;
                    break;
                }
            }
            DetectPreamble(chunk);
        } else {
            const int32_t n = stream_->Read(std::span<uint8_t>(bytes_));
            if (n <= 0)
                endOfBytes_ = true;
            else
                chunk.assign(bytes_.begin(), bytes_.begin() + n);
        }
        decoder_->GetChars(chunk, chars_, endOfBytes_);
    }
    return !chars_.empty();
}

int32_t StreamReader::Peek() {
    ThrowIfDisposed();
    if (Available() == 0 && !FillBuffer()) return -1;
    return chars_[charPos_];
}

int32_t StreamReader::Read() {
    ThrowIfDisposed();
    if (Available() == 0 && !FillBuffer()) return -1;
    return chars_[charPos_++];
}

int32_t StreamReader::Read(std::span<char16_t> buffer) {
    ThrowIfDisposed();
    std::size_t n = 0;
    while (n < buffer.size()) {
        if (Available() == 0 && !FillBuffer()) break;
        const std::size_t take = std::min(buffer.size() - n, Available());
        std::copy_n(chars_.begin() + static_cast<std::ptrdiff_t>(charPos_), take, buffer.begin() + static_cast<std::ptrdiff_t>(n));
        charPos_ += take;
        n += take;
    }
    return static_cast<int32_t>(n);
}

String StreamReader::ReadLine() {
    ThrowIfDisposed();
    if (Available() == 0 && !FillBuffer()) return String();
    std::u16string line;
    for (;;) {
        const auto begin = chars_.begin() + static_cast<std::ptrdiff_t>(charPos_);
        const auto end = std::find_if(begin, chars_.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; });
        line.append(begin, end);
        charPos_ = static_cast<std::size_t>(end - chars_.begin());
        if (end != chars_.end()) {
            const char16_t stop = chars_[charPos_++];
            // "\r\n" is one line end, also when the "\n" starts the next chunk.
            if (stop == u'\r' && (Available() > 0 || FillBuffer()) && chars_[charPos_] == u'\n') ++charPos_;
            return String(std::move(line));
        }
        if (!FillBuffer()) return String(std::move(line));
    }
}

String StreamReader::ReadToEnd() {
    ThrowIfDisposed();
    std::u16string all(chars_.begin() + static_cast<std::ptrdiff_t>(charPos_), chars_.end());
    while (FillBuffer()) all += chars_;
    chars_.clear();
    charPos_ = 0;
    return String(std::move(all));
}

bool StreamReader::EndOfStream() {
    ThrowIfDisposed();
    return Available() == 0 && !FillBuffer();
}

void StreamReader::DiscardBufferedData() {
    chars_.clear();
    charPos_ = 0;
    endOfBytes_ = false;
    decoder_->Reset();
}

}  // namespace Engine
