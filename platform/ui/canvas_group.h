#pragma once
// Settings shared by every element below it: an alpha that multiplies theirs, whether they take
// input, and whether they catch pointer raycasts. ignoreParentGroups stops the groups above
// from counting.
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    float Alpha() const noexcept { return alpha_; }
    // Clamped to 0..1.
    void Alpha(float value);
    bool Interactable() const noexcept { return interactable_; }
    void Interactable(bool value);
    bool BlocksRaycasts() const noexcept { return blocksRaycasts_; }
    void BlocksRaycasts(bool value);
    bool IgnoreParentGroups() const noexcept { return ignoreParentGroups_; }
    void IgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

    // The product of the enabled groups' alphas at and above the object (up to and including the
    // first that ignores its parents).
    static float GroupAlpha(const Engine::SceneObject& object);
    // Whether every enabled group that counts for the object allows interaction.
    static bool GroupsAllowInteraction(const Engine::SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
