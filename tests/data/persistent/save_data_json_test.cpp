/*
 * Exercises the JSON-file back-end of SaveData on real files. Values live in a cache for each
 * module, reach the disk on a save and are read again once the cache is dropped by Release or by a
 * change of type. FileText and WriteFile go around the facade, so tests can compare or plant exact
 * bytes. Asynchronous work runs on a worker and its callbacks are delivered by a frame of the
 * host, so the tests drive both by hand with WaitIdle and Host::Step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/data/json/json_exception.h"
#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_base.h"
#include "framework/data/persistent/save_data_files.h"
#include "framework/data/persistent/save_data_interface.h"
#include "framework/data/persistent/save_data_json.h"
#include "platform/engine/host.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/io/path.h"
#include "platform/lang/log.h"
#include "tests/data/persistent/save_fixture.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;
namespace fs = std::filesystem;

class SaveDataJsonTest : public Testing::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::Host::Reset();
        SaveData::Type(SaveType::Json);
    }
    void TearDown() override {
        // The worker must be idle before the hooks and the back-end go away, since a running job
        // could still need them.
        Detail::SaveWorker::WaitIdle();
        Detail::SaveWorker::Drain();
        // The hooks are shared by the whole process; left in place, they would change the files of
        // later tests.
        SaveDataInterface::Encrypt(nullptr);
        SaveDataInterface::Decrypt(nullptr);
        SaveData::Type(SaveType::Prefs);
        Engine::Host::Reset();
        SaveFixture::TearDown();
    }
    // Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that does
    // not exist gives an empty text.
    static std::string FileText(const String& module) {
        std::ifstream in(SaveDataBase::GetSavePath(module).ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteFile(const String& module, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the next call reads it.
        std::ofstream(SaveDataBase::GetSavePath(module).ToUtf8(), std::ios::binary) << bytes;
    }
    // Lets the worker finish, then one frame delivers the completions.
    static void Settle() {
        Detail::SaveWorker::WaitIdle();
        Engine::Host::Step(0.016f);
    }
};

TEST_F(SaveDataJsonTest, SaveWritesTabFormattedObjectInMemberOrder) {
    SaveData::SetValue<int32_t>(String("A"), 4);
    SaveData::SetValue<String>(String("B"), String("2"));
    SaveData::SetValue<bool>(String("C"), true);
    SaveData::SetValue<int32_t>(String("A"), -7);  // keeps its place
    SaveData::Save();
    // The value path stores numbers and booleans as JSON strings: -7 as "-7" and true as "True".
    EXPECT_EQ(FileText(String("Veko")), "{\n\t\"A\" : \"-7\",\n\t\"B\" : \"2\",\n\t\"C\" : \"True\"\n}");
    EXPECT_TRUE(fs::exists(fs::path(SaveData::SavePath().ToUtf8()) / "Veko.sav"));
}

TEST_F(SaveDataJsonTest, ValuesAndObjectsSurviveARestart) {
    SaveData::Set<int32_t>(String("Level"), 12);
    SaveData::Set<double>(String("Other"), String("Speed"), 0.5);
    SaveData::Set<std::vector<int32_t>>(String("List"), {1, 2, 3});
    SaveData::Save();
    SaveData::Type(SaveType::Prefs);  // drops the cache: what follows reads the files
    SaveData::Type(SaveType::Json);
    EXPECT_EQ(SaveData::Get<int32_t>(String("Level"), 0), 12);
    // 0.5 has an exact binary form, so comparing with == is sound.
    EXPECT_EQ(SaveData::Get<double>(String("Other"), String("Speed"), 0.0), 0.5);
    EXPECT_EQ(SaveData::Get<std::vector<int32_t>>(String("List"), {}), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(SaveData::Get<int32_t>(String("Missing"), 9), 9);
}

TEST_F(SaveDataJsonTest, UnsavedChangesStayInMemoryOnly) {
    SaveData::SetValue<int32_t>(String("A"), 1);
    EXPECT_FALSE(fs::exists(SaveDataBase::GetSavePath(String("Veko")).ToUtf8()));
    SaveData::Save();
    SaveData::SetValue<int32_t>(String("A"), 2);
    // Drops the cache together with the unsaved 2, so the next read loads the saved 1 from the
    // file.
    SaveData::Release();
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("A"), 0), 1);
}

TEST_F(SaveDataJsonTest, NullAndDeletedMembersGiveTheDefault) {
    // A null string is stored as a null member, not left out; reading it still gives the caller's
    // default.
    SaveData::SetValue<String>(String("N"), String());
    SaveData::SetValue<int32_t>(String("D"), 3);
    SaveData::Delete(String("D"));
    SaveData::Save();
    EXPECT_EQ(FileText(String("Veko")), "{\n\t\"N\" : null\n}");
    EXPECT_EQ(SaveData::GetValue<String>(String("N"), String("d")), String("d"));
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("D"), 5), 5);
}

TEST_F(SaveDataJsonTest, EncryptionHashesTheNameAndPassesTheTextThroughTheHooks) {
    SaveDataInterface::Encrypt([](const String& t) { return String("<") + t + String(">"); });
    SaveDataInterface::Decrypt([](const String& t) {
        // Undoes the Encrypt hook by cutting one unit off each end: the 11 units of <{"A":"4"}>
        // become 9.
        const std::u16string_view v = t.View();
        return String(std::u16string(v.substr(1, v.size() - 2)));
    });
    SaveData::Type(SaveType::Prefs);
    // Turned on while the JSON back-end is not selected, so that it starts out with the setting.
    SaveData::EncryptSave(true);
    SaveData::Type(SaveType::Json);
    SaveData::SetValue<int32_t>(String("A"), 4);
    SaveData::Save();
    const String path = SaveDataBase::GetSavePath(String("Veko"));
    EXPECT_EQ(path, Engine::Path::Combine(SaveData::SavePath(), SaveDataInterface::GetMd5()(String("Veko")) + String(".sav")));
    // With encryption on, the hook gets compact text, not the tab-formatted layout of a plain
    // save.
    EXPECT_EQ(FileText(String("Veko")), "<{\"A\":\"4\"}>");
    SaveData::Release();
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("A"), 0), 4);
}

TEST_F(SaveDataJsonTest, DamagedOrForeignFilesAreRefusedAndKept) {
    struct Case {
        const char* bytes;
    };
    // The first text is cut off in the middle; the second is valid JSON but has an array at the
    // top instead of an object.
    for (const Case& c : {Case{"{\"A\": "}, Case{"[1, 2]"}}) {
        SCOPED_TRACE(c.bytes);
        // Without this a module cached earlier could answer, and the planted file would not be
        // read.
        SaveData::Release();
        WriteFile(String("Veko"), c.bytes);
        EXPECT_THROW(SaveData::GetValue<int32_t>(String("A"), 0), Engine::Exception);
        EXPECT_EQ(FileText(String("Veko")), c.bytes);
    }
}

TEST_F(SaveDataJsonTest, ReadsFilesWithAByteOrderMark) {
    WriteFile(String("Veko"), "\xEF\xBB\xBF{\"A\":\"8\"}");
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("A"), 0), 8);
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // a 2-byte mark and 9 units of 2 bytes make 20.
    WriteFile(String("Wide"), std::string("\xFF\xFE{\0\"\0A\0\"\0:\0\"\0" "9\0\"\0}\0", 20));
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("Wide"), String("A"), 0), 9);
}

TEST_F(SaveDataJsonTest, ClearModuleAndClearAll) {
    SaveData::SetValue<int32_t>(String("M1"), String("A"), 1);
    SaveData::SetValue<int32_t>(String("M2"), String("A"), 2);
    SaveData::Save();
    const fs::path folder(SaveData::SavePath().ToUtf8());
    std::ofstream(folder / "foreign.bin") << "x";
    fs::create_directories(folder / "sub");
    SaveData::Clear(String("M1"));
    EXPECT_FALSE(fs::exists(folder / "M1.sav"));
    EXPECT_TRUE(fs::exists(folder / "M2.sav"));
    // Clear drops the cached module as well as its file, otherwise this would still answer 1.
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("M1"), String("A"), 0), 0);
    // Without a module it removes the files lying directly in the save folder, even those it did
    // not write, but leaves subfolders alone.
    SaveData::Clear();
    EXPECT_FALSE(fs::exists(folder / "M2.sav"));
    EXPECT_FALSE(fs::exists(folder / "foreign.bin"));
    EXPECT_TRUE(fs::exists(folder / "sub"));
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("M2"), String("A"), 0), 0);
}

TEST_F(SaveDataJsonTest, AsyncSaveTakesTheContentAtTheCallAndCompletesOnAFrame) {
    int done = 0;
    SaveData::SetValue<int32_t>(String("A"), 1);
    SaveData::SaveAsync([&] { ++done; });
    SaveData::SetValue<int32_t>(String("A"), 2);  // after the call: not in this save
    Detail::SaveWorker::WaitIdle();
    // The worker has finished by now, so a count of 0 shows that the callback waits for the host
    // and does not run on the worker.
    EXPECT_EQ(done, 0);  // only a frame delivers it
    Engine::Host::Step(0.016f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(FileText(String("Veko")), "{\n\t\"A\" : \"1\"\n}");
}

TEST_F(SaveDataJsonTest, AsyncLoadFillsTheCacheBeforeTheCallback) {
    WriteFile(String("Veko"), "{\"A\":\"5\"}");
    int seen = -1;
    SaveData::LoadAsync([&] {
        // The file changes to 6 before the read, so a 5 proves that the value came from the cache.
        // The starting -1 would show that the callback never ran.
        WriteFile(String("Veko"), "{\"A\":\"6\"}");  // the cache already holds the module
        seen = SaveData::GetValue<int32_t>(String("A"), 0);
    });
    Settle();
    EXPECT_EQ(seen, 5);
}

TEST_F(SaveDataJsonTest, ABareScalarOnTheObjectPathRaisesAndStoresNothing) {
    SaveData::SetValue<int32_t>(String("A"), 1);
    // Set sends a bool down the object path, unlike the int32_t of the restart test, and the text
    // of that path must have an object or array at the top. The error comes before anything is
    // stored, so the old value survives.
    EXPECT_THROW(SaveData::Set<bool>(String("A"), true), Json::JsonException);
    EXPECT_THROW(SaveData::SetObject<String>(String("A"), String("x")), Json::JsonException);
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("A"), 0), 1);
}

TEST_F(SaveDataJsonTest, AsyncFailureCallsNoOnDoneAndReachesTheHostLog) {
    WriteFile(String("Veko"), "not json");
    bool done = false;
    // The capture has to be open before the load starts, or an early message would be missed.
    Engine::Log::Capture capture;
    SaveData::LoadAsync([&] { done = true; });
    Settle();
    EXPECT_FALSE(done);
    // Fails only if both lists are empty: the failure may be logged as an exception or as an
    // error.
    EXPECT_FALSE(capture.Messages(Engine::LogType::Exception).empty() &&
                 capture.Messages(Engine::LogType::Error).empty());
}

TEST_F(SaveDataJsonTest, AsyncWorkDoneWhenTheCallLooksCompletesBeforeItReturns) {
    SaveData::Load();  // cached: nothing left to do
    bool done = false;
    SaveData::LoadAsync([&] { done = true; });
    // No frame was stepped, so the callback ran inside the LoadAsync call itself.
    EXPECT_TRUE(done);
}

TEST_F(SaveDataJsonTest, AsyncLoadOfADroppedBackEndDoesNothing) {
    WriteFile(String("Veko"), "{\"A\":\"5\"}");
    bool done = false;
    SaveData::LoadAsync([&] { done = true; });
    // The back-end is dropped between the call and the frame that would deliver the completion.
    SaveData::Type(SaveType::Prefs);
    Settle();
    // Dropping the back-end does not count as a failure: the callback still runs, whereas an
    // unreadable file suppresses it.
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Veko::Data::Persistent
