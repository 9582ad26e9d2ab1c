#pragma once
// The game: entities, managers, settings and windows.
#include "game/core/camera_manager.h"
#include "game/core/component_base.h"
#include "game/core/entity_list_render.h"
#include "game/core/game_entity.h"
#include "game/core/layer_setting.h"
#include "game/core/save_manager.h"
#include "game/core/setting_base.h"
#include "game/core/settings.h"
#include "game/store/sdk_util.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_loading.h"
#include "game/ui/ui_window.h"
