/*
 * Turns a value into anchors for the handle, and presses, drags and directional moves back into a
 * value. Input handlers compute a candidate and pass it to Set, which clamps it, redraws the
 * handle and notifies listeners when the snapped value differs. The raw value is stored and
 * snapping happens on reading. A drag depends on OnBeginDrag having recorded where the handle was
 * grabbed before UpdateDrag runs.
 */
#include "platform/ui/scrollbar.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/ui/event_data.h"
#include "platform/ui/rect_transform_layout.h"
#include "platform/ui/rect_transform_utility.h"

namespace Engine {

void Scrollbar::Awake() {
    Selectable::Awake();
    onValueChanged_.Holder(Ref<Engine::SceneObject>(&Owner()));
}

void Scrollbar::HandleRect(Ref<Engine::RectTransform> value) {
    handleRect_ = value;
    UpdateVisuals();
}

void Scrollbar::Direction(enum Direction value) {
    direction_ = value;
    UpdateVisuals();
}

float Scrollbar::Value() const {
    float v = value_;
    // With 5 steps the stops lie 0.25 apart: 0.3 becomes round(1.2) / 4 = 0.25, and 0.4 becomes
    // round(1.6) / 4 = 0.5.
    if (numberOfSteps_ > 1) v = Mathf::Round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Size(float value) {
    size_ = Mathf::Clamp01(value);
    UpdateVisuals();
}

void Scrollbar::NumberOfSteps(int32_t value) {
    // Both 0 and 1 leave the value continuous, since Value() snaps above 1; this also keeps its
    // divisor from being zero.
    numberOfSteps_ = Mathf::Clamp(value, 0, 11);
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::Set(float input, bool sendCallback) {
    const float old = Value();
    value_ = Mathf::Clamp01(input);
    // Compares snapped values, so dragging between two stops raises no event. The raw value has
    // been stored by then even when nothing is sent.
    if (old == Value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(Value());
}

void Scrollbar::UpdateVisuals() {
    Engine::RectTransform* handle = handleRect_.Get();
    if (handle == nullptr) return;
    const int axis = Axis();
    // The handle can travel what its own length leaves free. Value 0.5 with size 0.2 gives
    // movement 0.4 and anchors 0.4 to 0.6; reversed, value 0.25 gives movement 0.2 and anchors 0.6
    // to 0.8.
    const float movement = Mathf::Clamp01(Value()) * (1 - size_);
    Vector2 min(0, 0), max(1, 1);
    if (Reverse()) {
        min[axis] = 1 - movement - size_;
        max[axis] = 1 - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + size_;
    }
    handle->AnchorMin(min);
    handle->AnchorMax(max);
    RectTransformLayout::ForceUpdateRectTransforms(*handle);
}

Engine::RectTransform* Scrollbar::Track() const {
    Engine::RectTransform* handle = handleRect_.Get();
    // Anchors are fractions of the parent's rectangle, so the parent is the track. The result is
    // null when the parent is not a RectTransform.
    return handle != nullptr ? dynamic_cast<Engine::RectTransform*>(handle->ParentPtr()) : nullptr;
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.Button == PointerEventData::InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    Engine::RectTransform* track = Track();
    Engine::RectTransform* handle = handleRect_.Get();
    if (track == nullptr || handle == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.Position, eventData.PressEventCamera(), local))
        return;
    // Subtracting offset_ keeps the grabbed point under the pointer. Size less SizeDelta is the
    // span between the anchors, and half of it leads from the handle's centre to its lower corner.
    const int axis = Axis();
    // Where the handle's lower corner would be, in the track's space.
    const Vector2 handleCorner = local - offset_ - track->Rect().Position() - (handle->Rect().Size() - handle->SizeDelta()) * 0.5f;
    const float length = track->Rect().Size()[axis];
    const float remaining = length * (1 - size_);
    // A handle as long as its track has nowhere to go, and the division below would be by zero. On
    // a track 200 long with size 0.2, 160 remain, so a corner at 40 gives 0.25.
    if (remaining <= 0) return;
    const float v = handleCorner[axis] / remaining;
    Set(Reverse() ? 1 - v : v, true);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    Engine::RectTransform* handle = handleRect_.Get();
    if (handle == nullptr || RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.Position, eventData.EnterEventCamera()))
        return;
    // Beside the handle: one page toward the pointer.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.Position, eventData.PressEventCamera(), local))
        return;
    const float toward = local[Axis()] < 0 ? -1.0f : 1.0f;
    // A page equals the handle's size: from 0.5 with size 0.2, a press on the upper side gives
    // 0.7, or 0.3 when reversed. Set clamps a page that overshoots.
    Set(Value() + toward * (Reverse() ? -size_ : size_), true);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData) || !handleRect_) return;
    // Reset first, so a drag begun beside the handle centres it on the pointer instead of reusing
    // the last grab.
    offset_ = Vector2::Zero();
    Engine::RectTransform& handle = *handleRect_;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.Position, eventData.EnterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.Position, eventData.PressEventCamera(), local))
            offset_ = local - handle.Rect().Center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

void Scrollbar::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const int axis = Axis();
    // The sign flip lets the cases below ignore reversal: on a right-to-left bar, Left subtracts a
    // negative step and raises the value. Moves across the bar's axis go on to navigation.
    const float step = Reverse() ? -StepSize() : StepSize();
    switch (eventData.MoveDir) {
        case MoveDirection::Left: axis == 0 ? Set(Value() - step, true) : Selectable::OnMove(eventData); break;
        case MoveDirection::Right: axis == 0 ? Set(Value() + step, true) : Selectable::OnMove(eventData); break;
        case MoveDirection::Up: axis == 1 ? Set(Value() + step, true) : Selectable::OnMove(eventData); break;
        case MoveDirection::Down: axis == 1 ? Set(Value() - step, true) : Selectable::OnMove(eventData); break;
        case MoveDirection::None: break;
    }
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    // Needed after Set, which returns before redrawing when the value is unchanged.
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() {
    Selectable::OnRectTransformDimensionsChange();
    if (IsActive()) UpdateVisuals();
}

}  // namespace Engine
