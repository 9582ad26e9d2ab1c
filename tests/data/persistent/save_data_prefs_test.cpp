/*
 * Tests the static SaveData front on the preferences back-end, checking both what callers read
 * back and the raw text left in the store. Values written with SetValue or Set land under the
 * module name, a dot and the key, and Stored reads that entry for the default module. Restart
 * opens a second store on the same folder, so it shows what reached the file and not what is
 * merely held in memory. Switches such as Type and EncryptSave belong to SaveData as a whole and
 * affect the calls that follow them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/data/json/json_exception.h"

#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_base.h"
#include "framework/data/security/md5_util.h"
#include "framework/data/security/prefs_aes.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/data/persistent/save_fixture.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;
using Testing::SaveFixture;

enum class Fruit { Apple = 0, Pear = 1 };

class SaveDataPrefsTest : public SaveFixture {};

TEST_F(SaveDataPrefsTest, ValuePathStoresInvariantTextUnderModuleDotKey) {
    EXPECT_EQ(SaveData::DefaultModuleName(), String("Veko"));
    SaveData::SetValue<int32_t>(String("Coin"), 5);
    SaveData::SetValue<float>(String("Speed"), 0.5f);
    SaveData::SetValue<float>(String("Third"), 1.0f / 3.0f);
    SaveData::SetValue<bool>(String("Sound"), true);
    SaveData::SetValue<String>(String("Name"), String("Fork lift"));
    // With three arguments the module comes first and the key second, so the entry is Other.Level
    // and Stored, which reads the default module, cannot be used for it.
    SaveData::Set<int32_t>(String("Other"), String("Level"), 12);
    EXPECT_EQ(Stored("Coin"), String("5"));
    EXPECT_EQ(Stored("Speed"), String("0.5"));
    // Seven digits are kept, so 1/3 becomes 0.3333333, which does not parse back to the same
    // float; the reads below leave this key out.
    EXPECT_EQ(Stored("Third"), String("0.3333333"));
    EXPECT_EQ(Stored("Sound"), String("True"));
    EXPECT_EQ(Stored("Name"), String("Fork lift"));
    EXPECT_EQ(Engine::Preferences::GetString(String("Other.Level")), String("12"));

    EXPECT_EQ(SaveData::GetValue<int32_t>(String("Coin"), 0), 5);
    EXPECT_EQ(SaveData::GetValue<float>(String("Speed"), 0.0f), 0.5f);
    EXPECT_TRUE(SaveData::GetValue<bool>(String("Sound"), false));
    // Get chooses the path by type. String and int32_t are both on the value list, so it reads the
    // same plain text that SetValue wrote.
    EXPECT_EQ(SaveData::Get<String>(String("Name"), String("d")), String("Fork lift"));
    EXPECT_EQ(SaveData::Get<int32_t>(String("Other"), String("Level"), 0), 12);
}

TEST_F(SaveDataPrefsTest, ValuesSurviveARestart) {
    SaveData::SetValue<int32_t>(String("LevelIndex"), 3);
    SaveData::SetValue<bool>(String("Vibrate"), false);
    SaveData::Save();
    // The second store sees the file and not the live store's memory, so Save has to come first.
    auto store = Restart();
    EXPECT_EQ(store->GetString(String("Veko.LevelIndex")), String("3"));
    EXPECT_EQ(store->GetString(String("Veko.Vibrate")), String("False"));
}

TEST_F(SaveDataPrefsTest, MissingEmptyAndUnreadableTexts) {
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("Never"), 7), 7);
    // An entry that exists but holds empty text counts as missing, so the caller's 7 comes back.
    Engine::Preferences::SetString(String("Veko.Empty"), String(""));
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("Empty"), 7), 7);
    Engine::Preferences::SetString(String("Veko.Bad"), String("lots"));
    Engine::Log::Capture capture;
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("Bad"), 7), 0);  // zero, not the default
    EXPECT_FALSE(capture.Messages(Engine::LogType::Log).empty());  // the conversion logs at info level
}

TEST_F(SaveDataPrefsTest, BareScalarsOnTheObjectPathRaiseTheMappersErrorAndStoreNothing) {
    // A plain entry is put in place first, so that the refused writes below can be shown to leave
    // it alone.
    SaveData::SetValue<int32_t>(String("Flag"), 1);
    // bool is not a value type, nor is a concrete enumeration: both take the object path.
    EXPECT_THAT([] { SaveData::Set<bool>(String("Flag"), true); },
                ::testing::ThrowsMessage<Json::JsonException>(::testing::StrEq("Can't add a value here")));
    EXPECT_THROW(SaveData::Set<Fruit>(String("Fruit"), Fruit::Pear), Json::JsonException);
    // SetObject forces the object path even for int32_t, which Set would have stored as a value.
    EXPECT_THROW(SaveData::SetObject<int32_t>(String("Flag"), 5), Json::JsonException);
    EXPECT_EQ(Stored("Flag"), String("1"));  // the old entry stays
    // Stored gives empty text for a key without an entry.
    EXPECT_EQ(Stored("Fruit"), String(""));
    // SetValue skips the type check that Set makes, so a type refused as a bare object can still
    // be stored by naming the value path.
    SaveData::SetValue<Fruit>(String("Fruit"), Fruit::Pear);
    EXPECT_EQ(Stored("Fruit"), String("1"));  // unregistered enumeration: its number
}

// Set and Get pick their path from this list. Moving a type on or off it changes how its entries
// are written and read, so neighbours such as uint8_t (in) and int8_t (out) are pinned one by one.
TEST_F(SaveDataPrefsTest, ValueTypeListIsExact) {
    EXPECT_TRUE(SaveDataBase::IsValueType(rttr::type::get<int32_t>()));
    EXPECT_TRUE(SaveDataBase::IsValueType(rttr::type::get<String>()));
    EXPECT_TRUE(SaveDataBase::IsValueType(rttr::type::get<uint8_t>()));
    EXPECT_FALSE(SaveDataBase::IsValueType(rttr::type::get<bool>()));
    EXPECT_FALSE(SaveDataBase::IsValueType(rttr::type::get<int8_t>()));
    EXPECT_FALSE(SaveDataBase::IsValueType(rttr::type::get<char16_t>()));
    EXPECT_FALSE(SaveDataBase::IsValueType(rttr::type::get<Fruit>()));
}

TEST_F(SaveDataPrefsTest, RefusedOperationsAndDeletes) {
    EXPECT_THAT([] { SaveData::Load(); }, ::testing::ThrowsMessage<Engine::Exception>(::testing::StrEq("SaveData - Prefs not support load!")));
    EXPECT_THROW(SaveData::LoadAsync([] {}), Engine::Exception);
    // Clearing a single module is refused here, while Clear without arguments, used further down,
    // works.
    EXPECT_THROW(SaveData::Clear(String("Veko")), Engine::Exception);
    SaveData::SetValue<int32_t>(String("Coin"), 9);
    bool called = false;
    // SaveAsync writes the store to its file and then throws, so the data is kept although the
    // callback does not run.
    EXPECT_THROW(SaveData::SaveAsync([&] { called = true; }), Engine::Exception);
    EXPECT_FALSE(called);
    EXPECT_EQ(Restart()->GetString(String("Veko.Coin")), String("9"));  // flushed before refusing

    SaveData::Delete(String("Coin"));
    EXPECT_FALSE(Engine::Preferences::HasKey(String("Veko.Coin")));
    // This key has no module prefix and was not written through SaveData; Clear removes it too,
    // because it empties the whole store.
    Engine::Preferences::SetString(String("FirstLaunchTime"), String("20240101"));
    SaveData::Clear();
    EXPECT_FALSE(Engine::Preferences::HasKey(String("FirstLaunchTime")));
}

TEST_F(SaveDataPrefsTest, ModuleNamesThatArePathsAreRefused) {
    // The list covers separators of both kinds, a parent folder, an absolute path and a drive
    // prefix. Module names also become file names in GetSavePath, so the rule holds even here,
    // where they only prefix a key. A dot inside a name stays allowed.
    for (const char* bad : {"../up", "a/b", "a\\b", "/root", "..", "C:x"})
        EXPECT_THROW(SaveData::SetValue<int32_t>(String(bad), String("k"), 1), Engine::ArgumentException) << bad;
    EXPECT_NO_THROW(SaveData::SetValue<int32_t>(String("My.Module"), String("k"), 1));
}

TEST_F(SaveDataPrefsTest, TypesWithoutBackEndFailUntilReset) {
    // No back-end exists for the number 2: the factory answers with null, and choosing the type is
    // accepted as well. The error comes with the first operation that needs the back-end.
    EXPECT_EQ(SaveData::CreateSaveDataInstance(static_cast<SaveType>(2), false), nullptr);
    SaveData::Type(static_cast<SaveType>(2));
    EXPECT_THROW(SaveData::SetValue<int32_t>(String("Coin"), 1), Engine::InvalidOperationException);
    SaveData::Type(SaveType::Prefs);
    EXPECT_NO_THROW(SaveData::SetValue<int32_t>(String("Coin"), 1));
}

TEST_F(SaveDataPrefsTest, EncryptedEntriesGoThroughPrefsAES) {
    SaveData::EncryptSave(true);
    SaveData::SetValue<int32_t>(String("Coin"), 5);
    // The hash covers the whole entry name, module and dot included, and replaces it as the key in
    // the store.
    const String hashed = Security::MD5Util::GetMd5(String("Veko.Coin"));
    EXPECT_FALSE(Engine::Preferences::HasKey(String("Veko.Coin")));
    // A fixed text pins the key and the method of encryption. A round trip alone would still pass
    // after either changed, while entries already stored would become unreadable.
    EXPECT_EQ(Engine::Preferences::GetString(hashed), String("aZt12wNW09ajlbcZpZxUtg=="));
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("Coin"), 0), 5);
    EXPECT_EQ(SaveData::GetValue<int32_t>(String("Absent"), 4), 4);
    // Delete has to hash the name in the same way, or the entry would stay behind.
    SaveData::Delete(String("Coin"));
    EXPECT_FALSE(Engine::Preferences::HasKey(hashed));
}

TEST_F(SaveDataPrefsTest, SavePathFolderExistsAndIsCached) {
    const String path = SaveData::SavePath();
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path.ToUtf8())));
    EXPECT_THAT(path.ToUtf8(), ::testing::EndsWith("Save"));
    SaveData::EncryptSave(true);
    // The file name follows the switch at the time of the call: the hash of the module name while
    // encryption is on, the plain name once it is off.
    EXPECT_THAT(SaveDataBase::GetSavePath(String("Game")).ToUtf8(),
                ::testing::EndsWith(Security::MD5Util::GetMd5(String("Game")).ToUtf8() + ".sav"));
    SaveData::EncryptSave(false);
    EXPECT_THAT(SaveDataBase::GetSavePath(String("Game")).ToUtf8(), ::testing::EndsWith("Game.sav"));
}

}  // namespace
}  // namespace Veko::Data::Persistent
