// sList, sDictionary and sObject on the preferences back-end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/data/persistent/s_dictionary.h"
#include "framework/data/persistent/s_list.h"
#include "framework/data/persistent/s_object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/data/persistent/save_fixture.h"
#include "tests/data/persistent/save_slot_fixture.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;
using SaveSlotFixture::LandData;
using SaveSlotFixture::SaveSlotData;
using SaveSlotFixture::Upgrade;

// The fixture alone is enough: it leaves the preferences back-end in use, whose entries Stored can
// read after each step.
class SavedObjectsTest : public Testing::SaveFixture {};

TEST_F(SavedObjectsTest, ListSavesAfterEveryOwnOperation) {
    sList<int32_t> list = sList<int32_t>::Load(String("Bag"));
    EXPECT_EQ(list.Key(), String("Bag"));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Stored("Bag"), String(""));  // loading stores nothing

    list.Add(4);
    // No Save was called: the operation itself put the new text in the store, though not yet in
    // the file.
    EXPECT_EQ(Stored("Bag"), String("[4]"));
    // Each step and the text it leaves behind.
    const struct {
        // Each step starts from the list the one before left. InsertRange(1, list) inserts the
        // list into itself, so it must work from the four old items: 9, then 9,4,1,3, then 4,1,3.
        // RemoveRange and Reverse take an index and a count, so Reverse(0, 2) turns 4,3,1 into
        // 3,4,1.
        std::function<void()> Step;
        const char* Text;
    } steps[] = {
        {[&] { list.AddRange(std::vector<int32_t>{1, 3}); }, "[4,1,3]"},
        {[&] { list.Insert(0, 9); }, "[9,4,1,3]"},
        {[&] { list.InsertRange(1, list); }, "[9,9,4,1,3,4,1,3]"},
        {[&] { EXPECT_EQ(list.RemoveAll([](const int32_t& v) { return v == 9; }), 2); }, "[4,1,3,4,1,3]"},
        {[&] { list.RemoveRange(3, 3); }, "[4,1,3]"},
        {[&] { list.Sort(); }, "[1,3,4]"},
        {[&] { list.Sort([](const int32_t& a, const int32_t& b) { return b - a; }); }, "[4,3,1]"},
        {[&] { list.Reverse(0, 2); }, "[3,4,1]"},
        {[&] { list[2] = 8; }, "[3,4,8]"},
        {[&] { list.RemoveAt(0); }, "[4,8]"},
    };
    for (const auto& step : steps) {
        step.Step();
        EXPECT_EQ(Stored("Bag"), String(step.Text));
    }

    // A plain vector change is not saved; the next own operation saves it, even a no-op one.
    list.push_back(5);
    EXPECT_EQ(Stored("Bag"), String("[4,8]"));
    // Nothing equals 77, so the result is false, but the list is written all the same and takes
    // the pushed 5 along.
    EXPECT_FALSE(list.Remove(77));
    EXPECT_EQ(Stored("Bag"), String("[4,8,5]"));

    // The list has three items, so index 3 is one past the end; in the next line, index 2 with a
    // count of 5 runs over it too. Both are refused before anything is stored.
    EXPECT_THROW(list[3] = 1, Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveRange(2, 5), Engine::ArgumentException);
    EXPECT_EQ(Stored("Bag"), String("[4,8,5]"));

    SaveData::Save();
    EXPECT_EQ(Restart()->GetString(String("Veko.Bag")), String("[4,8,5]"));
    // Drops what the live store holds in memory and reads the file again, so the list below comes
    // from disk.
    Engine::Preferences::Reload();
    const auto back = sList<int32_t>::Load(String("Bag"));
    // The cast to the base vector compares the contents alone, without the key.
    EXPECT_EQ(static_cast<const std::vector<int32_t>&>(back), (std::vector<int32_t>{4, 8, 5}));
    EXPECT_EQ(back[1], 8);
}

TEST_F(SavedObjectsTest, ListOfRecordsAndClear) {
    auto lands = sList<LandData>::Load(String("Lands"));
    lands.Add(LandData{1, false, 2, 3, 4});
    EXPECT_EQ(Stored("Lands"), String("[{\"Index\":1,\"Lock\":false,\"Spend\":2,\"RecycleMoney\":3,\"RubbishCount\":4}]"));
    EXPECT_EQ(sList<LandData>::Load(String("Lands"))[0], (LandData{1, false, 2, 3, 4}));
    // Clearing keeps the entry and stores an empty array rather than deleting it.
    lands.Clear();
    EXPECT_EQ(Stored("Lands"), String("[]"));
}

