/*
 * Creates a SaveManager over prepared stored data and checks the record it ends up with. Loading
 * and repair happen while the component is being added, so each test stores its data first and
 * reads the manager straight afterwards. SaveData and the preferences outlive a single test, which
 * is why the fixture clears both before and after.
 */
#include <gtest/gtest.h>

#include "framework/data/json/json_mapper.h"
#include "framework/data/persistent/save_data.h"
#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "game_fixture.h"
#include "platform/engine/preferences.h"
#include "platform/lang/log.h"
#include "platform/lang/exceptions.h"

namespace {

using Veko::Data::Persistent::SaveData;

class SaveManagerTest : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SaveData::Reset();
        Engine::Preferences::DeleteAll();
    }
    void TearDown() override {
        // The stores are cleared before the base fixture is torn down, the reverse of the order in
        // SetUp().
        Engine::Preferences::DeleteAll();
        SaveData::Reset();
        GameFixture::TearDown();
    }
};

TEST_F(SaveManagerTest, AFreshInstallGetsAnEmptyRecordThatIsNotWritten) {
    auto save = Make("Save")->AddComponent<SaveManager>();
    EXPECT_EQ(GameEntity<>::Save(), save.Get());
    ASSERT_TRUE(save->Data);
    EXPECT_EQ(save->Data->Key(), Engine::String("SaveSlotData"));
    EXPECT_EQ(save->Coin(), 0);
    EXPECT_TRUE(save->Data->LandDatas.empty());
    EXPECT_EQ(save->LevelIndex.Value(), 1);
    EXPECT_EQ(save->RandLevelIndex.Value(), 0);
    // Creating the manager must not store its default record; loading by the same key still finds
    // nothing.
    EXPECT_FALSE(SaveSlotData::Load("SaveSlotData")) << "nothing stored before the first save";
}

TEST_F(SaveManagerTest, TheRecordIsWrittenInTheDataLayersLayoutAndReadBack) {
    SaveSlotData record(Engine::String("SaveSlotData"));
    record.Coin = 120;
    record.BoxIndex = 1;
    auto land = std::make_shared<LandData>();
    land->RecycleMoney = 35;
    land->RubbishCount = 12;
    record.LandDatas.push_back(land);
    // The whole text is compared, so field names, their order and the writing of default values
    // such as BoxSpend 0 are all part of the stored format. Changing any of them breaks this
    // check.
    EXPECT_EQ(Veko::Data::Json::JsonMapper::ToJson(record).ToUtf8(),
              R"({"Key":"SaveSlotData","Coin":120,"BoxIndex":1,"BoxSpend":0,"LandDatas":[{"Index":0,"Lock":false,"Spend":0,"RecycleMoney":35,"RubbishCount":12}]})");
    record.Save();

    auto save = Make("Save")->AddComponent<SaveManager>();
    EXPECT_EQ(save->Coin(), 120);
    ASSERT_EQ(save->Data->LandDatas.size(), 2u) << "an unlocked last land gets its locked successor";
    EXPECT_EQ(save->Data->LandDatas[0]->RubbishCount, 12);
    EXPECT_TRUE(save->Data->LandDatas[1]->Lock);
}

TEST_F(SaveManagerTest, BoxMaxLevelReadsTheSavedBoxIndex) {
    auto setting = GeneralSetting::Load();  // three boxes
    // IsBoxMaxLevel() takes the box index from the current SaveManager, so calling it before one
    // exists throws. With three boxes only index 2, the last, is the maximum.
    EXPECT_THROW(setting->IsBoxMaxLevel(), Engine::NullReferenceException);
    auto save = Make("Save")->AddComponent<SaveManager>();
    for (int32_t index : {0, 1, 2}) {
        save->Data->BoxIndex = index;
        EXPECT_EQ(setting->IsBoxMaxLevel(), index == 2) << index;
    }
}

}  // namespace

namespace {

// The fixture class is visible here because unnamed namespaces in one source file are the same
// namespace.
TEST_F(SaveManagerTest, DamagedRecordsAreRepairedWithOneWarningEach) {
    struct Case {
        const char* stored;
        int level;
        const char* lands;  // Index:Lock per row
        int box;
        size_t warnings;
    };
    // The third row holds the combined repairs. The result fits the null land being dropped,
    // indices 4 and 7 becoming 0 and 1, the locked land before an unlocked one being unlocked, and
    // a locked land 2 being added at the end. Box index 9 is cut to 2, the last of three. That
    // makes five warnings: one for the null, two for indices, one for the lock and one for the
    // box. The added land counts as normal growth, not damage.
    const Case cases[] = {
        {R"({"Key":"SaveSlotData","Coin":5,"BoxIndex":0,"BoxSpend":0,"LandDatas":[]})", 1, "", 0, 0},
        {R"({"Key":"SaveSlotData","Coin":5,"BoxIndex":0,"BoxSpend":0,"LandDatas":[{"Index":0,"Lock":false},{"Index":1,"Lock":true}]})",
         1, "0:0 1:1", 0, 0},
        {R"({"Key":"SaveSlotData","Coin":5,"BoxIndex":9,"BoxSpend":0,"LandDatas":[null,{"Index":4,"Lock":true},{"Index":7,"Lock":false}]})",
         1, "0:0 1:0 2:1", 2, 5},
        {R"({"Key":"SaveSlotData","Coin":5,"BoxIndex":-3,"BoxSpend":0,"LandDatas":[]})", 1, "", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The text is stored directly under the record's key, since SaveSlotData::Save() could not
        // produce these damaged forms.
        SaveData::SetValue<Engine::String>("SaveSlotData", Engine::String(c.stored));
        // A new capture per case, opened before the manager exists, counts just the warnings of
        // that one load.
        Engine::Log::Capture log;
        auto save = Make("Save")->AddComponent<SaveManager>();
        std::string lands;
        for (const auto& row : save->Data->LandDatas)
            lands += (lands.empty() ? "" : " ") + std::to_string(row->Index) + ":" + (row->Lock ? "1" : "0");
        EXPECT_EQ(lands, c.lands);
        EXPECT_EQ(save->Data->BoxIndex, c.box);
        EXPECT_EQ(save->Coin(), 5);
        EXPECT_EQ(save->LevelIndex.Value(), c.level);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), c.warnings);
        // The manager is destroyed at once so that the next case starts without the previous one.
        Engine::Object::DestroyImmediate(save->SceneObject());
    }
}

// The two faults are independent and give one warning each. The level is raised to 1, and the
// unreadable text is kept under a second key before a new record takes its place, so the player's
// old data is not lost.
TEST_F(SaveManagerTest, ALevelBelowOneAndUnreadableTextAreMended) {
    SaveData::SetValue<int32_t>("LevelIndex", 0);
    SaveData::SetValue<Engine::String>("SaveSlotData", Engine::String("{not json"));
    Engine::Log::Capture log;
    auto save = Make("Save")->AddComponent<SaveManager>();
    EXPECT_EQ(save->LevelIndex.Value(), 1);
    EXPECT_EQ(save->Coin(), 0) << "a new record";
    EXPECT_EQ(SaveData::GetValue<Engine::String>("SaveSlotData.Damaged", Engine::String()), Engine::String("{not json"));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 2u);
}

}  // namespace
