#pragma once
// Stand-in: the win window as the phases show it.
#include "game/ui/ui_window.h"

class UIWin : public UiWindow<UIWin> {};
