/*
 * Turns touches, mouse state and navigation input into UI events. Process runs in a fixed order:
 * the selected object's update event, then touches or else the mouse, then move and submit or
 * cancel. Each pointer has a PointerEventData in `pointers_` that carries its position, press and
 * drag state from one call to the next. Raycast fills in what lies under a pointer, and
 * ProcessPress, ProcessMove and ProcessDrag then act on that result in turn, so the raycast has to
 * come first.
 */
#include "platform/ui/pointer_input_module.h"

#include <algorithm>

#include "platform/engine/input.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"

namespace Engine {

namespace {
constexpr float kDoubleClickTime = 0.3f;

bool HasInputName(const String& name) {
    if (String::IsNullOrEmpty(name)) return false;
    for (const auto& axis : ProjectSettings::Current().InputAxes)
        if (axis.Name == name) return true;
    return false;
}
}  // namespace

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Compares squares, which saves the root; reaching the threshold is enough. With a threshold
    // of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag.
    return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

PointerEventData& PointerInputModule::GetPointerData(int32_t id, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        // The data sits behind a unique_ptr, so its address holds while further ids are added;
        // ProcessMouseEvent relies on this when it keeps `left` and asks for the other buttons.
        it = pointers_.emplace(id, std::make_unique<PointerEventData>(GetEventSystem())).first;
        it->second->PointerId = id;
    }
    return *it->second;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int32_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

bool PointerInputModule::IsPointerOverSceneObject(int32_t pointerId) const {
    const PointerEventData* data = GetLastPointerEventData(pointerId);
    return data != nullptr && static_cast<bool>(data->PointerEnter);
}

void PointerInputModule::Raycast(PointerEventData& data) {
    EventSystem* es = GetEventSystem();
    if (es == nullptr) {
        data.PointerCurrentRaycast.Clear();
        return;
    }
    es->RaycastAll(data, raycastResultCache_);
    data.PointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
    // The list is a shared scratch buffer, emptied so that no old hits remain for the next
    // pointer.
    raycastResultCache_.clear();
}

void PointerInputModule::Process() {
    bool used = SendUpdateEventToSelectedObject();
    if (!ProcessTouchEvents()) ProcessMouseEvent();
    EventSystem* es = GetEventSystem();
    if (es != nullptr && es->SendNavigationEvents()) {
        // A used event stops the later ones: a used update event holds back both move and submit,
        // a used move just submit.
        if (!used) used = SendMoveEventToSelectedObject();
        if (!used) SendSubmitEventToSelectedObject();
    }
}

bool PointerInputModule::ProcessTouchEvents() {
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        bool created = false;
        PointerEventData& data = GetPointerData(touch.FingerId, created);
        data.Reset();
        // A finger seen for the first time counts as pressed even if its Began phase was missed.
        const bool pressed = created || touch.Phase == TouchPhase::Began;
        const bool released = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
        if (created) data.Position = touch.Position;
        data.Delta = pressed ? Vector2::Zero() : touch.Position - data.Position;
        data.Position = touch.Position;
        data.Button = PointerEventData::InputButton::Left;
        if (touch.Phase == TouchPhase::Canceled) data.PointerCurrentRaycast.Clear();
        else Raycast(data);
        ProcessPress(data, pressed, released, true);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // The next touch with this id starts fresh. `data` refers into the erased entry and
            // must not be used past this point.
            pointers_.erase(touch.FingerId);
        }
    }
    return !touches.empty();
}

void PointerInputModule::ProcessMouseEvent() {
    bool created = false;
    PointerEventData& left = GetPointerData(kMouseLeftId, created);
    left.Reset();
    const Vector3 mouse = Input::MousePosition();
    const Vector2 pos(mouse.X, mouse.Y);
    if (created) left.Position = pos;
    left.Delta = pos - left.Position;
    left.Position = pos;
    left.ScrollDelta = Input::MouseScrollDelta();
    left.Button = PointerEventData::InputButton::Left;
    // One raycast serves all three buttons, which share the mouse position; the other two copy its
    // result below.
    Raycast(left);
    const int32_t ids[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    for (int button = 0; button < 3; ++button) {
        PointerEventData* data = &left;
        if (button > 0) {
            bool made = false;
            data = &GetPointerData(ids[button], made);
            data->Reset();
            data->Position = left.Position;
            data->Delta = left.Delta;
            data->ScrollDelta = left.ScrollDelta;
            data->PointerCurrentRaycast = left.PointerCurrentRaycast;
            data->PointerEnter = left.PointerEnter;
            data->Button = static_cast<PointerEventData::InputButton>(button);
        }
        ProcessPress(*data, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button), false);
        if (button == 0) ProcessMove(*data);
        ProcessDrag(*data);
    }
    if (left.IsScrolling()) {
        const Ref<Engine::SceneObject> over = left.PointerCurrentRaycast.SceneObject;
        const Ref<Engine::SceneObject> handler = ExecuteEvents::GetEventHandler<IScrollHandler>(over);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler, left, ExecuteEvents::ScrollHandler);
    }
}

