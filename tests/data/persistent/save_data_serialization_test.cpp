/*
 * Tests the binary back-end, which holds modules in memory and writes each one to its own file in
 * the save folder. The tests work through the SaveData front and then inspect the file's bytes, or
 * plant bytes of their own to see how a load reacts. SaveData::Release drops the cached modules,
 * so the next access reads the file again and plays the part of a restart. Asynchronous saves and
 * loads need two steps in order: wait for SaveWorker, then step the host one frame before looking
 * at the callback's result.
 */
#include "framework/data/persistent/save_data_serialization.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "framework/data/json/json_exception.h"
#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_files.h"
#include "framework/data/security/anti_cheat_integer.h"
#include "platform/engine/host.h"
#include "platform/lang/binary_serializer.h"
#include "platform/lang/exceptions.h"
#include "tests/data/persistent/save_fixture.h"
#include "tests/data/persistent/save_slot_fixture.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;
using SaveSlotFixture::LandData;
using SaveSlotFixture::SaveSlotData;

class SaveDataSerializationTest : public Testing::SaveFixture {
protected:
    // The base set-up creates the folder and resets SaveData, so the back-end is chosen after it.
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::Host::Reset();
        SaveData::Type(SaveType::Serialization);
    }
    // Background work is finished before the base class deletes the folder that the worker may
    // still be writing to.
    void TearDown() override {
        Detail::SaveWorker::WaitIdle();
        Detail::SaveWorker::Drain();
        Engine::Host::Reset();
        SaveFixture::TearDown();
    }
    // Gives the whole file as raw bytes, or an empty string when the file cannot be opened. The
    // path is asked for on each call, so it follows the encryption switch.
    static std::string FileBytes(const String& module = String("Veko")) {
        std::ifstream in(SaveDataBase::GetSavePath(module).ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the file's content. The stream is a temporary that closes at the end of the
    // statement, so the bytes are in place before the next call reads them.
    static void WriteFile(const std::string& bytes, const String& module = String("Veko")) {
        std::ofstream(SaveDataBase::GetSavePath(module).ToUtf8(), std::ios::binary) << bytes;
    }
    static std::string Serialized(const rttr::variant& v) {
        const std::vector<uint8_t> b = Engine::BinarySerializer::Serialize(v);
        return std::string(b.begin(), b.end());
    }
};

TEST_F(SaveDataSerializationTest, ValuesAndRecordsSurviveARestart) {
    SaveData::Set<int32_t>(String("A"), 7);
    SaveData::Set<String>(String("B"), String("two"));
    auto slot = std::make_shared<SaveSlotData>(String("SaveSlotData"));
    slot->Coin = 120;
    slot->LandDatas = {LandData{0, true, 0, 35, 12}};
    SaveData::Set(String("Slot"), slot);
    SaveData::Set(String("C"), Security::cInt(2));  // a scrambled value is written as its plain value
    // Objects are held by reference until the module is read from its file again.
    EXPECT_EQ(SaveData::Get<std::shared_ptr<SaveSlotData>>(String("Slot"), nullptr), slot);
    SaveData::Save();
    // Without this the reads below would be answered from memory and prove nothing about the file.
    SaveData::Release();
    EXPECT_EQ(SaveData::Get<int32_t>(String("A"), 0), 7);
    EXPECT_EQ(SaveData::Get<String>(String("B"), String()), String("two"));
    const auto back = SaveData::Get<std::shared_ptr<SaveSlotData>>(String("Slot"), nullptr);
    ASSERT_TRUE(back);
    // This compares pointers: the record read from the file is a new object with equal content.
    EXPECT_NE(back, slot);
    EXPECT_EQ(back->Key(), String("SaveSlotData"));
    EXPECT_EQ(back->Coin, 120);
    EXPECT_EQ(back->LandDatas, slot->LandDatas);
    EXPECT_EQ(SaveData::Get(String("C"), Security::cInt(0)), Security::cInt(2));
    // A fresh back-end reads the same file.
    auto fresh = SaveData::CreateSaveDataInstance(SaveType::Serialization, false);
    EXPECT_EQ(fresh->GetValue(String("Veko"), String("A"), rttr::variant(0), rttr::type::get<int32_t>()).get_value<int32_t>(), 7);
}

TEST_F(SaveDataSerializationTest, ReadsGiveDefaultsAndCheckTypes) {
    EXPECT_EQ(SaveData::Get<int32_t>(String("Missing"), 3), 3);
    SaveData::Set<int32_t>(String("A"), 7);
    EXPECT_EQ(SaveData::GetValue<int64_t>(String("A"), 0), 7);  // the value path converts
    // The entry holds an int32_t. The object path wants exactly the stored type and does not widen
    // it to int64_t.
    EXPECT_THROW(SaveData::GetObject<int64_t>(String("A"), 0), Engine::InvalidCastException);
    SaveData::Delete(String("A"));
    EXPECT_EQ(SaveData::Get<int32_t>(String("A"), 1), 1);
    // The binary back-end has no mapper: a bare value on the object path is stored as it is.
    SaveData::Set<bool>(String("Flag"), true);
    EXPECT_TRUE(SaveData::Get<bool>(String("Flag"), false));
}

TEST_F(SaveDataSerializationTest, SaveWithoutAnythingWritesAnEmptyRecord) {
    // Save without a module name writes the modules held in memory. There are none yet, so no file
    // appears; naming the module creates an empty one.
    SaveData::Save();
    EXPECT_FALSE(std::filesystem::exists(SaveDataBase::GetSavePath(String("Veko")).ToUtf8()));
    SaveData::Save(String("Veko"));
    // The span points into temporary strings that live until the end of this full expression, long
    // enough for Deserialize but no longer.
    const rttr::variant root = Engine::BinarySerializer::Deserialize(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(FileBytes().data()), FileBytes().size()));
    ASSERT_TRUE(root.is_type<std::shared_ptr<SaveDataObject>>());
    EXPECT_EQ(root.get_value<std::shared_ptr<SaveDataObject>>()->Data.Count(), 0);
}

