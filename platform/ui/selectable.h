#pragma once
// Base of the interactive widgets: interactable state, keyboard and pad navigation between
// selectables, and the visual transition of the target graphic between the normal, highlighted,
// pressed, selected and disabled states (a colour tint, a sprite swap, or an animation trigger).
// A CanvasGroup above that forbids interaction makes the widget non-interactable too.
#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/event_interfaces.h"
#include "platform/ui/ui_behaviour.h"

namespace Engine {

class Graphic;
class Image;
class Sprite;

struct ColorBlock {
    Color NormalColor{1, 1, 1, 1};
    Color HighlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color PressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color SelectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color DisabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    // 1..5 in the editor; multiplies the state colour.
    float ColorMultiplier = 1;
    float FadeDuration = 0.1f;

    static ColorBlock DefaultColorBlock() { return ColorBlock(); }
    friend bool operator==(const ColorBlock& a, const ColorBlock& b) {
        return a.NormalColor.Equals(b.NormalColor) && a.HighlightedColor.Equals(b.HighlightedColor) &&
               a.PressedColor.Equals(b.PressedColor) && a.SelectedColor.Equals(b.SelectedColor) &&
               a.DisabledColor.Equals(b.DisabledColor) && a.ColorMultiplier == b.ColorMultiplier &&
               a.FadeDuration == b.FadeDuration;
    }
};

struct SpriteState {
    Ref<Sprite> HighlightedSprite;
    Ref<Sprite> PressedSprite;
    Ref<Sprite> SelectedSprite;
    Ref<Sprite> DisabledSprite;
};

struct AnimationTriggers {
    String NormalTrigger = "Normal";
    String HighlightedTrigger = "Highlighted";
    String PressedTrigger = "Pressed";
    String SelectedTrigger = "Selected";
    String DisabledTrigger = "Disabled";
};

class Selectable;

struct Navigation {
    enum class Mode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    // (The field hides the enumeration's name; `enum Mode` names it.)
    enum Mode Mode = Mode::Automatic;
    bool WrapAround = false;
    Ref<Selectable> SelectOnUp;
    Ref<Selectable> SelectOnDown;
    Ref<Selectable> SelectOnLeft;
    Ref<Selectable> SelectOnRight;

    static Navigation DefaultNavigation() { return Navigation(); }
};

class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Engine::Navigation Navigation() const { return navigation_; }
    void Navigation(Engine::Navigation value) { navigation_ = value; }
    // (The member hides the enumeration's name; `enum Transition` names it.)
    enum Transition Transition() const noexcept { return transition_; }
    void Transition(enum Transition value);
    ColorBlock Colors() const noexcept { return colors_; }
    void Colors(ColorBlock value);
    Engine::SpriteState SpriteState() const { return spriteState_; }
    void SpriteState(Engine::SpriteState value);
    Engine::AnimationTriggers AnimationTriggers() const { return animationTriggers_; }
    void AnimationTriggers(Engine::AnimationTriggers value) { animationTriggers_ = value; }
    Ref<Graphic> TargetGraphic() const { return targetGraphic_; }
    void TargetGraphic(Ref<Graphic> value);
    // The target graphic when it is an Image.
    Ref<Engine::Image> Image() const;
    void Image(Ref<Engine::Image> value);
    bool Interactable() const noexcept { return interactable_; }
    void Interactable(bool value);
    // Interactable and allowed by every CanvasGroup above.
    virtual bool IsInteractable() const;

    // The trigger the last animation transition fired (read by animators that follow the widget).
    String LastAnimationTrigger() const { return lastTrigger_; }

    static std::vector<Ref<Selectable>> AllSelectablesArray();
    static int32_t AllSelectableCount();

    // The best selectable in a world direction from this one, for automatic navigation.
    Ref<Selectable> FindSelectable(Vector3 direction) const;
    virtual Ref<Selectable> FindSelectableOnLeft() const;
    virtual Ref<Selectable> FindSelectableOnRight() const;
    virtual Ref<Selectable> FindSelectableOnUp() const;
    virtual Ref<Selectable> FindSelectableOnDown() const;
    // Makes this the event system's selected object.
    virtual void Select();

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;

    SelectionState CurrentSelectionState() const;
    bool IsHighlighted() const { return isPointerInside_ && !isPointerDown_ && !hasSelection_; }
    bool IsPressed() const { return IsActive() && isPointerDown_; }

protected:
    Selectable() = default;
    virtual void DoStateTransition(SelectionState state, bool instant);
    virtual void InstantClearState();
    void EvaluateAndTransitionToSelectionState();

private:
    Engine::Navigation navigation_;
    enum Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Engine::SpriteState spriteState_;
    Engine::AnimationTriggers animationTriggers_;
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool groupsAllowInteraction_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    String lastTrigger_;
};

}  // namespace Engine
