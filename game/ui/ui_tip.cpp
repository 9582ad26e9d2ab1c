/*
 * Shows short-lived tips. The ShowTip overloads fill in the default template or turn a world point
 * into a UI point, and all end in ShowTipWithUiPos, which spawns the item, places it and starts
 * its timer. The timer later hands the item back to the same pool.
 */
#include "game/ui/ui_tip.h"

#include "framework/extension/script_extension.h"
#include "framework/runtime/pool/pool_manager.h"
#include "game/ui/content.h"
#include "platform/lang/exceptions.h"

UITipItem& UITipItem::Set(const Engine::String& text) {
    if (Text) Text->SetText(text);
    return *this;
}

UITipItem& UITipItem::Set(const Engine::String& text, const Engine::Color& color) {
    if (Text) {
        Text->SetText(text);
        Text->Color(color);
    }
    return *this;
}

UITipItem& UITipItem::Show() {
    // The delay runs on the UITip singleton and not on the item, so one must exist before a tip is
    // shown. The callback holds a Ref, which keeps the item alive until it is despawned.
    if (!UITip::Ins) throw Engine::InvalidOperationException("UITipItem.Show: no UITip in the scene to time the tip.");
    Engine::Ref<UITipItem> self(this);
    Veko::Extension::ScriptExtension::ExecuteDelay(
        UITip::Ins, [self] { UITip::Pool().DeSpawn(self); }, Duration);
    return *this;
}

Veko::Pool::EntityPool& UITip::Pool() { return Veko::Pool::PoolManager::Ins()->Item("Tip"); }

// Zero is already a UI position, so this overload needs no camera.
Engine::Ref<UITipItem> UITip::ShowTip() { return ShowTipWithUiPos(DefaultTipTemplate, Engine::Vector3::Zero()); }

Engine::Ref<UITipItem> UITip::ShowTip(Engine::Vector3 position) { return ShowTip(DefaultTipTemplate, position); }

Engine::Ref<UITipItem> UITip::ShowTip(const Engine::Ref<UITipItem>& tipTemplate, Engine::Vector3 position) {
    return ShowTipWithUiPos(tipTemplate, WorldToUiPos(position, TargetCamera, UiCamera));
}

Engine::Ref<UITipItem> UITip::ShowTipWithUiPos(const Engine::Ref<UITipItem>& tipTemplate, Engine::Vector3 uiPosition) {
    Engine::Ref<UITipItem> item = Pool().Spawn<UITipItem>(tipTemplate, Trans, uiPosition);
    // An item with a Rect is placed by its anchored position, which takes only X and Y.
    if (item->Rect) item->Rect->AnchoredPosition(Engine::Vector2(uiPosition.X, uiPosition.Y));
    // The returned item is already timed; a caller chains Set on it, since another Show would
    // schedule a second return.
    item->Show();
    return item;
}

Engine::Vector3 UITip::WorldToUiPos(Engine::Vector3 worldPosition, const Engine::Ref<Engine::Camera>& targetCamera,
                                    const Engine::Ref<Engine::Camera>& uiCamera) {
    (void)uiCamera;
    Engine::Vector3 pos = targetCamera->WorldToScreenPoint(worldPosition);
    // FormatPosition changes pos in place, turning screen coordinates into canvas ones.
    Content::FormatPosition(pos);
    return pos;
}
