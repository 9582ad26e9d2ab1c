#pragma once
// Stand-in: the game window as the phases show it.
#include "game/ui/ui_window.h"

class UIGame : public UiWindow<UIGame> {};
