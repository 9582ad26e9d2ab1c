#pragma once
// Plays haptic impulses, dropping any that comes less than Interval seconds of real time after
// the last one played (real time, so a paused game still vibrates). Main thread only.
#include "platform/engine/script_component.h"
#include "platform/haptics/haptics.h"

class VibrationController : public Engine::ScriptComponent {
public:
    // The component created last.
    inline static Engine::Ref<VibrationController> Instance;
    static constexpr float Interval = 0.1f;

    void Awake() override;
    void OnDestroy() override;

    void Impact() { Impact(Engine::HapticTypes::LightImpact); }
    // A dropped impulse does not move the window; a none impulse that is not dropped does.
    void Impact(Engine::HapticTypes type);

private:
    float _lastTime = -1.0f;  // real time of the last impulse played
};
