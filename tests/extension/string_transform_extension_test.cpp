/*
 * Exercises the helpers that turn text into other text, bytes, compressed data or files, and
 * checks both the result and the exception for bad input. Formatting and casing are tried under
 * several cultures, each installed for a limited scope. ReverseLine works on a builder shared
 * between callers behind a lock, so it is also called from several threads and once more after a
 * failure. The tests that touch the disk share a fixture giving each its own temporary folder,
 * while the rest need no setup.
 */
#include "framework/extension/string_transform_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "culture_scope.h"
#include "platform/lang/base64.h"
#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/directory.h"
#include "platform/lang/io/file.h"
#include "platform/lang/io/path.h"
#include "tests/platform/engine/temp_folder.h"

using namespace Veko::Extension;
using Engine::String;
using Strings = std::vector<String>;
using Bytes = std::vector<uint8_t>;

namespace {
const String Null;
}  // namespace

TEST(StringTransformExtension, FormatUsesCurrentOrGivenCulture) {
    EXPECT_EQ(StringExtension::Format("{0}-{1}-{2}", 1, "b", 2.5), String("1-b-2.5"));
    // The scope lasts to the end of the test, so the check above runs before it and the ones below
    // run under German rules. A culture passed after the format text overrides the current one.
    const VekoTest::CultureScope german("de-DE");
    EXPECT_EQ(StringExtension::Format("{0:F1}", 2.5), String("2,5"));
    EXPECT_EQ(StringExtension::Format("{0:F1}", Engine::CultureInfo::InvariantCulture(), 2.5), String("2.5"));
    EXPECT_THROW(StringExtension::Format("{1}", 1), Engine::FormatException);
}

TEST(StringTransformExtension, CaseForms) {
    EXPECT_EQ(StringExtension::ToUpperFirstLetter("élan"), String("Élan"));
    EXPECT_EQ(StringExtension::ToUpperFirstLetter(" a"), String(" a"));
    EXPECT_EQ(StringExtension::ToUpperFirstLetter("aBC"), String("ABC"));
    // Blank input gives an empty text that is not null, and whitespace is dropped. Leading blanks
    // before a letter are kept, as " a" shows above, and nothing is capitalized then.
    for (const String& blank : {Null, String(""), String(" \t")}) {
        const String result = StringExtension::ToUpperFirstLetter(blank);
        EXPECT_FALSE(result.IsNull());
        EXPECT_EQ(result, String(""));
    }
    // A word entirely in capitals is taken as an acronym and left alone, while the mixed "wORLD"
    // is normalized to "World".
    EXPECT_EQ(StringExtension::ToTitleCase("hello wORLD NASA"), String("Hello World NASA"));
    {
        const VekoTest::CultureScope turkish("tr-TR");
        // Turkish capitalizes "i" to a dotted capital, so this result shows that the current
        // culture is used. ToTitleCase below gets the same culture as an argument, outside the
        // scope.
        EXPECT_EQ(StringExtension::ToUpperFirstLetter("istanbul"), String("İstanbul"));
    }
    EXPECT_EQ(StringExtension::ToTitleCase("istanbul", Engine::CultureInfo(String("tr-TR"))), String("İstanbul"));
}

TEST(StringTransformExtension, PluralAndSpacing) {
    // The ending picks the suffix, and a final "x" takes a plain "s". Only the part before the
    // first " of " is made plural, so "box of city of tea" changes just its first word. With
    // nothing before " of ", the suffix goes to the end of the whole text.
    const std::pair<const char*, const char*> plurals[] = {
        {"box", "boxs"},          {"dish", "dishes"},   {"church", "churches"}, {"city", "cities"},
        {"potato", "potatoes"},   {"bus", "buses"},     {"glass", "glasses"},   {"cup", "cups"},
        {"cup of tea", "cups of tea"}, {" of tea", " of teas"}, {"box of city of tea", "boxs of city of tea"},
    };
    for (const auto& [singular, plural] : plurals) EXPECT_EQ(StringExtension::ToPlural(singular), String(plural)) << singular;
    EXPECT_THROW(StringExtension::ToPlural(Null), Engine::NullReferenceException);

    // In a run of capitals the last one belongs to the next word, giving "ABC Def". Digits form a
    // word of their own, leading blanks are dropped, and accented capitals count as capitals.
    const std::pair<const char*, const char*> spaced[] = {
        {"HelloWorld", "Hello World"}, {"ABCDef", "ABC Def"}, {"item2Go", "item 2 Go"},
        {"itemCount42", "item Count 42"}, {"  lead", "lead"}, {"ÀbcDef", "Àbc Def"},
    };
    for (const auto& [in, out] : spaced) EXPECT_EQ(StringExtension::SpaceOnUpper(in), String(out)) << in;
}

