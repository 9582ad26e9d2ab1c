/*
 * Checks BinaryWriter and BinaryReader together over a MemoryStream. Values are written in
 * sequence, the first bytes are compared with the expected layout, and the stream is rewound and
 * read back. The format carries no type marks, so reads have to follow the order and types of the
 * writes. Damaged input is then given to the reader alone.
 */
#include "platform/lang/io/binary_reader.h"
#include "platform/lang/io/binary_writer.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/memory_stream.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

TEST(BinaryIo, PrimitivesAndStringsRoundTrip) {
    auto stream = std::make_shared<MemoryStream>();
    {
        // The last argument leaves the stream open when the writer goes out of scope, because the
        // reader needs it below.
        BinaryWriter w(stream, nullptr, true);
        w.Write(true);
        w.Write(uint8_t{200});
        w.Write(int16_t{-3});
        w.Write(int32_t{-123456});
        w.Write(uint32_t{4000000000u});
        w.Write(int64_t{-9000000000});
        w.Write(uint64_t{18000000000000000000u});
        w.Write(1.5f);
        w.Write(-2.25);
        w.Write(u'\u00e9');
        w.Write(String(u"h\u00e9llo\U0001F600"));
        w.Write(String(std::u16string(200, u'x')));  // a two-byte length prefix
        w.Write7BitEncodedInt(-1);
        w.Write7BitEncodedInt64(int64_t{1} << 40);
    }
    const Bytes bytes = stream->ToArray();
    // Numbers are stored low byte first: -3 is FD FF, and -123456 is 0xFFFE1DC0, so C0 1D FE FF.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{1, 200, 0xFD, 0xFF, 0xC0, 0x1D, 0xFE, 0xFF}));
    stream->Position(0);
    BinaryReader r(stream);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadByte(), 200);
    EXPECT_EQ(r.ReadInt16(), -3);
    EXPECT_EQ(r.ReadInt32(), -123456);
    EXPECT_EQ(r.ReadUInt32(), 4000000000u);
    EXPECT_EQ(r.ReadInt64(), -9000000000);
    EXPECT_EQ(r.ReadUInt64(), 18000000000000000000u);
    EXPECT_EQ(r.ReadSingle(), 1.5f);
    EXPECT_EQ(r.ReadDouble(), -2.25);
    // Peeking does not consume, so the next ReadChar returns the same character.
    EXPECT_EQ(r.PeekChar(), 0xE9);
    EXPECT_EQ(r.ReadChar(), u'\u00e9');
    EXPECT_EQ(r.ReadString(), String(u"h\u00e9llo\U0001F600"));
    EXPECT_EQ(r.ReadString(), String(std::u16string(200, u'x')));
    EXPECT_EQ(r.Read7BitEncodedInt(), -1);
    EXPECT_EQ(r.Read7BitEncodedInt64(), int64_t{1} << 40);
    EXPECT_EQ(r.PeekChar(), -1);
    EXPECT_THROW(r.ReadByte(), EndOfStreamException);
    // ReadBytes returns what is left, here nothing, where the fixed-size reads throw at the end.
    EXPECT_TRUE(r.ReadBytes(10).empty());
}

TEST(BinaryIo, DamagedInputFailsCleanly) {
    // A string claiming 2 GB with three bytes behind it.
    BinaryReader huge(std::make_shared<MemoryStream>(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b', 'c'}));
    // The prefix decodes to 2147483647. The failure must be about missing data, not about
    // reserving that much memory.
    EXPECT_THROW(huge.ReadString(), EndOfStreamException);
    BinaryReader tooLong(std::make_shared<MemoryStream>(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    // A 32-bit value fits in five groups of seven bits, but the fifth byte here still announces
    // another.
    EXPECT_THROW(tooLong.Read7BitEncodedInt(), FormatException);
    BinaryReader shortInt(std::make_shared<MemoryStream>(Bytes{1, 2}));
    EXPECT_THROW(shortInt.ReadInt32(), EndOfStreamException);
    BinaryReader partial(std::make_shared<MemoryStream>(Bytes{1, 2, 3}));
    EXPECT_EQ(partial.ReadBytes(5), (Bytes{1, 2, 3}));
    auto stream = std::make_shared<MemoryStream>();
    BinaryWriter w(stream);
    EXPECT_THROW(w.Write(String()), ArgumentNullException);
    // Half of a surrogate pair has no encoding by itself.
    EXPECT_THROW(w.Write(u'\xD800'), ArgumentException);
    w.Dispose();
    // Without the leave-open argument, disposing the writer closes its stream.
    EXPECT_FALSE(stream->CanWrite());
    EXPECT_THROW(w.Write(int32_t{1}), ObjectDisposedException);
}
