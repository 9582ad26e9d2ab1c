/*
 * Moves bytes through GZip streams, either in memory or from one file to another. The file forms
 * open the source, then the target, and leave copying and closing to one shared helper; the folder
 * forms call them file by file. Which side the GZip stream wraps decides the direction: the target
 * when compressing, the source when decompressing.
 */
#include "framework/runtime/util/compress_util.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/file_stream.h"
#include "platform/lang/io/memory_stream.h"

namespace Veko::Util::CompressUtil {

using Engine::CompressionMode;
using Engine::GZipStream;
using Engine::StreamPtr;
using Engine::String;

namespace {
constexpr int32_t Chunk = 4096;

// The reference lives only as long as the caller's shared pointer keeps the object.
template <typename P>
const P& Require(const std::shared_ptr<P>& p) {
    if (!p) throw Engine::NullReferenceException();
    return *p;
}

// Read may return less than a full buffer, so just the n bytes received are written; 0 ends the
// loop. With full reads, 10000 bytes pass as 4096, 4096 and 1808.
void Pump(Engine::Stream& from, Engine::Stream& to) {
    std::vector<uint8_t> buffer(Chunk);
    int32_t n;
    while ((n = from.Read(std::span<uint8_t>(buffer))) > 0) to.Write(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(n)));
}

// Disposes both streams whatever happens; the first error wins.
void PumpAndClose(const StreamPtr& from, const StreamPtr& to) {
    try {
        Pump(*from, *to);
    } catch (...) {
        // Errors while closing are swallowed here so that the rethrow below reports the copy error
        // that came first.
        try {
            to->Dispose();
        } catch (...) {
        }
        try {
            from->Dispose();
        } catch (...) {
        }
        throw;
    }
    // The target is closed first because closing a GZip target still writes data; a failure there
    // must reach the caller, and the source is closed even then.
    try {
        to->Dispose();
    } catch (...) {
        from->Dispose();
        throw;
    }
    from->Dispose();
}
}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> inputBytes) {
    auto buffer = std::make_shared<Engine::MemoryStream>();
    {
        // The last argument leaves the buffer open when the GZip stream is disposed, as it is read
        // afterwards.
        auto gzip = std::make_shared<GZipStream>(buffer, CompressionMode::Compress, true);
        gzip->Write(inputBytes);
        gzip->Dispose();  // writes the trailer
    }
    // Must follow the Dispose above: before it the array would lack the trailer.
    return buffer->ToArray();
}

std::vector<uint8_t> Decompress(std::span<const uint8_t> inputBytes) {
    auto source = std::make_shared<Engine::MemoryStream>(std::vector<uint8_t>(inputBytes.begin(), inputBytes.end()), false);
    auto gzip = std::make_shared<GZipStream>(source, CompressionMode::Decompress);
    Engine::MemoryStream output;
    Pump(*gzip, output);
    gzip->Dispose();
    return output.ToArray();
}

void Compress(const std::shared_ptr<Engine::FileInfo>& fileToCompress) {
    const Engine::FileInfo& file = Require(fileToCompress);
    // Keeps a second run over a folder from turning a.txt.gz into a.txt.gz.gz.
    if (file.Extension() == String(".gz")) return;
    if (Engine::HasFlag(file.Attributes(), Engine::FileAttributes::Hidden)) return;
    StreamPtr source = file.OpenRead();
    StreamPtr target;
    try {
        target = std::make_shared<GZipStream>(Engine::File::Create(file.FullName() + ".gz"), CompressionMode::Compress);
    } catch (...) {
        // PumpAndClose has not taken over yet, so the open source must be closed here.
        source->Dispose();
        throw;
    }
    PumpAndClose(source, target);
}

void Decompress(const std::shared_ptr<Engine::FileInfo>& fileToDecompress) {
    const Engine::FileInfo& file = Require(fileToDecompress);
    const String current = file.FullName();
    const String extension = file.Extension();
    // Only the last extension goes: "a/b.txt.gz" has 10 characters and ".gz" 3, which leaves the
    // first 7, "a/b.txt".
    const String newName = current.Substring(0, current.Length() - extension.Length());
    // Creating the output would truncate the very file being read.
    if (newName == current)
        throw Engine::IOException("The process cannot access the file '" + current + "' because it is being used by another process.");
    // Opened before the output is created, so an input that cannot be opened leaves no empty
    // output behind.
    StreamPtr source = std::make_shared<GZipStream>(file.OpenRead(), CompressionMode::Decompress);
    StreamPtr target;
    try {
        target = Engine::File::Create(newName);
    } catch (...) {
        source->Dispose();
        throw;
    }
    PumpAndClose(source, target);
}

void Compress(const std::shared_ptr<Engine::DirectoryInfo>& dir) {
    for (const auto& file : Require(dir).GetFiles()) Compress(file);
}

// No filter by extension: each file is tried, and the first exception ends the loop, leaving
// earlier outputs in place and later files untouched.
void Decompress(const std::shared_ptr<Engine::DirectoryInfo>& dir) {
    for (const auto& file : Require(dir).GetFiles()) Decompress(file);
}

}  // namespace Veko::Util::CompressUtil
