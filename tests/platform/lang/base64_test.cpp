/*
 * Tests Base64 and hex conversion with known pairs, a round trip over all 256 byte values and
 * malformed text. Bad input makes Decode and Parse throw, while TryDecode reports it by returning
 * false.
 */
#include "platform/lang/base64.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

namespace {
Bytes B(const char* s) { return Bytes(s, s + std::char_traits<char>::length(s)); }
}  // namespace

TEST(Base64, KnownAnswersAndRoundTrip) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // The lengths cover each remainder of a division by 3, so two, one and no padding signs all
    // occur.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"},
                          Case{"abc=", "YWJjPQ=="}}) {
        EXPECT_EQ(Base64::Encode(B(c.plain)), String(c.encoded));
        EXPECT_EQ(Base64::Decode(String(c.encoded)), B(c.plain));
    }
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    const String text = Base64::Encode(all);
    // The 256 bytes become 344 characters on one line, without the breaks that MIME encoders
    // insert.
    EXPECT_EQ(text.View().find_first_of(u"\r\n"), std::u16string_view::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, DecodeSkipsWhiteSpace) { EXPECT_EQ(Base64::Decode(String(" Zm9v\r\nYmE=\t")), B("fooba")); }

TEST(Base64, BadInputIsFormatError) {
    for (const char* bad : {"Zm9", "Zm9v!", "Zg===", "Z===", "Zg=a", "Zm=vYmE=", "=Zg="}) {
        EXPECT_THROW(Base64::Decode(String(bad)), FormatException) << bad;
        Bytes out{1};
        EXPECT_FALSE(Base64::TryDecode(String(bad), out)) << bad;
        // A failed TryDecode leaves the output as it was.
        EXPECT_EQ(out, Bytes{1});
    }
    // A default String is null, which is an argument error, whereas empty text decodes to no
    // bytes.
    EXPECT_THROW(Base64::Decode(String()), ArgumentNullException);
}

TEST(Hex, UpperLowerAndParse) {
    const Bytes bytes{0x0A, 0xFF, 0x10};
    EXPECT_EQ(Hex::ToString(bytes), String("0AFF10"));
    EXPECT_EQ(Hex::ToString(bytes, false), String("0aff10"));
    EXPECT_EQ(Hex::Parse(String("0aFf10")), bytes);
    // An odd number of digits leaves half a byte over.
    EXPECT_THROW(Hex::Parse(String("0a1")), FormatException);
    EXPECT_THROW(Hex::Parse(String("0g")), FormatException);
}
