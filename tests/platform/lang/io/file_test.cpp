/*
 * Exercises the static file and directory helpers, the wildcard matcher and the info objects
 * against the real file system. The fixture cases build their paths with At, so they work in a
 * scratch folder that is recreated before each case and removed after it, while the pattern case
 * touches no disk. Inside a case the steps share files: a later expectation often depends on what
 * an earlier call wrote, moved or refused to change, so the order of statements matters.
 */
#include "platform/lang/io/file.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/io/directory.h"
#include "platform/lang/io/directory_info.h"
#include "platform/lang/io/file_info.h"
#include "platform/lang/io/path.h"
#include "platform/lang/io/stream_reader.h"
#include "platform/lang/io/stream_writer.h"
#include "tests/platform/lang/io/io_fixture.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

using FileTest = IoFixture;

TEST_F(FileTest, TextBytesAndLinesRoundTrip) {
    // Holds UTF-8 sequences of one, two, three and four bytes. The last character is also a
    // surrogate pair in UTF-16, so a codec that converted each char16_t alone would fail the round
    // trip.
    const String text(u"h\u00e9llo\n\u4e2d\U0001F600");
    File::WriteAllText(At("a.txt"), text);
    const Bytes raw = File::ReadAllBytes(At("a.txt"));
    EXPECT_EQ(raw.front(), 'h');  // no byte-order mark by default
    EXPECT_EQ(raw, Encoding::Default()->GetBytes(text));
    EXPECT_EQ(File::ReadAllText(At("a.txt")), text);

    // Encoding::UTF8() writes a mark, while the default used when no encoding is passed writes
    // none.
    File::WriteAllText(At("bom.txt"), "x", Encoding::UTF8());
    EXPECT_EQ(File::ReadAllBytes(At("bom.txt")), (Bytes{0xEF, 0xBB, 0xBF, 'x'}));
    EXPECT_EQ(File::ReadAllText(At("bom.txt")), String("x"));  // the mark is not part of the text
    File::WriteAllText(At("u16.txt"), text, Encoding::BigEndianUnicode());
    EXPECT_EQ(File::ReadAllText(At("u16.txt")), text);  // found by its mark

    // A "\r\n" pair, a lone "\r" and a lone "\n" each end one line. The two "\n" in a row give the
    // empty fourth entry, and "d" counts although nothing ends it.
    File::WriteAllBytes(At("crlf.txt"), Encoding::Default()->GetBytes(String("a\r\nb\rc\n\nd")));
    EXPECT_EQ(File::ReadAllLines(At("crlf.txt")), (std::vector<String>{"a", "b", "c", "", "d"}));
    // The last line is terminated too, which is why the appended "z" below becomes a third line
    // instead of turning "y" into "yz".
    File::WriteAllLines(At("lines.txt"), {"x", "y"});
    EXPECT_EQ(File::ReadAllText(At("lines.txt")), String("x\ny\n"));
    File::AppendAllText(At("lines.txt"), "z");
    EXPECT_EQ(File::ReadAllLines(At("lines.txt")), (std::vector<String>{"x", "y", "z"}));
    // A null string is accepted as content and still creates the file.
    File::WriteAllText(At("empty.txt"), String());
    EXPECT_TRUE(File::Exists(At("empty.txt")));
    EXPECT_EQ(File::ReadAllText(At("empty.txt")), String(""));
}

