#pragma once
// Plays an AnimatorController: per layer a current state whose time advances with the
// animator's speed, parameters that drive the controller's transitions, animation events
// delivered by name to the object's components, and optional cross-fades.
//
// Animators advance in the pre-render phase (after LateUpdate) or, with AnimatePhysics, in each
// fixed step; Update(dt) advances one by hand.
#include <cstdint>
#include <vector>
#include "platform/anim/animator_controller.h"
#include "platform/engine/behaviour.h"

namespace Engine {
enum class AnimatorUpdateMode : int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
    int32_t FullPathHash = 0;
    int32_t ShortNameHash = 0;
    float NormalizedTime = 0.0f;
    float Length = 0.0f;
    float Speed = 1.0f;
    float SpeedMultiplier = 1.0f;
    int32_t TagHash = 0;
    bool Loop = false;
    bool IsName(const String& name) const;
};

class Animator : public Behaviour {
public:
    static int32_t StringToHash(const String& name);

    Ref<AnimatorController> RuntimeAnimatorController() const { return controller_; }
    // Resets parameters to their defaults and every layer to its default state.
    void RuntimeAnimatorController(const Ref<AnimatorController>& value);
    // The same as one authorable field (a controller asset in templates and scenes).
    Ref<AnimatorController> Controller() const { return controller_; }
    void Controller(Ref<AnimatorController> value) { RuntimeAnimatorController(value); }

    const std::vector<AnimatorControllerParameter>& Parameters() const;
    int32_t ParameterCount() const { return static_cast<int32_t>(Parameters().size()); }
    // Parameters by name; an unknown name (or the wrong kind) logs a warning and changes nothing,
    // as the engine does.
    float GetFloat(const String& name) const;
    void SetFloat(const String& name, float value);
    int32_t GetInteger(const String& name) const;
    void SetInteger(const String& name, int32_t value);
    bool GetBool(const String& name) const;
    void SetBool(const String& name, bool value);
    void SetTrigger(const String& name);
    void ResetTrigger(const String& name);

    int32_t LayerCount() const { return static_cast<int32_t>(layers_.size()); }
    // -1 for an unknown name.
    int32_t GetLayerIndex(const String& layerName) const;
    String GetLayerName(int32_t layerIndex) const;
    float GetLayerWeight(int32_t layerIndex) const;
    void SetLayerWeight(int32_t layerIndex, float weight);
    bool HasState(int32_t layerIndex, int32_t stateNameHash) const;

    // Jumps to a state; layer -1 is the first layer holding the state, normalizedTime -inf keeps
    // 0. An unknown state logs a warning and changes nothing.
    void Play(const String& stateName, int32_t layer = -1, float normalizedTime = -1e30f);
    void Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = -1e30f);
    // Fades to a state over normalizedTransitionDuration of the target's length.
    void CrossFade(const String& stateName, float normalizedTransitionDuration, int32_t layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const String& stateName, float fixedTransitionDuration, int32_t layer = -1,
                              float fixedTimeOffset = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layerIndex) const;
    bool IsInTransition(int32_t layerIndex) const;

    float Speed() const noexcept { return speed_; }
    void Speed(float value) noexcept { speed_ = value; }
    AnimatorUpdateMode UpdateMode() const noexcept { return updateMode_; }
    void UpdateMode(AnimatorUpdateMode value) noexcept { updateMode_ = value; }

    // Advances every layer by deltaTime seconds (times the speed).
    void Update(float deltaTime);

protected:
    void ComponentAwake() override;

private:
    struct Value {
        float F = 0.0f;
        int32_t I = 0;
        bool B = false;
    };
    struct LayerState {
        int32_t State = -1;
        float Time = 0.0f;  // seconds into the current state
        int32_t Next = -1;   // cross-fade target
        float NextTime = 0.0f;
        float FadeLength = 0.0f;
        float FadeElapsed = 0.0f;
        float Weight = 1.0f;
    };
    const AnimatorControllerParameter* FindParameter(const String& name, AnimatorControllerParameterType type) const;
    Value* ValueOf(const String& name, AnimatorControllerParameterType type);
    const AnimatorState* StateAt(int32_t layer, int32_t state) const;
    int32_t FindState(int32_t layer, int32_t hash) const;
    bool ResolveState(int32_t hash, int32_t& layer, int32_t& state) const;
    void StartFade(int32_t layer, int32_t state, float seconds, float offsetSeconds);
    void Advance(int32_t layer, float dt);
    void CheckTransitions(int32_t layer);
    void FireEvents(const AnimatorState& state, float from, float to);
    AnimatorStateInfo Info(int32_t layer, int32_t state, float time) const;

    Ref<AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};
}  // namespace Engine
