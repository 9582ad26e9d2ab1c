/*
 * Drives the ready, game, win and lose windows through the UI controller and checks what they do
 * to the game phase, the player's state and the level manager. SetUp adds the windows under the
 * inactive UI root, wires a button to one method of each, and only then opens the root. The tests
 * show a window, step frames or invoke a click, and read the result from the objects of the shared
 * fixture.
 */
#include <gtest/gtest.h>

#include "game/ui/ui_game.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_ready.h"
#include "game/ui/ui_win.h"
#include "platform/ui/button.h"
#include "tests/game/ui/ui_game_fixture.h"

namespace {

using Engine::Ref;

class LevelWindowsTest : public GameTest::UIGameFixture {
protected:
    void SetUp() override {
        UIGameFixture::SetUp();
        ready = AddWindow<UIReady>("Ready");
        ready->TouchTip = Make("TouchTip", ready->SceneObject());
        ready->TouchTip->SetActive(false);
        gameWindow = AddWindow<UIGame>("GameWindow");
        win = AddWindow<UIWin>("Win");
        lose = AddWindow<UILose>("Lose");
        startControl = ButtonCalling(ready->SceneObject(), "UIReady", "StartRun");
        retry = ButtonCalling(gameWindow->SceneObject(), "UIGame", "Retry");
        next = ButtonCalling(win->SceneObject(), "UIWin", "NextLevel");
        again = ButtonCalling(lose->SceneObject(), "UILose", "Retry");
        Open();
    }
    // A button under the window whose authored click calls the window's method.
    Ref<Engine::Button> ButtonCalling(const Ref<Engine::SceneObject>& window, const char* component, const char* method) {
        auto button = Make("Button", window)->AddComponent<Engine::Button>();
        Engine::PersistentCall call;
        // The target is a path from the button's own object: its parent is the window object,
        // which holds the component to call.
        call.Target = "..";
        call.Component = component;
        call.Method = method;
        call.Mode = Engine::PersistentListenerMode::Void;
        button->OnClick().AddPersistentListener(call);
        return button;
    }
    Ref<UIReady> ready;
    Ref<UIGame> gameWindow;
    Ref<UIWin> win;
    Ref<UILose> lose;
    Ref<Engine::Button> startControl, retry, next, again;
};

TEST_F(LevelWindowsTest, TheReadyWindowStartsTheRunBeforeItsFirstFrame) {
    ui->ShowWindow<UIReady>();
    EXPECT_EQ(UIReady::Ins, ready);
    EXPECT_TRUE(ready->TouchTip->ActiveSelf());
    EXPECT_EQ(game->GamePhase, GamePhaseType::None) << "not before the first frame";
    // Showing the window left the phase at None, so it is this first frame that starts the run.
    Step();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming) << "the Start phase goes on into Gaming";
    EXPECT_EQ(ui->Current, gameWindow.As<UIWindow>()) << "the Start phase shows the game window";
    EXPECT_TRUE(state->EnableRun);
    EXPECT_TRUE(state->EnableInput);
    EXPECT_FALSE(ready->TouchTip->ActiveSelf());
}

TEST_F(LevelWindowsTest, LaterLevelsStartFromTheAuthoredControl) {
    ui->ShowWindow<UIReady>();
    Step();
    // Puts the game back before a run by hand, so that only a new start can bring back Gaming and
    // the run flag.
    game->GamePhase = GamePhaseType::Ready;
    state->EnableRun = state->EnableInput = false;
    ui->HideAllWindow();
    ui->ShowWindow<UIReady>();
    // Two frames would be enough for a second automatic start to show itself.
    Step(2);
    EXPECT_EQ(game->GamePhase, GamePhaseType::Ready) << "the first-frame start runs once";
    EXPECT_TRUE(ready->TouchTip->ActiveSelf());
    startControl->OnClick().Invoke();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
    EXPECT_TRUE(state->EnableRun);
    EXPECT_FALSE(ready->TouchTip->ActiveSelf());
}

TEST_F(LevelWindowsTest, RetryAndNextLevelButtonsReachTheLevelManager) {
    ui->ShowWindow<UIGame>();
    // Both Retry buttons end in LevelStart, one from the game window and one from the lose window,
    // which makes the two starts counted below.
    retry->OnClick().Invoke();
    ui->ShowWindow<UILose>();
    again->OnClick().Invoke();
    EXPECT_EQ(levels->Starts, 2);
    EXPECT_EQ(levels->Nexts, 0);
    ui->ShowWindow<UIWin>();
    next->OnClick().Invoke();
    EXPECT_EQ(levels->Nexts, 1);
}

}  // namespace
