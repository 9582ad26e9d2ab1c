#pragma once
// The window at the start of a level: a touch hint, the five-level strip, and the start action.
#include "game/ui/ui_game_progress.h"
#include "game/ui/ui_window.h"

class UIReady : public UiWindow<UIReady> {
public:
    Engine::Ref<Engine::SceneObject> TouchTip;
    Engine::Ref<Engine::SceneObject> TouchStartRunArea;  // no code reads it
    Engine::Ref<UIGameProgress> GameProgress;            // optional

    void Show(const UIArgs& args) override;
    // Enters the Start phase and lets the player move. Runs before the window's first frame and
    // whenever the authored start control calls it.
    void StartRun();
    void Start() override { StartRun(); }
};
