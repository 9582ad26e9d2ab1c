// Damaged and hostile save files of the JSON-file back-end: a file that is no JSON object is
// refused with an error naming the file and module, and kept as it is. Inside a readable file, a
// value that does not convert to the type asked for reads as that type's zero with the failure
// logged, and a number literal that fits no number type (beyond 64 bits, 1e999) reads as 0: the
// value path's and the reader's own rules, which the game's records must range-check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_base.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/data/persistent/save_fixture.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;

class SaveDataBadInputTest : public Testing::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        SaveData::Type(SaveType::Json);
    }
    void TearDown() override {
        SaveData::Release();
        std::filesystem::remove(Path().ToUtf8());  // the save folder may outlive the test's own
        SaveData::Type(SaveType::Prefs);
        SaveFixture::TearDown();
    }
    static String Path() { return SaveDataBase::GetSavePath(String("Veko")); }
    static void Write(const std::string& bytes) { std::ofstream(Path().ToUtf8(), std::ios::binary) << bytes; }
    static std::string Read() {
        std::ifstream in(Path().ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(SaveDataBadInputTest, FilesHoldingNoObjectAreRefusedByNameAndKept) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    const std::vector<Case> cases{
        {"truncated", R"({"Coin": "4", "Land)", "is not a readable JSON object"},
        {"cut after a name", R"({"Coin": )", "is not a readable JSON object"},
        {"array at the top", "[1, 2]", "holds no JSON object"},
        {"text at the top", R"("Coin")", "Invalid token"},
        {"bad UTF-8", "{\"Coin\": \"\xff\xfe\x80\"", "is not a readable JSON object"},
        {"nul byte", std::string("{\"Coin\"\0: 1}", 12), "is not a readable JSON object"},
        {"deep nesting", "{\"Coin\": " + Nested(100000) + "}", "is not a readable JSON object"},
        {"unclosed nesting", "{\"Coin\": " + std::string(100000, '['), "is not a readable JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::Release();
        Write(c.bytes);
        try {
            (void)SaveData::GetValue<int32_t>(String("Coin"), 0);
            ADD_FAILURE() << "read without an error";
        } catch (const Engine::FormatException& e) {
            EXPECT_THAT(e.Message().ToUtf8(), ::testing::AllOf(::testing::HasSubstr(Path().ToUtf8()),
                                                               ::testing::HasSubstr("'Veko'"), ::testing::HasSubstr(c.says)));
        }
        // Nothing written over it, not even by a save that follows.
        EXPECT_THROW(SaveData::Save(String("Veko")), Engine::FormatException);
        EXPECT_EQ(Read(), c.bytes);
    }
}

TEST_F(SaveDataBadInputTest, ValuesThatDoNotConvertReadAsZeroAndAreLogged) {
    struct Case {
        const char* json;
        int32_t coin;  // what GetValue<int32_t>("Coin", -1) answers
        bool logged;   // a conversion failure is logged
    };
    for (const Case& c : {Case{R"({"Coin": "12"})", 12, false}, Case{R"({"Coin": "-5"})", -5, false},
                          Case{R"({"Coin": null})", -1, false}, Case{R"({"Other": "3", "Coin": "7", "More": [[]]})", 7, false},
                          Case{R"({"Coin": "abc"})", 0, true}, Case{R"({"Coin": "99999999999"})", 0, true},
                          Case{R"({"Coin": "1e999"})", 0, true}, Case{R"({"Coin": "NaN"})", 0, true},
                          Case{R"({"Coin": [1]})", 0, true}, Case{R"({"Coin": {"a": 1}})", 0, true},
                          Case{R"({"Coin": 123456789012345678901234567890})", 0, false},
                          Case{R"({"Coin": -1e999})", 0, false}}) {
        SCOPED_TRACE(c.json);
        SaveData::Release();
        Write(c.json);
        Engine::Log::Capture log;
        int32_t coin = 0;
        try {
            coin = SaveData::GetValue<int32_t>(String("Coin"), -1);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "threw " << e.what();
        }
        EXPECT_EQ(coin, c.coin);
        EXPECT_EQ(!log.Entries().empty(), c.logged);
        EXPECT_EQ(Read(), c.json);
    }
}

TEST_F(SaveDataBadInputTest, RecordsOfTheWrongShapeReadAsTheDefaultWithAnError) {
    const std::vector<int32_t> fallback{9};
    for (const char* json : {R"({"Plots": "0,1"})", R"({"Plots": {"0": 1}})", R"({"Plots": [1, "x", null]})",
                             R"({"Plots": [99999999999]})", R"({"Plots": [[1]]})"}) {
        SCOPED_TRACE(json);
        SaveData::Release();
        Write(json);
        Engine::Log::Capture log;
        std::vector<int32_t> plots;
        try {
            plots = SaveData::GetObject<std::vector<int32_t>>(String("Plots"), fallback);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "threw " << e.what();
        }
        EXPECT_EQ(plots, fallback);
        EXPECT_FALSE(log.Messages(Engine::LogType::Error).empty());
        EXPECT_EQ(Read(), json);
    }
}

}  // namespace
}  // namespace Veko::Data::Persistent
