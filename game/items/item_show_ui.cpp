/*
 * Opens a window or a scene item when the user's player enters and hides it on leaving.
 * OnTargetEffect and OnTargetExit share _lastShowTime, which both of them set and the entry tests,
 * so quick re-entries are ignored. UIMode picks the kind of display; for a scene item the instance
 * from the opening is kept so that the exit can hide that same one.
 */
#include "game/items/item_show_ui.h"

#include "game/player/player_state.h"
#include "game/ui/ui_controller.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"

using Engine::Ref;

// Gives callers a reference they need not test; a scene without a controller ends in an exception
// that names the cause.
UIController& ItemShowUI::Controller() {
    UIController* ui = UI();
    if (ui == nullptr) throw Engine::NullReferenceException("ItemShowUI: no UI controller in the scene.");
    return *ui;
}

UIArgs ItemShowUI::BoxedArgs() const {
    UIArgs boxed;
    boxed.reserve(Args.size());
    for (const Engine::String& arg : Args) boxed.emplace_back(arg);
    return boxed;
}

void ItemShowUI::OnTargetEffect(Ref<::Player> player) {
    if (!player || !player->IsPlayer()) return;
    const float now = Engine::Time::RealtimeSinceStartup();
    // After leaving at 10.0, an entry at 10.6 is ignored and one at 11.0 opens. The field starts
    // at 0, so nothing opens in the first second after start-up either.
    if (now - _lastShowTime < _showInterval) return;
    // Set before the controller is called, so an opening that throws still starts the interval.
    _lastShowTime = now;
    switch (UIMode) {
        case ItemShowUIMode::Window: Controller().ShowWindow(WindowType.Type(), BoxedArgs()); break;
        case ItemShowUIMode::SceneItem:
            UISceneItemInstance = Controller().ShowSceneItem(SceneItemTemplate, SceneItemTarget, BoxedArgs());
            break;
    }
}

void ItemShowUI::OnTargetExit(Ref<::Player> player) {
    if (!player || !player->IsPlayer()) return;
    // Comes before the AutoHideAfterExit test, so leaving restarts the interval even when the
    // display stays open.
    _lastShowTime = Engine::Time::RealtimeSinceStartup();
    if (!AutoHideAfterExit) return;
    switch (UIMode) {
        case ItemShowUIMode::Window: Controller().HideWindow(WindowType.Type()); break;
        case ItemShowUIMode::SceneItem:
            // Forgotten once hidden: the parked instance may be handed to another trigger, and a
            // second exit must not take it back from there.
            if (UISceneItemInstance) Controller().HideSceneItem(UISceneItemInstance);
            UISceneItemInstance = nullptr;
            break;
    }
}
