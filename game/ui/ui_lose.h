#pragma once
// The window of a lost level.
#include "game/ui/ui_window.h"

class UILose : public UiWindow<UILose> {
public:
    // For the window's button: the level starts again.
    void Retry();
};