TEST_F(FileTest, DeleteCopyMoveAndErrors) {
    EXPECT_FALSE(File::Exists(At("a")));
    EXPECT_FALSE(File::Exists(String()));
    EXPECT_FALSE(File::Exists(String(root_.string())));  // a folder is not a file
    // The exception type tells what is missing: the file in an existing folder, or the folder
    // itself. Delete keeps the second distinction but stays silent on the first.
    EXPECT_THROW(File::ReadAllBytes(At("a")), FileNotFoundException);
    EXPECT_THROW(File::ReadAllText(At("no/a")), DirectoryNotFoundException);
    EXPECT_NO_THROW(File::Delete(At("a")));  // missing file: no error
    EXPECT_THROW(File::Delete(At("no/a")), DirectoryNotFoundException);

    // The contents "1" and "2" act as labels, so each later read shows which source file ended up
    // under a name.
    File::WriteAllText(At("a"), "1");
    File::WriteAllText(At("b"), "2");
    EXPECT_THROW(File::Copy(At("a"), At("b")), IOException);
    File::Copy(At("a"), At("c"));
    EXPECT_EQ(File::ReadAllText(At("c")), String("1"));
    // The third argument permits overwriting, so "c" changes from "1" to "2"; without it an
    // existing target is refused, as with "b" above.
    File::Copy(At("b"), At("c"), true);
    EXPECT_EQ(File::ReadAllText(At("c")), String("2"));
    EXPECT_THROW(File::Copy(At("zz"), At("d")), FileNotFoundException);

    EXPECT_THROW(File::Move(At("a"), At("b")), IOException);
    EXPECT_EQ(File::ReadAllText(At("b")), String("2"));  // untouched by the refused move
    // After this "a" is gone and "b" holds "1". The next move takes "b" away as well, which is
    // what makes the move to "f" fail.
    File::Move(At("a"), At("b"), true);
    EXPECT_FALSE(File::Exists(At("a")));
    EXPECT_EQ(File::ReadAllText(At("b")), String("1"));
    File::Move(At("b"), At("e"));
    EXPECT_TRUE(File::Exists(At("e")));
    EXPECT_THROW(File::Move(At("b"), At("f")), FileNotFoundException);
    File::Delete(At("e"));
    EXPECT_FALSE(File::Exists(At("e")));
    EXPECT_THROW(File::Delete(String(root_.string())), UnauthorizedAccessException);
}

TEST_F(FileTest, DirectoriesListAndDelete) {
    // Creates the missing parents "d" and "d/sub" in the same call. Repeating the call on an
    // existing folder is no error, but a file of that name is, as "d/a.txt" shows below.
    Directory::CreateDirectory(At("d/sub/deep"));
    EXPECT_TRUE(Directory::Exists(At("d/sub/deep")));
    EXPECT_NO_THROW(Directory::CreateDirectory(At("d")));
    // "b.txt" is written before "a.txt", so a listing in creation order would fail the sorted
    // comparisons below.
    for (const char* f : {"d/b.txt", "d/a.txt", "d/c.md", "d/sub/x.txt", "d/sub/deep/y.txt"}) File::WriteAllText(At(f), "x");
    EXPECT_THROW(Directory::CreateDirectory(At("d/a.txt")), IOException);
    const String d = At("d");
    // Results carry the folder path that was passed in, and the subfolder "d/sub" is left out
    // because only files are returned.
    EXPECT_EQ(Directory::GetFiles(d), (std::vector<String>{At("d/a.txt"), At("d/b.txt"), At("d/c.md")}));
    EXPECT_EQ(Directory::GetFiles(d, "*.txt"), (std::vector<String>{At("d/a.txt"), At("d/b.txt")}));
    EXPECT_EQ(Directory::GetFiles(d, "?.md"), std::vector<String>{At("d/c.md")});
    // A folder's own files come before those of its subfolders. Sorting the complete list would
    // instead put "d/sub/deep/y.txt" ahead of "d/sub/x.txt".
    EXPECT_EQ(Directory::GetFiles(d, "*.txt", SearchOption::AllDirectories),
              (std::vector<String>{At("d/a.txt"), At("d/b.txt"), At("d/sub/x.txt"), At("d/sub/deep/y.txt")}));
    EXPECT_EQ(Directory::GetDirectories(d), std::vector<String>{At("d/sub")});
    EXPECT_THROW(Directory::GetFiles(At("none")), DirectoryNotFoundException);
    // The refusal has to leave the contents alone, as the move below expects to find "deep/y.txt"
    // still there.
    EXPECT_THROW(Directory::Delete(At("d/sub")), IOException);  // not empty
    EXPECT_THROW(Directory::Delete(At("none")), DirectoryNotFoundException);
    Directory::Move(At("d/sub"), At("moved"));
    EXPECT_TRUE(File::Exists(At("moved/deep/y.txt")));
    // An existing folder as target is refused; the source is not placed inside it.
    EXPECT_THROW(Directory::Move(At("moved"), At("d")), IOException);
    Directory::Delete(At("moved"), true);
    EXPECT_FALSE(Directory::Exists(At("moved")));
    EXPECT_FALSE(Directory::Exists(String()));
}

