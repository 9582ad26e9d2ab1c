/*
 * Checks GZipStream in both directions over a MemoryStream. Compress writes data through a
 * compressor and disposes it before taking the bytes, and Decompress copies them back out under a
 * size limit. Sample supplies repeatable input, so separate calls can be compared with one
 * another. One test decodes with zlib directly, so that an error shared by both directions of the
 * class cannot hide.
 */
#include "platform/lang/gzip_stream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/lang/io/memory_stream.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Compress(const Bytes& data, CompressionLevel level = CompressionLevel::Optimal) {
    auto output = std::make_shared<MemoryStream>();
    {
        GZipStream gz(output, level);
        gz.Write(data);
        // Disposing ends the member, so the output is complete only after this call. The bytes can
        // still be taken from the closed MemoryStream.
        gz.Dispose();
    }
    EXPECT_FALSE(output->CanRead());  // closed with the compressor
    return output->ToArray();
}

Bytes Decompress(const Bytes& packed, int64_t limit = GZipStream::DefaultMaxDecompressedSize) {
    GZipStream gz(std::make_shared<MemoryStream>(packed), CompressionMode::Decompress);
    gz.MaxDecompressedSize(limit);
    MemoryStream out;
    gz.CopyTo(out, GZipStream::ChunkSize);
    return out.ToArray();
}

Bytes Sample(std::size_t n) {
    Bytes data(n);
    uint32_t x = 12345;
    for (auto& b : data) {
        // Unsigned arithmetic wraps, so this is well defined. The fixed seed makes Sample(10) a
        // prefix of Sample(20), and the modulo keeps the bytes within 'a' to 'g'.
        x = x * 1103515245 + 12345;
        b = static_cast<uint8_t>((x >> 16) % 7 + 'a');  // compressible but not trivial
    }
    return data;
}

}  // namespace

TEST(GZipStream, RoundTripsAtEveryLevel) {
    // Covers nothing, a single byte, both sides of 4096 and a size that needs many chunks.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4097}, std::size_t{200000}}) {
        const Bytes data = Sample(n);
        for (auto level : {CompressionLevel::Optimal, CompressionLevel::Fastest, CompressionLevel::NoCompression,
                           CompressionLevel::SmallestSize}) {
            const Bytes packed = Compress(data, level);
            // A ten-byte header and an eight-byte trailer make 18 the least size, which holds even
            // for empty input.
            ASSERT_GE(packed.size(), 18u);
            EXPECT_EQ(packed[0], 0x1F);
            EXPECT_EQ(packed[1], 0x8B);
            EXPECT_EQ(Decompress(packed), data) << n;
        }
    }
}

TEST(GZipStream, OutputIsPlainGzipForOtherReaders) {
    const Bytes data = Sample(5000);
    const Bytes packed = Compress(data);
    Bytes out(data.size());
    z_stream s{};
    // 15 is the largest window, and adding 16 makes zlib insist on a gzip header and check the
    // trailer.
    ASSERT_EQ(inflateInit2(&s, 15 + 16), Z_OK);
    s.next_in = const_cast<Bytef*>(packed.data());
    s.avail_in = static_cast<uInt>(packed.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&s, Z_FINISH), Z_STREAM_END);
    inflateEnd(&s);
    EXPECT_EQ(out, data);
}

TEST(GZipStream, ReadsConcatenatedMembersAndEmptySource) {
    Bytes packed = Compress(Sample(10));
    const Bytes second = Compress(Sample(20));
    // Gzip allows members to follow one another, so the reader has to go on after the first
    // trailer and join the outputs.
    packed.insert(packed.end(), second.begin(), second.end());
    Bytes expected = Sample(10);
    const Bytes tail = Sample(20);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Decompress(packed), expected);
    // A source of zero bytes is an empty result, not an error, whereas the lone 0x1F in the next
    // test is a truncated header.
    EXPECT_TRUE(Decompress(Bytes{}).empty());
    EXPECT_TRUE(Decompress(Compress(Bytes{})).empty());
}

TEST(GZipStream, CorruptOrTruncatedDataIsInvalidData) {
    const Bytes packed = Compress(Sample(3000));
    Bytes flipped = packed;
    // The middle of the file is deflate data, so the damage shows up as a bad code or as a
    // checksum mismatch.
    flipped[flipped.size() / 2] ^= 0x55;
    Bytes badCrc = packed;
    // The CRC fills the first four of the last eight bytes, so size - 6 is its third byte.
    badCrc[badCrc.size() - 6] ^= 1;
    // This removes just the length field. The data itself is intact, yet the member must still be
    // refused.
    const Bytes truncated(packed.begin(), packed.end() - 4);
    for (const Bytes& bad : {flipped, badCrc, truncated, Bytes{1, 2, 3, 4, 5}, Bytes{0x1F}}) {
        EXPECT_THROW(Decompress(bad), InvalidDataException);
    }
}

TEST(GZipStream, StopsPastTheSizeLimit) {
    const Bytes data(100000, 'z');  // compresses to a few hundred bytes
    const Bytes packed = Compress(data);
    EXPECT_EQ(Decompress(packed, 100000), data);  // exactly at the limit is fine
    EXPECT_THROW(Decompress(packed, 99999), InvalidDataException);
    // Zero means that no output is allowed, not that the limit is off.
    EXPECT_THROW(Decompress(packed, 0), InvalidDataException);
    GZipStream gz(std::make_shared<MemoryStream>(packed), CompressionMode::Decompress);
    EXPECT_EQ(gz.MaxDecompressedSize(), int64_t{256} * 1024 * 1024);
    EXPECT_THROW(gz.MaxDecompressedSize(-1), ArgumentOutOfRangeException);
}

TEST(GZipStream, ModesLeaveOpenAndUnsupportedOperations) {
    auto base = std::make_shared<MemoryStream>();
    {
        GZipStream gz(base, CompressionMode::Compress, true);
        EXPECT_TRUE(gz.CanWrite());
        EXPECT_FALSE(gz.CanRead() || gz.CanSeek());
        Bytes buf(4);
        EXPECT_THROW(gz.Read(buf, 0, 4), NotSupportedException);
        EXPECT_THROW(gz.Length(), NotSupportedException);
        EXPECT_THROW(gz.Position(), NotSupportedException);
        gz.Write(Bytes{'h', 'i'});
        gz.Flush();
        gz.Dispose();
        EXPECT_THROW(gz.WriteByte(1), ObjectDisposedException);
    }
    EXPECT_TRUE(base->CanWrite());  // left open
    // Writing left the position at the end, so the reader would otherwise find no data.
    base->Position(0);
    GZipStream reader(base, CompressionMode::Decompress);
    EXPECT_THROW(reader.WriteByte(1), NotSupportedException);
    EXPECT_EQ(reader.ReadByte(), 'h');
    EXPECT_EQ(reader.ReadByte(), 'i');
    EXPECT_EQ(reader.ReadByte(), -1);
    // Both bad bases are refused in the constructor, before anything is written.
    EXPECT_THROW(GZipStream(nullptr, CompressionMode::Compress), ArgumentNullException);
    EXPECT_THROW(GZipStream(std::make_shared<MemoryStream>(Bytes{1}, false), CompressionMode::Compress),
                 ArgumentException);
}
