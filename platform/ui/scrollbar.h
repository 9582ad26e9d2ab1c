#pragma once
// A scroll position 0..1 with a handle whose length is `size` of the track. Dragging the
// handle moves the value; a press on the track beside the handle moves it one page toward the
// pointer. With numberOfSteps above 1 the value snaps to that many evenly spaced stops.
#include "platform/ui/editor_event.h"
#include "platform/ui/selectable.h"

namespace Engine {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = EditorEvent<float>;

    Ref<Engine::RectTransform> HandleRect() const { return handleRect_; }
    void HandleRect(Ref<Engine::RectTransform> value);
    // (The member hides the enumeration's name; `enum Direction` names it.)
    enum Direction Direction() const noexcept { return direction_; }
    void Direction(enum Direction value);
    // Clamped to 0..1 and snapped to the steps.
    float Value() const;
    void Value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const noexcept { return size_; }
    // Clamped to 0..1.
    void Size(float value);
    int32_t NumberOfSteps() const noexcept { return numberOfSteps_; }
    // Clamped to 0..11.
    void NumberOfSteps(int32_t value);
    ScrollEvent& OnValueChanged() noexcept { return onValueChanged_; }
    ScrollEvent OnValueChangedEvent() const { return onValueChanged_; }
    void SetOnValueChangedEvent(ScrollEvent value) { onValueChanged_ = value; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool Reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    float StepSize() const { return numberOfSteps_ > 1 ? 1.0f / static_cast<float>(numberOfSteps_ - 1) : 0.1f; }
    Engine::RectTransform* Track() const;
    bool MayDrag(const PointerEventData& eventData) const;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    Ref<Engine::RectTransform> handleRect_;
    enum Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int32_t numberOfSteps_ = 0;
    Vector2 offset_;
    ScrollEvent onValueChanged_;
};

}  // namespace Engine
