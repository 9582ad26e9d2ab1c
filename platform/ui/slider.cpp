/*
 * Turns pointer drags and navigation moves into a clamped value and shows that value through the
 * anchors of the fill and handle rectangles. Value changes meet in Set, which clamps, stores,
 * redraws and then notifies if asked. A press either records where the handle was grabbed or jumps
 * to the pointer, and later drags reuse that grab offset. Pointer positions travel as a 0..1
 * fraction of the track, which is mapped onto the range, while navigation adds steps to the value
 * itself.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/ui/event_data.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform_layout.h"
#include "platform/ui/rect_transform_utility.h"

namespace Engine {

void Slider::Awake() {
    Selectable::Awake();
    onValueChanged_.Holder(Ref<Engine::SceneObject>(&Owner()));
}

void Slider::FillRect(Ref<Engine::RectTransform> value) {
    fillRect_ = value;
    UpdateVisuals();
}

void Slider::HandleRect(Ref<Engine::RectTransform> value) {
    handleRect_ = value;
    UpdateVisuals();
}

void Slider::Direction(enum Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::MinValue(float value) {
    minValue_ = value;
    // Set pulls the value into the new range but returns early when it is unchanged, so the redraw
    // below is still needed: with value 5 in 0..10, raising the minimum to 2 keeps 5 but moves its
    // fraction from 0.5 to 0.375.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::MaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::WholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    float v = Mathf::Clamp(input, minValue_, maxValue_);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

float Slider::Value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::NormalizedValue() const {
    // Equal bounds leave no span to divide by, so the slider then sits at its start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, Value());
}

void Slider::NormalizedValue(float value) { Value(Mathf::Lerp(minValue_, maxValue_, value)); }

// The comparison uses the clamped value, so pushing further against a bound raises no event. The
// value is stored and drawn before listeners run, so a listener that reads the slider sees the new
// state.
void Slider::Set(float input, bool sendCallback) {
    const float v = ClampValue(input);
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(v);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (Engine::RectTransform* fill = fillRect_.Get()) {
        Vector2 min(0, 0), max(1, 1);
        Ref<Engine::Image> image = fill->SceneObject()->GetComponent<Engine::Image>();
        // A filled image shows the value by its fill amount and keeps anchors 0..1; other fills
        // are resized by their anchors. At a fraction of 0.25 a normal fill spans 0 to 0.25 and a
        // reversed one 0.75 to 1.
        if (image && image->Type() == Engine::Image::Type::Filled) {
            image->FillAmount(n);
        } else if (ReverseValue()) {
            min[axis] = 1 - n;
        } else {
            max[axis] = n;
        }
        fill->AnchorMin(min);
        fill->AnchorMax(max);
        RectTransformLayout::ForceUpdateRectTransforms(*fill);
    }
    if (Engine::RectTransform* handle = handleRect_.Get()) {
        Vector2 min(0, 0), max(1, 1);
        // Equal minimum and maximum anchors pin the handle to one point along the axis, while
        // across it the handle spans the whole parent.
        min[axis] = max[axis] = ReverseValue() ? 1 - n : n;
        handle->AnchorMin(min);
        handle->AnchorMax(max);
        RectTransformLayout::ForceUpdateRectTransforms(*handle);
    }
}

// Checked on every drag event as well as on the press, so a slider that becomes non-interactable
// in the middle of a drag stops following the pointer.
bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.Button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The handle's container, or else the fill's, is the track the value is read along.
    Engine::RectTransform* track = nullptr;
    if (Engine::RectTransform* h = handleRect_.Get()) track = dynamic_cast<Engine::RectTransform*>(h->ParentPtr());
    if (track == nullptr)
        if (Engine::RectTransform* f = fillRect_.Get()) track = dynamic_cast<Engine::RectTransform*>(f->ParentPtr());
    const int axis = Axis();
    if (track == nullptr || track->Rect().Size()[axis] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.Position, eventData.PressEventCamera(), local))
        return;
    // Measures from the rectangle's lower corner instead of its pivot. On a track 200 wide, a
    // pointer 150 along with a grab offset of 10 gives 140 / 200 = 0.7; over 0..10 that is 7, or 3
    // when reversed.
    local = local - track->Rect().Position();
    const float v = Mathf::Clamp01((local - offset_)[axis] / track->Rect().Size()[axis]);
    NormalizedValue(ReverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, or a press on the bare track would be shifted by the offset
    // of an earlier grab.
    offset_ = Vector2::Zero();
    Engine::RectTransform* handle = handleRect_.Get();
    if (handle != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.Position, eventData.EnterEventCamera())) {
        // Grabbing the handle keeps the grab point under the pointer.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.Position, eventData.PressEventCamera(), local))
            offset_ = local;
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

// Moves along the slider's axis change the value; moves across it go to the base class for
// navigation. Reversal swaps the signs: in a right-to-left slider over 0..1 at 0.5, Left adds the
// 0.1 step and gives 0.6.
void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const int axis = Axis();
    const float step = StepSize();
    const bool reverse = ReverseValue();
    switch (eventData.MoveDir) {
        case MoveDirection::Left:
            if (axis == 0) Set(Value() + (reverse ? step : -step), true);
            else Selectable::OnMove(eventData);
            break;
        case MoveDirection::Right:
            if (axis == 0) Set(Value() + (reverse ? -step : step), true);
            else Selectable::OnMove(eventData);
            break;
        case MoveDirection::Up:
            if (axis == 1) Set(Value() + (reverse ? -step : step), true);
            else Selectable::OnMove(eventData);
            break;
        case MoveDirection::Down:
            if (axis == 1) Set(Value() + (reverse ? step : -step), true);
            else Selectable::OnMove(eventData);
            break;
        case MoveDirection::None: break;
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without telling listeners. The redraw that follows covers
    // the case where Set finds nothing to change.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    Selectable::OnRectTransformDimensionsChange();
    if (IsActive()) UpdateVisuals();
}

}  // namespace Engine
