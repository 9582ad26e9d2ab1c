/*
 * The save record is followed from the running level to the stored JSON text and back. Each
 * trigger is checked by reading the stored text: an explicit SaveSync, an unlock, a pause outside
 * Ready and the destruction of the save manager. Lands must run after the first Step, because the
 * lands come from the loading phase.
 */
#include <gtest/gtest.h>

#include "framework/data/json/json_mapper.h"
#include "game_scene.h"

namespace {

using Engine::Ref;
using Engine::String;
using Veko::Data::Persistent::SaveData;

class SaveSyncTest : public GameTest::GameScene {
protected:
    // The default is an empty string, so a test can tell that nothing has been saved yet.
    static String Stored() { return SaveData::GetValue<String>("SaveSlotData", String()); }
    // The level's lands, built by the loading phase from the record's rows; land 0 holds `pieces`.
    void Lands(int pieces) {
        // Two waits, each capped at 100 frames: first until the lands exist, then until the
        // loading window has closed, so that loading no longer changes the lands.
        for (int i = 0; i < 100 && !GameEntity<>::CurrentLevel()->LandList.size(); ++i) Step();
        for (int i = 0; i < 100 && loading->SceneObject()->ActiveSelf(); ++i) Step();
        Ref<Level> level = GameEntity<>::CurrentLevel();
        ASSERT_EQ(level->LandList.size(), 2u);
        // The new entries are null Refs. That is enough, because the record stores only the number
        // of pieces.
        level->LandList[0]->RubbishList.resize(static_cast<size_t>(pieces));
    }
};

TEST_F(SaveSyncTest, SaveSyncCopiesTheLandsAndAReloadReadsTheRecordBack) {
    Build();
    Step();
    Lands(3);
    save->Data->Coin = 250;
    save->SaveSync();
    // The whole text is compared, so the names and order of the fields are part of the check. The
    // count of 3 comes from the resized list.
    EXPECT_EQ(Stored().ToUtf8(),
              R"({"Key":"SaveSlotData","Coin":250,"BoxIndex":0,"BoxSpend":0,"LandDatas":[{"Index":0,"Lock":false,"Spend":0,"RecycleMoney":0,"RubbishCount":3},{"Index":1,"Lock":true,"Spend":0,"RecycleMoney":0,"RubbishCount":0}]})");
    // A restart reads the folder again.
    Engine::Preferences::Reload();
    // The cached values are dropped, so Load has to take the record from what was written.
    SaveData::Reset();
    auto record = SaveSlotData::Load("SaveSlotData");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Coin, 250);
    ASSERT_EQ(record->LandDatas.size(), 2u);
    EXPECT_EQ(record->LandDatas[0]->RubbishCount, 3);
}

TEST_F(SaveSyncTest, AnUnlockStoresTheRecordWithTheNewLockedLand) {
    Build();
    Step();
    Lands(0);
    save->Data->Coin = 40;
    // No SaveSync call follows: UnLock itself clears the lock on land 1, adds land 2 as locked and
    // stores the record.
    GameEntity<>::CurrentLevel()->LandList[1]->UnLock();
    EXPECT_EQ(Stored().ToUtf8(),
              R"({"Key":"SaveSlotData","Coin":40,"BoxIndex":0,"BoxSpend":0,"LandDatas":[{"Index":0,"Lock":false,"Spend":0,"RecycleMoney":0,"RubbishCount":0},{"Index":1,"Lock":false,"Spend":0,"RecycleMoney":0,"RubbishCount":0},{"Index":2,"Lock":true,"Spend":0,"RecycleMoney":0,"RubbishCount":0}]})");
}

TEST_F(SaveSyncTest, TheRecordIsSavedAtTheDestroyStepAndAtAPauseOutsideReady) {
    Build();
    Step();
    Lands(0);
    save->Data->Coin = 10;
    Engine::Host::Pause(true);
    EXPECT_TRUE(String::IsNullOrEmpty(Stored())) << "no save at a pause in Ready";
    Engine::Host::Pause(false);
    game->Enter<GameStart>();
    Engine::Host::Pause(true);
    EXPECT_NE(Stored().ToUtf8().find(R"("Coin":10)"), std::string::npos) << "saved at a pause while Gaming";
    Engine::Host::Pause(false);
    // The coin changes after the last save, so the stored text shows 20 only if a later step
    // writes it. Resuming must not; destroying the manager must.
    save->Data->Coin = 20;
    Engine::Host::Pause(false);
    EXPECT_EQ(Stored().ToUtf8().find(R"("Coin":20)"), std::string::npos) << "resuming saves nothing";
    Engine::Object::DestroyImmediate(save->SceneObject());
    EXPECT_NE(Stored().ToUtf8().find(R"("Coin":20)"), std::string::npos) << "saved at the destroy step";
}

TEST_F(SaveSyncTest, ANullLandListIsReadAsEmptyInsteadOfLosingTheRecord) {
    // The text is stored before the manager exists, because the manager reads it while it is being
    // created.
    SaveData::SetValue<String>("SaveSlotData",
                               String(R"({"Key":"SaveSlotData","Coin":75,"BoxIndex":1,"BoxSpend":0,"LandDatas":null})"));
    Engine::Log::Capture log;
    auto saveManager = Make("Save")->AddComponent<SaveManager>();
    EXPECT_EQ(saveManager->Coin(), 75);
    EXPECT_EQ(saveManager->Data->BoxIndex, 1);
    EXPECT_TRUE(saveManager->Data->LandDatas.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    // The null list costs one warning, but the record is not treated as damaged, so no copy is put
    // under the ".Damaged" key.
    EXPECT_TRUE(String::IsNullOrEmpty(SaveData::GetValue<String>("SaveSlotData.Damaged", String())));
}

}  // namespace
