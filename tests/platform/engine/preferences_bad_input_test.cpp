// Damaged and hostile preferences files: every one loads without throwing, the readable entries
// are kept, the original bytes are moved aside untouched, and the error names the file and the
// bad entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "platform/engine/preferences.h"
#include "platform/lang/log.h"
#include "tests/platform/engine/temp_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Gives balanced brackets, such as "[[]]" for depth 2, so the text is valid JSON and only its
// depth is unusual.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
// Puts the given text unchanged after a good entry. With "x":{} the result is
// {"Version":1,"Entries":{"good":{"Int":4},"x":{}}}.
std::string WithEntries(const std::string& entries) {
    return R"({"Version":1,"Entries":{"good":{"Int":4},)" + entries + "}}";
}

struct BadFile {
    const char* name;
    std::string text;
    // False where the text as a whole is refused, true where only single entries are dropped.
    bool goodKept;     // the entry "good" survives
    const char* says;  // part of the error, besides the file's path
};

// Damage has two levels. Text that does not parse, or whose outer shape is wrong, loses
// everything; an entry of the wrong form loses only itself.
TEST(PreferencesBadInputTest, EachDamageIsReportedAndTheOriginalKeptAside) {
    // The limits differ by level: 1e300 parses as a double but does not fit a float, so just x is
    // dropped, while -1e999 overflows the double and fails the whole parse. The text with the NUL
    // byte passes its length, 14, because a plain C string would end at that byte.
    const std::vector<BadFile> cases{
        {"truncated", R"({"Version":1,"Entries":{"good":{"Int":4})", false, "not valid JSON"},
        {"empty", "", false, "not valid JSON"},
        {"nul bytes", std::string("{\"Ver\0sion\":1}", 14), false, "not valid JSON"},
        {"bad UTF-8", "{\"Version\":1,\"Entries\":{\"\xff\":{\"Int\":1}}}", false, "not valid JSON"},
        {"root of another type", R"("Preferences")", false, "version 1 entry table"},
        {"entries of another type", R"({"Version":1,"Entries":[1,2]})", false, "version 1 entry table"},
        {"version as text", R"({"Version":"1","Entries":{}})", false, "version 1 entry table"},
        {"huge version", R"({"Version":1e400,"Entries":{}})", false, "not valid JSON"},
        {"int as text", WithEntries(R"("x":{"Int":"4"})"), true, "\"x\""},
        {"int as fraction", WithEntries(R"("x":{"Int":4.5})"), true, "\"x\""},
        {"int below its range", WithEntries(R"("x":{"Int":-2147483649})"), true, "\"x\""},
        {"int beyond 64 bits", WithEntries(R"("x":{"Int":99999999999999999999999})"), true, "\"x\""},
        {"float beyond its range", WithEntries(R"("x":{"Float":1e300})"), true, "\"x\""},
        {"number literal overflow", WithEntries(R"("x":{"Float":-1e999})"), false, "not valid JSON"},
        {"float as unknown text", WithEntries(R"("x":{"Float":"nan"})"), true, "\"x\""},
        {"string of another type", WithEntries(R"("x":{"String":["a"]})"), true, "\"x\""},
        {"unknown kind", WithEntries(R"("x":{"Long":1})"), true, "\"x\""},
        {"two kinds", WithEntries(R"("x":{"Int":1,"Float":1})"), true, "\"x\""},
        {"no kind", WithEntries(R"("x":{})"), true, "\"x\""},
        {"deep nesting", WithEntries(R"("x":{"String":)" + Nested(100000) + "}"), true, "\"x\""},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the count of moved files at one.
        Testing::TempFolder folder;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the store reads them. Binary mode keeps them unchanged for the comparison below.
        std::ofstream(folder.Path() / PreferencesStore::FileName, std::ios::binary) << c.text;
        // Has to exist before the store, whose constructor reads the file and logs the error.
        Log::Capture log;
        PreferencesStore store(folder.Path());
        EXPECT_EQ(store.HasKey("good"), c.goodKept);
        if (c.goodKept) EXPECT_EQ(store.GetInt("good"), 4);
        EXPECT_FALSE(store.HasKey("x"));
        const auto errors = log.Messages(LogType::Error);
        // One error for each file; the assertion also guards the access to errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0].ToUtf8(), ::testing::AllOf(::testing::HasSubstr(store.FilePath().string()),
                                                        ::testing::HasSubstr(c.says)));
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(folder.Path()))
            if (e.path().filename().string().starts_with("Preferences.json.damaged-")) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    }
}

// An unknown key beside Entries is no damage. The texts for non-finite floats are matched exactly:
// "NaN" loads here, while "nan" is refused above.
TEST(PreferencesBadInputTest, UnknownTopLevelKeysAndOurOwnNonFiniteTextsLoad) {
    Testing::TempFolder folder;
    std::ofstream(folder.Path() / PreferencesStore::FileName)
        << R"({"Version":1,"Later":{"a":1},"Entries":{"n":{"Float":"NaN"},"i":{"Float":"-Infinity"}}})";
    Log::Capture log;
    PreferencesStore store(folder.Path());
    EXPECT_TRUE(std::isnan(store.GetFloat("n")));
    EXPECT_EQ(store.GetFloat("i"), -INFINITY);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

}  // namespace
}  // namespace Engine
