#pragma once
// Stand-in: the ready window as the phases show it.
#include "game/ui/ui_window.h"

class UIReady : public UiWindow<UIReady> {};
