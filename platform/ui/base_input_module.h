#pragma once
// Turns raw input into UI events. The event system calls UpdateModule on each of its modules
// every frame and Process on the active one.
#include <vector>

#include "platform/ui/event_data.h"
#include "platform/ui/ui_behaviour.h"

namespace Engine {

class EventSystem;

class BaseInputModule : public UIBehaviour {
public:
    virtual void Process() = 0;
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return IsActive(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual bool IsPointerOverSceneObject(int32_t pointerId) const { (void)pointerId; return false; }

    // The event system on the same object (or the current one).
    EventSystem* GetEventSystem() const;

    void OnEnable() override;
    void OnDisable() override;

    // The first hit with an object, or an empty result.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest object that both are at or under, or empty.
    static Ref<Engine::SceneObject> FindCommonRoot(const Ref<Engine::SceneObject>& a, const Ref<Engine::SceneObject>& b);

protected:
    BaseInputModule() = default;
    // Sends exit to what the pointer left and enter to what it now is over (up to their common
    // parent), and keeps the hovered list.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, const Ref<Engine::SceneObject>& newEnterTarget);

    std::vector<RaycastResult> raycastResultCache_;
};

}  // namespace Engine