TEST_F(SaveDataSerializationTest, AnotherWellFormedRootReadsAsAbsent) {
    // A bare integer is valid binary data but not a module. It reads as if there were no file, and
    // the next save may replace it, unlike the damaged files in the next test.
    WriteFile(Serialized(rttr::variant(int32_t{5})));
    EXPECT_EQ(SaveDataSerialization::GetSerializeObject(String("Veko")), nullptr);
    EXPECT_EQ(SaveData::Get<int32_t>(String("A"), 4), 4);
    SaveData::Set<int32_t>(String("A"), 1);
    SaveData::Save();  // replaced, as the file held no module
    SaveData::Release();
    EXPECT_EQ(SaveData::Get<int32_t>(String("A"), 0), 1);
}

TEST_F(SaveDataSerializationTest, DamagedOrForeignFilesRaiseAndAreKept) {
    std::string valid = Serialized(rttr::variant(std::make_shared<SaveDataObject>()));
    std::string newer = valid;
    // Bytes 0 to 3 are the magic VKBS and byte 4 is the lowest byte of the version, so this turns
    // version 1 into 9.
    newer[4] = 9;
    const std::string unregistered = [] {
        auto obj = std::make_shared<SaveDataObject>();
        obj->Data.Add(String("X"), rttr::variant(std::make_shared<SaveSlotFixture::Unsaved>()));
        std::string bytes;
        try {
            (void)Engine::BinarySerializer::Serialize(rttr::variant(obj));
        } catch (const Engine::SerializationException&) {
        }
        // Hand-made: a record of a registered class that is not marked serialisable.
        const std::string name = "SaveSlotFixture.Unsaved";
        // The payload is a tag byte, the name's length in two bytes with the low one first, the 23
        // characters of the name and four zero bytes: 1 + 2 + 23 + 4 = 30 bytes.
        std::string payload = "\x32";
        payload += static_cast<char>(name.size());
        payload += '\0';
        payload += name;
        payload += std::string(4, '\0');
        std::string header = "VKBS";
        // The explicit length of 4 is needed because the literal contains zero bytes and would
        // otherwise end after the first character.
        header += std::string("\x01\x00\x00\x00", 4);
        // The payload's size follows the version as four bytes in the machine's own order, which
        // makes a header of 12 bytes.
        const auto n = static_cast<uint32_t>(payload.size());
        header.append(reinterpret_cast<const char*>(&n), 4);
        return header + payload;
    }();
    const std::pair<const char*, std::string> cases[] = {
        {"JSON", "{\"A\":\"1\"}"},
        {"bad magic", "XKBS" + valid.substr(4)},
        {"newer version", newer},
        {"truncated", valid.substr(0, valid.size() - 1)},
        {"unregistered type", unregistered},
    };
    for (const auto& [name, bytes] : cases) {
        // Each round drops the cache first, so that the module really is read from the bytes just
        // planted.
        SaveData::Release();
        WriteFile(bytes);
        EXPECT_THROW(SaveData::Get<int32_t>(String("A"), 0), Engine::SerializationException) << name;
        // Writing has to fail as well: if Set began an empty module here, a later Save would
        // replace a file that could not be read.
        EXPECT_THROW(SaveData::Set<int32_t>(String("A"), 1), Engine::SerializationException) << name;
        EXPECT_THROW(SaveData::Save(String("Veko")), Engine::SerializationException) << name;
        EXPECT_EQ(FileBytes(), bytes) << name;  // never overwritten
    }
    // The cache stays as it was: a module already cached is not touched by the file.
    SaveData::Release();
    WriteFile(valid);
    SaveData::Set<int32_t>(String("A"), 2);
    WriteFile("damaged");
    EXPECT_EQ(SaveData::Get<int32_t>(String("A"), 0), 2);
}

