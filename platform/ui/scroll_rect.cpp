/*
 * Moves a content rectangle behind a view in answer to drags, wheel events, scrollbars and code.
 * UpdateBounds measures both in the view's local space, and the offset and normalized-position
 * math read those stored boxes, so it has to run again after either one moves. Drag and wheel
 * handlers place the content at once, while LateUpdate adds spring-back and coasting, then updates
 * the scrollbars and raises the change event if anything differs from the last recorded state.
 * Velocity links the two: dragging feeds it, and after release LateUpdate spends it.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"
#include "platform/math/mathf.h"
#include "platform/ui/event_data.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform_layout.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/scrollbar.h"

namespace Engine {

void ScrollRect::Awake() {
    UIBehaviour::Awake();
    onValueChanged_.Holder(Ref<Engine::SceneObject>(&Owner()));
}

Engine::RectTransform* ScrollRect::ViewRect() const {
    // Without a viewport the element's own rectangle serves as the view.
    if (Engine::RectTransform* v = viewport_.Get()) return v;
    return RectTransformPtr();
}

void ScrollRect::AttachBar(Ref<Scrollbar>& slot, Ref<Scrollbar> bar, int axis) {
    // The old bar must lose its listener before the slot is overwritten, or it would go on
    // scrolling this view.
    if (Scrollbar* old = slot.Get()) old->OnValueChanged().RemoveListener(barListeners_[axis]);
    slot = bar;
    barListeners_[axis] = nullptr;
    if (Scrollbar* s = slot.Get())
        barListeners_[axis] = s->OnValueChanged().AddListener([self = Ref<ScrollRect>(this), axis](float v) {
            if (ScrollRect* p = self.Get()) p->SetNormalizedPosition(v, axis);  // the bar may outlive the view
        });
}

void ScrollRect::HorizontalScrollbar(Ref<Scrollbar> value) { AttachBar(horizontalScrollbar_, value, 0); }

void ScrollRect::VerticalScrollbar(Ref<Scrollbar> value) { AttachBar(verticalScrollbar_, value, 1); }

ScrollRect::Box ScrollRect::ContentBox() const {
    Engine::RectTransform* view = ViewRect();
    Engine::RectTransform* content = content_.Get();
    if (view == nullptr || content == nullptr) return Box();
    const auto corners = RectTransformLayout::GetWorldCorners(*content);
    // Inverted seeds, so that the first corner sets both ends. All four corners are needed because
    // a rotated content may have its extremes at any of them.
    Box b{Vector2(1e30f, 1e30f), Vector2(-1e30f, -1e30f)};
    for (const Vector3& c : corners) {
        const Vector3 p = view->InverseTransformPoint(c);
        b.Min = Vector2::Min(b.Min, Vector2(p.X, p.Y));
        b.Max = Vector2::Max(b.Max, Vector2(p.X, p.Y));
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    Engine::RectTransform* view = ViewRect();
    if (view == nullptr) return;
    RectTransformLayout::Sync(*view);
    const Rect r = view->Rect();
    viewBounds_ = Box{r.Min(), r.Max()};
    contentBounds_ = ContentBox();
    Engine::RectTransform* content = content_.Get();
    if (content == nullptr) return;
    // Content smaller than the view counts as view-sized, grown around its pivot.
    const Vector2 size = contentBounds_.Size(), viewSize = viewBounds_.Size();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - size[axis];
        if (excess <= 0) continue;
        // A content spanning 0 to 60 in a view of 100 has an excess of 40: pivot 0 gives 0 to 100,
        // pivot 0.5 gives -20 to 80. The grown box keeps small content from being treated as out
        // of bounds on both sides.
        contentBounds_.Min[axis] -= excess * pivot[axis];
        contentBounds_.Max[axis] += excess * (1 - pivot[axis]);
    }
}

// Returns the correction that brings the content, once moved by delta, back to covering the view;
// zero means no edge shows. With a view of 0 to 100 and content of 0 to 300, a delta of 20 leaves
// a gap at the low end and gives -20, while -230 puts the high end at 70 and gives 30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = contentBounds_.Min[axis] + delta[axis], max = contentBounds_.Max[axis] + delta[axis];
        const float maxOffset = viewBounds_.Max[axis] - max;
        const float minOffset = viewBounds_.Min[axis] - min;
        // The small tolerance keeps rounding noise from counting as an overshoot.
        if (minOffset < -0.001f) offset[axis] = minOffset;
        else if (maxOffset > 0.001f) offset[axis] = maxOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    // Grows ever more slowly with the overshoot and stays below the view size, keeping the sign.
    // In a view of 100, an overshoot of 100 gives about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    Engine::RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Vector2 current = content->AnchoredPosition();
    // A disabled axis keeps its present value, so callers may pass a full vector without checking.
    if (!horizontal_) position.X = current.X;
    if (!vertical_) position.Y = current.Y;
    if (position.Equals(current)) return;
    content->AnchoredPosition(position);
    // The new anchored position has to reach the Transforms before UpdateBounds measures the
    // corners.
    RectTransformLayout::ForceUpdateRectTransforms(*content);
    UpdateBounds();
}

float ScrollRect::NormalizedOn(int axis) const {
    const float contentSize = contentBounds_.Size()[axis], viewSize = viewBounds_.Size()[axis];
    // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
    if (contentSize <= viewSize) return viewBounds_.Min[axis] > contentBounds_.Min[axis] ? 1.0f : 0.0f;
    // For a view of 0 to 100 and content of -50 to 250, 50 of the 200 hidden units lie below the
    // view, giving 0.25.
    return (viewBounds_.Min[axis] - contentBounds_.Min[axis]) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    // The stored boxes may be out of date between frames, so even this const getter measures
    // again.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedOn(0);
}

float ScrollRect::VerticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedOn(1);
}

Vector2 ScrollRect::NormalizedPosition() const { return Vector2(HorizontalNormalizedPosition(), VerticalNormalizedPosition()); }

void ScrollRect::NormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.X, 0);
    SetNormalizedPosition(value.Y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Engine::RectTransform* content = content_.Get();
    if (content == nullptr) return;
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // The inverse of NormalizedOn: with 200 hidden units and a view starting at 0, a value of 0.25
    // wants the content to start at -50. The value is not clamped here.
    const float wantedMin = viewBounds_.Min[axis] - value * hidden;
    const float delta = wantedMin - contentBounds_.Min[axis];
    if (std::fabs(delta) > 0.01f) {
        Vector2 anchored = content->AnchoredPosition();
        anchored[axis] += delta;
        content->AnchoredPosition(anchored);
        RectTransformLayout::ForceUpdateRectTransforms(*content);
        // Otherwise leftover inertia would carry the content away from the position just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    // Pressing stops a coasting content even if no drag follows.
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    Engine::RectTransform* view = ViewRect();
    pointerStartLocalCursor_ = Vector2::Zero();
    // The cursor is measured in the view's space, since the content's own space moves along with
    // the drag.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.Position, eventData.PressEventCamera(),
                                                             pointerStartLocalCursor_);
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.Button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.Position, eventData.PressEventCamera(), local))
        return;
    UpdateBounds();
    // Built from the start of the drag rather than from the last event, so corrections at an edge
    // do not pile up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position = position + offset;
    // The offset has already pulled the content back to the edge; this lets part of the overshoot
    // through again. Dragged 100 past the edge of a 100 wide view, the offset is -100, RubberDelta
    // returns about -35.5, and subtracting it leaves the content 35.5 past the edge.
    if (movementType_ == MovementType::Elastic) {
        // Past the edge the content follows the pointer less and less.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content_) return;
    UpdateBounds();
    Vector2 delta = eventData.ScrollDelta;
    // Wheel up scrolls the content down; a vertical-only view takes a sideways wheel as vertical.
    delta.Y *= -1;
    // With one axis enabled, the stronger wheel direction drives it and the other is dropped.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.X) > std::fabs(delta.Y)) delta.Y = delta.X;
        delta.X = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.Y) > std::fabs(delta.X)) delta.X = delta.Y;
        delta.Y = 0;
    }
    // Makes the next LateUpdate use a softer spring.
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped) position = position + CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    UpdateBounds();
    // Unscaled time keeps the view moving while the game's time scale is zero.
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && (offset.SqrMagnitude() > 0 || velocity_.SqrMagnitude() > 0) && dt > 0) {
        Vector2 position = content_->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                const float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
                // The target is the position at which the edge meets the view again. The damping
                // continues from the current velocity, so a fling past the edge slows and returns
                // without a jump.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                   Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate: with a rate of 0.25, a
                // step of 0.5 seconds halves the velocity, and two of them leave the same quarter
                // as one full second.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) position = position + CalculateOffset(position - content_->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // Has to run before UpdatePrevData replaces the previous position. Blending evens out
        // jerky pointer input: at a frame of 0.02 seconds, a fifth of the measured speed is taken
        // over.
        const Vector2 measured = (content_->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
    }
    // Listeners hear about real changes only, plus one report on the first pass after enabling.
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !content_->AnchoredPosition().Equals(prevPosition_)) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(Vector2(NormalizedOn(0), NormalizedOn(1)));
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Ref<Scrollbar> bars[2] = {horizontalScrollbar_, verticalScrollbar_};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis].Get();
        if (bar == nullptr) continue;
        const float contentSize = contentBounds_.Size()[axis];
        // The handle shows the visible share and shrinks while the content is overstretched: view
        // 100, content 400 and offset 20 give 0.2 instead of 0.25.
        bar->Size(contentSize > 0 ? Mathf::Clamp01((viewBounds_.Size()[axis] - std::fabs(offset[axis])) / contentSize) : 1);
        // A notifying set would call back through the listener from AttachBar, which can move the
        // content and clear its velocity.
        bar->SetValueWithoutNotify(NormalizedOn(axis));
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->AnchoredPosition() : Vector2::Zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::OnEnable() {
    UIBehaviour::OnEnable();
    // Forces the next LateUpdate to refresh the bars and raise the event, whatever the old boxes
    // say.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    UIBehaviour::OnDisable();
    // The end of the drag may not arrive while disabled, so the state is cleared here and the view
    // does not resume an old drag or fling.
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

}  // namespace Engine
