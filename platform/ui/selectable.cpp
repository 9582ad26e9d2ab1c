/*
 * Reduces pointer, selection and interactability flags to one state, shows that state on the
 * target graphic, and finds the neighbour that a directional move should reach. Event handlers
 * change a flag and then call EvaluateAndTransitionToSelectionState, which ranks the flags in
 * CurrentSelectionState and applies the winner in DoStateTransition. Enabled widgets register in a
 * shared list, which FindSelectable searches. Selection itself belongs to the EventSystem: this
 * code requests it there and mirrors the outcome in hasSelection_.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform_layout.h"

namespace Engine {

namespace {
// A static inside a function is built on first use, so registration does not depend on the order
// in which source files initialize their globals. Callers get the list itself and edit it in
// place.
std::vector<Ref<Selectable>>& All() {
    static std::vector<Ref<Selectable>> all;
    return all;
}

// Alpha is scaled along with the colour channels, and nothing is clamped, so a factor above 1 can
// push a channel past 1.
Color Multiply(Color c, float m) { return Color(c.R * m, c.G * m, c.B * m, c.A * m); }

// The point on the rectangle's edge in a local direction (its centre when it has none).
Vector3 PointOnRectEdge(const Engine::RectTransform* rt, Vector2 dir) {
    // Without a rectangle the local origin stands in, which the caller's TransformPoint turns into
    // the transform's own position.
    if (rt == nullptr) return Vector3::Zero();
    if (dir.SqrMagnitude() > 0) {
        // Dividing by the larger component stretches the direction to the edge of a unit square.
        // (0.6, 0.8) becomes (0.75, 1), which on a 100 by 40 rectangle centred at the origin is
        // the point (37.5, 20).
        const float m = std::max(std::fabs(dir.X), std::fabs(dir.Y));
        dir = dir / m;
    }
    const Rect r = rt->Rect();
    const Vector2 p(r.Center().X + r.Width() * 0.5f * dir.X, r.Center().Y + r.Height() * 0.5f * dir.Y);
    return Vector3(p.X, p.Y, 0);
}
}  // namespace

void Selectable::Transition(enum Transition value) {
    transition_ = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Colors(ColorBlock value) {
    colors_ = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SpriteState(Engine::SpriteState value) {
    spriteState_ = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::TargetGraphic(Ref<Graphic> value) {
    targetGraphic_ = value;
    EvaluateAndTransitionToSelectionState();
}

Ref<Image> Selectable::Image() const { return targetGraphic_.As<Engine::Image>(); }

void Selectable::Image(Ref<Engine::Image> value) { TargetGraphic(Ref<Graphic>(value)); }

void Selectable::Interactable(bool value) {
    if (interactable_ == value) return;
    // Stored before the selection is released, so a deselect handled during that call already
    // evaluates to Disabled.
    interactable_ = value;
    if (!interactable_) {
        // A widget that stops taking input also lets go of the selection.
        EventSystem* es = EventSystem::Current();
        // Compares with the owner first, so disabling this widget leaves another object's
        // selection alone.
        if (es != nullptr && es->CurrentSelectedSceneObject() == Ref<Engine::SceneObject>(&Owner()))
            es->SetSelectedSceneObject(Ref<Engine::SceneObject>());
    }
    EvaluateAndTransitionToSelectionState();
}

// Two independent switches: the widget's own flag and the cached answer of its canvas groups.
// Either one being false disables it.
bool Selectable::IsInteractable() const { return groupsAllowInteraction_ && interactable_; }

std::vector<Ref<Selectable>> Selectable::AllSelectablesArray() {
    auto& all = All();
    // Drops references that have gone empty before copying. The result is a copy, so a caller can
    // loop over it while widgets enable or disable themselves.
    std::erase_if(all, [](const Ref<Selectable>& s) { return !s; });
    return all;
}

int32_t Selectable::AllSelectableCount() { return static_cast<int32_t>(AllSelectablesArray().size()); }

// The order of the tests is the priority. Disabled hides everything else, a press outranks
// selection, and selection outranks hover, so a selected widget under the pointer shows Selected.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Nothing is shown on an inactive object; OnEnable applies the current state once it is active
    // again.
    if (!Owner().ActiveInHierarchy()) return;
    Color tint;
    Ref<Sprite> sprite;
    String trigger;
    switch (state) {
        // Leaves sprite empty, so in SpriteSwap mode the image receives an empty override, the
        // same one InstantClearState gives it.
        case SelectionState::Normal: tint = colors_.NormalColor; trigger = animationTriggers_.NormalTrigger; break;
        case SelectionState::Highlighted:
            tint = colors_.HighlightedColor;
            sprite = spriteState_.HighlightedSprite;
            trigger = animationTriggers_.HighlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = colors_.PressedColor;
            sprite = spriteState_.PressedSprite;
            trigger = animationTriggers_.PressedTrigger;
            break;
        case SelectionState::Selected:
            tint = colors_.SelectedColor;
            sprite = spriteState_.SelectedSprite;
            trigger = animationTriggers_.SelectedTrigger;
            break;
        case SelectionState::Disabled:
            tint = colors_.DisabledColor;
            sprite = spriteState_.DisabledSprite;
            trigger = animationTriggers_.DisabledTrigger;
            break;
    }
    switch (transition_) {
        case Transition::ColorTint:
            if (Graphic* g = targetGraphic_.Get())
                g->CrossFadeColor(Multiply(tint, colors_.ColorMultiplier), instant ? 0.0f : colors_.FadeDuration, true, true);
            break;
        case Transition::SpriteSwap:
            // The target may be a graphic that is not an Image; the reference is then empty and
            // the swap is skipped.
            if (Ref<Engine::Image> image = Image()) image->OverrideSprite(sprite);
            break;
        case Transition::Animation: lastTrigger_ = trigger; break;
        case Transition::None: break;
    }
}

void Selectable::InstantClearState() {
    // Drops hover, press and selection together, so a widget disabled in mid-press does not come
    // back looking pressed. The graphic is reset directly because DoStateTransition would return
    // early on an inactive object.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    switch (transition_) {
        case Transition::ColorTint:
            if (Graphic* g = targetGraphic_.Get()) g->CrossFadeColor(Color(1, 1, 1, 1), 0.0f, true, true);
            break;
        case Transition::SpriteSwap:
            if (Ref<Engine::Image> image = Image()) image->OverrideSprite(Ref<Sprite>());
            break;
        default: break;
    }
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // The flags have already changed when this returns early, so events arriving while inactive
    // are recorded without being shown.
    if (!IsActive()) return;
    DoStateTransition(CurrentSelectionState(), false);
}

// Takes a world-space direction and returns the best-scoring registered widget ahead of this one,
// or an empty reference when none lies that way.
Ref<Selectable> Selectable::FindSelectable(Vector3 direction) const {
    direction = direction.Normalized();
    const Engine::Transform& t = Owner().TransformRef();
    // The edge point is computed in local space, so the world direction has to be turned back by
    // the widget's rotation.
    const Vector3 localDir = Quaternion::Inverse(t.Rotation()) * direction;
    const Vector3 from = t.TransformPoint(PointOnRectEdge(RectTransformPtr(), Vector2(localDir.X, localDir.Y)));
    float best = -1e30f;
    Ref<Selectable> bestPick;
    for (const Ref<Selectable>& s : AllSelectablesArray()) {
        Selectable* sel = s.Get();
        // Navigation mode None takes a widget out as a destination too, not just as a starting
        // point.
        if (sel == nullptr || sel == this || !sel->IsInteractable() || sel->navigation_.Mode == Navigation::Mode::None) continue;
        const Engine::Transform& st = sel->Owner().TransformRef();
        const Engine::RectTransform* srt = sel->RectTransformPtr();
        // Measures to the rectangle's centre, as the transform's position is the pivot and may sit
        // at an edge.
        const Vector3 center = srt != nullptr ? st.TransformPoint(Vector3(srt->Rect().Center().X, srt->Rect().Center().Y, 0))
                                              : st.Position();
        const Vector3 toward = center - from;
        const float dot = Vector3::Dot(direction, toward);
        // Skips widgets behind or exactly sideways. A centre that coincides with the starting
        // point also gives 0 here, which keeps the division below from being by zero.
        if (dot <= 0) continue;
        // Nearer and more in line scores higher.
        const float score = dot / toward.SqrMagnitude();
        // Being strict, the comparison keeps the earlier list entry on a tie.
        if (score > best) {
            best = score;
            bestPick = s;
        }
    }
    return bestPick;
}

Ref<Selectable> Selectable::FindSelectableOnLeft() const {
    // An explicit neighbour is returned as set, without the filters of FindSelectable; OnMove
    // still checks that it is active.
    if (navigation_.Mode == Navigation::Mode::Explicit) return navigation_.SelectOnLeft;
    // The direction is the widget's own left, so a rotated widget navigates along its rotated
    // axes. Vertical and None fall through to an empty result.
    if (navigation_.Mode == Navigation::Mode::Horizontal || navigation_.Mode == Navigation::Mode::Automatic)
        return FindSelectable(Owner().TransformRef().Rotation() * Vector3::Left());
    return Ref<Selectable>();
}

Ref<Selectable> Selectable::FindSelectableOnRight() const {
    if (navigation_.Mode == Navigation::Mode::Explicit) return navigation_.SelectOnRight;
    if (navigation_.Mode == Navigation::Mode::Horizontal || navigation_.Mode == Navigation::Mode::Automatic)
        return FindSelectable(Owner().TransformRef().Rotation() * Vector3::Right());
    return Ref<Selectable>();
}

Ref<Selectable> Selectable::FindSelectableOnUp() const {
    if (navigation_.Mode == Navigation::Mode::Explicit) return navigation_.SelectOnUp;
    if (navigation_.Mode == Navigation::Mode::Vertical || navigation_.Mode == Navigation::Mode::Automatic)
        return FindSelectable(Owner().TransformRef().Rotation() * Vector3::Up());
    return Ref<Selectable>();
}

Ref<Selectable> Selectable::FindSelectableOnDown() const {
    if (navigation_.Mode == Navigation::Mode::Explicit) return navigation_.SelectOnDown;
    if (navigation_.Mode == Navigation::Mode::Vertical || navigation_.Mode == Navigation::Mode::Automatic)
        return FindSelectable(Owner().TransformRef().Rotation() * Vector3::Down());
    return Ref<Selectable>();
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // Does nothing while the event system is already changing its selection, so a selection
    // handler cannot start a nested change.
    if (es == nullptr || es->AlreadySelecting()) return;
    es->SetSelectedSceneObject(Ref<Engine::SceneObject>(&Owner()));
}

void Selectable::OnMove(AxisEventData& eventData) {
    Ref<Selectable> next;
    switch (eventData.MoveDir) {
        case MoveDirection::Right: next = FindSelectableOnRight(); break;
        case MoveDirection::Up: next = FindSelectableOnUp(); break;
        case MoveDirection::Left: next = FindSelectableOnLeft(); break;
        case MoveDirection::Down: next = FindSelectableOnDown(); break;
        case MoveDirection::None: return;
    }
    // The move is handed over through the event's selected object. With no active neighbour the
    // event is left untouched and the selection stays.
    if (next && next->IsActive()) eventData.SelectedObject(Ref<Engine::SceneObject>(&next->Owner()));
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    EventSystem* es = EventSystem::Current();
    // A press also selects the widget, unless navigation is off or it is not interactable.
    if (IsInteractable() && navigation_.Mode != Navigation::Mode::None && es != nullptr)
        es->SetSelectedSceneObject(Ref<Engine::SceneObject>(&Owner()), &eventData);
    // Set even when the widget is not interactable; Disabled outranks Pressed, so the press stays
    // invisible.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    // Once released, a widget that the press selected settles on Selected rather than Highlighted,
    // even with the pointer still over it.
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    // An assigned target is kept; the graphic on the same object is just the fallback.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UIBehaviour::OnEnable();
    auto& all = All();
    // The search keeps a widget from being listed twice.
    if (std::find(all.begin(), all.end(), Ref<Selectable>(this)) == all.end()) all.emplace_back(this);
    // Both this answer and hasSelection_ must be refreshed before the state is evaluated below.
    // InstantClearState dropped the selection flag on disable, so it is read back from the event
    // system.
    groupsAllowInteraction_ = CanvasGroup::GroupsAllowInteraction(Owner());
    EventSystem* es = EventSystem::Current();
    hasSelection_ = es != nullptr && es->CurrentSelectedSceneObject() == Ref<Engine::SceneObject>(&Owner());
    // Instant, so a widget appears in its proper state instead of fading into it.
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    UIBehaviour::OnDisable();
    // Removes this widget and sweeps out empty references in the same pass.
    std::erase_if(All(), [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
    InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
    UIBehaviour::OnCanvasGroupChanged();
    const bool allowed = CanvasGroup::GroupsAllowInteraction(Owner());
    // A group change that leaves the overall answer the same must not restart the transition.
    if (allowed == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allowed;
    EvaluateAndTransitionToSelectionState();
}

}  // namespace Engine
