/*
 * The authored "Main" scene is loaded through the host, and its wiring is checked before a frame
 * has run. No Step is called, so the values seen are those from the scene data and the creation
 * steps. The scene that GameScene::Build assembles is not used here.
 */
#include <gtest/gtest.h>

#include "game_scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/light.h"
#include "platform/vcam/camera_brain.h"

namespace {

using Engine::String;

class MainSceneTest : public GameTest::GameScene {};

// The start scene wires the managers before any start step runs.
TEST_F(MainSceneTest, TheStartSceneWiresTheManagersThePhasesTheCamerasAndTheLoadingWindow) {
    // The host is reset and the scene loader installed before Start, which needs the loader to
    // find "Main" by name.
    Engine::Host::Reset();
    Engine::Resources::InstallSceneLoader();
    Engine::Log::Capture log;
    Engine::Host::Start("Main");
    // Only errors and exceptions fail the test; warnings during the load are accepted.
    for (const auto& e : log.Entries())
        EXPECT_TRUE(e.Type != Engine::LogType::Error && e.Type != Engine::LogType::Exception) << e.Message.ToUtf8();

    // This local hides the fixture's member of the same name, which stays null because Build was
    // not called.
    GameManager* game = GameEntity<>::Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->PhaseList.size(), 8u);
    EXPECT_TRUE(game->State);
    EXPECT_EQ(game->ShowSizeV, Engine::Vector2(-25, 15));
    EXPECT_EQ(game->GamePhase, GamePhaseType::None);
    ASSERT_TRUE(game->LandTemplate);

    LevelManager* levels = GameEntity<>::Level();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->TestLevelIndex, 0);
    // Together with the single entry in RandList this means that level 1 loads by its path, while
    // from level 2 on the only random row is used.
    EXPECT_EQ(levels->StartRandIndex, 2);
    EXPECT_EQ(levels->RoadTag, String("Road"));
    ASSERT_EQ(levels->RandList.size(), 1u);
    EXPECT_TRUE(levels->RandList[0]) << "Level/Level_01";
    ASSERT_NE(GameEntity<>::Save(), nullptr);
    EXPECT_EQ(GameEntity<>::Save()->LevelIndex.Value(), 1);

    CameraManager* camera = GameEntity<>::Camera();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(GameEntity<>::MainCamera());
    EXPECT_EQ(GameEntity<>::MainCamera()->SceneObject()->Tag(), String("MainCamera"));
    EXPECT_TRUE(GameEntity<>::MainCamera()->GetComponent<Engine::CameraBrain>());
    ASSERT_EQ(camera->Cameras.size(), 3u);
    // These are the heights of the three cameras in the order in which the scene lists them, so
    // reordering the list fails the test as well.
    const float offsets[] = {24, 16, 9};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(camera->Cameras[i]->Camera) << i;
        EXPECT_EQ(camera->Cameras[i]->Camera->FollowOffset().Y, offsets[i]);
    }
    EXPECT_TRUE(String::IsNullOrEmpty(camera->CurrentKey)) << "the first Ready switch must not be a no-op";

    ASSERT_NE(LayerSetting::Ins.Get(), nullptr);
    EXPECT_NE(LayerSetting::Ins->Rubbish.Value(), 0);
    ASSERT_NE(GameEntity<>::UI(), nullptr);
    // Windows wake when first shown.
    const Engine::Ref<UILoading> loading = GameEntity<>::UI()->GetWindow<UILoading>();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->Progress);
    EXPECT_FLOAT_EQ(loading->MinLoadDuration, 0.5f);
    const auto light = Engine::SceneObject::Find(String("Directional Light"));
    ASSERT_TRUE(light);
    EXPECT_EQ(light->GetComponent<Engine::Light>()->Type(), Engine::LightType::Directional);
}

}  // namespace
