/*
 * Loads the setting assets through their typed classes and compares them with the authored values,
 * then checks how copies, missing files and the box limit behave. Load() and GetSetting() hand out
 * a separate copy on each call, while Ins() keeps one copy and returns it again. Tests can
 * therefore change a loaded setting without affecting the others. The last test reads the
 * project's layer collision table instead.
 */
#include <gtest/gtest.h>

#include "game/core/game_entity.h"
#include "game/core/settings.h"
#include "game_fixture.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/resources.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/reflection_registration.h"
#include "platform/math/layer_mask.h"

namespace {

// Registered but with no file under Setting/.
class MissingSetting : public SettingBase<MissingSetting> {
public:
    int32_t Value = 0;
};

}  // namespace

// This block runs during static initialisation, before any test. Because the type is registered,
// loading it can fail only at the absent asset and not at an unknown type.
RTTR_REGISTRATION {
    rttr::registration::class_<MissingSetting>("GameTest.MissingSetting")
        .property("Value", &MissingSetting::Value)(Engine::Reflection::AsField());
    Engine::RegisterDataAsset<MissingSetting>("GameTest.MissingSetting");
}

namespace {

class SettingsTest : public GameTest::GameFixture {};

TEST_F(SettingsTest, LoadsAuthoredValuesFromTheTypeNamedPath) {
    EXPECT_EQ(GeneralSetting::Path(), Engine::String("Setting/GeneralSetting"));
    auto general = GameEntity<>::GetSetting<GeneralSetting>();
    // The assertions on pointers and list sizes stop the test before a later line would
    // dereference null or index past the end.
    ASSERT_TRUE(general);
    EXPECT_FALSE(general->WinLoseTest);
    EXPECT_EQ(general->LoseRubbishCount, 400);
    EXPECT_FLOAT_EQ(general->LoseWaitDuration, 2.0f);
    EXPECT_EQ(general->InitRubbishCount, 30);
    EXPECT_EQ(general->DumpRubbishLimit, 200);
    ASSERT_EQ(general->BoxList.size(), 3u);
    EXPECT_TRUE(general->BoxList[2]);
    // Two inputs are tried because a formula that ignored its argument would still pass with one.
    EXPECT_EQ(general->BoxCost.GetIntValue({1.0f}), 300);
    EXPECT_EQ(general->BoxCost.GetIntValue({2.0f}), 600);

    EXPECT_EQ(PlayerSetting::Ins()->InitPoint, 10);
    auto environment = EnvironmentSetting::Ins();
    ASSERT_EQ(environment->EnvironmentDatas.size(), 2u);
    EXPECT_EQ(environment->EnvironmentDatas[1].FogColor, Engine::Color(0.96f, 0.72f, 0.58f, 1));
    ASSERT_EQ(environment->LevelEnvironmentDatas.size(), 2u);
    EXPECT_EQ(environment->LevelEnvironmentDatas[1].Index, 1);
    for (const EnvironmentData& row : environment->EnvironmentDatas) {
        ASSERT_TRUE(row.Skybox);
        ASSERT_TRUE(row.RoadMat);
        // Differing colours show that the two material references of a row lead to different
        // assets.
        EXPECT_NE(row.Skybox->Color(), row.RoadMat->Color());
    }
    EXPECT_EQ(environment->EnvironmentDatas[1].Skybox->Name(), Engine::String("Sky_Dusk"));
    ASSERT_EQ(RubbishSetting::Ins()->RubbishList.size(), 4u);
    EXPECT_TRUE(RubbishSetting::Ins()->RubbishList[3]);
}

TEST_F(SettingsTest, EveryLoadIsAnOwnCopyAndInsIsKept) {
    auto a = GameEntity<>::GetSetting<GeneralSetting>();
    auto b = GameEntity<>::GetSetting<GeneralSetting>();
    a->LoseRubbishCount = 1;
    // Clearing the list as well as changing a number shows that the copy owns its list and does
    // not share it with b.
    a->BoxList.clear();
    EXPECT_EQ(b->LoseRubbishCount, 400);
    EXPECT_EQ(b->BoxList.size(), 3u);
    auto asset = Engine::Resources::Load<GeneralSetting>("Setting/GeneralSetting");
    EXPECT_EQ(asset->LoseRubbishCount, 400) << "the asset never changes";
    EXPECT_NE(asset, a);

    auto ins = GeneralSetting::Ins();
    EXPECT_EQ(GeneralSetting::Ins(), ins);
    EXPECT_NE(ins, a);
    // The reference held by Ins() now points to a destroyed object, which must count as empty so
    // that the next call loads a new copy.
    Engine::Object::DestroyImmediate(ins);
    EXPECT_TRUE(GeneralSetting::Ins()) << "a destroyed copy is loaded again";
}

TEST_F(SettingsTest, MissingAssetFailsNamingItsPath) {
    // A try block is used in place of EXPECT_THROW because the message has to be read: it must
    // contain the path built from the type name. An exception of another type is not caught here
    // and fails the test.
    try {
        MissingSetting::Load();
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_NE(e.Message().ToUtf8().find("Setting/MissingSetting"), std::string::npos) << e.Message().ToUtf8();
    }
}

TEST_F(SettingsTest, BoxMaxLevel) {
    auto setting = GameEntity<>::GetSetting<GeneralSetting>();
    struct Case {
        size_t boxes;
        int32_t index;
        bool max;
    };
    // The last index is the maximum, so one box is at its maximum at index 0 and three boxes at
    // index 2. The index is passed in, so no SaveManager is needed. Only the list's size matters:
    // growing it from 1 back to 3 adds empty references.
    for (const Case& c : {Case{1, 0, true}, Case{3, 0, false}, Case{3, 1, false}, Case{3, 2, true}}) {
        setting->BoxList.resize(c.boxes);
        EXPECT_EQ(setting->IsBoxMaxLevelAt(c.index), c.max) << c.boxes << " boxes at " << c.index;
    }
}

TEST_F(SettingsTest, CleanerMeetsOnlyRubbish) {
    const auto& s = Engine::ProjectSettings::Current();
    auto layer = [](const char* n) { return Engine::LayerMask::NameToLayer(n); };
    // The collision table is queried by layer number, so the names are resolved first. A wrong
    // number for Cleaner ends the test before the table is read.
    ASSERT_EQ(layer("Cleaner"), 13);
    const auto& m = s.LayerCollisions;
    EXPECT_TRUE(m.Collides(layer("Cleaner"), layer("Rubbish")));
    EXPECT_FALSE(m.Collides(layer("Cleaner"), layer("Player")));
    EXPECT_TRUE(m.Collides(layer("Rubbish"), layer("Default")));
    EXPECT_FALSE(m.Collides(layer("RubbishRecycle"), layer("Default")));
    EXPECT_TRUE(m.Collides(layer("Item"), layer("Player")));
    EXPECT_FALSE(m.Collides(layer("Item"), layer("Default")));
}

}  // namespace
