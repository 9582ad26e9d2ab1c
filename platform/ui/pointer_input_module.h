#pragma once
// The input module for touches and the mouse, reading Engine::Input each frame: presses,
// releases, enter and exit, drags past the event system's drag threshold, drops, scrolls and
// clicks (a click needs the press and the release on the same click handler, with no drag in
// between). Touches take precedence: while any finger is down the mouse is not read. With
// navigation events on and the named axes and buttons in the input table, it also sends move,
// submit and cancel events to the selected object.
#include <map>
#include <memory>

#include "platform/ui/base_input_module.h"

namespace Engine {

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int32_t kMouseLeftId = -1;
    static constexpr int32_t kMouseRightId = -2;
    static constexpr int32_t kMouseMiddleId = -3;

    String HorizontalAxis() const { return horizontalAxis_; }
    void HorizontalAxis(String value) { horizontalAxis_ = value; }
    String VerticalAxis() const { return verticalAxis_; }
    void VerticalAxis(String value) { verticalAxis_ = value; }
    String SubmitButton() const { return submitButton_; }
    void SubmitButton(String value) { submitButton_ = value; }
    String CancelButton() const { return cancelButton_; }
    void CancelButton(String value) { cancelButton_ = value; }
    float InputActionsPerSecond() const noexcept { return inputActionsPerSecond_; }
    void InputActionsPerSecond(float value) noexcept { inputActionsPerSecond_ = value; }
    float RepeatDelay() const noexcept { return repeatDelay_; }
    void RepeatDelay(float value) noexcept { repeatDelay_ = value; }

    void Process() override;
    void DeactivateModule() override;
    bool IsPointerOverSceneObject(int32_t pointerId) const override;
    // The state of a pointer after the last frame, or null.
    PointerEventData* GetLastPointerEventData(int32_t pointerId) const;

    // Whether the movement from the press is enough to start a drag.
    static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);

private:
    PointerEventData& GetPointerData(int32_t id, bool& created);
    void Raycast(PointerEventData& data);
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(const Ref<Engine::SceneObject>& currentOverGo, BaseEventData& pointerEvent);
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

    std::map<int32_t, std::unique_ptr<PointerEventData>> pointers_;
    String horizontalAxis_ = "Horizontal";
    String verticalAxis_ = "Vertical";
    String submitButton_ = "Submit";
    String cancelButton_ = "Cancel";
    float inputActionsPerSecond_ = 10;
    float repeatDelay_ = 0.5f;
    float nextMoveTime_ = 0;
    int32_t consecutiveMoves_ = 0;
    Vector2 lastMoveVector_;
};

}  // namespace Engine
