/*
 * Checks the conversions between UTF-16 text and bytes for the built-in encodings, with the
 * expected bytes written out by hand. Whole-buffer calls come first, then lookup by name or code
 * page, detection from a byte order mark, and conversion from one encoding to another. Bad data is
 * expected to turn into a replacement character, while bad arguments throw. The decoder tests feed
 * one sequence in two chunks, since a decoder keeps unfinished bytes between calls.
 */
#include "platform/lang/encoding.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

TEST(Encoding, RoundTripsEveryForm) {
    // These characters take one, two, three and four bytes in UTF-8. The last is a surrogate pair
    // in UTF-16 (D83D DE00), so the text has length 5 for four characters.
    const String text(u"A\u00e9\u4e2d\U0001F600");
    struct Case {
        EncodingPtr encoding;
        Bytes bytes;
    };
    const Case cases[] = {
        {Encoding::UTF8(), {0x41, 0xC3, 0xA9, 0xE4, 0xB8, 0xAD, 0xF0, 0x9F, 0x98, 0x80}},
        {Encoding::Unicode(), {0x41, 0, 0xE9, 0, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE}},
        {Encoding::BigEndianUnicode(), {0, 0x41, 0, 0xE9, 0x4E, 0x2D, 0xD8, 0x3D, 0xDE, 0x00}},
        {Encoding::UTF32(), {0x41, 0, 0, 0, 0xE9, 0, 0, 0, 0x2D, 0x4E, 0, 0, 0x00, 0xF6, 0x01, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.encoding->GetBytes(text), c.bytes) << c.encoding->WebName();
        EXPECT_EQ(c.encoding->GetString(c.bytes), text) << c.encoding->WebName();
        // The counting methods must agree with the real conversions. Characters are counted in
        // UTF-16 units, so the four UTF-32 code points still count as 5.
        EXPECT_EQ(c.encoding->GetByteCount(text), static_cast<int32_t>(c.bytes.size()));
        EXPECT_EQ(c.encoding->GetCharCount(c.bytes), text.Length());
    }
}

TEST(Encoding, NarrowEncodingsReplaceWhatTheyCannotHold) {
    const String text(u"a\u00e9\u4e2d\U0001F600");
    EXPECT_EQ(Encoding::ASCII()->GetBytes(text), (Bytes{'a', '?', '?', '?'}));  // a pair is one '?'
    EXPECT_EQ(Encoding::Latin1()->GetBytes(text), (Bytes{'a', 0xE9, '?', '?'}));
    // ASCII uses '?' when decoding as well, not U+FFFD; Latin-1 maps the same byte to a character.
    EXPECT_EQ(Encoding::ASCII()->GetString(Bytes{'a', 0xE9}), String("a?"));
    EXPECT_EQ(Encoding::Latin1()->GetString(Bytes{'a', 0xE9}), String(u"a\u00e9"));
}

TEST(Encoding, InvalidInputBecomesReplacementCharacter) {
    // Only the bad byte is replaced, and decoding resumes at the next one, so 'b' survives.
    EXPECT_EQ(Encoding::UTF8()->GetString(Bytes{'a', 0xFF, 'b'}), String(u"a\uFFFDb"));
    // The two bytes of the cut-off sequence give one replacement character together, not one each.
    EXPECT_EQ(Encoding::UTF8()->GetString(Bytes{'a', 0xE4, 0xB8}), String(u"a\uFFFD"));  // truncated
    EXPECT_EQ(Encoding::Unicode()->GetString(Bytes{0x00, 0xD8, 'a', 0}), String(u"\uFFFDa"));  // lone high
    EXPECT_EQ(Encoding::Unicode()->GetString(Bytes{'a', 0, 'b'}), String(u"a\uFFFD"));  // odd length
    EXPECT_EQ(Encoding::UTF32()->GetString(Bytes{0, 0, 0x11, 0}), String(u"\uFFFD"));    // past U+10FFFF
    // Unpaired surrogates encode as U+FFFD.
    EXPECT_EQ(Encoding::UTF8()->GetBytes(std::u16string_view(u"\xD800x", 2)), (Bytes{0xEF, 0xBF, 0xBD, 'x'}));
    // A low surrogate without a high one is treated like the reverse case. FD FF is U+FFFD with
    // the low byte first.
    EXPECT_EQ(Encoding::Unicode()->GetBytes(std::u16string_view(u"\xDC00", 1)), (Bytes{0xFD, 0xFF}));
}

TEST(Encoding, PreamblesAndNames) {
    EXPECT_EQ(Encoding::UTF8()->GetPreamble(), (Bytes{0xEF, 0xBB, 0xBF}));
    // Default and UTF8 differ here: only the latter announces a byte order mark.
    EXPECT_TRUE(Encoding::Default()->GetPreamble().empty());
    EXPECT_EQ(Encoding::Unicode()->GetPreamble(), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(Encoding::BigEndianUnicode()->GetPreamble(), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(Encoding::UTF32()->GetPreamble(), (Bytes{0xFF, 0xFE, 0, 0}));
    EXPECT_TRUE(Encoding::ASCII()->GetPreamble().empty());
    // GetBytes never writes the preamble.
    EXPECT_EQ(Encoding::UTF8()->GetBytes(String("a")), Bytes{'a'});
    EXPECT_EQ(Encoding::UTF8()->WebName(), String("utf-8"));
    EXPECT_EQ(Encoding::Unicode()->WebName(), String("utf-16"));
    EXPECT_EQ(Encoding::ASCII()->EncodingName(), String("US-ASCII"));
    // Names match without regard to case, and the lookup has to hand back the same shared object
    // as the accessor, because the pointers are compared.
    EXPECT_EQ(Encoding::GetEncoding(String("UTF-8")), Encoding::UTF8());
    EXPECT_EQ(Encoding::GetEncoding(String("us-ascii")), Encoding::ASCII());
    EXPECT_EQ(Encoding::GetEncoding(String("ISO-8859-1")), Encoding::Latin1());
    EXPECT_EQ(Encoding::GetEncoding(1201), Encoding::BigEndianUnicode());
    EXPECT_THROW(Encoding::GetEncoding(String("klingon")), ArgumentException);
    // A default-constructed String is null, which is a different error from an unknown name.
    EXPECT_THROW(Encoding::GetEncoding(String()), ArgumentNullException);
    EXPECT_THROW(Encoding::UTF8()->GetBytes(String()), ArgumentNullException);
}

TEST(Encoding, DetectsByteOrderMarks) {
    struct Case {
        Bytes bytes;
        int32_t codePage;
        int32_t length;
    };
    // FF FE 00 00 starts with the UTF-16 mark FF FE, so detection must try the four-byte mark
    // first; otherwise it would report 1200 with length 2.
    for (const Case& c : {Case{{0xEF, 0xBB, 0xBF, 'a'}, 65001, 3}, Case{{0xFF, 0xFE, 'a', 0}, 1200, 2},
                          Case{{0xFE, 0xFF, 0, 'a'}, 1201, 2}, Case{{0xFF, 0xFE, 0, 0}, 12000, 4},
                          Case{{0, 0, 0xFE, 0xFF}, 12001, 4}}) {
        // Starts at a value detection never reports, so a call that failed to set it would be
        // noticed.
        int32_t length = -1;
        const EncodingPtr e = Encoding::DetectFromPreamble(c.bytes, length);
        ASSERT_TRUE(e) << c.codePage;
        EXPECT_EQ(e->CodePage(), c.codePage);
        EXPECT_EQ(length, c.length);
    }
    int32_t length = -1;
    // An incomplete mark is no mark: the result is null and the length is still written, as 0.
    EXPECT_EQ(Encoding::DetectFromPreamble(Bytes{0xEF, 0xBB}, length), nullptr);
    EXPECT_EQ(length, 0);
}

TEST(Encoding, GetStringRangeIsChecked) {
    const Bytes bytes{'a', 'b', 'c'};
    EXPECT_EQ(Encoding::UTF8()->GetString(bytes, 1, 2), String("bc"));
    EXPECT_THROW(Encoding::UTF8()->GetString(bytes, -1, 1), ArgumentOutOfRangeException);
    // The start is valid, but 2 + 2 runs past the three bytes.
    EXPECT_THROW(Encoding::UTF8()->GetString(bytes, 2, 2), ArgumentOutOfRangeException);
}

TEST(Encoding, DecoderJoinsSequencesSplitAcrossChunks) {
    const Bytes utf8{0xF0, 0x9F, 0x98, 0x80, 'x'};
    // The cut runs from 0 to the full size, so either chunk may also be empty. A fresh decoder is
    // needed for each cut because it carries state. GetChars appends to out, and the final true
    // marks the end of input.
    for (std::size_t cut = 0; cut <= utf8.size(); ++cut) {
        auto decoder = Encoding::UTF8()->GetDecoder();
        std::u16string out;
        decoder->GetChars(std::span(utf8).first(cut), out, false);
        decoder->GetChars(std::span(utf8).subspan(cut), out, true);
        EXPECT_EQ(out, u"\U0001F600x") << cut;
    }
    const Bytes utf16 = Encoding::Unicode()->GetBytes(String(u"\U0001F600"));
    // Cuts at 1 and 3 split a code unit, while the cut at 2 separates the two surrogates; the
    // decoder must bridge both.
    for (std::size_t cut = 0; cut <= utf16.size(); ++cut) {
        auto decoder = Encoding::Unicode()->GetDecoder();
        std::u16string out;
        decoder->GetChars(std::span(utf16).first(cut), out, false);
        decoder->GetChars(std::span(utf16).subspan(cut), out, true);
        EXPECT_EQ(out, u"\U0001F600") << cut;
    }
    auto decoder = Encoding::UTF8()->GetDecoder();
    std::u16string out;
    decoder->GetChars(Bytes{0xE4, 0xB8}, out, true);  // flush turns the unfinished tail into U+FFFD
    EXPECT_EQ(out, u"\uFFFD");
}

TEST(Encoding, ConvertReencodes) {
    const Bytes utf8 = Encoding::UTF8()->GetBytes(String(u"h\u00e9"));
    // The source encoding comes first, then the target.
    EXPECT_EQ(Encoding::Convert(*Encoding::UTF8(), *Encoding::Unicode(), utf8), (Bytes{'h', 0, 0xE9, 0}));
}
