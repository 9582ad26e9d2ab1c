#pragma once
// A trigger that opens a window (or shows a scene item) when the user's player enters it and
// hides it again when the player leaves. Openings are at least one second of real time apart, and
// leaving restarts that second, so driving in and out quickly opens nothing. Authored with
// EffectMode UnLimit and DeSpawnMode None (the base defaults open once and leave the level).
#include <cstdint>
#include <vector>

#include "framework/runtime/util/type_reference.h"
#include "game/items/item_base.h"
#include "game/player/player.h"
#include "game/ui/ui_scene_item.h"
#include "game/ui/ui_window.h"

// Values are stored in authored data: keep the numbers.
enum class ItemShowUIMode : int32_t { Window = 0, SceneItem = 1 };

class ItemShowUI : public ItemBase<Player> {
public:
    ItemShowUIMode UIMode = ItemShowUIMode::Window;
    // Resolved against the registered classes on every use; a name that resolves to nothing is
    // passed on, and the controller shows nothing.
    Veko::Types::TypeReference WindowType;
    Engine::Ref<UISceneItem<>> SceneItemTemplate;
    Engine::Ref<GameEntity<>> SceneItemTarget;
    bool AutoHideAfterExit = true;
    std::vector<Engine::String> Args;

    Engine::Ref<UISceneItem<>> UISceneItemInstance;

    void OnTargetEffect(Engine::Ref<::Player> player) override;
    void OnTargetExit(Engine::Ref<::Player> player) override;

    // Args as the boxed strings the controller passes to the window or scene item.
    UIArgs BoxedArgs() const;
    // Real time of the last opening or leaving (0 at start-up).
    float LastShowTime() const noexcept { return _lastShowTime; }

private:
    static UIController& Controller();

    float _lastShowTime = 0.0f;
    float _showInterval = 1.0f;
};