TEST_F(SavedObjectsTest, DictionaryWithEnumKeysStoresNames) {
    auto levels = sDictionary<Upgrade, int32_t>::Load(String("Upgrades"));
    EXPECT_EQ(levels.Key(), String("Upgrades"));
    levels.Add(Upgrade::Capacity, 1);
    EXPECT_EQ(Stored("Upgrades"), String("{\"Capacity\":1}"));
    // Assigning through the index adds a missing key and replaces an existing one, and saves in
    // both cases. Add, in contrast, refuses a key that is already there.
    levels[Upgrade::Magnet] = 3;
    levels[Upgrade::Capacity] = 2;
    EXPECT_EQ(Stored("Upgrades"), String("{\"Capacity\":2,\"Magnet\":3}"));
    EXPECT_THROW(levels.Add(Upgrade::Magnet, 1), Engine::ArgumentException);
    EXPECT_FALSE(levels.Remove(Upgrade::Speed));
    EXPECT_TRUE(levels.Remove(Upgrade::Capacity));
    EXPECT_EQ(Stored("Upgrades"), String("{\"Magnet\":3}"));
    SaveData::Save();

    Engine::Preferences::Reload();
    const auto back = sDictionary<Upgrade, int32_t>::Load(String("Upgrades"));
    EXPECT_EQ(back[Upgrade::Magnet], 3);
    EXPECT_EQ(back.Count(), 1);
    // Reading a missing key through a const dictionary throws and does not add an entry.
    EXPECT_THROW((void)back[Upgrade::Speed], Engine::KeyNotFoundException);
    // This is the dictionary loaded at the start, which still writes under the same key.
    levels.Clear();
    EXPECT_EQ(Stored("Upgrades"), String("{}"));
}

TEST_F(SavedObjectsTest, SaveRecordSavesItselfAndFlushes) {
    // A record never saved gives null, not an empty object, so callers must check before use.
    EXPECT_EQ(SaveSlotData::Load(String("SaveSlotData")), nullptr);

    // The game's start-up: load, or build a new record with the key, then save it.
    auto slot = SaveSlotData::Load(String("SaveSlotData"));
    // The key has to be given here, because saving stores the record under it.
    if (!slot) slot = std::make_shared<SaveSlotData>(String("SaveSlotData"));
    slot->Coin = 120;
    slot->BoxIndex = 1;
    slot->LandDatas.push_back(LandData{0, false, 0, 35, 12});
    // Changes to the fields and to the plain vector above are not saved by themselves; this call
    // writes the whole record.
    SaveSlotData::Save(*slot);

    const String expected(
        "{\"Key\":\"SaveSlotData\",\"Coin\":120,\"BoxIndex\":1,\"BoxSpend\":0,\"LandDatas\":[{\"Index\":0,"
        "\"Lock\":false,\"Spend\":0,\"RecycleMoney\":35,\"RubbishCount\":12}]}");
    // Flushed: a restarted store sees it without any further Save.
    EXPECT_EQ(Restart()->GetString(String("Veko.SaveSlotData")), expected);

    Engine::Preferences::Reload();
    const auto back = SaveSlotData::Load(String("SaveSlotData"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Key(), String("SaveSlotData"));
    EXPECT_EQ(back->Coin, 120);
    EXPECT_EQ(back->BoxIndex, 1);
    // Compares the items field by field through LandData's own equality.
    EXPECT_EQ(back->LandDatas, slot->LandDatas);

    back->LandDatas[0].Lock = true;
    back->Save();  // the member form: under its own key, flushed
    // The expected text contains the Lock flag once, so replacing it describes exactly the one
    // change made above.
    EXPECT_EQ(Restart()->GetString(String("Veko.SaveSlotData")),
              expected.Replace(String("\"Lock\":false"), String("\"Lock\":true")));
}

// Text cut off in mid-object is logged as an error and gives null instead of an exception. The
// start-up pattern above would then build a new record.
TEST_F(SavedObjectsTest, UnreadableRecordLoadsAsNull) {
    Engine::Preferences::SetString(String("Veko.SaveSlotData"), String("{\"Coin\":"));
    Engine::Log::Capture capture;
    EXPECT_EQ(SaveSlotData::Load(String("SaveSlotData")), nullptr);
    EXPECT_FALSE(capture.Messages(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace Veko::Data::Persistent
