#pragma once
// Tweeners of one property of one scene component, and of three scene-wide values. Each maps
// Value onto the property; the typed value base does the animation. Space is read at every access,
// so switching it between samples switches the property read and written.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/render/video_player.h"
#include "tween/engine/tween_data.h"
#include "tween/engine/tween_value.h"
#include "tween/tweeners/member_tweeners.h"

namespace Veko::Mirel {

// Transforms: the world property, or the local one when Space is Local.
class TweenPosition : public TweenValueVector3<Engine::Transform> {
public:
    bool SupportSpace() const override { return true; }
    bool SupportSpeedBased() const override { return true; }
    // Duration is a speed here. A zero distance takes no time whatever the speed; speed 0 over a
    // real distance never arrives.
    float GetSpeedBasedDuration() override {
        const float distance = Engine::Vector3::Distance(From, To);
        return distance == 0.0f ? 0.0f : distance / Duration;
    }
    Engine::Vector3 Value() override {
        return Space == SpaceMode::Local ? Target->LocalPosition() : Target->Position();
    }
    void Value(Engine::Vector3 value) override {
        if (Space == SpaceMode::Local)
            Target->LocalPosition(value);
        else
            Target->Position(value);
    }
    RTTR_ENABLE(TweenValueVector3<Engine::Transform>)
};

class TweenEulerAngles : public TweenValueVector3<Engine::Transform> {
public:
    bool SupportSpace() const override { return true; }
    Engine::Vector3 Value() override {
        return Space == SpaceMode::Local ? Target->LocalEulerAngles() : Target->EulerAngles();
    }
    void Value(Engine::Vector3 value) override {
        if (Space == SpaceMode::Local)
            Target->LocalEulerAngles(value);
        else
            Target->EulerAngles(value);
    }
    RTTR_ENABLE(TweenValueVector3<Engine::Transform>)
};

class TweenRotation : public TweenValueQuaternion<Engine::Transform> {
public:
    bool SupportSpace() const override { return true; }
    Engine::Quaternion Value() override {
        return Space == SpaceMode::Local ? Target->LocalRotation() : Target->Rotation();
    }
    void Value(Engine::Quaternion value) override {
        if (Space == SpaceMode::Local)
            Target->LocalRotation(value);
        else
            Target->Rotation(value);
    }
    RTTR_ENABLE(TweenValueQuaternion<Engine::Transform>)
};

// Always the local scale.
VEKO_MIREL_MEMBER_TWEENER(TweenScale, TweenValueVector3, Engine::Transform, LocalScale)

// Rigid bodies move through their move-to operations; the pose is never assigned.
class TweenRigidbodyPosition : public TweenValueVector3<Engine::Rigidbody> {
public:
    Engine::Vector3 Value() override { return Target->Position(); }
    void Value(Engine::Vector3 value) override { Target->MovePosition(value); }
    RTTR_ENABLE(TweenValueVector3<Engine::Rigidbody>)
};
class TweenRigidbodyRotation : public TweenValueQuaternion<Engine::Rigidbody> {
public:
    Engine::Quaternion Value() override { return Target->Rotation(); }
    void Value(Engine::Quaternion value) override { Target->MoveRotation(value); }
    RTTR_ENABLE(TweenValueQuaternion<Engine::Rigidbody>)
};
class TweenRigidbodyEulerAngles : public TweenValueVector3<Engine::Rigidbody> {
public:
    Engine::Vector3 Value() override { return Target->Rotation().EulerAngles(); }
    void Value(Engine::Vector3 value) override { Target->MoveRotation(Engine::Quaternion::Euler(value)); }
    RTTR_ENABLE(TweenValueVector3<Engine::Rigidbody>)
};
class TweenRigidbody2DPosition : public TweenValueVector2<Engine::Rigidbody2D> {
public:
    Engine::Vector2 Value() override { return Target->Position(); }
    void Value(Engine::Vector2 value) override { Target->MovePosition(value); }
    RTTR_ENABLE(TweenValueVector2<Engine::Rigidbody2D>)
};
class TweenRigidbody2DRotation : public TweenValueFloat<Engine::Rigidbody2D> {
public:
    float Value() override { return Target->Rotation(); }
    void Value(float value) override { Target->MoveRotation(value); }
    RTTR_ENABLE(TweenValueFloat<Engine::Rigidbody2D>)
};

VEKO_MIREL_MEMBER_TWEENER(TweenLightColor, TweenValueColor, Engine::Light, Color)
VEKO_MIREL_MEMBER_TWEENER(TweenLightIntensity, TweenValueFloat, Engine::Light, Intensity)
VEKO_MIREL_MEMBER_TWEENER(TweenLightRange, TweenValueFloat, Engine::Light, Range)
VEKO_MIREL_MEMBER_TWEENER(TweenLineRendererStartColor, TweenValueColor, Engine::LineRenderer, StartColor)
VEKO_MIREL_MEMBER_TWEENER(TweenLineRendererEndColor, TweenValueColor, Engine::LineRenderer, EndColor)
VEKO_MIREL_MEMBER_TWEENER(TweenLineRendererStartWidth, TweenValueFloat, Engine::LineRenderer, StartWidth)
VEKO_MIREL_MEMBER_TWEENER(TweenLineRendererEndWidth, TweenValueFloat, Engine::LineRenderer, EndWidth)
VEKO_MIREL_MEMBER_TWEENER(TweenTrailRendererStartWidth, TweenValueFloat, Engine::TrailRenderer, StartWidth)
VEKO_MIREL_MEMBER_TWEENER(TweenTrailRendererEndWidth, TweenValueFloat, Engine::TrailRenderer, EndWidth)
VEKO_MIREL_MEMBER_TWEENER(TweenTrailRendererTime, TweenValueFloat, Engine::TrailRenderer, Time)
VEKO_MIREL_MEMBER_TWEENER(TweenSpriteColor, TweenValueColor, Engine::SpriteRenderer, Color)
VEKO_MIREL_MEMBER_TWEENER(TweenVideoPlaybackSpeed, TweenValueFloat, Engine::VideoPlayer, PlaybackSpeed)

// Only alpha changes: red, green and blue are read back at the write.
VEKO_MIREL_PART_TWEENER(TweenSpriteAlpha, Engine::SpriteRenderer, Color, A)

// The object's own flag, not whether it is active in the hierarchy.
class TweenSceneObjectActive : public TweenValueBoolean<Engine::SceneObject> {
public:
    bool Value() override { return Target->ActiveSelf(); }
    void Value(bool value) override { Target->SetActive(value); }
    RTTR_ENABLE(TweenValueBoolean<Engine::SceneObject>)
};

class TweenFogColor : public TweenValueColor<Engine::Object> {
public:
    bool SupportTarget() const override { return false; }
    Engine::Color Value() override { return Engine::RenderSettings::FogColor(); }
    void Value(Engine::Color value) override { Engine::RenderSettings::FogColor(value); }
    RTTR_ENABLE(TweenValueColor<Engine::Object>)
};

// The engine's time scale; in editor preview the write leaves it alone.
class TweenTimeScale : public TweenValueFloat<Engine::Object> {
public:
    bool SupportTarget() const override { return false; }
    float Value() override { return Engine::Time::TimeScale(); }
    void Value(float value) override {
        if (Engine::Application::IsPlaying()) Engine::Time::TimeScale(value);
    }
    RTTR_ENABLE(TweenValueFloat<Engine::Object>)
};

// The speed of the very animation that holds it (NullReferenceException without data).
class TweenSelfTimeScale : public TweenValueFloat<Engine::Object> {
public:
    bool SupportTarget() const override { return false; }
    float Value() override { return OwnData().SelfScale; }
    void Value(float value) override { OwnData().SelfScale = value; }
    RTTR_ENABLE(TweenValueFloat<Engine::Object>)

private:
    TweenData& OwnData() const;
};

// Scrubs a particle effect: each write simulates from a cleared state to that time with one
// seed, so any time, forward or backward, gives the same picture.
class TweenParticleSystem : public TweenValueFloat<Engine::ParticleSystem> {
public:
    bool RandStart = true;
    bool WithChildren = true;

    float Value() override { return value_; }
    void Value(float value) override;
    void PreSample() override;
    void StopSample() override;
    void Reset() override;
    void Playback(const Engine::Ref<Engine::ParticleSystem>& particleSystem, float time);

    RTTR_ENABLE(TweenValueFloat<Engine::ParticleSystem>)

private:
    float value_ = 0.0f;
    bool initRandomSeed_ = false;
    uint32_t randomSeed_ = 0;
    // The systems at and below the target, found at pre-sample; none before the first.
    std::optional<std::vector<Engine::Ref<Engine::ParticleSystem>>> particleSystems_;
};

}  // namespace Veko::Mirel