// Handles both edges of a press. When a button goes down and up between two calls, both flags can
// be set and the whole click runs here, press first.
void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    const Ref<Engine::SceneObject> over = data.PointerCurrentRaycast.SceneObject;
    if (pressed) {
        data.EligibleForClick = true;
        data.Delta = Vector2::Zero();
        data.Dragging = false;
        data.UseDragThreshold = true;
        data.PressPosition = data.Position;
        data.PointerPressRaycast = data.PointerCurrentRaycast;
        // Runs before the pointer-down event, so a handler that selects its object there is not
        // undone.
        DeselectIfSelectionChanged(over, data);
        // A finger does not hover before it lands, so the enter event is sent here, ahead of
        // pointer down.
        if (touch && data.PointerEnter != over) {
            HandlePointerExitAndEnter(data, over);
            data.PointerEnter = over;
        }
        Ref<Engine::SceneObject> newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, ExecuteEvents::PointerDownHandler);
        const Ref<Engine::SceneObject> newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // An object that handles clicks but not pointer down still counts as pressed, which its
        // click count needs.
        if (!newPressed) newPressed = newClick;
        const float now = Time::UnscaledTime();
        if (newPressed && newPressed == data.LastPress()) {
            // Times are taken press to press. Presses on one object at 1.0, 1.2 and 1.6 seconds
            // count 1, 2 and 1, as 0.2 is below 0.3 and 0.4 is not.
            data.ClickCount = now - data.ClickTime < kDoubleClickTime ? data.ClickCount + 1 : 1;
        } else {
            data.ClickCount = 1;
        }
        data.PointerPress(newPressed);
        data.RawPointerPress = over;
        data.PointerClick = newClick;
        data.ClickTime = now;
        data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        // UseDragThreshold was set above, so the handler can clear it here to have the drag start
        // on the first movement.
        if (data.PointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.PointerDrag, data, ExecuteEvents::InitializePotentialDrag);
    }
    if (released) {
        // Handlers can depend on the order: pointer up, click, drop, then end drag. Drop and end
        // drag go out while Dragging is still true and PointerDrag still set; the press fields are
        // already cleared by end drag.
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress(), data, ExecuteEvents::PointerUpHandler);
        const Ref<Engine::SceneObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs press and release to lead to the same click handler, and no drag to have
        // withdrawn eligibility.
        if (data.PointerClick && data.PointerClick == clickHandler && data.EligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(data.PointerClick, data, ExecuteEvents::PointerClickHandler);
        if (data.PointerDrag && data.Dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, ExecuteEvents::DropHandler);
        data.EligibleForClick = false;
        data.PointerPress(Ref<Engine::SceneObject>());
        data.RawPointerPress.Reset();
        data.PointerClick.Reset();
        if (data.PointerDrag && data.Dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag, data, ExecuteEvents::EndDragHandler);
        data.Dragging = false;
        data.PointerDrag.Reset();
        if (touch) {
            // A lifted finger is over nothing.
            HandlePointerExitAndEnter(data, Ref<Engine::SceneObject>());
        } else if (over != data.PointerEnter) {
            HandlePointerExitAndEnter(data, Ref<Engine::SceneObject>());
            HandlePointerExitAndEnter(data, over);
        }
    }
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.PointerCurrentRaycast.SceneObject);
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.PointerDrag) return;
    EventSystem* es = GetEventSystem();
    const float threshold = es != nullptr ? static_cast<float>(es->PixelDragThreshold()) : 10.0f;
    if (!data.Dragging && ShouldStartDrag(data.PressPosition, data.Position, threshold, data.UseDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.PointerDrag, data, ExecuteEvents::BeginDragHandler);
        data.Dragging = true;
    }
    if (data.Dragging) {
        // A drag cancels the press: no click will follow.
        if (data.PointerPress() != data.PointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress(), data, ExecuteEvents::PointerUpHandler);
            data.EligibleForClick = false;
            data.PointerPress(Ref<Engine::SceneObject>());
            data.RawPointerPress.Reset();
        }
        ExecuteEvents::Execute<IDragHandler>(data.PointerDrag, data, ExecuteEvents::DragHandler);
    }
}

