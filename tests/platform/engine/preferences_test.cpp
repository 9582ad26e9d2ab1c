/*
 * Checks the preferences store through its file: values are set and saved, and a second store on
 * the same folder then reads them as a restarted program would. Reading happens when a store is
 * constructed, and writing only happens on Save, so the blocks that end a store's life matter.
 * Damaged files are written by hand first, and the tests then look for the copy moved aside. The
 * last tests use the process-wide Preferences, which follow the application's data path and are
 * saved by the host on quit and on pause.
 */
#include "platform/engine/preferences.h"

#include <cmath>
#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/platform/engine/temp_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so each one starts with its own folder_.
class PreferencesTest : public ::testing::Test {
protected:
    // Replaces the file's whole content. The stream closes at the end of the statement, so a store
    // constructed next sees all of it.
    void Write(const std::string& text) {
        std::ofstream(folder_.Path() / PreferencesStore::FileName, std::ios::binary) << text;
    }
    // Matches by prefix, because the rest of the name is chosen when the file is moved aside.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(folder_.Path()))
            if (e.path().filename().string().starts_with("Preferences.json.damaged-")) found.push_back(e.path());
        return found;
    }
    // Directory order is unspecified, so compare the result in order only when a single file is
    // expected.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_.Path())) names.push_back(e.path().filename().string());
        return names;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    Testing::TempFolder folder_;
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirKinds) {
    {
        PreferencesStore store(folder_.Path());
        store.SetInt("LevelIndex", -7);
        store.SetInt("Max", std::numeric_limits<int32_t>::max());
        store.SetFloat("Volume", 0.1f);
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        store.SetFloat("Nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("Inf", -std::numeric_limits<float>::infinity());
        // Quotes and braces need escaping, and the other characters take several bytes in UTF-8.
        store.SetString("Veko.SaveSlotData", "{\"Coins\":5} ünï 😀");
        store.SetString("Empty", "");
        store.SetString("Null", String());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PreferencesStore store(folder_.Path());
    EXPECT_EQ(store.GetInt("LevelIndex"), -7);
    EXPECT_EQ(store.GetInt("Max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);  // exact: no precision lost on the way
    // NaN is not equal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(store.GetFloat("Nan")));
    EXPECT_EQ(store.GetFloat("Inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("Veko.SaveSlotData"), String("{\"Coins\":5} ünï 😀"));
    EXPECT_TRUE(store.HasKey("Empty"));
    // A null string is stored as an empty one: the key exists, so the default "d" is not used.
    EXPECT_EQ(store.GetString("Null", "d"), String(""));
    // Only the store's file is left: no temp file stays behind.
    EXPECT_THAT(FileNames(), ::testing::ElementsAre("Preferences.json"));
}

TEST_F(PreferencesTest, DefaultsForMissingKeysAndOtherKinds) {
    PreferencesStore store(folder_.Path());
    store.SetInt("i", 3);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "x");
    // Each row reads one key with all three getters. Kinds are not converted: the int 3 read as a
    // float gives the default -1 and not 3.
    struct Case {
        const char* key;
        int32_t intValue;
        float floatValue;
        const char* stringValue;
    } cases[] = {
        {"i", 3, -1.0f, "d"},
        {"f", -1, 2.5f, "d"},
        {"s", -1, -1.0f, "x"},
        {"missing", -1, -1.0f, "d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.intValue);
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.floatValue);
        EXPECT_EQ(store.GetString(c.key, "d"), String(c.stringValue));
    }
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), String(""));
    // A set of another kind replaces the kind.
    store.SetString("i", "now text");
    // The int 3 set at the start is gone, since a key holds one value of one kind.
    EXPECT_EQ(store.GetInt("i", -1), -1);
    // A null key throws even on reading, where a missing key would just give the default.
    EXPECT_THROW(store.GetInt(String(), 0), ArgumentNullException);
    EXPECT_THROW(store.SetString(String(), "x"), ArgumentNullException);
}

// Each block stands for one run of the program. Leaving it destroys the store without saving, so
// the next block sees only what was last saved.
TEST_F(PreferencesTest, UnsavedChangesAndDeletionsAreNotWrittenUntilSave) {
    {
        PreferencesStore store(folder_.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        store.SetInt("c", 3);  // not saved: lost at the "crash"
    }
    {
        PreferencesStore store(folder_.Path());
        // The deletion was made in memory only, so the file still holds the key.
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("c"));
        store.DeleteKey("a");
        ASSERT_TRUE(store.Save());
    }
    {
        PreferencesStore store(folder_.Path());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    // A fresh store is needed here: it shows that DeleteAll reached the file.
    EXPECT_FALSE(PreferencesStore(folder_.Path()).HasKey("b"));
}

// Without a change Save succeeds and does not even create the file.
TEST_F(PreferencesTest, SaveWithoutChangesWritesNothing) {
    PreferencesStore store(folder_.Path());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(store.FilePath()));
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndNeverOverwritten) {
    // Only the outermost brace is missing. The entry "a" is complete, yet it is not kept, because
    // the text as a whole does not parse.
    const std::string damaged = "{\"Version\":1,\"Entries\":{\"a\":{\"Int\":1}";  // cut short
    Write(damaged);
    Log::Capture log;
    PreferencesStore store(folder_.Path());
    EXPECT_FALSE(store.HasKey("a"));
    auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_THAT(log.Messages(LogType::Error)[0].ToUtf8(),
                ::testing::AllOf(::testing::HasSubstr("damaged"), ::testing::HasSubstr(copies[0].string())));
    EXPECT_EQ(Read(copies[0]), damaged);
    // The file was moved and not copied, so the next save cannot overwrite the damaged bytes.
    EXPECT_FALSE(fs::exists(store.FilePath()));

    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferencesStore(folder_.Path()).GetInt("b"), 2);
    // The newly saved file loads without damage, so no second copy appears.
    ASSERT_EQ(DamagedCopies().size(), 1u);
    EXPECT_EQ(Read(copies[0]), damaged);
}

// 4294967296 is 2 to the power of 32, beyond an int32_t; cut to 32 bits it would silently become
// 0. "Bool" is not a kind the store knows. Both names have to appear in a single message.
TEST_F(PreferencesTest, MalformedEntriesAreSetAsideWhileGoodOnesAreKept) {
    const std::string text =
        R"({"Version":1,"Entries":{"good":{"Int":4},"big":{"Int":4294967296},"odd":{"Bool":true},"s":{"String":"t"}}})";
    Write(text);
    Log::Capture log;
    PreferencesStore store(folder_.Path());
    EXPECT_THAT(log.Messages(LogType::Error).at(0).ToUtf8(), ::testing::HasSubstr("\"big\", \"odd\""));
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_EQ(store.GetString("s"), String("t"));
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_FALSE(store.HasKey("odd"));
    ASSERT_EQ(DamagedCopies().size(), 1u);
    EXPECT_EQ(Read(DamagedCopies()[0]), text);
    // The kept entries are written back at the next save.
    EXPECT_TRUE(store.HasUnsavedChanges());
    // Save skips writing when nothing has changed, so the load itself has to count as a change.
    // Otherwise the good entries would remain only in the copy moved aside.
    ASSERT_TRUE(store.Save());
    PreferencesStore again(folder_.Path());
    EXPECT_EQ(again.GetInt("good"), 4);
    EXPECT_EQ(DamagedCopies().size(), 1u);
}

// Each text fails on its outer shape: no object at the root, another version, no version with a
// list as entries, and nothing at all.
TEST_F(PreferencesTest, WrongShapeCountsAsDamage) {
    for (const char* text : {"[]", "{\"Version\":2,\"Entries\":{}}", "{\"Entries\":[]}", ""}) {
        SCOPED_TRACE(text);
        // The rounds share one folder, so the copy from the round before has to go or the count
        // would be 2.
        for (const auto& copy : DamagedCopies()) fs::remove(copy);
        Write(text);
        Log::Capture log;
        PreferencesStore store(folder_.Path());
        EXPECT_EQ(DamagedCopies().size(), 1u);
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    }
}

// Each callback writes a key of its own, so the saved file shows which of them ran before the last
// write.
class SavesOnQuit : public ScriptComponent {
public:
    void OnApplicationQuit() override { Preferences::SetInt("Quit", 1); }
    void OnDisable() override { Preferences::SetInt("Disable", 2); }
    void OnDestroy() override { Preferences::SetInt("Destroy", 3); }
};

// The save at quit has to come after the scenes are unloaded, since OnDisable and OnDestroy still
// set values.
TEST_F(PreferencesTest, WhatTheScenesSetWhileTheyUnloadAtQuitIsSaved) {
    Application::PersistentDataPath(String(folder_.Path().string()));
    // Comes after the path is set, so that the process-wide store reads from this test's folder
    // and drops what it held before.
    Preferences::Reload();
    Preferences::DeleteAll();
    Host::Start();
    SceneObject::Create("Saver")->AddComponent<SavesOnQuit>();
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->AddComponent<SavesOnQuit>();
    // One saver stays in the scene and one is kept across scenes, so quitting has to unload both
    // sorts.
    Object::DontDestroyOnLoad(kept);
    Host::Step(0.02f);
    Host::Quit();
    // Reads the file through a separate store, so values that exist only in memory would not be
    // found.
    PreferencesStore saved(folder_.Path());
    EXPECT_EQ(saved.GetInt("Quit"), 1);
    EXPECT_EQ(saved.GetInt("Disable"), 2);
    EXPECT_EQ(saved.GetInt("Destroy"), 3);
    Host::Reset();
    // The path is process-wide and would otherwise still point to this test's folder after it
    // ends.
    Application::PersistentDataPath(String());
}

TEST_F(PreferencesTest, ProcessWideStoreFollowsThePersistentFolderAndSavesAtQuit) {
    Application::PersistentDataPath(String(folder_.Path().string()));
    Preferences::Reload();
    Preferences::DeleteAll();
    Preferences::SetInt("LevelIndex", 4);
    Preferences::SetString("FirstLaunchVersion", "1.0");
    Host::Start();
    Host::Quit();  // the quit hook saves
    EXPECT_EQ(PreferencesStore(folder_.Path()).GetInt("LevelIndex"), 4);
    Host::Reset();

    Preferences::SetFloat("Volume", 0.5f);
    // Resuming does not save, so the new value is still missing from the file; pausing, two lines
    // below, writes it.
    Host::Pause(false);
    EXPECT_FALSE(PreferencesStore(folder_.Path()).HasKey("Volume"));
    Host::Pause(true);
    EXPECT_EQ(PreferencesStore(folder_.Path()).GetFloat("Volume"), 0.5f);

    Preferences::Reload();  // as a restart would
    EXPECT_EQ(Preferences::GetString("FirstLaunchVersion"), String("1.0"));
    EXPECT_TRUE(Preferences::HasKey("Volume"));
    // Removes the key from memory only; no save follows in this test.
    Preferences::DeleteKey("Volume");
    EXPECT_FALSE(Preferences::HasKey("Volume"));
    Application::PersistentDataPath(String());
}

}  // namespace
}  // namespace Engine
