#pragma once
// A timed modifier of a player. Start begins it, Update advances its timer and ends it when the
// time is up, End stops it early; the effect itself is the subclass's StartImpl and EndImpl.
#include <memory>
#include <vector>

#include <rttr/type>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/math/animation_curve.h"

class Player;

class BuffBase {
    RTTR_ENABLE()

public:
    virtual ~BuffBase() = default;

    Engine::Ref<::Player> Target;
    float Duration = 0.0f;
    std::vector<float> Args;
    std::vector<Engine::Ref<Engine::SceneObject>> Assets;
    std::vector<Engine::AnimationCurve> Curves;
    bool Active = false;
    float Timer = 0.0f;

    float Progress() const { return Timer / Duration; }
    float RemainTime() const { return Duration - Timer; }

    virtual void Start(float duration, std::vector<float> args, std::vector<Engine::Ref<Engine::SceneObject>> assets,
                       std::vector<Engine::AnimationCurve> curves);
    virtual void StartImpl() = 0;
    virtual void Update(float deltaTime);
    virtual void UpdateImpl() = 0;
    virtual void End();
    virtual void EndImpl() = 0;
};
