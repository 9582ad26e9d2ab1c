#pragma once
// Stand-in: the lose window as the phases show it.
#include "game/ui/ui_window.h"

class UILose : public UiWindow<UILose> {};