// The pattern must cover the whole name and case counts. No folder is needed, hence a plain TEST
// without the fixture.
TEST(DirectoryPattern, MatchesLikeTheRuntime) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // "*.*" accepts "a", so it does not insist on a dot. "?" takes exactly one character, which is
    // why "?b.*" rejects "b.c". For "abcabd" against "*abd" the matcher must back up: "ab" fits at
    // the start, "c" fails against "d", and the star then has to widen over "abc".
    for (const Case& c : {Case{"a.txt", "*", true}, Case{"a", "*.*", true}, Case{"a.txt", "*.txt", true},
                          Case{"a.txt2", "*.txt", false}, Case{"a.TXT", "*.txt", false}, Case{"ab.c", "?b.*", true},
                          Case{"b.c", "?b.*", false}, Case{"abcabd", "*abd", true}, Case{"x", "", false}}) {
        EXPECT_EQ(Directory::MatchesPattern(String(c.name).View(), String(c.pattern).View()), c.match)
            << c.name << " ~ " << c.pattern;
    }
}

TEST_F(FileTest, InfoObjectsDescribeAndMove) {
    Directory::CreateDirectory(At("a"));
    File::WriteAllText(At("a/b.txt"), "12345");
    FileInfo info(At("a/b.txt"));
    EXPECT_EQ(info.Name(), String("b.txt"));
    EXPECT_EQ(info.Extension(), String(".txt"));
    EXPECT_EQ(info.DirectoryName(), At("a"));
    EXPECT_TRUE(info.Exists());
    EXPECT_EQ(info.Length(), 5);
    EXPECT_TRUE(HasFlag(info.Attributes(), FileAttributes::Normal));
    // Renames the file on disk and also points the object at the new path, so the later calls on
    // info concern "b.md".
    info.MoveTo(Path::Combine(info.DirectoryName(), String("b.md")));
    EXPECT_EQ(info.FullName(), At("a/b.md"));
    EXPECT_TRUE(info.Exists());
    EXPECT_FALSE(File::Exists(At("a/b.txt")));
    // The object follows the disk after deletion: Exists turns false and Length throws, while a
    // second Delete is as quiet as File::Delete on a missing file.
    info.Delete();
    EXPECT_FALSE(info.Exists());
    EXPECT_THROW(info.Length(), FileNotFoundException);
    EXPECT_NO_THROW(info.Delete());

    // A leading dot alone makes a file hidden, by the Unix convention.
    File::WriteAllText(At("a/.hidden"), "");
    EXPECT_TRUE(HasFlag(FileInfo(At("a/.hidden")).Attributes(), FileAttributes::Hidden));
    // The trailing slash must not count as an empty last segment; otherwise Name would be empty
    // and Parent would be "a" itself.
    DirectoryInfo dir(At("a/"));
    EXPECT_EQ(dir.Name(), String("a"));
    EXPECT_EQ(dir.Parent()->FullName(), String(root_.string()));
    EXPECT_TRUE(HasFlag(dir.Attributes(), FileAttributes::Directory));
    // "b.md" was deleted above, so only ".hidden" remains, and listings do include hidden files.
    // The ASSERT stops the case before files[0] could be read from an empty list.
    const auto files = dir.GetFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]->Name(), String(".hidden"));
    // Creates "s" and "s/t" together; the listing below goes one level deep, so its first entry is
    // "s".
    dir.CreateSubdirectory("s/t");
    EXPECT_EQ(dir.GetDirectories().at(0)->Name(), String("s"));
    EXPECT_THROW(FileInfo(String("")), ArgumentException);
    EXPECT_TRUE(DirectoryInfo(String("/")).Parent() == nullptr);
}
