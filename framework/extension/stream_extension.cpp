/*
 * Reads, writes, copies and decodes streams through readers, writers and memory streams. Source
 * turns a null stream into the null-reference error, and Require turns an unsupported operation
 * into InvalidOperationException before data is moved. Functions that return the stream give back
 * the caller's own pointer by reference, so calls can be chained. ReadToEnd and ToText do their
 * reading inside FinishAndRelease.
 */
#include "framework/extension/stream_extension.h"

#include "platform/lang/exceptions.h"

namespace Veko::Extension::StreamExtension {

namespace {
void Require(bool ok, const char* message) {
    if (!ok) throw Engine::InvalidOperationException(Engine::String(message));
}
Engine::Stream& Source(const Engine::StreamPtr& stream) {
    if (!stream) throw Engine::NullReferenceException();
    return *stream;
}
// Built on the first call and shared from then on; the false asks for no byte-order mark in the
// output.
const Engine::EncodingPtr& Utf8NoMark() {
    static const Engine::EncodingPtr encoding = std::make_shared<Engine::UTF8Encoding>(false);
    return encoding;
}
}  // namespace

std::shared_ptr<Engine::StreamReader> GetReader(const Engine::StreamPtr& stream) {
    return std::make_shared<Engine::StreamReader>(stream, Engine::Encoding::UTF8(), true);
}

// A null encoding means Encoding::Default() here and in GetWriter, but UTF-8 in ToText, so passing
// null can decode the same bytes differently.
std::shared_ptr<Engine::StreamReader> GetReader(const Engine::StreamPtr& stream, const Engine::EncodingPtr& encoding) {
    Require(Source(stream).CanRead(), "Stream does not support reading.");
    return std::make_shared<Engine::StreamReader>(stream, encoding ? encoding : Engine::Encoding::Default(), true);
}

std::shared_ptr<Engine::StreamWriter> GetWriter(const Engine::StreamPtr& stream) {
    return std::make_shared<Engine::StreamWriter>(stream, Utf8NoMark());
}

std::shared_ptr<Engine::StreamWriter> GetWriter(const Engine::StreamPtr& stream, const Engine::EncodingPtr& encoding) {
    Require(Source(stream).CanWrite(), "Stream does not support writing.");
    return std::make_shared<Engine::StreamWriter>(stream, encoding ? encoding : Engine::Encoding::Default());
}

namespace {
// The false passed to FinishAndRelease is what ToText passes when closed is true. The text is
// declared outside the lambda so that it outlives the reading step.
Engine::String ReadAndClose(const std::shared_ptr<Engine::StreamReader>& reader) {
    Engine::String text;
    Engine::FinishAndRelease(*reader->BaseStream(), false, [&] { text = reader->ReadToEnd(); });
    reader->Dispose();
    return text;
}
}  // namespace

Engine::String ReadToEnd(const Engine::StreamPtr& stream) { return ReadAndClose(GetReader(stream)); }
Engine::String ReadToEnd(const Engine::StreamPtr& stream, const Engine::EncodingPtr& encoding) {
    return ReadAndClose(GetReader(stream, encoding));
}

// The length is asked first to size the memory, so the stream must be able to report one. The
// result's position is left after the last copied byte; seek to its start before reading from it.
std::shared_ptr<Engine::MemoryStream> CopyToMemory(const Engine::StreamPtr& stream) {
    Engine::Stream& source = Source(stream);
    const int64_t length = source.Length();
    auto memory = std::make_shared<Engine::MemoryStream>(static_cast<int32_t>(length));
    source.CopyTo(*memory);
    return memory;
}

std::vector<uint8_t> ReadAllBytes(const Engine::StreamPtr& stream) {
    auto memory = CopyToMemory(stream);
    std::vector<uint8_t> bytes = memory->ToArray();
    memory->Dispose();
    return bytes;
}

// Repeats short reads until the buffer is full: for size 10, reads of 4, 4 and 2 move offset to 4,
// 8 and 10. If the stream ends after 8, the result is nullopt and those 8 bytes are already
// consumed.
std::optional<std::vector<uint8_t>> ReadFixedBuffersize(const Engine::StreamPtr& stream, int32_t bufferSize) {
    // Must precede the cast to size_t, which would turn a negative size into a huge one.
    if (bufferSize < 0) throw Engine::OverflowException();
    Engine::Stream& source = Source(stream);
    std::vector<uint8_t> buffer(static_cast<std::size_t>(bufferSize));
    int32_t offset = 0;
    do {
        const int32_t read = source.Read(buffer, offset, bufferSize - offset);
        if (read == 0) return std::nullopt;
        offset += read;
    } while (offset < bufferSize);
    return buffer;
}

const Engine::StreamPtr& Write(const Engine::StreamPtr& stream, std::span<const uint8_t> bytes) {
    Source(stream).Write(bytes);
    return stream;
}

const Engine::StreamPtr& SeekToBegin(const Engine::StreamPtr& stream) {
    Require(Source(stream).CanSeek(), "Stream does not support seeking.");
    stream->Seek(0, Engine::SeekOrigin::Begin);
    return stream;
}

const Engine::StreamPtr& SeekToEnd(const Engine::StreamPtr& stream) {
    Require(Source(stream).CanSeek(), "Stream does not support seeking.");
    stream->Seek(0, Engine::SeekOrigin::End);
    return stream;
}

// A null target is tested before the source and gives ArgumentNullException; the overload with a
// buffer size tests the source first and gives NullReferenceException for a null target.
const Engine::StreamPtr& CopyTo(const Engine::StreamPtr& stream, const Engine::StreamPtr& targetStream) {
    if (!targetStream) throw Engine::ArgumentNullException(Engine::String("destination"));
    Source(stream).CopyTo(*targetStream, BufferSize);
    return stream;
}

const Engine::StreamPtr& CopyTo(const Engine::StreamPtr& stream, const Engine::StreamPtr& targetStream, int32_t bufferSize) {
    Require(Source(stream).CanRead(), "Source stream does not support reading.");
    if (!targetStream) throw Engine::NullReferenceException();
    Require(targetStream->CanWrite(), "Target stream does not support writing.");
    if (bufferSize <= 0) throw Engine::ArgumentOutOfRangeException(Engine::String("bufferSize"));
    std::vector<uint8_t> buffer(static_cast<std::size_t>(bufferSize));
    for (;;) {
        const int32_t read = stream->Read(buffer, 0, bufferSize);
        if (read == 0) break;
        // Writes only what this pass read. If 10,000 bytes arrive through a 4,096-byte buffer as
        // 4,096, 4,096 and 1,808, writing the whole buffer last would repeat 2,288 old bytes.
        targetStream->Write(buffer, 0, read);
    }
    return stream;
}

Engine::String ToText(const Engine::StreamPtr& stream, const Engine::EncodingPtr& encoding, bool closed) {
    Engine::Stream& source = Source(stream);
    // Tested before FinishAndRelease, so an unreadable stream throws without reaching the release
    // step.
    if (!source.CanRead())
        throw Engine::InvalidOperationException(Engine::String("Can not read stream, source.CanRead == false"));
    const Engine::EncodingPtr& decoder = encoding ? encoding : Engine::Encoding::UTF8();
    Engine::String text;
    Engine::FinishAndRelease(source, !closed, [&] {
        if (auto* memory = dynamic_cast<Engine::MemoryStream*>(&source)) {
            // Decodes from the start of the storage whatever the stream's position, cut to Length
            // because the storage can be larger than the data.
            const std::span<uint8_t> storage = memory->GetBuffer();
            text = decoder->GetString(storage.first(static_cast<std::size_t>(memory->Length())));
            return;
        }
        const int64_t length = source.Length();
        // A length of 0 or above BufferSize takes the other branch, which allocates its own
        // memory.
        if (length >= 1 && length <= BufferSize) {
            // The shared buffer spares an allocation for small streams.
            Engine::MemoryStream target(Buffer);
            source.CopyTo(target);
            // Only what was copied: the buffer may still hold an earlier stream's bytes.
            text = decoder->GetString(std::span<const uint8_t>(*Buffer).first(static_cast<std::size_t>(target.Position())));
            target.Dispose();
        } else {
            Engine::MemoryStream target(static_cast<int32_t>(length));
            source.CopyTo(target);
            text = decoder->GetString(target.GetBuffer().first(static_cast<std::size_t>(target.Position())));
            target.Dispose();
        }
    });
    return text;
}

}  // namespace Veko::Extension::StreamExtension
