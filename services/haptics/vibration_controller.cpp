/*
 * Ties the haptics engine to the component's life and limits how often it plays.
 */
#include "services/haptics/vibration_controller.h"

#include "platform/engine/time.h"

void VibrationController::Awake() {
    Instance = Engine::Ref<VibrationController>(this);
    Engine::Haptics::Initialize();
}

void VibrationController::OnDestroy() { Engine::Haptics::Release(); }

void VibrationController::Impact(Engine::HapticTypes type) {
    const float now = Engine::Time::RealtimeSinceStartup();
    // After a play at 5.00, 5.05 is dropped and 5.20 plays.
    if (now - _lastTime < Interval) return;
    _lastTime = now;
    Engine::Haptics::Play(type);
}
