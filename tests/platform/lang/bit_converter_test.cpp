/*
 * Pins the byte layout and the error contract of BitConverter with literal byte arrays. Values are
 * turned into bytes, or bytes back into values, with the low byte first. Where the bytes would be
 * tedious to spell out, GetBytes feeds the matching reader, so those lines prove a round trip
 * rather than a layout. The error tests separate a bad start index from a good index with too few
 * bytes behind it.
 */
#include "platform/lang/bit_converter.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

TEST(BitConverter, ReadsAndWritesLittleEndian) {
    EXPECT_EQ(BitConverter::GetBytes(int32_t{0x01020304}), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(BitConverter::GetBytes(int16_t{-2}), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(BitConverter::GetBytes(char16_t{u'A'}), (Bytes{0x41, 0}));
    EXPECT_EQ(BitConverter::GetBytes(true), Bytes{1});
    EXPECT_EQ(BitConverter::GetBytes(1.0f), (Bytes{0, 0, 0x80, 0x3F}));
    EXPECT_EQ(BitConverter::ToInt32(Bytes{1, 0, 0, 0}, 0), 1);
    // Starting at index 1 skips the 9, and the remaining four 0xFF bytes are -1 in two's
    // complement.
    EXPECT_EQ(BitConverter::ToInt32(Bytes{9, 0xFF, 0xFF, 0xFF, 0xFF}, 1), -1);
    EXPECT_EQ(BitConverter::ToUInt32(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, 0), 0xFFFFFFFFu);
    EXPECT_EQ(BitConverter::ToInt64(BitConverter::GetBytes(int64_t{-1234567890123}), 0), -1234567890123);
    EXPECT_EQ(BitConverter::ToUInt64(BitConverter::GetBytes(uint64_t{0x8000000000000001}), 0), 0x8000000000000001u);
    // Low byte first gives 0x8000, the sign bit alone, which is -32768.
    EXPECT_EQ(BitConverter::ToInt16(Bytes{0x00, 0x80}, 0), INT16_MIN);
    EXPECT_EQ(BitConverter::ToUInt16(Bytes{0x34, 0x12}, 0), 0x1234);
    EXPECT_EQ(BitConverter::ToChar(Bytes{0x2D, 0x4E}, 0), u'\u4e2d');
    EXPECT_EQ(BitConverter::ToSingle(BitConverter::GetBytes(3.5f), 0), 3.5f);
    EXPECT_EQ(BitConverter::ToDouble(BitConverter::GetBytes(-0.125), 0), -0.125);
    EXPECT_TRUE(BitConverter::ToBoolean(Bytes{0, 7}, 1));
    EXPECT_FALSE(BitConverter::ToBoolean(Bytes{0}, 0));
}

TEST(BitConverter, RangeErrors) {
    const Bytes four{1, 2, 3, 4};
    EXPECT_THROW(BitConverter::ToInt32(four, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(BitConverter::ToInt32(four, 4), ArgumentOutOfRangeException);
    EXPECT_THROW(BitConverter::ToBoolean(Bytes{}, 0), ArgumentOutOfRangeException);
    // EXPECT_THROW with ArgumentException would also accept a derived type, so the handlers tell
    // them apart. The narrower one has to come first. Index 1 lies inside the array but leaves
    // three bytes where four are needed.
    try {
        BitConverter::ToInt32(four, 1);
        FAIL() << "too few bytes must fail";
    } catch (const ArgumentOutOfRangeException&) {
        FAIL() << "too few bytes is a plain argument error";
    } catch (const ArgumentException&) {
    }
    EXPECT_THROW(BitConverter::ToDouble(four, 0), ArgumentException);
}

TEST(BitConverter, ToStringJoinsHexPairs) {
    EXPECT_EQ(BitConverter::ToString(Bytes{10, 255}), String("0A-FF"));
    EXPECT_EQ(BitConverter::ToString(Bytes{10, 255, 16}, 1), String("FF-10"));
    EXPECT_EQ(BitConverter::ToString(Bytes{}, 0), String(""));
    EXPECT_THROW(BitConverter::ToString(Bytes{1, 2}, 2), ArgumentOutOfRangeException);
    // Start 1 plus length 2 ends at 3, past the two bytes, though the start itself is valid.
    EXPECT_THROW(BitConverter::ToString(Bytes{1, 2}, 1, 2), ArgumentException);
}