TEST(StringTransformExtension, Repeat) {
    EXPECT_EQ(StringExtension::Repeat("ab", 3), String("ababab"));
    EXPECT_EQ(StringExtension::Repeat("x", 4), String("xxxx"));
    EXPECT_EQ(StringExtension::Repeat("x", 0), String(""));
    EXPECT_EQ(StringExtension::Repeat("", 5), String(""));
    EXPECT_THROW(StringExtension::Repeat("x", -1), Engine::ArgumentOutOfRangeException);
    // The count alone fits in 32 bits, but 3 x 0x40000000 is 3221225472 characters, above the
    // limit of 2147483647. The product has to be checked without letting it wrap.
    EXPECT_THROW(StringExtension::Repeat("abc", 0x40000000), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(StringExtension::Repeat(Null, 2), Engine::NullReferenceException);
}

TEST(StringTransformExtension, ReplaceAllForms) {
    // Replacements run in order over the running result.
    EXPECT_EQ(StringExtension::ReplaceAll("abc", Strings{"a", "bb"}, String("b")), String("bc"));
    // A null replacement deletes each match.
    EXPECT_EQ(StringExtension::ReplaceAll("a-b-c", Strings{"-"}, Null), String("abc"));
    EXPECT_EQ(StringExtension::ReplaceAll("cat dog", Strings{"cat", "dog"},
                                          [](const String& s) { return s.ToUpper(); }),
              String("CAT DOG"));
    // Pairs are applied one after the other, so earlier output can be replaced again: "a" to "c"
    // gives "cbc", then "c" to "d" gives "dbd".
    EXPECT_EQ(StringExtension::ReplaceAll("abc", Strings{"a", "c"}, Strings{"c", "d"}), String("dbd"));
    EXPECT_EQ(StringExtension::ReplaceAll("abc", Strings{}, Strings{}), String("abc"));
    EXPECT_THROW(StringExtension::ReplaceAll("abc", Strings{"a"}, nullptr), Engine::NullReferenceException);
}

TEST(StringTransformExtension, ReplaceAllFailures) {
    try {
        // Two old values with one new value, and the reverse below, are both errors. Each is
        // reported against newValues, and only the message tells shorter from longer.
        StringExtension::ReplaceAll("abc", Strings{"a", "b"}, Strings{"x"});
        FAIL() << "no error";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), String("newValues"));
        EXPECT_NE(e.Message().IndexOf(String("newValues sequence is shorter than oldValues sequence")), -1);
    }
    try {
        StringExtension::ReplaceAll("abc", Strings{"a"}, Strings{"x", "y"});
        FAIL() << "no error";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), String("newValues"));
        EXPECT_NE(e.Message().IndexOf(String("newValues sequence is longer than oldValues sequence")), -1);
    }
    // Inside a list of replacements a null is an error, unlike the single null replacement that
    // deletes matches.
    EXPECT_THROW(StringExtension::ReplaceAll("abc", Strings{"a"}, Strings{Null}), Engine::InvalidOperationException);
    // An empty or null search text must be refused by all three overloads: the single replacement,
    // the paired list and the callback.
    for (const String& bad : {Null, String("")}) {
        EXPECT_THROW(StringExtension::ReplaceAll("abc", Strings{bad}, String("x")), Engine::ArgumentException);
        EXPECT_THROW(StringExtension::ReplaceAll("abc", Strings{bad}, Strings{"x"}), Engine::ArgumentException);
        EXPECT_THROW(StringExtension::ReplaceAll("abc", Strings{bad}, [](const String& s) { return s; }),
                     Engine::ArgumentException);
    }
}

