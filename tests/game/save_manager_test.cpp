#include <gtest/gtest.h>

#include "framework/data/json/json_mapper.h"
#include "framework/data/persistent/save_data.h"
#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "game_fixture.h"
#include "platform/engine/preferences.h"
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
    EXPECT_EQ(Veko::Data::Json::JsonMapper::ToJson(record).ToUtf8(),
              R"({"Key":"SaveSlotData","Coin":120,"BoxIndex":1,"BoxSpend":0,"LandDatas":[{"Index":0,"Lock":false,"Spend":0,"RecycleMoney":35,"RubbishCount":12}]})");
    record.Save();

    auto save = Make("Save")->AddComponent<SaveManager>();
    EXPECT_EQ(save->Coin(), 120);
    ASSERT_EQ(save->Data->LandDatas.size(), 1u);
    EXPECT_EQ(save->Data->LandDatas[0]->RubbishCount, 12);
}

TEST_F(SaveManagerTest, BoxMaxLevelReadsTheSavedBoxIndex) {
    auto setting = GeneralSetting::Load();  // three boxes
    EXPECT_THROW(setting->IsBoxMaxLevel(), Engine::NullReferenceException);
    auto save = Make("Save")->AddComponent<SaveManager>();
    for (int32_t index : {0, 1, 2}) {
        save->Data->BoxIndex = index;
        EXPECT_EQ(setting->IsBoxMaxLevel(), index == 2) << index;
    }
}

}  // namespace
