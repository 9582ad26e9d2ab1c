#pragma once
// Tweeners that do more than interpolate one property: the decaying shake, the path movers
// (revolution and spiral, by parameter or at constant speed), the physics gravity, the remark
// row and the sub-animation that drives another host's tween data.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/lang/string.h"
#include "platform/math/animation_curve.h"
#include "platform/math/vector3.h"
#include "tween/engine/swoop_animation.h"
#include "tween/engine/tween_value.h"

namespace Veko::Mirel {

enum class ShakeMode : int32_t { Random = 0, Definite = 1 };

// The settings of a shake. The constructor leaves everything zero; Reset gives the defaults.
class TweenShakeData {
public:
    ShakeMode Mode = ShakeMode::Random;
    // Amplitudes per axis: units, degrees, scale.
    Engine::Vector3 Position;
    Engine::Vector3 Rotation;
    Engine::Vector3 Scale;
    // Oscillations over the tweener's run.
    int32_t Count = 0;
    // One oscillation over phase 0..1.
    Engine::AnimationCurve Curve;

    // Random, position (1, 1, 1), no rotation or scale, 5 waves of the default up-down curve.
    void Reset();
};

// Shakes a transform around the pose it had when the play began; the amplitude falls linearly to
// nothing at factor 1. Axis X, Y and Z of the mask switch position, rotation and scale.
class TweenShake : public TweenValueFloat<Engine::Transform> {
public:
    // Shared with the caller that handed it over (SetShakeData).
    std::shared_ptr<TweenShakeData> ShakeData = std::make_shared<TweenShakeData>();

    bool SupportSpace() const override { return true; }
    bool SupportSetCurrentValue() const override { return false; }
    bool SupportIndependentAxis() const override { return true; }
    int32_t AxisCount() const override { return 3; }

    bool EnablePosition() const { return AxisX(); }
    void EnablePosition(bool value) { AxisX(value); }
    bool EnableRotation() const { return AxisY(); }
    void EnableRotation(bool value) { AxisY(value); }
    bool EnableScale() const { return AxisZ(); }
    void EnableScale(bool value) { AxisZ(value); }

    // Local or world by Space; the scale is always local.
    Engine::Vector3 ValuePosition() const;
    void ValuePosition(Engine::Vector3 value);
    Engine::Vector3 ValueRotation() const;
    void ValueRotation(Engine::Vector3 value);
    Engine::Vector3 ValueScale() const { return Target->LocalScale(); }
    void ValueScale(Engine::Vector3 value) { Target->LocalScale(value); }

    using Tweener<Engine::Transform, float>::SetAxis;
    TweenShake& SetAxis(bool enablePosition, bool enableRotation, bool enableScale);
    TweenShake& SetShakeData(std::shared_ptr<TweenShakeData> shakeData);
    TweenShake& SetShakeMode(ShakeMode shakeMode);
    TweenShake& SetShakePosition(Engine::Vector3 shakePosition);
    TweenShake& SetShakePosition(float shakePosition);
    TweenShake& SetShakeRotation(Engine::Vector3 shakeRotation);
    TweenShake& SetShakeRotation(float shakeRotation);
    TweenShake& SetShakeScale(Engine::Vector3 shakeScale);
    TweenShake& SetShakeScale(float shakeScale);
    TweenShake& SetShakeCount(int32_t shakeCount);
    TweenShake& SetShakeCurve(Engine::AnimationCurve shakeCurve);

    // Records the enabled parts and fixes the displacement for the whole play.
    void PreSample() override;
    // Puts the enabled parts back where the play began.
    void StopSample() override;
    void Sample(float factor) override;
    // A fresh shake data with the defaults (one handed over by a caller is left alone); position
    // on, rotation and scale off.
    void Reset() override;
    // Stored only; sampling neither reads nor writes it.
    float Value() override { return value_; }
    void Value(float value) override { value_ = value; }
    RTTR_ENABLE(TweenValueFloat<Engine::Transform>)

private:
    float value_ = 0.0f;
    Engine::Vector3 offsetPosition_, offsetRotation_, offsetScale_;
    Engine::Vector3 startPosition_, startRotation_, startScale_;
};

enum class TargetPositionMode : int32_t { Transform = 0, Position = 1 };

// A position given by a transform (its world position) or by a fixed vector.
struct TargetPositionData {
    TargetPositionMode Mode = TargetPositionMode::Transform;
    Engine::Ref<Engine::Transform> Transform;
    Engine::Vector3 Position;

