#pragma once
// The window during play: the level bar, the coins' flight start and a retry button.
#include "game/ui/ui_level_progress.h"
#include "game/ui/ui_window.h"

class UIGame : public UiWindow<UIGame> {
public:
    Engine::Ref<UILevelProgress> LevelProgress;
    Engine::Ref<Engine::Transform> FlyCoinStart;

    // For the window's button: the level starts again.
    void Retry();
};
