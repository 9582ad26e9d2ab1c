/*
 * Holds the settings, drag state and per-frame bounds of a scroll view that takes drag and wheel
 * events through five handler interfaces. Two routes reach the content: pointer events, and a
 * normalized position set by code. The per-axis setters meet in SetNormalizedPosition, where axis
 * 0 is horizontal and 1 is vertical, the same numbering Scrollbar uses. Most setters just store a
 * value, so a change shows when that value is next read; the two scroll bar setters are defined
 * out of line, as a listener has to move with the bar.
 */
#pragma once
// Scrolls its content inside a viewport by dragging and by the scroll wheel, with inertia and,
// past the content's edges, an elastic pull back (or a hard clamp). The normalized position is
// 0..1 per axis (0 the left or bottom edge of the content in view); scroll bars follow and drive it.
#include "platform/math/vector2.h"
#include "platform/ui/editor_event.h"
#include "platform/ui/event_interfaces.h"
#include "platform/ui/ui_behaviour.h"

namespace Engine {

// A forward declaration is enough while the header holds just Ref<Scrollbar> and never looks
// inside the bar.
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
public:
    // The numbers are spelled out on a fixed 32-bit type, so reordering the names does not change
    // what a stored number means.
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = EditorEvent<Vector2>;

    Ref<Engine::RectTransform> Content() const { return content_; }
    // Stores the reference alone: velocity, bounds and the remembered previous frame keep the
    // values they had for the old content.
    void Content(Ref<Engine::RectTransform> value) { content_ = value; }
    // Empty: the scroll rect's own rectangle.
    Ref<Engine::RectTransform> Viewport() const { return viewport_; }
    void Viewport(Ref<Engine::RectTransform> value) { viewport_ = value; }
    bool Horizontal() const noexcept { return horizontal_; }
    void Horizontal(bool value) noexcept { horizontal_ = value; }
    bool Vertical() const noexcept { return vertical_; }
    void Vertical(bool value) noexcept { vertical_ = value; }
    // (The member hides the enumeration's name; `enum MovementType` names it.)
    enum MovementType MovementType() const noexcept { return movementType_; }
    void MovementType(enum MovementType value) noexcept { movementType_ = value; }
    float Elasticity() const noexcept { return elasticity_; }
    void Elasticity(float value) noexcept { elasticity_ = value; }
    bool Inertia() const noexcept { return inertia_; }
    void Inertia(bool value) noexcept { inertia_ = value; }
    // Fraction of the velocity kept after one second.
    float DecelerationRate() const noexcept { return decelerationRate_; }
    void DecelerationRate(float value) noexcept { decelerationRate_ = value; }
    float ScrollSensitivity() const noexcept { return scrollSensitivity_; }
    void ScrollSensitivity(float value) noexcept { scrollSensitivity_ = value; }
    Ref<Scrollbar> HorizontalScrollbar() const { return horizontalScrollbar_; }
    void HorizontalScrollbar(Ref<Scrollbar> value);
    Ref<Scrollbar> VerticalScrollbar() const { return verticalScrollbar_; }
    void VerticalScrollbar(Ref<Scrollbar> value);
    Vector2 Velocity() const noexcept { return velocity_; }
    void Velocity(Vector2 value) noexcept { velocity_ = value; }

    Vector2 NormalizedPosition() const;
    void NormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    // Axis 0 indexes X and axis 1 indexes Y; swapping the two numbers would drive the wrong
    // direction without a compile error.
    void HorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void VerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    ScrollRectEvent& OnValueChanged() noexcept { return onValueChanged_; }
    // Returned by value, whereas OnValueChanged() hands out a reference to the member itself.
    ScrollRectEvent OnValueChangedEvent() const { return onValueChanged_; }
    void SetOnValueChangedEvent(ScrollRectEvent value) { onValueChanged_ = value; }

    // Clears the velocity and nothing else; the content stays where it is and a drag in progress
    // is not ended.
    void StopMovement() { velocity_ = Vector2::Zero(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Box {
        Vector2 Min, Max;
        // Nothing orders the corners, so the size is negative on an axis where Min exceeds Max.
        Vector2 Size() const { return Max - Min; }
        // Both corners go through Vector2::Equals, so that method decides what counts as an
        // unchanged box.
        friend bool operator==(const Box& a, const Box& b) { return a.Min.Equals(b.Min) && a.Max.Equals(b.Max); }
    };
    Engine::RectTransform* ViewRect() const;
    void UpdateBounds();
    Box ContentBox() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedOn(int axis) const;
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    // Takes the slot by reference so one routine can serve both bars, with axis telling them
    // apart.
    void AttachBar(Ref<Scrollbar>& slot, Ref<Scrollbar> bar, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<Engine::RectTransform> content_;
    Ref<Engine::RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    enum MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    // With the default, inertia alone brings a velocity of 1000 down to 135 after one second and
    // to about 18 after two.
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    // The listeners put on the bars, taken off when a bar is replaced.
    EditorEvent<float>::Handler barListeners_[2];
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Box viewBounds_;
    Box contentBounds_;
    Box prevViewBounds_;
    Box prevContentBounds_;
    Vector2 prevPosition_;
    // Starts false because the previous boxes and position above hold just their defaults until a
    // first snapshot is taken.
    bool hasPrev_ = false;
    ScrollRectEvent onValueChanged_;
};

}  // namespace Engine
