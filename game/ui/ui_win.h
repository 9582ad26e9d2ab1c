#pragma once
// The window of a won level.
#include "game/ui/ui_window.h"

class UIWin : public UiWindow<UIWin> {
public:
    // For the window's button: on to the next level.
    void NextLevel();
};
