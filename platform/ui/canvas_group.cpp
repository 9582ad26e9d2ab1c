/*
 * Combines the settings of nested canvas groups and tells the elements below when one of them
 * changes. The static queries climb from an object through ForEachGroup on each call and cache
 * nothing, so they reflect the current hierarchy. Setters, enabling and disabling all end in
 * Changed, which walks down and lets each UI component react.
 */
#include "platform/ui/canvas_group.h"

#include "platform/math/mathf.h"

namespace Engine {

namespace {
// Calls fn on every enabled group that counts for the object, nearest first.
template <typename F>
void ForEachGroup(const Engine::SceneObject& object, F&& fn) {
    for (const Engine::Transform* t = &object.TransformRef(); t != nullptr; t = t->ParentPtr()) {
        bool stop = false;
        const Engine::SceneObject& o = t->Owner();
        for (int32_t i = 0; i < o.ComponentCount(); ++i) {
            auto* group = dynamic_cast<CanvasGroup*>(o.GetComponentAtIndex(i).Get());
            // A disabled group is skipped whole, so its IgnoreParentGroups doesn't cut off the
            // groups above either.
            if (group == nullptr || !group->IsActiveAndEnabled()) continue;
            fn(*group);
            stop = stop || group->IgnoreParentGroups();
        }
        // Tested only after all components of the object, so a second group on the same object
        // still counts.
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::Alpha(float value) {
    // Clamping comes before the comparison: setting 1.5 on a group already at 1 changes nothing
    // and walks nothing.
    value = Mathf::Clamp01(value);
    if (alpha_ == value) return;
    alpha_ = value;
    Changed();
}

void CanvasGroup::Interactable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    Changed();
}

void CanvasGroup::BlocksRaycasts(bool value) {
    if (blocksRaycasts_ == value) return;
    blocksRaycasts_ = value;
    Changed();
}

void CanvasGroup::IgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    Changed();
}

// Answers for this group alone; the point and the camera play no part.
bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) { return blocksRaycasts_; }

float CanvasGroup::GroupAlpha(const Engine::SceneObject& object) {
    // Stays 1 when no group applies. Two nested groups at 0.5 give 0.25.
    float alpha = 1.0f;
    ForEachGroup(object, [&](CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const Engine::SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](CanvasGroup& g) { allowed = allowed && g.Interactable(); });
    return allowed;
}

void CanvasGroup::OnEnable() {
    UIBehaviour::OnEnable();
    // Enabling adds this group to the queries' results without changing a field, so the elements
    // must be told here; the same holds for disabling.
    Changed();
}

void CanvasGroup::OnDisable() {
    UIBehaviour::OnDisable();
    Changed();
}

void CanvasGroup::Changed() {
    // Every UI element below hears it (selectables re-check interactable, graphics redraw).
    Owner().WalkHierarchy([](Engine::SceneObject& o) {
        for (int32_t i = 0; i < o.ComponentCount(); ++i) {
            if (auto* ui = dynamic_cast<UIBehaviour*>(o.GetComponentAtIndex(i).Get())) ui->OnCanvasGroupChanged();
        }
        return true;
    });
}

}  // namespace Engine
