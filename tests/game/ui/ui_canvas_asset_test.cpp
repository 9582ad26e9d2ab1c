/*
 * Loads the authored UI canvas inside a small scene and checks that its windows, references and
 * buttons work with the real game objects. The setup wraps the asset's JSON in a scene with a
 * camera, loads it through the scene manager and then builds the game in that scene. Each test
 * shows a window through the controller, takes it from its static Ins and presses its controls.
 * Ins is read after the show because a hidden window wakes only when it is first shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/runtime/ui/ui_event_listener.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_loading.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_ready.h"
#include "game/ui/ui_tip.h"
#include "game/ui/ui_unlock_land.h"
#include "game/ui/ui_upgrade_box.h"
#include "game/ui/ui_win.h"
#include "platform/engine/asset_loader.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/text_asset.h"
#include "platform/lang/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "tests/game/ui/ui_game_fixture.h"

namespace {

using Engine::Ref;

// The UI canvas asset as the start scene holds it: a top-level object beside the camera manager
// whose child "Main Camera" is the rendering camera.
class UICanvasAssetTest : public GameTest::UIGameFixture {
protected:
    // Calls the setup of GameFixture and skips that of UIGameFixture, because the controller and
    // windows come from the asset here. The game is therefore built by the explicit call further
    // down.
    void SetUp() override {
        GameFixture::SetUp();
        Ref<Engine::TextAsset> canvas = Engine::Resources::Load<Engine::TextAsset>("UI/UICanvas");
        ASSERT_TRUE(canvas);
        std::string canvasJson = canvas->Text().ToUtf8();
        // The entries in the scene's object list carry no type marker, so the one of the canvas
        // root is cut out: its 23 characters and the one after them. If the asset is written with
        // different spacing, find returns npos and replace throws std::out_of_range.
        canvasJson.replace(canvasJson.find("\"$type\": \"SceneObject\","), 24, "");
        const std::string scene = R"({"$type": "Scene", "Objects": [
            {"Name": "CameraManager", "Children": [
                {"Name": "Main Camera", "Tag": "MainCamera", "Components": [{"$type": "Camera"}]}]}, )" +
                                  canvasJson + "]}";
        // The loader answers with this scene whatever name is asked for. It holds its own copy of
        // the text because it stays installed after this function has returned.
        Engine::SceneManager::SetSceneLoader([scene](const Engine::String& name, Engine::Scene into) {
            return Engine::Detail::AssetLoader::BuildScene(name, scene, into);
        });
        {
            // Captures just the load and the first frame. The count is kept for a test to check,
            // so messages from building the game afterwards do not add to it.
            Engine::Log::Capture log;
            Engine::SceneManager::LoadScene("UITest");
            Step();
            problems = log.Messages(Engine::LogType::Warning).size() + log.Messages(Engine::LogType::Error).size() +
                       log.Messages(Engine::LogType::Exception).size();
        }
        BuildGame();  // in the loaded scene
        ui = UIController::Ins;
    }
    void TearDown() override {
        // Puts the regular loader back, as the replacement would otherwise serve this scene to
        // later tests in the process.
        Engine::Resources::InstallSceneLoader();
        UIGameFixture::TearDown();
    }
    // Looks a control up by its authored name, so renaming a control in the asset breaks the tests
    // that press it.
    template <typename W>
    static Ref<Engine::Button> ButtonOf(const Ref<W>& window, const char* name) {
        return window->Transform()->Find(name)->SceneObject()->template GetComponent<Engine::Button>();
    }
    size_t problems = 0;
};

TEST_F(UICanvasAssetTest, LoadsCleanWithEveryWindowRegisteredAndHidden) {
    EXPECT_EQ(problems, 0u);
    ASSERT_TRUE(ui);
    auto root = ui->SceneObject();
    auto canvas = root->GetComponent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->RenderMode(), Engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(root->GetComponent<Engine::CanvasScaler>()->ReferenceResolution(), Engine::Vector2(1080, 1920));
    // The canvas is drawn as a screen overlay, and the controller's camera reference is expected
    // to be empty.
    EXPECT_FALSE(ui->Camera);
    EXPECT_EQ(ui->WindowDic.Count(), 7);
    for (const auto& [type, window] : ui->WindowDic) EXPECT_FALSE(window->SceneObject()->ActiveSelf()) << type.get_name();
    ASSERT_TRUE(UITip::Ins);
    EXPECT_EQ(UITip::Ins->TargetCamera, Engine::Camera::Main());
    ASSERT_TRUE(UITip::Ins->DefaultTipTemplate);
    EXPECT_FLOAT_EQ(UITip::Ins->DefaultTipTemplate->Duration, 1.0f);
    EXPECT_TRUE(UITip::Ins->DefaultTipTemplate->Text);
}

TEST_F(UICanvasAssetTest, TheAuthoredControlsReachTheirActions) {
    ui->ShowWindow<UIReady>();
    auto ready = UIReady::Ins;
    ASSERT_TRUE(ready);
    ASSERT_TRUE(ready->TouchTip && ready->TouchStartRunArea && ready->GameProgress);
    EXPECT_TRUE(ready->GameProgress->Text5);
    Step();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming) << "the first frame starts the run";
    // The first frame has already started the run. Without going back to Ready, the check after
    // the button press would pass even if the button did nothing.
    game->GamePhase = GamePhaseType::Ready;
    ui->ShowWindow<UIReady>();
    ready->TouchStartRunArea->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming) << "the full-screen start control";

    ui->ShowWindow<UIGame>();
    auto window = UIGame::Ins;
    ASSERT_TRUE(window && window->LevelProgress && window->FlyCoinStart);
    EXPECT_TRUE(window->LevelProgress->ProgressIndicator);
    // Starting the level during setup has already raised this counter, so it is compared by
    // difference. The two Retry buttons add 2, while NextLevel raises the other counter and leaves
    // this one alone.
    const int starts = levels->Starts;  // the game manager's start step started the level once
    ButtonOf(window, "Retry")->OnClick().Invoke();
    ui->ShowWindow<UIWin>();
    ButtonOf(UIWin::Ins, "NextLevel")->OnClick().Invoke();
    ui->ShowWindow<UILose>();
    ButtonOf(UILose::Ins, "Retry")->OnClick().Invoke();
    EXPECT_EQ(levels->Starts, starts + 2);
    EXPECT_EQ(levels->Nexts, 1);

    ui->ShowWindow<UILoading>();
    EXPECT_TRUE(UILoading::Ins->Progress);
}

TEST_F(UICanvasAssetTest, TheBuyButtonsAreWiredAtTheFirstShow) {
    // Exactly enough for both purchases: 1300 minus 1000 for the land leaves 300, and 300 for the
    // first box upgrade leaves 0.
    save->Data->Coin = 1300;
    ui->ShowWindow<UIUnlockLand>();
    auto unlock = UIUnlockLand::Ins;
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->Text->GetText(), Engine::String("1300 / 1000"));
    Engine::PointerEventData click(nullptr);
    // Taken before the click, since the purchase puts a new locked land at the end of the list.
    const Ref<Land> bought = level->LandList.back();
    Veko::UI::UIEventListener::Get(unlock->BtnBuy->SceneObject())->OnPointerClick(click);
    EXPECT_EQ(save->Coin(), 300);
    EXPECT_FALSE(bought->Lock());

    ui->ShowWindow<UIUpgradeBox>();
    auto upgrade = UIUpgradeBox::Ins;
    ASSERT_TRUE(upgrade);
    Veko::UI::UIEventListener::Get(upgrade->BtnBuy->SceneObject())->OnPointerClick(click);
    EXPECT_EQ(save->Coin(), 0);
    EXPECT_EQ(save->Data->BoxIndex, 1);
}

// Both buy windows hold the vehicle still while shown: without coins, only their close control
// lets the player drive on.
TEST_F(UICanvasAssetTest, TheCloseControlsHideTheBuyWindowsAndGiveInputBack) {
    save->Data->Coin = 0;
    ui->ShowWindow<UIUnlockLand>();
    ASSERT_TRUE(UIUnlockLand::Ins);
    EXPECT_FALSE(UIUnlockLand::Ins->BtnBuy->SceneObject()->ActiveSelf());
    ButtonOf(UIUnlockLand::Ins, "BtnClose")->OnClick().Invoke();
    EXPECT_FALSE(UIUnlockLand::Ins->SceneObject()->ActiveSelf());
    // Besides proving the first close, this gives the second half its starting point: the false
    // after the next show must come from the upgrade window.
    EXPECT_TRUE(player->State->EnableInput);

    ui->ShowWindow<UIUpgradeBox>();
    ASSERT_TRUE(UIUpgradeBox::Ins);
    EXPECT_FALSE(player->State->EnableInput);
    ButtonOf(UIUpgradeBox::Ins, "BtnClose")->OnClick().Invoke();
    EXPECT_FALSE(UIUpgradeBox::Ins->SceneObject()->ActiveSelf());
    EXPECT_TRUE(player->State->EnableInput);
}

}  // namespace
