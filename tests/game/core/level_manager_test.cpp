/*
 * Level choice is tested by setting the saved numbers and the manager's settings, starting a level
 * and reading back which template the instance came from. The choice goes from the random list, if
 * the saved level has reached the threshold, to the test number and then to the path of the saved
 * level. The later tests cover the environment, which changes in blocks of five levels and is
 * looked up through two tables. Most tests build the scene without its default template, so that
 * they control what can be loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_scene.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader.h"

namespace {

using Engine::Ref;
using Engine::String;

class LevelManagerTest : public GameTest::GameScene {
protected:
    // The template the loaded level was spawned from (pool instances are named after it).
    std::string Loaded() const {
        // The template name itself may hold an underscore, so only the part from the last one on
        // is cut: an instance named "Level/Level_01_" plus a suffix gives "Level/Level_01", and
        // one of "Rand2" gives "Rand2".
        const std::string name = levels->Level->SceneObject()->Name().ToUtf8();
        return name.substr(0, name.rfind('_'));
    }
    void Templates() {
        for (const char* path : {"Level/Level_01", "Level/Level_03", "Level/Level_04", "Level/Level_05"})
            MakeLevelTemplate(path);
        for (const char* name : {"Rand0", "Rand1", "Rand2"}) {
            auto o = Make(name);
            // The random templates are inactive like the registered ones, so that only their
            // spawned instances run.
            o->SetActive(false);
            levels->RandList.push_back(o->AddComponent<Level>());
        }
    }
};

TEST_F(LevelManagerTest, TheTemplateComesFromTheRandomListTheTestNumberOrTheSavedLevel) {
    struct Case {
        int test, startRand, level, randRow;
        const char* loaded;
    };
    const Case cases[] = {
        {0, -1, 1, 0, "Level/Level_01"},  // a fresh install
        {3, -1, 1, 0, "Level/Level_03"},  // the test number whatever the level
        {3, -1, 5, 0, "Level/Level_03"},
        {0, 5, 4, 2, "Level/Level_04"},   // below the threshold: the saved level
        {0, 5, 5, 2, "Rand2"},            // from the threshold on: the random row
        {3, 5, 7, 1, "Rand1"},            // the random list wins over the test number
        {0, 0, 9, 1, "Level/Level_09"},   // 0 disables random levels
    };
    // Without the default template, because Templates registers Level/Level_01 itself.
    Build(false);
    Templates();
    MakeLevelTemplate("Level/Level_09");
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        levels->TestLevelIndex = c.test;
        levels->StartRandIndex = c.startRand;
        save->LevelIndex.Value(c.level);
        save->RandLevelIndex.Value(c.randRow);
        // LevelStart reads the settings and the saved values afresh on each call, so one scene can
        // serve for all the rows.
        levels->LevelStart();
        EXPECT_EQ(Loaded(), c.loaded);
        // The instance must be a root object, not a child of the manager or of its template.
        EXPECT_FALSE(levels->Level->Trans->Parent());
        EXPECT_EQ(game->GamePhase, GamePhaseType::Ready);
    }
    // The number is padded to at least two digits, as in Level_01, and a longer one is not cut.
    EXPECT_EQ(LevelManager::LevelPath(123), String("Level/Level_123"));
}

TEST_F(LevelManagerTest, NextLevelDrawsARandomRowFromTheThresholdAndARetryKeepsIt) {
    Build(false);
    Templates();
    levels->StartRandIndex = 5;
    save->LevelIndex.Value(3);
    Step();
    EXPECT_EQ(Loaded(), "Level/Level_03");
    // With the threshold at 5, going from 3 to 4 still loads by path; the next call reaches 5 and
    // draws a row from the three templates.
    levels->NextLevel();
    EXPECT_EQ(save->LevelIndex.Value(), 4);
    EXPECT_EQ(Loaded(), "Level/Level_04");
    levels->NextLevel();
    EXPECT_EQ(save->LevelIndex.Value(), 5);
    const int32_t row = save->RandLevelIndex.Value();
    ASSERT_GE(row, 0);
    ASSERT_LT(row, 3);
    EXPECT_EQ(Loaded(), "Rand" + std::to_string(row));
    // The value is read from the store rather than from the save manager. The default of -1 is no
    // valid row, so a draw that was not written would fail here.
    EXPECT_EQ(Veko::Data::Persistent::SaveData::GetValue<int32_t>("RandLevelIndex", -1), row) << "saved at once";
    levels->LevelStart();
    EXPECT_EQ(Loaded(), "Rand" + std::to_string(row)) << "a retry keeps the row";
}

TEST_F(LevelManagerTest, ARowOutsideAShortenedListIsDrawnAgainAndAnEmptyListFails) {
    Build(false);
    Templates();
    levels->StartRandIndex = 2;
    save->LevelIndex.Value(6);
    // Row 7 does not exist in a list of three. The start step must draw a new row, store it and
    // log exactly one warning.
    save->RandLevelIndex.Value(7);
    Engine::Log::Capture log;
    Step();
    const int32_t row = save->RandLevelIndex.Value();
    EXPECT_TRUE(row >= 0 && row < 3) << row;
    EXPECT_EQ(Loaded(), "Rand" + std::to_string(row));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    levels->RandList.clear();
    // With the threshold still reached and no rows left, there is nothing to draw, and the call
    // throws instead of falling back to the path of the saved level.
    EXPECT_THROW(levels->LevelStart(), Engine::ArgumentOutOfRangeException) << "bad authored data";
}

TEST_F(LevelManagerTest, AMissingLevelTemplateNamesItsPath) {
    Build(false);
    Step();  // the start step fails and is logged
    save->LevelIndex.Value(2);
    // Caught by hand because the message has to be read: it must hold the path, so that whoever
    // sees the log knows which template is absent.
    try {
        levels->LevelStart();
        FAIL() << "no template at Level/Level_02";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_NE(e.Message().ToUtf8().find("Level/Level_02"), std::string::npos);
    }
}

TEST_F(LevelManagerTest, EnvironmentIndexCountsBlocksOfFiveLevels) {
    // Levels 1 to 5 give 0, 6 to 10 give 1 and 11 starts block 2, so both sides of each boundary
    // are covered.
    for (int level = 1; level <= 11; ++level)
        EXPECT_EQ(EnvironmentSetting::EnvironmentIndexOf(level), level <= 5 ? 0 : level <= 10 ? 1 : 2) << level;
}

TEST_F(LevelManagerTest, TheEnvironmentSetsFogSkyboxRoadsAndBackground) {
    auto setting = Engine::Object::Create<EnvironmentSetting>();
    auto sky = Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Standard"));
    auto road = Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Standard"));
    auto backgroundTemplate = Make("Hills");
    backgroundTemplate->Transform()->Position(Engine::Vector3(0, -5, 40));
    EnvironmentData row;
    row.FogColor = Engine::Color(0.96f, 0.72f, 0.58f, 1);
    row.Skybox = sky;
    row.RoadMat = road;
    row.Background = backgroundTemplate;
    setting->EnvironmentDatas = {EnvironmentData(), row};
    // Two lookups are chained: the block picks a row here, and its Index picks the row in
    // EnvironmentDatas. Level 7 is in block 1, whose Index is 1, which leads to the filled row.
    LevelEnvironmentData first, second;
    second.Index = 1;
    setting->LevelEnvironmentDatas = {first, second};
    Engine::Resources::Register(String("Setting/EnvironmentSetting"), setting);

    auto shownRoad = Make("Road");
    shownRoad->Tag(String("Road"));
    auto shownRenderer = shownRoad->AddComponent<Engine::MeshRenderer>();
    auto hiddenRoad = Make("Road");
    hiddenRoad->Tag(String("Road"));
    auto hiddenRenderer = hiddenRoad->AddComponent<Engine::MeshRenderer>();
    hiddenRoad->SetActive(false);

    Build();
    // Level 12 is in block 2, past the two rows set up above. The black fog set next must
    // therefore survive the start step.
    save->LevelIndex.Value(12);  // third block: no row, nothing changes
    Engine::RenderSettings::FogColor(Engine::Color(0, 0, 0, 1));
    Step();
    EXPECT_EQ(Engine::RenderSettings::FogColor(), Engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(levels->Background);

    save->LevelIndex.Value(7);
    levels->InitEnvironment();
    EXPECT_EQ(Engine::RenderSettings::FogColor(), row.FogColor);
    EXPECT_EQ(Engine::RenderSettings::Skybox(), sky);
    EXPECT_EQ(shownRenderer->SharedMaterial()->Name(), road->Name());
    EXPECT_NE(hiddenRenderer->SharedMaterial(), road) << "inactive roads keep theirs";
    ASSERT_TRUE(levels->Background);
    EXPECT_EQ(levels->Background->Transform()->Position(), Engine::Vector3(0, -5, 40));
    // This Ref keeps pointing at the first background, so its state can be checked after the
    // second call has replaced it.
    const Ref<Engine::SceneObject> first_ = levels->Background;
    levels->InitEnvironment();
    // The frame lets the removal of the old background take effect; a Ref to a destroyed object
    // then tests as false.
    Step();
    EXPECT_FALSE(first_) << "the old background is removed";
    EXPECT_TRUE(levels->Background);
}

}  // namespace
