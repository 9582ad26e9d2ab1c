// Damaged GZip members, field by field: each is InvalidDataException, never a crash, a hang or
// output beyond the limit.
#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/memory_stream.h"

namespace Engine {
namespace {

using Bytes = std::vector<uint8_t>;

// One member holding "veko" with the given header flags and extra header bytes.
Bytes Member(uint8_t flags, const Bytes& extra, const Bytes& body = {'v', 'e', 'k', 'o'}) {
    // The fixed ten-byte header: two magic bytes, method 8 for deflate, the flags at offset 3,
    // then time, extra flags and system. The damage cases below rely on these offsets.
    Bytes out{0x1F, 0x8B, 8, flags, 0, 0, 0, 0, 0, 3};
    out.insert(out.end(), extra.begin(), extra.end());
    z_stream s{};
    // Negative window bits make zlib emit raw deflate data, because the gzip header and trailer
    // are written by hand here.
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so one call with Z_FINISH can complete. The buffer is
    // then cut to the size really used.
    Bytes raw(deflateBound(&s, static_cast<uLong>(body.size())));
    s.next_in = const_cast<Bytef*>(body.data());
    s.avail_in = static_cast<uInt>(body.size());
    s.next_out = raw.data();
    s.avail_out = static_cast<uInt>(raw.size());
    deflate(&s, Z_FINISH);
    raw.resize(s.total_out);
    deflateEnd(&s);
    out.insert(out.end(), raw.begin(), raw.end());
    const uLong crc = crc32(0, body.data(), static_cast<uInt>(body.size()));
    // The trailer is the CRC-32 of the unpacked data followed by its length, four bytes each, low
    // byte first.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(body.size() >> (8 * i)));
    return out;
}

Bytes Inflate(const Bytes& packed, int64_t limit) {
    GZipStream gz(std::make_shared<MemoryStream>(packed), CompressionMode::Decompress);
    gz.MaxDecompressedSize(limit);
    MemoryStream out;
    gz.CopyTo(out, GZipStream::ChunkSize);
    return out.ToArray();
}

TEST(GZipBadInputTest, EachDamagedFieldIsInvalidData) {
    const Bytes good = Member(0, {});
    // The undamaged member has to pass first, otherwise the failures below would prove nothing.
    ASSERT_EQ(Inflate(good, 100), (Bytes{'v', 'e', 'k', 'o'}));
    auto with = [&](std::size_t at, uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    Bytes wrongLength = good;
    // The length field is the last four bytes, so this claims 5 for data of 4.
    wrongLength[wrongLength.size() - 4] = 5;
    Bytes hugeLength = good;
    for (std::size_t i = hugeLength.size() - 4; i < hugeLength.size(); ++i) hugeLength[i] = 0xFF;
    Bytes garbageAfter = good;
    // The extra bytes have the right magic but method 9, so data after a complete member is
    // checked too.
    garbageAfter.insert(garbageAfter.end(), {0x1F, 0x8B, 9, 9});
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const std::vector<Case> cases{
        {"wrong magic", with(1, 0x8C)},
        {"unknown method", with(2, 7)},
        {"reserved flag", with(3, 0x20)},
        {"extra field longer than the data", Member(0x04, {0xFF, 0xFF, 1, 2})},
        {"name never ends", Member(0x08, {'a', 'b'}, {})},
        {"header checksum wrong", Member(0x02, {0x12, 0x34})},
        {"stored length wrong", wrongLength},
        {"stored length huge", hugeLength},
        {"header only", Bytes(good.begin(), good.begin() + 10)},
        {"cut inside the header", Bytes(good.begin(), good.begin() + 5)},
        {"cut inside the trailer", Bytes(good.begin(), good.end() - 2)},
        {"second member damaged", garbageAfter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 1 MiB is far above four bytes, so it is not what makes these cases fail.
        EXPECT_THROW(Inflate(c.bytes, 1 << 20), InvalidDataException);
    }
}

TEST(GZipBadInputTest, ABombStopsAtTheLimit) {
    // Eight MiB of zeros pack into less than 20000 bytes but unpack to eight times the limit used
    // below.
    const Bytes bomb = Member(0, {}, Bytes(8 << 20, 0));
    ASSERT_LT(bomb.size(), 20000u);
    EXPECT_THROW(Inflate(bomb, 1 << 20), InvalidDataException);
}

}  // namespace
}  // namespace Engine
