// GZip over 1 MiB of compressible bytes: our stream classes against zlib called directly.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/memory_stream.h"

namespace {

// Fills the buffer from a fixed seed, so runs and benchmarks get identical input. The top four
// bits of x pick one of 16 letters, 'a' to 'p', which leaves about half of each byte for the
// compressor to save. The first x is 1025555898, its top bits are 3, and the byte is 'd'.
std::vector<uint8_t> CompressibleMiB() {
    std::vector<uint8_t> data(1 << 20);
    uint32_t x = 7;
    for (auto& b : data) b = static_cast<uint8_t>('a' + ((x = x * 1664525 + 1013904223) >> 28));
    return data;
}

std::vector<uint8_t> OursCompress(const std::vector<uint8_t>& data) {
    auto out = std::make_shared<Engine::MemoryStream>();
    Engine::GZipStream gz(out, Engine::CompressionMode::Compress);
    gz.Write(data);
    // The compressor holds back data until its stream is finished, so this must come before the
    // output is read. The shared pointer here keeps the memory stream alive for ToArray.
    gz.Dispose();
    return out->ToArray();
}

std::vector<uint8_t> RawCompress(const std::vector<uint8_t>& data) {
    z_stream s{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of its own
    // format.
    deflateInit2(&s, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets a single deflate call with Z_FINISH complete the stream, with
    // no loop to drain output.
    std::vector<uint8_t> out(deflateBound(&s, static_cast<uLong>(data.size())) + 32);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    // Drops the unused tail, leaving just the bytes deflate produced.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

void BM_GZipCompressOurs(benchmark::State& state) {
    const auto data = CompressibleMiB();
    for (auto _ : state) benchmark::DoNotOptimize(OursCompress(data));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_GZipCompressOurs);

void BM_GZipCompressRawZlib(benchmark::State& state) {
    const auto data = CompressibleMiB();
    for (auto _ : state) benchmark::DoNotOptimize(RawCompress(data));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_GZipCompressRawZlib);

// Decompression in the 4,096-byte chunks callers use.
void BM_GZipDecompressOurs(benchmark::State& state) {
    const auto data = CompressibleMiB();
    // Packed by zlib directly in both decompression benchmarks, so they read identical input and
    // don't depend on our compressor.
    const auto packed = RawCompress(data);
    std::vector<uint8_t> chunk(Engine::GZipStream::ChunkSize);
    for (auto _ : state) {
        Engine::GZipStream gz(std::make_shared<Engine::MemoryStream>(packed), Engine::CompressionMode::Decompress);
        Engine::MemoryStream out(static_cast<int32_t>(data.size()));
        // Read reports how many bytes it put in the chunk, and just that many are copied on, since
        // a read may fill less than the whole chunk. Zero ends the loop.
        for (int32_t n; (n = gz.Read(chunk)) > 0;) out.Write(std::span<const uint8_t>(chunk.data(), static_cast<std::size_t>(n)));
        benchmark::DoNotOptimize(out.Length());
    }
    // Throughput counts the unpacked size, 1,048,576 bytes per iteration, as in the compression
    // benchmarks.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_GZipDecompressOurs);

// Inflates in one call into a buffer allocated before timing starts, so this baseline pays for
// neither chunking nor output growth.
void BM_GZipDecompressRawZlib(benchmark::State& state) {
    const auto data = CompressibleMiB();
    const auto packed = RawCompress(data);
    std::vector<uint8_t> out(data.size());
    for (auto _ : state) {
        z_stream s{};
        inflateInit2(&s, 15 + 16);
        s.next_in = const_cast<Bytef*>(packed.data());
        s.avail_in = static_cast<uInt>(packed.size());
        s.next_out = out.data();
        s.avail_out = static_cast<uInt>(out.size());
        inflate(&s, Z_FINISH);
        inflateEnd(&s);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_GZipDecompressRawZlib);

}  // namespace