TEST_F(SaveDataSerializationTest, ANonSerialisableObjectFailsSaveNamingItsType) {
    SaveData::Set<int32_t>(String("A"), 1);
    SaveData::Save();
    const std::string before = FileBytes();
    // Storing the object succeeds, since it is only held in memory; the missing mark is noticed
    // when the module is serialised.
    SaveData::SetObject(String("X"), std::make_shared<SaveSlotFixture::Unsaved>());
    try {
        SaveData::Save();
        FAIL() << "no error";
    } catch (const Engine::SerializationException& e) {
        EXPECT_NE(std::string(e.what()).find("SaveSlotFixture.Unsaved"), std::string::npos) << e.what();
    }
    // Serialisation must therefore succeed before the old file is touched.
    EXPECT_EQ(FileBytes(), before);
}

// Files may grow to `limit` bytes while this lives: a longer write fails half-way (EFBIG).
class ScopedFileSizeLimit {
public:
    // By default SIGXFSZ ends the process, so it is ignored before the limit is lowered and the
    // write reports an error instead. Only the soft limit changes, which lets the destructor raise
    // it again without special rights. The limit holds for the whole process, not just for the
    // save.
    explicit ScopedFileSizeLimit(rlim_t limit) {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Undoes the two changes in reverse, so the signal is still ignored for as long as the small
    // limit applies.
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    // Limits and signal handler as they were before the constructor, kept for the destructor.
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(SaveDataSerializationTest, AFailedWriteLeavesTheOldFile) {
    SaveData::Set<int32_t>(String("A"), 1);
    SaveData::Save();
    const std::string before = FileBytes();
    // With 20000 characters the module cannot fit in the 8192 bytes allowed below, while the first
    // save did.
    SaveData::Set<String>(String("Big"), String(std::string(20000, 'x')));
    {
        ScopedFileSizeLimit limit(8192);  // the new content stops half-way
        EXPECT_THROW(SaveData::Save(), Engine::IOException);
    }
    EXPECT_EQ(FileBytes(), before);
    for (const auto& entry : std::filesystem::directory_iterator(SaveData::SavePath().ToUtf8()))
        EXPECT_EQ(entry.path().filename().string(), "Veko.sav");  // no temporary left behind
}

TEST_F(SaveDataSerializationTest, AsyncSaveAndLoadComplete) {
    SaveData::Set<int32_t>(String("A"), 5);
    bool saved = false;
    SaveData::SaveAsync([&] { saved = true; });
    // A frame stepped before the worker is done could find nothing to report, and the flag might
    // still be false.
    Detail::SaveWorker::WaitIdle();
    Engine::Host::Step(0.016f);
    EXPECT_TRUE(saved);
    // Empties the cache, so the value checked at the end has to come from the file.
    SaveData::Release();
    bool loaded = false;
    SaveData::LoadAsync([&] { loaded = true; });
    Detail::SaveWorker::WaitIdle();
    Engine::Host::Step(0.016f);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(SaveData::Get<int32_t>(String("A"), 0), 5);
}

TEST_F(SaveDataSerializationTest, EncryptionOnlyNamesTheFile) {
    SaveData::EncryptSave(true);
    SaveData::Set<int32_t>(String("A"), 3);
    SaveData::Save();
    const String path = SaveDataBase::GetSavePath(String("Veko"));
    EXPECT_NE(path.ToUtf8().find("Veko.sav"), 0u);
    // The content still starts with the plain magic, so the switch does not alter the bytes as it
    // does for preferences entries.
    EXPECT_EQ(FileBytes().substr(0, 4), "VKBS");
}

}  // namespace
}  // namespace Veko::Data::Persistent
