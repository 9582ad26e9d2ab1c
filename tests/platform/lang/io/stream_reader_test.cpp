/*
 * Tests the text readers and writers over byte streams, then their string-backed counterparts.
 * Bytes are prepared in a MemoryStream, decoded by a reader and compared as text, or text goes
 * through a writer and the stream's bytes are compared. Much of the work lies at the edges:
 * byte-order marks, characters and line ends cut by a buffer boundary, and who closes the
 * underlying stream. Checks made after closing rely on MemoryStream keeping its content readable.
 */
#include "platform/lang/io/stream_reader.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/memory_stream.h"
#include "platform/lang/io/stream_writer.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

namespace {

// GetBytes yields only the text, so the mark is put in front by hand to imitate a file that starts
// with one.
Bytes WithMark(const EncodingPtr& e, const String& text) {
    Bytes b = e->GetPreamble();
    const Bytes body = e->GetBytes(text);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

}  // namespace

TEST(StreamReader, DetectsTheMarkAndSkipsIt) {
    const String text(u"\u00e9\u4e2d\U0001F600 line\r\nnext");
    // No encoding is passed to the reader, so the mark alone must select it. A little-endian
    // UTF-32 mark, FF FE 00 00, begins with the UTF-16 mark FF FE, so the longer one has to be
    // tried first.
    for (const EncodingPtr& e : {Encoding::UTF8(), Encoding::Unicode(), Encoding::BigEndianUnicode(), Encoding::UTF32()}) {
        StreamReader reader(std::make_shared<MemoryStream>(WithMark(e, text)));
        EXPECT_EQ(reader.ReadToEnd(), text) << e->WebName();
        EXPECT_EQ(reader.CurrentEncoding()->CodePage(), e->CodePage());
    }
    // With detection off, a foreign mark is text; the reader's own mark is still skipped.
    StreamReader plain(std::make_shared<MemoryStream>(WithMark(Encoding::Unicode(), "a")), Encoding::Latin1(), false);
    // Latin-1 turns each byte into one character: FF FE 61 00 becomes four. The explicit length
    // keeps the final NUL, at which a plain pointer constructor would stop.
    EXPECT_EQ(plain.ReadToEnd(), String(std::u16string(u"\u00ff\u00fea\0", 4)));
    StreamReader own(std::make_shared<MemoryStream>(WithMark(Encoding::UTF8(), "a")), Encoding::UTF8(), false);
    EXPECT_EQ(own.ReadToEnd(), String("a"));
    // Invalid bytes read as U+FFFD.
    StreamReader bad(std::make_shared<MemoryStream>(Bytes{'a', 0xFF, 'b'}));
    EXPECT_EQ(bad.ReadToEnd(), String(u"a\uFFFDb"));
}

TEST(StreamReader, LinesPeekAndEndAcrossSmallBuffers) {
    // A 128-byte buffer splits the multi-byte characters and the "\r\n" pairs at many places.
    std::u16string text;
    // Each repeat takes 3 + 4 + 1 + 2 = 10 bytes in UTF-8, so the boundaries drift through the
    // pattern: 128 leaves a remainder of 8, and 256 leaves 6, which falls inside the four-byte
    // character.
    for (int i = 0; i < 60; ++i) text += u"\u4e2d\U0001F600x\r\n";
    text += u"tail\r";
    StreamReader reader(std::make_shared<MemoryStream>(Encoding::UTF8()->GetBytes(text)), Encoding::UTF8(), true, 128);
    for (int i = 0; i < 60; ++i) {
        // Peek must not consume, or the line read next would lack its first character.
        EXPECT_EQ(reader.Peek(), 0x4e2d);
        ASSERT_EQ(reader.ReadLine(), String(u"\u4e2d\U0001F600x")) << i;
    }
    EXPECT_FALSE(reader.EndOfStream());
    // The closing "\r" has no "\n" after it, so the reader meets the end of the stream while
    // looking for one. It must still end the line, without producing an extra empty line.
    EXPECT_EQ(reader.ReadLine(), String("tail"));
    EXPECT_TRUE(reader.EndOfStream());
    EXPECT_TRUE(reader.ReadLine().IsNull());
    EXPECT_EQ(reader.Read(), -1);
    EXPECT_EQ(reader.Peek(), -1);

    StreamReader chars(std::make_shared<MemoryStream>(Encoding::UTF8()->GetBytes(String("abcdef"))));
    EXPECT_EQ(chars.Read(), 'a');
    char16_t buf[4];
    // Five characters are left and four fit, so "f" stays for ReadToEnd. At the end ReadToEnd
    // gives empty text, whereas ReadLine gives null.
    EXPECT_EQ(chars.Read(std::span<char16_t>(buf)), 4);
    EXPECT_EQ(std::u16string_view(buf, 4), u"bcde");
    EXPECT_EQ(chars.ReadToEnd(), String("f"));
    EXPECT_EQ(chars.ReadToEnd(), String(""));
}

TEST(StreamReader, OwnershipAndErrors) {
    auto stream = std::make_shared<MemoryStream>(Bytes{'x'});
    {
        // The final true leaves the stream open when the reader is disposed.
        StreamReader reader(stream, Encoding::UTF8(), true, -1, true);
        reader.Dispose();
        EXPECT_THROW(reader.Read(), ObjectDisposedException);
    }
    EXPECT_TRUE(stream->CanRead());  // left open
    {
        // Leaving the scope is enough to close the stream, without a call to Dispose; the
        // closed-stream check below depends on it.
        StreamReader reader(stream);
    }
    EXPECT_FALSE(stream->CanRead());  // closed with its reader
    EXPECT_THROW(StreamReader{StreamPtr()}, ArgumentNullException);
    // Braces are needed here, as with parentheses the statement would declare a new variable named
    // stream.
    EXPECT_THROW(StreamReader{stream}, ArgumentException);  // a closed stream cannot be read
    EXPECT_THROW(StreamReader(String("does-not-exist.txt")), FileNotFoundException);
}

TEST(StreamWriter, WritesMarkOnlyAtTheStart) {
    auto stream = std::make_shared<MemoryStream>();
    StreamWriter writer(stream, Encoding::UTF8(), -1, true);
    writer.Write("a");
    writer.WriteLine(String(u"\u00e9"));
    // A boolean is written as "True", with a capital letter.
    writer.Write(true);
    writer.Dispose();
    EXPECT_EQ(stream->ToArray(), (Bytes{0xEF, 0xBB, 0xBF, 'a', 0xC3, 0xA9, '\n', 'T', 'r', 'u', 'e'}));
    // Appending to a stream that already holds data adds no second mark.
    StreamWriter more(stream, Encoding::UTF8());
    // The first writer left 11 bytes, so this one adds a single byte and the total is 12.
    more.Write("b");
    more.Dispose();
    EXPECT_EQ(stream->ToArray().back(), 'b');
    EXPECT_EQ(stream->ToArray().size(), 12u);
    EXPECT_FALSE(stream->CanWrite());

    auto plain = std::make_shared<MemoryStream>();
    {
        // Nothing flushes by hand, so the buffered "z" reaches the stream only because the
        // writer's destructor writes it out.
        StreamWriter w(plain);  // UTF-8 without a mark by default
        w.Write("z");
    }
    EXPECT_EQ(plain->ToArray(), Bytes{'z'});
}

TEST(StreamWriter, SurrogatePairsSurviveBufferFlushes) {
    auto stream = std::make_shared<MemoryStream>();
    StreamWriter writer(stream, Encoding::Default(), 3, true);
    std::u16string text;
    for (int i = 0; i < 50; ++i) text += u"a\U0001F600";
    // Writing unit by unit delivers the halves of each pair in separate calls, so the writer must
    // hold the first until the second arrives; encoding a half alone would damage the character.
    for (char16_t c : text) writer.Write(c);
    writer.Flush();
    EXPECT_EQ(stream->ToArray(), Encoding::Default()->GetBytes(text));
    writer.AutoFlush(true);
    writer.Write(u'\xD83D');  // half a pair waits for its partner
    // The 50 repeats take 1 + 4 bytes each, 250 in all. The length stays there even with automatic
    // flushing, as a lone first half has no valid encoding yet.
    EXPECT_EQ(stream->Length(), static_cast<int64_t>(Encoding::Default()->GetBytes(text).size()));
    writer.Write(u'\xDE00');
    EXPECT_EQ(Encoding::Default()->GetString(stream->ToArray()), String(text + u"\U0001F600"));
    writer.Dispose();
    EXPECT_THROW(writer.Write("x"), ObjectDisposedException);
    EXPECT_THROW(StreamWriter(std::make_shared<MemoryStream>(Bytes{1}, false)), ArgumentException);
}

TEST(StringReaderWriter, ReadLinesAndCollect) {
    StringReader reader(String("a\r\nb\rc\n"));
    EXPECT_EQ(reader.Peek(), 'a');
    EXPECT_EQ(reader.ReadLine(), String("a"));
    EXPECT_EQ(reader.ReadLine(), String("b"));
    EXPECT_EQ(reader.ReadLine(), String("c"));
    // The final "\n" ends "c" and does not open an empty fourth line.
    EXPECT_TRUE(reader.ReadLine().IsNull());
    EXPECT_THROW(StringReader{String()}, ArgumentNullException);

    StringWriter writer;
    writer.Write("x");
    writer.WriteLine(String("y"));
    // Affects later line ends only: the "\n" already written after "xy" stays as it is.
    writer.NewLine(String("\r\n"));
    writer.WriteLine();
    EXPECT_EQ(writer.ToString(), String("xy\n\r\n"));
    writer.Dispose();
    EXPECT_THROW(writer.Write(u'z'), ObjectDisposedException);
    // The collected text outlives disposal, although further writes are refused.
    EXPECT_EQ(writer.ToString(), String("xy\n\r\n"));
}