void PointerInputModule::DeselectIfSelectionChanged(const Ref<Engine::SceneObject>& currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* es = GetEventSystem();
    if (es == nullptr) return;
    const Ref<Engine::SceneObject> selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Clears the selection when the press leads to a different selectable object or to none;
    // choosing a new one is left to the handlers.
    if (selectable != es->CurrentSelectedSceneObject()) es->SetSelectedSceneObject(Ref<Engine::SceneObject>(), &pointerEvent);
}

bool PointerInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = GetEventSystem();
    if (es == nullptr || !es->CurrentSelectedSceneObject()) return false;
    BaseEventData data(es);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(es->CurrentSelectedSceneObject(), data, ExecuteEvents::UpdateSelectedHandler);
    return data.Used();
}

bool PointerInputModule::SendMoveEventToSelectedObject() {
    EventSystem* es = GetEventSystem();
    if (es == nullptr || !HasInputName(horizontalAxis_) || !HasInputName(verticalAxis_)) return false;
    const float now = Time::UnscaledTime();
    const Vector2 move(Input::GetAxisRaw(horizontalAxis_), Input::GetAxisRaw(verticalAxis_));
    if (move.X == 0 && move.Y == 0) {
        // Back at rest, so the next push moves at once instead of waiting out the repeat time.
        consecutiveMoves_ = 0;
        return false;
    }
    // Directions less than 90 degrees from the last move count as the same: (1, 0) then (0, 1) has
    // a dot product of 0 and moves without waiting.
    const bool similarDir = Vector2::Dot(move, lastMoveVector_) > 0;
    if (similarDir && consecutiveMoves_ > 0 && now <= nextMoveTime_) return false;
    AxisEventData axis(es);
    axis.MoveVector = move;
    axis.MoveDir = DetermineMoveDirection(move.X, move.Y);
    if (axis.MoveDir != MoveDirection::None) {
        ExecuteEvents::Execute<IMoveHandler>(es->CurrentSelectedSceneObject(), axis, ExecuteEvents::MoveHandler);
        if (!similarDir) consecutiveMoves_ = 0;
        ++consecutiveMoves_;
        // With a delay of 0.5 s and 10 actions per second, a held direction moves at once, again
        // after 0.5 s, then about each 0.1 s.
        nextMoveTime_ = now + (consecutiveMoves_ == 1 ? repeatDelay_ : 1.0f / inputActionsPerSecond_);
        lastMoveVector_ = move;
    } else {
        consecutiveMoves_ = 0;
    }
    return axis.Used();
}

bool PointerInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = GetEventSystem();
    if (es == nullptr || !es->CurrentSelectedSceneObject()) return false;
    BaseEventData data(es);
    if (HasInputName(submitButton_) && Input::GetButtonDown(submitButton_))
        ExecuteEvents::Execute<ISubmitHandler>(es->CurrentSelectedSceneObject(), data, ExecuteEvents::SubmitHandler);
    // Submit and cancel share one event object and may both go out in one call. The selection is
    // read again, so a change made by the submit handler redirects the cancel.
    if (HasInputName(cancelButton_) && Input::GetButtonDown(cancelButton_))
        ExecuteEvents::Execute<ICancelHandler>(es->CurrentSelectedSceneObject(), data, ExecuteEvents::CancelHandler);
    return data.Used();
}

void PointerInputModule::DeactivateModule() {
    BaseInputModule::DeactivateModule();
    // Pointers left mid-press hear their exit; the selection is cleared.
    for (auto& [id, data] : pointers_) HandlePointerExitAndEnter(*data, Ref<Engine::SceneObject>());
    // Comes after the loop, since the exit events need the stored data.
    pointers_.clear();
    if (EventSystem* es = GetEventSystem()) es->SetSelectedSceneObject(Ref<Engine::SceneObject>());
}

}  // namespace Engine
