/*
 * Checks Guid through its text forms, its byte layout, its ordering and its random creation. Most
 * cases start from one fixed sample that is formatted, parsed back and compared, so ToString,
 * Parse, ParseExact and the byte conversions are held to the same value. Failing input is checked
 * twice, through the Try methods that return false and through the calls that throw.
 */
#include "platform/lang/guid.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

// All sixteen bytes differ, so a byte that is dropped or put in the wrong place changes the
// result.
const Guid kSample(0x00112233u, 0x4455, 0x6677, {0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff});

TEST(GuidTest, FormatsEachForm) {
    struct Case {
        const char* format;
        const char* text;
    };
    // The empty format gives the same text as D, and the lower-case p shows that format letters
    // ignore case.
    for (const Case& c : {Case{"N", "00112233445566778899aabbccddeeff"},
                          Case{"D", "00112233-4455-6677-8899-aabbccddeeff"},
                          Case{"", "00112233-4455-6677-8899-aabbccddeeff"},
                          Case{"B", "{00112233-4455-6677-8899-aabbccddeeff}"},
                          Case{"p", "(00112233-4455-6677-8899-aabbccddeeff)"},
                          Case{"X", "{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}"}}) {
        EXPECT_EQ(kSample.ToString(c.format).ToUtf8(), c.text) << c.format;
        EXPECT_EQ(Guid::Parse(c.text), kSample) << c.text;
        if (*c.format) {
            EXPECT_EQ(Guid::ParseExact(c.text, c.format), kSample) << c.format;
        }
    }
    EXPECT_EQ(kSample.ToString().ToUtf8(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Empty.ToString().ToUtf8(), "00000000-0000-0000-0000-000000000000");
    EXPECT_THROW(kSample.ToString("Q"), FormatException);
    EXPECT_THROW(kSample.ToString("NN"), FormatException);
}

TEST(GuidTest, ParseAcceptsCaseAndSpaceRejectsTheRest) {
    EXPECT_EQ(Guid::Parse("  00112233-4455-6677-8899-AABBCCDDEEFF\t"), kSample);
    // The X form allows spaces between items and fewer digits than the field holds: 0x112233 reads
    // as 0x00112233.
    EXPECT_EQ(Guid::Parse("{ 0x112233, 0x4455,0x6677 ,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}"), kSample);
    EXPECT_EQ(Guid(String("00112233445566778899aabbccddeeff")), kSample);
    for (const char* bad : {"", "not a guid", "00112233-4455-6677-8899-aabbccddeef",
                            "00112233-4455-6677-8899-aabbccddeefg", "0011223344556677-8899-aabbccddeeff",
                            "{00112233-4455-6677-8899-aabbccddeeff)", "00112233445566778899aabbccddeeff0",
                            "{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee}}",
                            "{0x001122334,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}"}) {
        // Starting from a non-empty value proves that a failed TryParse overwrites its output with
        // Empty.
        Guid g = kSample;
        EXPECT_FALSE(Guid::TryParse(bad, g)) << bad;
        EXPECT_EQ(g, Guid::Empty);
        EXPECT_THROW(Guid::Parse(bad), FormatException) << bad;
    }
    // A null String is an argument error, while the empty text above is a format error.
    EXPECT_THROW(Guid::Parse(String()), ArgumentNullException);
    EXPECT_THROW(Guid::ParseExact("00112233445566778899aabbccddeeff", "D"), FormatException);
    Guid g;
    EXPECT_FALSE(Guid::TryParseExact("00112233-4455-6677-8899-aabbccddeeff", "N", g));
    EXPECT_TRUE(Guid::TryParseExact("00112233-4455-6677-8899-aabbccddeeff", "D", g));
}

TEST(GuidTest, ByteArrayIsMixedEndian) {
    // The first three fields are stored low byte first, so 0x00112233 becomes 33 22 11 00. The
    // last eight bytes keep their order.
    const std::array<uint8_t, 16> expected{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                           0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(kSample.ToByteArray(), expected);
    EXPECT_EQ(Guid(std::span<const uint8_t>(expected)), kSample);
    const uint8_t shortArray[15] = {};
    EXPECT_THROW(Guid(std::span<const uint8_t>(shortArray)), ArgumentException);
}

TEST(GuidTest, OrderComparesFieldsUnsigned) {
    // Compared as signed numbers, 0x80000000 would be negative and sort first. The larger later
    // fields of low must not matter once the first field differs.
    const Guid high(0x80000000u, 0, 0, {});
    const Guid low(0x7fffffffu, 0xffff, 0xffff, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff});
    EXPECT_GT(high, low);
    EXPECT_EQ(high.CompareTo(low), 1);
    EXPECT_LT(Guid(1, 2, 3, {0, 0, 0, 0, 0, 0, 0, 1}), Guid(1, 2, 3, {0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(kSample.CompareTo(kSample), 0);
}

TEST(GuidTest, NewGuidIsRandomVersion4) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const Guid g = Guid::NewGuid();
        const std::string text = g.ToString().ToUtf8();
        // Index 14 is the first digit of the third group (8 + 1 + 4 + 1) and holds the version.
        // Index 19 opens the fourth group, where the variant bits 10 leave 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(Guid::Parse(text), g);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_NE(std::hash<Guid>{}(Guid::NewGuid()), std::hash<Guid>{}(Guid::Empty));
}

}  // namespace
}  // namespace Engine
