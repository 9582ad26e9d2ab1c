#pragma once
// The records the UI event system hands to event handlers: the base record, the pointer record
// (position, press, drag and click state of one pointer), the axis (move) record, and the result
// of a raycast against the UI.
#include <cstdint>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Engine {

class BaseInputModule;
class BaseRaycaster;
class Camera;
class EventSystem;

struct RaycastResult {
    Ref<Engine::SceneObject> SceneObject;
    Ref<BaseRaycaster> Module;
    float Distance = 0;
    float Index = 0;
    int32_t Depth = 0;
    int32_t SortingLayer = 0;
    int32_t SortingOrder = 0;
    Vector3 WorldPosition;
    Vector3 WorldNormal;
    Vector2 ScreenPosition;
    int32_t DisplayIndex = 0;

    bool IsValid() const;
    void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    // A handler marks the event used to tell later handlers it was dealt with.
    void Use() noexcept { used_ = true; }
    bool Used() const noexcept { return used_; }
    void Reset() noexcept { used_ = false; }

    Ref<BaseInputModule> CurrentInputModule() const;
    // The event system's selected object.
    Ref<Engine::SceneObject> SelectedObject() const;
    void SelectedObject(const Ref<Engine::SceneObject>& value);
    EventSystem* GetEventSystem() const noexcept { return eventSystem_; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

enum class MoveDirection : int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 MoveVector;
    MoveDirection MoveDir = MoveDirection::None;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState : int32_t { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    using BaseEventData::BaseEventData;

    Ref<Engine::SceneObject> PointerEnter;
    // The object that took the press (down handler, or failing that the click handler).
    Ref<Engine::SceneObject> PointerPress() const { return pointerPress_; }
    void PointerPress(const Ref<Engine::SceneObject>& value);
    // The press before the current one.
    Ref<Engine::SceneObject> LastPress() const { return lastPress_; }
    // The object under the pointer when it was pressed, whether or not it handles presses.
    Ref<Engine::SceneObject> RawPointerPress;
    Ref<Engine::SceneObject> PointerDrag;
    Ref<Engine::SceneObject> PointerClick;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    // The objects the pointer is over (the entered object and its parents).
    std::vector<Ref<Engine::SceneObject>> Hovered;
    bool EligibleForClick = false;
    // Mouse buttons -1 (left), -2 (right), -3 (middle); touches their finger id.
    int32_t PointerId = -1;
    Vector2 Position;
    Vector2 Delta;
    Vector2 PressPosition;
    // Unscaled time of the last click, and how many clicks came quickly one after another.
    float ClickTime = 0;
    int32_t ClickCount = 0;
    Vector2 ScrollDelta;
    bool UseDragThreshold = true;
    bool Dragging = false;
    InputButton Button = InputButton::Left;

    bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return ScrollDelta.SqrMagnitude() > 0.0f; }
    // The cameras of the raycasters that found the entered and the pressed object.
    const Camera* EnterEventCamera() const;
    const Camera* PressEventCamera() const;

private:
    Ref<Engine::SceneObject> pointerPress_;
    Ref<Engine::SceneObject> lastPress_;
};

}  // namespace Engine
