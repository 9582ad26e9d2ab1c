#pragma once
// A value between a minimum and a maximum (whole numbers optionally), set by dragging along the
// slider or by navigation. The fill rectangle stretches to the value and the handle sits at it.
#include "platform/ui/editor_event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler, public ICanvasElement {
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = EditorEvent<float>;

    Ref<Engine::RectTransform> FillRect() const { return fillRect_; }
    void FillRect(Ref<Engine::RectTransform> value);
    Ref<Engine::RectTransform> HandleRect() const { return handleRect_; }
    void HandleRect(Ref<Engine::RectTransform> value);
    // (The member hides the enumeration's name; `enum Direction` names it.)
    enum Direction Direction() const noexcept { return direction_; }
    void Direction(enum Direction value);
    float MinValue() const noexcept { return minValue_; }
    void MinValue(float value);
    float MaxValue() const noexcept { return maxValue_; }
    void MaxValue(float value);
    bool WholeNumbers() const noexcept { return wholeNumbers_; }
    void WholeNumbers(bool value);
    // Clamped to the range (and rounded with whole numbers); OnValueChanged hears changes.
    float Value() const;
    void Value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void NormalizedValue(float value);
    SliderEvent& OnValueChanged() noexcept { return onValueChanged_; }
    SliderEvent OnValueChangedEvent() const { return onValueChanged_; }
    void SetOnValueChangedEvent(SliderEvent value) { onValueChanged_ = value; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void Rebuild(CanvasUpdate) override {}

    void Awake() override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool ReverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    float StepSize() const { return wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f; }
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<Engine::RectTransform> fillRect_;
    Ref<Engine::RectTransform> handleRect_;
    enum Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vector2 offset_;
    SliderEvent onValueChanged_;
};

}  // namespace Engine
