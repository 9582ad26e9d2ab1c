#pragma once
// Plays the default clip of its object's legacy animation by real time, so it runs on while the
// game's time scale is 0 (pause screens).
#include "platform/anim/animation.h"
#include "platform/engine/script_component.h"

namespace Veko::Behaviours {

class RealTimeAnimation : public Engine::ScriptComponent {
public:
    // The object's animation component, taken at creation.
    Engine::Ref<Engine::Animation> Animation;
    bool IsPlaying = false;

    // Restarts the default clip from its beginning.
    void Play();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float _lastFrameTime = 0.0f;
    float _currentTime = 0.0f;
    float _progressTime = 0.0f;
};

}  // namespace Veko::Behaviours