TEST(StringTransformExtension, Reversal) {
    EXPECT_EQ(StringExtension::Reverse("abc"), String("cba"));
    EXPECT_EQ(StringExtension::Reverse("a"), String("a"));
    EXPECT_TRUE(StringExtension::Reverse(Null).IsNull());
    // Every line is written with a newline after it, including the last. A final "\n" in the input
    // therefore counts as an extra empty line, which moves to the front: "a\n" becomes "\na\n".
    EXPECT_EQ(StringExtension::ReverseLine("a\nb\nc"), String("c\nb\na\n"));
    EXPECT_EQ(StringExtension::ReverseLine("a\n"), String("\na\n"));
    EXPECT_EQ(StringExtension::ReverseLine(""), String("\n"));
    EXPECT_THROW(StringExtension::ReverseLine(Null), Engine::NullReferenceException);
    // The failure released the lock.
    EXPECT_EQ(StringExtension::ReverseLine("x\ny"), String("y\nx\n"));
}

// Each thread uses its own first line, so text from another caller in the shared builder would
// make the comparison fail. Mismatches are counted in one slot per thread, which needs no lock
// because the vector is sized beforehand and read only after every join.
TEST(StringTransformExtension, ReverseLineCallersDoNotMixOnTheSharedBuilder) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop variable changes while earlier
        // threads are still running.
        threads.emplace_back([t, &wrong] {
            const String first = String::Format(String("first{0}"), t);
            const String text = first + String("\nsecond\nthird");
            const String expected = String("third\nsecond\n") + first + String("\n");
            for (int i = 0; i < 300; ++i)
                if (StringExtension::ReverseLine(text) != expected) ++wrong[t];
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(StringTransformExtension, HtmlSafe) {
    EXPECT_EQ(StringExtension::ToHtmlSafe("a<b"), String("a&#60;b"));
    EXPECT_EQ(StringExtension::ToHtmlSafe("a b", false, true), String("a&nbsp;b"));
    // With the second argument true, every character becomes a numeric reference, and a space then
    // comes out as "&#32;" even though the third argument asks for "&nbsp;". That third argument
    // affects spaces only: the newline below stays "&#10;".
    EXPECT_EQ(StringExtension::ToHtmlSafe("a b", true, true), String("&#97;&#32;&#98;"));
    EXPECT_EQ(StringExtension::ToHtmlSafe("a\nb", false, true), String("a&#10;b"));
    EXPECT_EQ(StringExtension::ToHtmlSafe("x\"&'>", true), String("&#120;&#34;&#38;&#39;&#62;"));
    EXPECT_EQ(StringExtension::ToHtmlSafe(String(u"€ ok #%")), String(u"&#8364; ok #%"));
    for (const String& blank : {Null, String(""), String("   ")}) EXPECT_EQ(StringExtension::ToHtmlSafe(blank), String(""));
}

TEST(StringTransformExtension, HtmlEscapeSetMembers) {
    int members = 0;
    // The counter is wider than char16_t on purpose, since a 16-bit one would wrap after 0xFFFF
    // and the loop would never end.
    for (int32_t c = 0; c <= 0xFFFF; ++c) members += StringExtension::Detail::IsHtmlEscaped(static_cast<char16_t>(c));
    // 280 listed values, 215 and 247 twice.
    EXPECT_EQ(members, 278);
    // The values probe the edges of the set: 26 and 28 are in but 27 is not, 127 is in but 128 is
    // not, and 160 and 256 are in while 159 and 257 are not. Wide integers also make a failure
    // print the number instead of a character.
    for (int32_t c : {0, 26, 28, 127, 160, 215, 247, 256, 8364, 9830, 8596, 977})
        EXPECT_TRUE(StringExtension::Detail::IsHtmlEscaped(static_cast<char16_t>(c))) << c;
    for (int32_t c : {27, 32, 35, 36, 37, 65, 122, 128, 159, 257, 930, 9831, 0xFFFF})
        EXPECT_FALSE(StringExtension::Detail::IsHtmlEscaped(static_cast<char16_t>(c))) << c;
}

TEST(StringTransformExtension, Encodings) {
    const String text(u"h\u00e9llo \u4e16");
    EXPECT_EQ(StringExtension::GetBytes("hé"), (Bytes{'h', 0xC3, 0xA9}));
    // Unicode here means UTF-16 with the low byte first, so each character gives two bytes. The
    // default above is UTF-8, where the accented letter takes two bytes and "h" one.
    EXPECT_EQ(StringExtension::GetBytes("hé", Engine::Encoding::Unicode()), (Bytes{'h', 0, 0xE9, 0}));
    EXPECT_THROW(StringExtension::GetBytes("h", nullptr), Engine::NullReferenceException);
    EXPECT_EQ(StringExtension::Encode(text, Engine::Encoding::UTF8(), Engine::Encoding::Unicode()), text);
    // ASCII has no accented letters, so the character is replaced by "?" without an error. The
    // round trip above loses nothing because both encodings can hold the whole text.
    EXPECT_EQ(StringExtension::Encode("hé", Engine::Encoding::UTF8(), Engine::Encoding::ASCII()), String("h?"));

    EXPECT_EQ(StringExtension::EncodeBase64("hé"), String("aMOp"));
    // In UTF-16 the letter is two bytes, 68 00, so one "=" fills up the group of four. The three
    // UTF-8 bytes in the check above need no padding.
    EXPECT_EQ(StringExtension::EncodeBase64("h", Engine::Encoding::Unicode()), String("aAA="));
    EXPECT_EQ(StringExtension::DecodeBase64("aMOp"), String("hé"));
    EXPECT_EQ(StringExtension::DecodeBase64("aAA=", Engine::Encoding::Unicode()), String("h"));
    EXPECT_THROW(StringExtension::DecodeBase64("a*b="), Engine::FormatException);

    const auto stream = StringExtension::ToStream("hé");
    EXPECT_EQ(stream->Position(), 0);
    EXPECT_EQ(stream->ToArray(), (Bytes{'h', 0xC3, 0xA9}));
    // Position 3 is the end of the three bytes. A write there would have to lengthen the stream,
    // which is refused.
    stream->Position(3);
    EXPECT_THROW(stream->WriteByte(1), Engine::NotSupportedException);
}

TEST(StringTransformExtension, CompressRoundTrips) {
    std::u16string long_text;
    for (int i = 0; i < 5000; ++i) long_text += static_cast<char16_t>(u'a' + i % 26);
    // The samples cover no data at all, a single character, a surrogate pair that must survive the
    // encoding, and a long repetitive text.
    for (const String& s : {String(""), String("a"), String(u"h\u00e9llo \u4e16\U0001F600"), String(long_text)})
        EXPECT_EQ(StringExtension::Decompress(StringExtension::Compress(s)), s);
    const Bytes packed = Engine::Base64::Decode(StringExtension::Compress("abc"));
    // A gzip member has at least a 10-byte header and an 8-byte trailer. Stopping here also guards
    // the indexing and the subtraction below.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1F);
    EXPECT_EQ(packed[1], 0x8B);
    EXPECT_THROW(StringExtension::Decompress("not base64!"), Engine::FormatException);
    // Decompress can fail at two stages: text that is not Base64 gives FormatException, and valid
    // Base64 whose bytes are not gzip gives InvalidDataException.
    EXPECT_THROW(StringExtension::Decompress(StringExtension::EncodeBase64("plain text")), Engine::InvalidDataException);
    // A cut-off member is an error, never a partial text.
    const String cut = Engine::Base64::Encode(std::span(packed).first(packed.size() - 4));
    // The four missing bytes are the length field that closes the gzip trailer. The compressed
    // data itself is complete, so only a check of the trailer notices the cut.
    EXPECT_THROW(StringExtension::Decompress(cut), Engine::InvalidDataException);
}

// A fresh temporary folder for each test, removed afterwards.
class StringTransformExtensionFiles : public ::testing::Test {
protected:
    String PathOf(const char* name) const { return Engine::Path::Combine(dir_, String(name)); }
    Engine::Testing::TempFolder folder_;
    // Built from folder_, so it has to stay declared after it: members are initialized in order of
    // declaration.
    String dir_{folder_.Path().string()};
};

TEST_F(StringTransformExtensionFiles, DirectoryShortcuts) {
    const String nested = PathOf("a/b/c");
    EXPECT_FALSE(StringExtension::ExistDirectory(nested));
    // Missing parent folders are created along the way, and the path is returned so calls can be
    // chained. Repeating the call on an existing folder is no error.
    EXPECT_EQ(StringExtension::CreateDirectory(nested), nested);
    EXPECT_TRUE(StringExtension::ExistDirectory(nested));
    EXPECT_EQ(StringExtension::CreateDirectory(nested), nested);
    // Folder "a" still contains "b", so the delete must fail and leave the tree as it was.
    // Deleting a folder that is already gone, further down, is accepted.
    EXPECT_THROW(StringExtension::DeleteDirectory(PathOf("a")), Engine::IOException);
    EXPECT_TRUE(StringExtension::ExistDirectory(nested));
    EXPECT_EQ(StringExtension::DeleteDirectory(nested), nested);
    EXPECT_FALSE(StringExtension::ExistDirectory(nested));
    EXPECT_EQ(StringExtension::DeleteDirectory(nested), nested);
}

TEST_F(StringTransformExtensionFiles, FileShortcuts) {
    const String file = PathOf("note.txt");
    EXPECT_FALSE(StringExtension::ExistFile(file));
    // The text mixes all three line endings. ReadAllText must return them unchanged, while
    // ReadAllLines splits at each and counts "\r\n" as one.
    const String text(u"één\r\ntwee\nthree\rfour");
    EXPECT_EQ(StringExtension::WriteAllText(text, file), text);
    EXPECT_TRUE(StringExtension::ExistFile(file));
    const Bytes bytes = StringExtension::ReadAllBytes(file);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xC3);  // no byte-order mark
    EXPECT_EQ(StringExtension::ReadAllText(file), text);
    EXPECT_EQ(StringExtension::ReadAllLines(file), (Strings{String(u"één"), "twee", "three", "four"}));
    // Overwrites.
    StringExtension::WriteAllText("short", file);
    EXPECT_EQ(StringExtension::ReadAllText(file), String("short"));

    Engine::File::WriteAllText(file, String(u"bom é"), Engine::Encoding::Unicode());
    // ReadAllText is told no encoding, yet must read back a file written as UTF-16.
    EXPECT_EQ(StringExtension::ReadAllText(file), String(u"bom é"));

    EXPECT_EQ(StringExtension::DeleteFile(file), file);
    EXPECT_FALSE(StringExtension::ExistFile(file));
    EXPECT_EQ(StringExtension::DeleteFile(file), file);
    // Reading an absent file throws, although deleting one does not. Writing does not create a
    // missing parent folder either, as the last check shows.
    EXPECT_THROW(StringExtension::ReadAllText(file), Engine::FileNotFoundException);
    EXPECT_THROW(StringExtension::WriteAllText("x", PathOf("missing/x.txt")), Engine::DirectoryNotFoundException);
}

TEST(StringTransformExtension, CombinePaths) {
    EXPECT_EQ(StringExtension::CombinePath("a", "b"), String("a/b"));
    EXPECT_EQ(StringExtension::CombinePath("a/", "b"), String("a/b"));
    EXPECT_EQ(StringExtension::CombinePath("", "b"), String("b"));
    // A rooted second part replaces everything before it. In the longer chain below, "/r" discards
    // "a" and "b", and only "d" is appended to it.
    EXPECT_EQ(StringExtension::CombinePath("a", "/b"), String("/b"));
    // A separator is added only where the part before it lacks one, so "c/" does not lead to a
    // double slash.
    EXPECT_EQ(StringExtension::CombinePaths("a", Strings{"b", "c/", "d"}), String("a/b/c/d"));
    EXPECT_EQ(StringExtension::CombinePaths("a", Strings{"b", "/r", "d"}), String("/r/d"));
    EXPECT_EQ(StringExtension::CombinePaths("a", Strings{}), String("a"));
    EXPECT_THROW(StringExtension::CombinePath(Null, "b"), Engine::ArgumentNullException);
}
