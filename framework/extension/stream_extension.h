#pragma once
// Extension operations on byte streams: readers and writers, whole reads, fixed-size reads,
// seeking, copying and decoding a whole stream to text.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/lang/encoding.h"
#include "platform/lang/io/memory_stream.h"
#include "platform/lang/io/stream.h"
#include "platform/lang/io/stream_reader.h"
#include "platform/lang/io/stream_writer.h"
#include "platform/lang/string.h"

namespace Veko::Extension::StreamExtension {

inline constexpr int32_t BufferSize = 4096;
// Scratch space of ToText for streams of 1 to 4,096 bytes; main thread only (no lock).
inline const std::shared_ptr<std::vector<uint8_t>> Buffer = std::make_shared<std::vector<uint8_t>>(BufferSize);

// UTF-8 with byte-order-mark detection; a stream that cannot be read is the reader's ArgumentException.
std::shared_ptr<Engine::StreamReader> GetReader(const Engine::StreamPtr& stream);
// In `encoding` (the default one when null); InvalidOperationException for a stream that cannot be read.
std::shared_ptr<Engine::StreamReader> GetReader(const Engine::StreamPtr& stream, const Engine::EncodingPtr& encoding);
// UTF-8 without a byte-order mark.
std::shared_ptr<Engine::StreamWriter> GetWriter(const Engine::StreamPtr& stream);
std::shared_ptr<Engine::StreamWriter> GetWriter(const Engine::StreamPtr& stream, const Engine::EncodingPtr& encoding);

// The rest of the stream as text; closes the stream.
Engine::String ReadToEnd(const Engine::StreamPtr& stream);
Engine::String ReadToEnd(const Engine::StreamPtr& stream, const Engine::EncodingPtr& encoding);
// The bytes from the current position to the end.
std::vector<uint8_t> ReadAllBytes(const Engine::StreamPtr& stream);
// A new memory stream holding the rest of the source, positioned at its end.
std::shared_ptr<Engine::MemoryStream> CopyToMemory(const Engine::StreamPtr& stream);
// Exactly `bufferSize` bytes, or nullopt when the stream ends first (or the size is 0);
// OverflowException for a negative size.
std::optional<std::vector<uint8_t>> ReadFixedBuffersize(const Engine::StreamPtr& stream, int32_t bufferSize);

const Engine::StreamPtr& Write(const Engine::StreamPtr& stream, std::span<const uint8_t> bytes);
const Engine::StreamPtr& SeekToBegin(const Engine::StreamPtr& stream);
const Engine::StreamPtr& SeekToEnd(const Engine::StreamPtr& stream);
const Engine::StreamPtr& CopyTo(const Engine::StreamPtr& stream, const Engine::StreamPtr& targetStream);
const Engine::StreamPtr& CopyTo(const Engine::StreamPtr& stream, const Engine::StreamPtr& targetStream, int32_t bufferSize);

// The whole content decoded (UTF-8 when `encoding` is null); memory streams are decoded in place.
// With `closed` the source is disposed before returning.
Engine::String ToText(const Engine::StreamPtr& stream, const Engine::EncodingPtr& encoding = nullptr, bool closed = false);

}  // namespace Veko::Extension::StreamExtension
