// The facade's object path on the preferences back-end: compact JSON under module + "." + key,
// read back after a restart of the store.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "framework/data/security/anti_cheat_integer.h"
#include "platform/lang/collections.h"
#include "platform/lang/log.h"
#include "tests/data/persistent/save_fixture.h"
#include "tests/data/persistent/save_slot_fixture.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;
using SaveSlotFixture::LandData;
using SaveSlotFixture::SaveSlotData;
using SaveSlotFixture::Upgrade;

class ObjectPathTest : public Testing::SaveFixture {};

TEST_F(ObjectPathTest, ContainersAndRecordsRoundTripThroughARestart) {
    SaveData::Set(String("Levels"), std::vector<int32_t>{3, 1, 2});
    // Keys are enumerators: the stored text has their names, in the order of adding.
    Engine::Dictionary<Upgrade, int32_t> upgrades;
    upgrades.Add(Upgrade::Magnet, 2);
    upgrades.Add(Upgrade::Speed, 5);
    SaveData::SetObject(String("Upgrades"), upgrades);
    SaveSlotData slot(String("SaveSlotData"));
    slot.Coin = 7;
    slot.LandDatas.push_back(LandData{0, true, 3, 4, 5});
    SaveData::Set(String("Slot"), slot);
    SaveData::Save();

    // The raw texts are compared through the restarted store first, so a mistake in writing is not
    // hidden by a matching mistake in reading.
    auto store = Restart();
    EXPECT_EQ(store->GetString(String("Veko.Levels")), String("[3,1,2]"));
    EXPECT_EQ(store->GetString(String("Veko.Upgrades")), String("{\"Magnet\":2,\"Speed\":5}"));
    EXPECT_EQ(store->GetString(String("Veko.Slot")),
              String("{\"Key\":\"SaveSlotData\",\"Coin\":7,\"BoxIndex\":0,\"BoxSpend\":0,\"LandDatas\":[{\"Index\":0,"
                     "\"Lock\":true,\"Spend\":3,\"RecycleMoney\":4,\"RubbishCount\":5}]}"));

    Engine::Preferences::Reload();  // the restarted game reads the file
    EXPECT_EQ(SaveData::Get(String("Levels"), std::vector<int32_t>()), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(SaveData::GetObject(String("Upgrades"), Engine::Dictionary<Upgrade, int32_t>()), upgrades);
    // Records are reference types: they come back behind a shared reference.
    const auto back = SaveData::Get(String("Slot"), std::shared_ptr<SaveSlotData>());
    // ASSERT, because the lines below go through the pointer.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Key(), String("SaveSlotData"));
    EXPECT_EQ(back->Coin, 7);
    EXPECT_EQ(back->LandDatas, slot.LandDatas);
}

TEST_F(ObjectPathTest, ScrambledValueIsAnObjectOfItsValue) {
    SaveData::Set(String("C"), Security::cInt(2));
    // The stored text shows the plain number in a member named Value, not the scrambled form.
    EXPECT_EQ(Stored("C"), String("{\"Value\":2}"));
    // The default is 0, so a 2 can only come from the store.
    EXPECT_EQ(SaveData::Get(String("C"), Security::cInt(0)).Value(), 2);
}

TEST_F(ObjectPathTest, MissingUnreadableAndNullTextsGiveTheDefault) {
    const std::vector<int32_t> fallback{9};
    // A key that was never stored gives the default; this read comes before the capture starts.
    EXPECT_EQ(SaveData::GetObject(String("Never"), fallback), fallback);
    Engine::Log::Capture capture;
    // Written past the facade, under the full name with the module in front, to plant a text that
    // SaveData would not produce itself.
    Engine::Preferences::SetString(String("Veko.Broken"), String("[1,"));
    EXPECT_EQ(SaveData::GetObject(String("Broken"), fallback), fallback);
    Engine::Preferences::SetString(String("Veko.Null"), String("null"));
    EXPECT_EQ(SaveData::GetObject(String("Null"), fallback), fallback);
    // The cut-off array and the null text account for these two errors. The null text parses, yet
    // it counts as an error and does not become an empty list.
    EXPECT_EQ(capture.Messages(Engine::LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace Veko::Data::Persistent
