// The UI controller, windows and UI pieces under plain names, for scenes and templates.
#include <rttr/registration.h>

#include "game/ui/ui_controller.h"
#include "game/ui/ui_loading.h"
#include "game/ui/ui_scene_item.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION {
    Engine::RegisterComponent<UIController>("UIController").property("Camera", &UIController::Camera);
    Engine::RegisterComponent<UISceneItem<>>("UISceneItem")
        .property("Offset", &UISceneItem<>::Offset)
        .property("AutoVisibleTrans", &UISceneItem<>::AutoVisibleTrans);
    Engine::RegisterComponent<UILoading>("UILoading")
        .property("Progress", &UILoading::Progress)
        .property("MinLoadDuration", &UILoading::MinLoadDuration);
}
