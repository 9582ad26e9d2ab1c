#pragma once
// An animation clip: a length, a frame rate, a wrap mode, events that call methods by name, and
// recorded float curves on transform properties of the object tree.
#include <cstdint>
#include <vector>
#include "platform/engine/object.h"
#include "platform/math/animation_curve.h"
#include "platform/math/wrap_mode.h"

namespace Engine {
class SceneObject;

struct AnimationEvent {
    float Time = 0.0f;
    String FunctionName;
    float FloatParameter = 0.0f;
    int32_t IntParameter = 0;
    String StringParameter;
};

class AnimationClip : public Object {
public:
    AnimationClip() = default;
    explicit AnimationClip(String name, float length = 1.0f) : Object(std::move(name)), length_(length) {}

    // The explicit length, or the last key time of the curves when they run longer.
    float Length() const;
    void Length(float value) noexcept { length_ = value; }
    float FrameRate() const noexcept { return frameRate_; }
    void FrameRate(float value) noexcept { frameRate_ = value; }
    Engine::WrapMode WrapMode() const noexcept { return wrapMode_; }
    void WrapMode(Engine::WrapMode value) noexcept { wrapMode_ = value; }
    bool Legacy() const noexcept { return legacy_; }
    void Legacy(bool value) noexcept { legacy_ = value; }

    // Kept in time order.
    const std::vector<AnimationEvent>& Events() const noexcept { return events_; }
    void Events(std::vector<AnimationEvent> value);
    void AddEvent(const AnimationEvent& e);

    // A curve on a transform property ("localPosition.x", "localScale.y", "localEulerAngles.z")
    // of the object at relativePath ("" is the animated object itself). Replaces one on the same
    // binding; an empty curve removes it. ArgumentException for an unknown property.
    void SetCurve(const String& relativePath, const String& propertyName, const AnimationCurve& curve);
    void ClearCurves() { curves_.clear(); }
    bool Empty() const noexcept { return curves_.empty(); }
    // Applies every curve at time (seconds) to the objects under root.
    void SampleAnimation(SceneObject& root, float time) const;

private:
    struct Binding {
        String Path;
        String Property;
        AnimationCurve Curve;
    };
    float length_ = 1.0f;
    float frameRate_ = 60.0f;
    Engine::WrapMode wrapMode_ = Engine::WrapMode::Default;
    bool legacy_ = false;
    std::vector<AnimationEvent> events_;
    std::vector<Binding> curves_;
};
}  // namespace Engine
