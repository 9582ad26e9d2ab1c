// The UI controller, windows and UI pieces under plain names, for scenes and templates. The
// actions that authored buttons call are registered methods.
#include <rttr/registration.h>

#include "game/ui/ui_controller.h"
#include "game/ui/ui_follow.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_progress.h"
#include "game/ui/ui_hand_tip.h"
#include "game/ui/ui_level_progress.h"
#include "game/ui/ui_loading.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_ready.h"
#include "game/ui/ui_scene_item.h"
#include "game/ui/ui_tip.h"
#include "game/ui/ui_tutorial_mask.h"
#include "game/ui/ui_unlock_land.h"
#include "game/ui/ui_upgrade_box.h"
#include "game/ui/ui_win.h"
#include "platform/engine/component_registry.h"

// Binds members by pointer to string names, and scenes and templates reach a component through
// those strings, not through the C++ identifiers. A member may be renamed while its string stays,
// but a changed string cuts off authored data that still uses the old one. The block runs during
// static initialization, so it must not depend on game objects or singletons existing. State that
// the code fills itself is left out: UISceneItem's Target and TargetRenderer and UIUnlockLand's
// Target are set by Show, and UITutorialMask's TutorialShown is made in Awake. Unlock and
// UpgradeBox are registered although Awake also wires them to BtnBuy, so authored listeners and
// code reach the same method.
RTTR_REGISTRATION {
    Engine::RegisterComponent<UIController>("UIController").property("Camera", &UIController::Camera);
    Engine::RegisterComponent<UISceneItem<>>("UISceneItem")
        .property("Offset", &UISceneItem<>::Offset)
        .property("AutoVisibleTrans", &UISceneItem<>::AutoVisibleTrans);
    Engine::RegisterComponent<UILoading>("UILoading")
        .property("Progress", &UILoading::Progress)
        .property("MinLoadDuration", &UILoading::MinLoadDuration);

    Engine::RegisterComponent<UIGameProgress>("UIGameProgress")
        .property("Current", &UIGameProgress::Current)
        .property("Next", &UIGameProgress::Next)
        .property("Progress", &UIGameProgress::Progress)
        .property("Text1", &UIGameProgress::Text1)
        .property("Text2", &UIGameProgress::Text2)
        .property("Text3", &UIGameProgress::Text3)
        .property("Text4", &UIGameProgress::Text4)
        .property("Text5", &UIGameProgress::Text5);
    Engine::RegisterComponent<UILevelProgress>("UILevelProgress")
        .property("TextCurrent", &UILevelProgress::TextCurrent)
        .property("TextNext", &UILevelProgress::TextNext)
        .property("TextPoint", &UILevelProgress::TextPoint)
        .property("Progress", &UILevelProgress::Progress)
        .property("ProgressIndicator", &UILevelProgress::ProgressIndicator);
    Engine::RegisterComponent<UITipItem>("UITipItem")
        .property("Text", &UITipItem::Text)
        .property("Duration", &UITipItem::Duration);
    Engine::RegisterComponent<UITip>("UITip")
        .property("TargetCamera", &UITip::TargetCamera)
        .property("UiCamera", &UITip::UiCamera)
        .property("DefaultTipTemplate", &UITip::DefaultTipTemplate);
    Engine::RegisterComponent<UIHandTip>("UIHandTip").property("Target", &UIHandTip::Target);
    Engine::RegisterComponent<UITutorialMask>("UITutorialMask")
        .property("Key", &UITutorialMask::Key)
        .property("Mask", &UITutorialMask::Mask);
    Engine::RegisterComponent<UIFollow>("UIFollow")
        .property("Target", &UIFollow::Target)
        .property("Offset", &UIFollow::Offset);

    // A window's close control calls Back() through its click event.
    Engine::RegisterComponent<UIWindow>("UIWindow").method("Back", &UIWindow::Back);
    Engine::RegisterComponent<UIReady>("UIReady")
        .property("TouchTip", &UIReady::TouchTip)
        .property("TouchStartRunArea", &UIReady::TouchStartRunArea)
        .property("GameProgress", &UIReady::GameProgress)
        .method("StartRun", &UIReady::StartRun);
    Engine::RegisterComponent<UIGame>("UIGame")
        .property("LevelProgress", &UIGame::LevelProgress)
        .property("FlyCoinStart", &UIGame::FlyCoinStart)
        .method("Retry", &UIGame::Retry);
    Engine::RegisterComponent<UIWin>("UIWin").method("NextLevel", &UIWin::NextLevel);
    Engine::RegisterComponent<UILose>("UILose").method("Retry", &UILose::Retry);
    Engine::RegisterComponent<UIUnlockLand>("UIUnlockLand")
        .property("Text", &UIUnlockLand::Text)
        .property("BtnBuy", &UIUnlockLand::BtnBuy)
        .property("UnLockLandFx", &UIUnlockLand::UnLockLandFx)
        .property("UnLockItemFx", &UIUnlockLand::UnLockItemFx)
        .method("Unlock", &UIUnlockLand::Unlock);
    Engine::RegisterComponent<UIUpgradeBox>("UIUpgradeBox")
        .property("Text", &UIUpgradeBox::Text)
        .property("BtnBuy", &UIUpgradeBox::BtnBuy)
        .property("UpgradeBoxFx", &UIUpgradeBox::UpgradeBoxFx)
        .property("UpgradeItemFx", &UIUpgradeBox::UpgradeItemFx)
        .method("UpgradeBox", &UIUpgradeBox::UpgradeBox);
}
