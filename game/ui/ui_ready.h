#pragma once
// The window shown before a run starts; its start control begins the run.
#include "game/ui/ui_window.h"

class UIReady : public UiWindow<UIReady> {};
