/*
 * Runs a buff's clock: Start stores the grant, Update counts up, and both ways of finishing go
 * through End.
 */
#include "game/player/buff_base.h"

void BuffBase::Start(float duration, std::vector<float> args, std::vector<Engine::Ref<Engine::SceneObject>> assets,
                     std::vector<Engine::AnimationCurve> curves) {
    Timer = 0.0f;
    Duration = duration;
    Args = std::move(args);
    Assets = std::move(assets);
    Curves = std::move(curves);
    Active = true;
    StartImpl();
}

void BuffBase::Update(float deltaTime) {
    Timer += deltaTime;
    if (Timer >= Duration) {
        // Clamped so that RemainTime is 0, not negative, when EndImpl runs.
        Timer = Duration;
        End();
        return;
    }
    UpdateImpl();
}

void BuffBase::End() {
    Active = false;
    EndImpl();
}