    TargetPositionData() = default;
    // A fixed position.
    TargetPositionData(Engine::Vector3 position) : Mode(TargetPositionMode::Position), Position(position) {}  // NOLINT
    // (0, 0, 0) without a live transform in Transform mode, and in any other mode.
    Engine::Vector3 GetPosition() const;
    operator Engine::Vector3() const { return GetPosition(); }  // NOLINT
    void Reset();
};

// Moves a transform's world position along a curve of the factor, or at constant speed along a
// polyline cached at steps of Precision. Space is ignored.
class TweenPathBase : public TweenValueFloat<Engine::Transform> {
public:
    static constexpr float DefaultPrecision = 0.001f;

    float Precision = DefaultPrecision;
    // The target's world position recorded around an edit-time preview.
    Engine::Vector3 StartPosition;
    // Set once the cache is built; nothing clears it.
    bool IsCached = false;
    std::vector<Engine::Vector3> CachePositionList;
    // From each cached position to the next.
    std::vector<float> CacheDistanceList;
    float Length = 0.0f;

    bool SupportSpeedBased() const override { return true; }
    bool SupportSetCurrentValue() const override { return false; }
    // Duration is a speed: Length / Duration, after a rebuild of the cache. A zero length takes
    // no time; speed 0 over a real length never arrives.
    float GetSpeedBasedDuration() override;
    void Sample(float factor) override;
    void RecordObject() override;
    void RestoreObject() override;
    void Reset() override;
    void OnDrawGuides() override;
    float Value() override { return value_; }
    void Value(float value) override { value_ = value; }

    Engine::Vector3 ValuePosition() const { return Target->Position(); }
    void ValuePosition(Engine::Vector3 value) { Target->Position(value); }

    virtual void RefreshCache();
    // Constant speed along the cache (built on first use). Fewer than two cached positions give
    // (0, 0, 0); a path of length 0 gives its first position; segments of length 0 are skipped.
    virtual Engine::Vector3 GetPositionByFactorSpeedBased(float factor);
    virtual Engine::Vector3 GetPositionByFactor(float factor) = 0;
    RTTR_ENABLE(TweenValueFloat<Engine::Transform>)

private:
    float value_ = 0.0f;
};

// An ellipse around Center + Deviation; y and z both follow the sine.
class TweenRevolution : public TweenPathBase {
public:
    TargetPositionData Center;
    Engine::Vector3 Radius{1.0f, 1.0f, 1.0f};
    Engine::Vector3 Deviation;

    void Reset() override;
    void OnDrawGuides() override;
    Engine::Vector3 GetPositionByFactor(float factor) override;
    RTTR_ENABLE(TweenPathBase)
};

// A spiral growing from Start to Radius over Turn turns, in the plane perpendicular to Normal.
class TweenSpiral : public TweenPathBase {
public:
    TargetPositionData Start;
    float Turn = 3.0f;
    float Radius = 1.0f;
    Engine::Vector3 Normal{0.0f, 0.0f, 1.0f};

    void Reset() override;
    Engine::Vector3 GetPositionByFactor(float factor) override;
    RTTR_ENABLE(TweenPathBase)
};

// The 3D physics gravity. Reset puts both ends at the current gravity, so an unconfigured tweener
// leaves it unchanged.
class TweenGravity : public TweenValueVector3<Engine::Object> {
public:
    bool SupportTarget() const override { return false; }
    Engine::Vector3 Value() override;
    void Value(Engine::Vector3 value) override;
    void Reset() override;
    RTTR_ENABLE(TweenValueVector3<Engine::Object>)
};

// A note in a tweener list; it animates nothing.
class TweenRemark : public TweenValueFloat<Engine::Object> {
public:
    Engine::String Remark;

    bool SupportTarget() const override { return false; }
    bool SupportFromTo() const override { return false; }
    bool SupportSetCurrentValue() const override { return false; }
    void Sample(float) override {}
    void Reset() override {
        TweenValueFloat<Engine::Object>::Reset();
        Remark = Engine::String();
    }
    float Value() override { return value_; }
    void Value(float value) override { value_ = value; }
    RTTR_ENABLE(TweenValueFloat<Engine::Object>)

private:
    float value_ = 0.0f;
};

// Drives the tween data of another host by its normalised progress. An animation never drives its
// own host, and a data already driven further up the current call (A drives B drives A) is
// skipped, so a cycle of sub-animations ends instead of recursing.
class TweenSubAnimation : public TweenValueFloat<SwoopAnimation> {
public:
    void PreSample() override;
    void StopSample() override;
    float Value() override;
    void Value(float value) override;
    RTTR_ENABLE(TweenValueFloat<SwoopAnimation>)

private:
    // The target's data unless it is this tweener's own host's.
    std::shared_ptr<TweenData> Driven() const;
};

}  // namespace Veko::Mirel
