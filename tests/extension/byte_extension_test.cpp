/*
 * Pins down the byte helpers: searching, text forms, number reads, bit edits, hashes, streams and
 * deserialisation. Most tests feed small literal arrays and compare exact results, so byte order,
 * separators and letter case all count. Failing input is checked by exception type, since callers
 * can tell a null array, a bad offset and a short array apart.
 */
#include "framework/extension/byte_extension.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

namespace {

using namespace Veko::Extension;
using Bytes = std::vector<uint8_t>;
using Engine::String;

TEST(ByteExtensionIndexOf, FindsTheFirstOccurrence) {
    struct Case {
        Bytes bytes, other;
        int32_t expected;
    };
    // In the last case the first 1 begins a match that breaks at the second 1, so the search must
    // try again from the next index and finds {1, 2} at 2. An empty array is found in an empty one
    // at 0, and {3, 4} must not read past the end after matching the final 3.
    for (const auto& c : {Case{{1, 2, 3, 2, 3}, {2, 3}, 1}, Case{{1, 2, 3}, {3}, 2}, Case{{1, 2, 3}, {3, 4}, -1},
                          Case{{}, {}, 0}, Case{{1, 2}, {1, 2, 3}, -1}, Case{{1, 1, 1, 2}, {1, 2}, 2}})
        EXPECT_EQ(ByteExtension::IndexOf(&c.bytes, &c.other), c.expected);
    const Bytes some{1};
    // With both arrays null the reported parameter shows that other is checked first. FAIL stops
    // the test from passing when nothing is thrown.
    try {
        ByteExtension::IndexOf(nullptr, nullptr);
        FAIL();
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), String("other"));
    }
    EXPECT_THROW(ByteExtension::IndexOf(nullptr, &some), Engine::ArgumentNullException);
}

TEST(ByteExtensionText, HexAndBase64) {
    const Bytes b{0x0A, 0xFF};
    EXPECT_EQ(ByteExtension::ToHex(uint8_t{0x0A}), String("0A"));
    EXPECT_EQ(ByteExtension::ToHex(b), String("0AFF"));
    // The space follows every byte, the last one included, so the text ends in a space.
    EXPECT_EQ(ByteExtension::ToHexWithSpace(b), String("0A FF "));
    EXPECT_EQ(ByteExtension::ToString(b, 0), String("0A-FF"));
    EXPECT_EQ(ByteExtension::ToString(Bytes{}, 0), String(""));
    EXPECT_THROW(ByteExtension::ToString(b, 3), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(ByteExtension::ToBase64String(Bytes{'a', 'b'}), String("YWI="));
}

TEST(ByteExtensionNumbers, ReadLittleEndianAtOffset) {
    EXPECT_EQ(ByteExtension::ToInt(Bytes{1, 0, 0, 0}, 0), 1);
    // From offset 1 the bytes are 0, 1, 0, 0, lowest first: 0 + 1 * 256 = 256. The 9 before the
    // offset is skipped.
    EXPECT_EQ(ByteExtension::ToInt(Bytes{9, 0, 1, 0, 0}, 1), 256);
    EXPECT_EQ(ByteExtension::ToChar(Bytes{0x41, 0}, 0), u'A');
    // The byte 2 reads as true, so the test is for nonzero and not for 1.
    EXPECT_TRUE(ByteExtension::ToBoolean(Bytes{0, 2}, 1));
    EXPECT_THROW(ByteExtension::ToInt(Bytes{1, 0, 0}, 0), Engine::ArgumentException);
    EXPECT_THROW(ByteExtension::ToLong(Bytes{1}, 4), Engine::ArgumentOutOfRangeException);
}

TEST(ByteExtensionBits, IndexIsTakenModulo32) {
    EXPECT_TRUE(ByteExtension::GetBit(0x80, 7));
    EXPECT_FALSE(ByteExtension::GetBit(0xFF, 8));
    // Bit 8 has the value 256, which is lost when the result is cut to a byte. Index 32 wraps to 0
    // and sets the lowest bit, giving 1.
    EXPECT_EQ(ByteExtension::SetBit(0, 8), 0);
    EXPECT_EQ(ByteExtension::SetBit(0, 32), 1);
    EXPECT_EQ(ByteExtension::ClearBit(0xFF, 1), 0xFD);
    EXPECT_EQ(ByteExtension::ReverseBit(0xFF, 0), 0xFE);
}

TEST(ByteExtensionHash, DefaultNamedAndUnknown) {
    const Bytes abc{'a', 'b', 'c'};
    EXPECT_EQ(ByteExtension::ToHex(*ByteExtension::Hash(abc)), String("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(ByteExtension::ToHex(*ByteExtension::Hash(abc, String("MD5"))), String("900150983CD24FB0D6963F7D28E17F72"));
    // An unknown algorithm name gives an empty optional instead of an exception, so callers must
    // test the result before dereferencing it.
    EXPECT_FALSE(ByteExtension::Hash(abc, String("NOPE")).has_value());
}

TEST(ByteExtensionStreams, MemoryStreamOverTheCallersArray) {
    auto bytes = std::make_shared<Bytes>(Bytes{1, 2});
    auto stream = ByteExtension::ToMemoryStream(bytes);
    EXPECT_EQ(stream->Position(), 0);
    // The write lands in the shared array, not in a copy. One of the two bytes is now used, so
    // writing two more would need the stream to grow, which it refuses.
    stream->WriteByte(7);
    EXPECT_EQ((*bytes)[0], 7);
    EXPECT_THROW(stream->Write(Bytes{1, 2}), Engine::NotSupportedException);
    EXPECT_EQ(ByteExtension::Decode(Bytes{'h', 'i'}, Engine::Encoding::UTF8()), String("hi"));
}

TEST(ByteExtensionToType, ReadsTheSerialisedObjectAsT) {
    const Bytes list = Engine::BinarySerializer::Serialize(std::vector<int32_t>{1, 2});
    EXPECT_EQ(ByteExtension::ToType<std::vector<int32_t>>(list), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ByteExtension::ToType<String>(Engine::BinarySerializer::Serialize(String("x"))), String("x"));
    // An absent object gives an absent result.
    const Bytes null = Engine::BinarySerializer::Serialize(rttr::variant());
    EXPECT_TRUE(ByteExtension::ToType<String>(null).IsNull());
    EXPECT_EQ(ByteExtension::ToType<std::shared_ptr<std::vector<int32_t>>>(null), nullptr);
    EXPECT_FALSE(ByteExtension::ToType<std::optional<int32_t>>(null).has_value());
    // An object of another type; bytes that are no serialised object.
    EXPECT_THROW(ByteExtension::ToType<String>(list), Engine::InvalidCastException);
    EXPECT_THROW(ByteExtension::ToType<int32_t>(Bytes{1, 2, 3}), Engine::SerializationException);
}

}  // namespace
