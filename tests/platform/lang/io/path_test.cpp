/*
 * Pins down the path rules through tables of inputs and expected results: joining, splitting into
 * name, extension and folder, changing an extension, and resolving to a full path. The cases
 * compare strings and need no files; only relative input to GetFullPath depends on the process,
 * through its working directory. Null and empty are kept apart throughout, as the two often give
 * different results.
 */
#include "platform/lang/io/path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/lang/exceptions.h"

using namespace Engine;

TEST(Path, CombineTable) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // A separator is inserted only when the left part lacks one, and an empty part adds nothing. A
    // rooted right part discards the left one. Existing double slashes are kept, since joining
    // does not normalise: "a//" and "b" give "a//b".
    for (const Case& c : {Case{"a", "b", "a/b"}, Case{"a/", "b", "a/b"}, Case{"", "b", "b"}, Case{"a", "", "a"},
                          Case{"a", "/b", "/b"}, Case{"/x/y", "z/w.txt", "/x/y/z/w.txt"}, Case{"a", "b/", "a/b/"},
                          Case{"a//", "b", "a//b"}}) {
        EXPECT_EQ(Path::Combine(String(c.a), String(c.b)), String(c.joined)) << c.a << " + " << c.b;
    }
    // "/b" restarts the path and drops "a", after which "c" is joined as usual.
    EXPECT_EQ(Path::Combine(String("a"), String("/b"), String("c")), String("/b/c"));
    EXPECT_EQ(Path::Combine(std::vector<String>{"a", "b", "c", "d"}), String("a/b/c/d"));
    EXPECT_THROW(Path::Combine(String(), String("b")), ArgumentNullException);
    EXPECT_THROW(Path::Combine(String("a"), String()), ArgumentNullException);
}

TEST(Path, NamePartsTable) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* withoutExtension;
        const char* extension;
        const char* directory;  // nullptr for null
    };
    // The extension starts at the last dot of the last segment, so "a.d/b" has none and ".hidden"
    // is all extension. A final dot gives an empty extension but is still removed from the bare
    // name. For the folder, repeated slashes before the name go too: "a//b" gives "a".
    for (const Case& c : {Case{"/a/b.txt", "b.txt", "b", ".txt", "/a"}, Case{"a/b.tar.gz", "b.tar.gz", "b.tar", ".gz", "a"},
                          Case{"b", "b", "b", "", ""}, Case{"a.d/b", "b", "b", "", "a.d"},
                          Case{"a/b.", "b.", "b", "", "a"}, Case{"a/.hidden", ".hidden", "", ".hidden", "a"},
                          Case{"/b", "b", "b", "", "/"}, Case{"a//b", "b", "b", "", "a"}, Case{"a/", "", "", "", "a"},
                          Case{"/", "", "", "", nullptr}}) {
        EXPECT_EQ(Path::GetFileName(String(c.path)), String(c.fileName)) << c.path;
        EXPECT_EQ(Path::GetFileNameWithoutExtension(String(c.path)), String(c.withoutExtension)) << c.path;
        EXPECT_EQ(Path::GetExtension(String(c.path)), String(c.extension)) << c.path;
        // The expected flag comes from the extension column: an empty string starts with its
        // terminator, so "a/b." counts as having no extension.
        EXPECT_EQ(Path::HasExtension(String(c.path)), *c.extension != 0) << c.path;
        EXPECT_EQ(Path::GetDirectoryName(String(c.path)), c.directory ? String(c.directory) : String()) << c.path;
    }
    EXPECT_TRUE(Path::GetFileName(String()).IsNull());
    EXPECT_TRUE(Path::GetDirectoryName(String("")).IsNull());
}

TEST(Path, ChangeExtensionTable) {
    struct Case {
        const char* path;
        const char* extension;  // nullptr for null
        const char* result;
    };
    // A null extension removes the old one with its dot, while an empty one leaves the dot: "a/b"
    // against "a/b.". The dot of a new extension is optional, and a dot in a folder name is never
    // taken for the start of an extension.
    for (const Case& c : {Case{"a/b.txt", "md", "a/b.md"}, Case{"a/b.txt", ".md", "a/b.md"}, Case{"a/b", "md", "a/b.md"},
                          Case{"a/b.txt", nullptr, "a/b"}, Case{"a/b.txt", "", "a/b."}, Case{"a.d/b", "x", "a.d/b.x"}}) {
        EXPECT_EQ(Path::ChangeExtension(String(c.path), c.extension ? String(c.extension) : String()), String(c.result))
            << c.path;
    }
    EXPECT_TRUE(Path::ChangeExtension(String(), String("x")).IsNull());
}

TEST(Path, FullPathAndRoots) {
    char cwd[4096];
    // ASSERT rather than EXPECT, because cwd would be read uninitialised if the call failed.
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    const std::string here = cwd;
    // "." vanishes and "y/.." cancels out, leaving "x/z" below the working directory.
    EXPECT_EQ(Path::GetFullPath(String("x/./y/../z")).ToUtf8(), here + "/x/z");
    // Double slashes collapse and "b/.." cancels, but a trailing slash is kept. Going above the
    // root, as in the next check, just stays at the root.
    EXPECT_EQ(Path::GetFullPath(String("/a//b/../c/")), String("/a/c/"));
    EXPECT_EQ(Path::GetFullPath(String("/../..")), String("/"));
    EXPECT_THROW(Path::GetFullPath(String("")), ArgumentException);
    EXPECT_THROW(Path::GetFullPath(String()), ArgumentNullException);
    EXPECT_TRUE(Path::IsPathRooted(String("/a")));
    EXPECT_FALSE(Path::IsPathRooted(String("a/b")));
    EXPECT_FALSE(Path::IsPathRooted(String()));
    // The result ends in a separator, so a file name can be appended directly.
    EXPECT_EQ(Path::GetTempPath().View().back(), u'/');
    EXPECT_EQ(Path::DirectorySeparatorChar, u'/');
    const auto invalid = Path::GetInvalidFileNameChars();
    EXPECT_NE(std::find(invalid.begin(), invalid.end(), u'/'), invalid.end());
    // NUL is listed as well, since it would end the path string handed to the system.
    EXPECT_NE(std::find(invalid.begin(), invalid.end(), u'\0'), invalid.end());
}
