#pragma once
// The UI event system: the one current instance steps its input module every frame (in
// Update), keeps the selected object, and raycasts pointers through every enabled raycaster,
// hits sorted topmost first.
#include <cstdint>
#include <vector>

#include "platform/ui/event_data.h"
#include "platform/ui/ui_behaviour.h"

namespace Engine {

class BaseInputModule;

class EventSystem : public UIBehaviour {
public:
    // The first enabled event system, or null.
    static EventSystem* Current();

    Ref<Engine::SceneObject> FirstSelectedSceneObject() const { return firstSelected_; }
    void FirstSelectedSceneObject(Ref<Engine::SceneObject> value) { firstSelected_ = value; }
    Ref<Engine::SceneObject> CurrentSelectedSceneObject() const { return currentSelected_; }
    bool SendNavigationEvents() const noexcept { return sendNavigationEvents_; }
    void SendNavigationEvents(bool value) noexcept { sendNavigationEvents_ = value; }
    // Pixels a pointer must move after its press before a drag begins.
    int32_t PixelDragThreshold() const noexcept { return pixelDragThreshold_; }
    void PixelDragThreshold(int32_t value) noexcept { pixelDragThreshold_ = value < 0 ? 0 : value; }
    Ref<BaseInputModule> CurrentInputModule() const { return currentInputModule_; }
    // True while a selection change is being sent (a second change then is refused).
    bool AlreadySelecting() const noexcept { return selecting_; }

    // Deselects the old object and selects the new one (deselect and select events).
    void SetSelectedSceneObject(const Ref<Engine::SceneObject>& selected, BaseEventData* pointer = nullptr);
    // Every enabled raycaster's hits, topmost first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // Whether the pointer (mouse -1 by default, or a finger id) is over a UI object.
    bool IsPointerOverSceneObject(int32_t pointerId = -1) const;
    // Refreshes the list of input modules on this object.
    void UpdateModules();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The sort of raycast hits: raycaster priorities, then sorting layer and order, depth,
    // distance, and finally the order they were found in.
    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);

private:
    void ChangeInputModule(const Ref<BaseInputModule>& module);

    std::vector<Ref<BaseInputModule>> modules_;
    Ref<BaseInputModule> currentInputModule_;
    Ref<Engine::SceneObject> firstSelected_;
    Ref<Engine::SceneObject> currentSelected_;
    bool sendNavigationEvents_ = true;
    int32_t pixelDragThreshold_ = 10;
    bool selecting_ = false;
    bool selectedFirst_ = false;
};

}  // namespace Engine
