#pragma once
// The controller asset an animator plays: parameters, layers of states (each with a clip and a
// speed) and transitions between states, taken when their conditions on the parameters hold.
#include <cstdint>
#include <vector>
#include "platform/anim/animation_clip.h"
#include "platform/engine/object.h"

namespace Engine {
// The engine's numbering of parameter kinds.
enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    String Name;
    AnimatorControllerParameterType Type = AnimatorControllerParameterType::Float;
    float DefaultFloat = 0.0f;
    int32_t DefaultInt = 0;
    bool DefaultBool = false;
    // The engine hashes names with Animator::StringToHash.
    int32_t NameHash() const;
};

enum class AnimatorConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    String Parameter;
    float Threshold = 0.0f;
};

struct AnimatorStateTransition {
    // Empty: from any state.
    String From;
    String To;
    std::vector<AnimatorCondition> Conditions;
    // With an exit time the transition waits until the source state's normalised time reaches it.
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    // Fade length in seconds.
    float Duration = 0.0f;
};

struct AnimatorState {
    String Name;
    Ref<AnimationClip> Motion;
    float Speed = 1.0f;
    // A state without a clip lasts this long (the engine's empty state length).
    float Length() const;
};

struct AnimatorControllerLayer {
    String Name;
    float DefaultWeight = 1.0f;
    std::vector<AnimatorState> States;
    // Empty: the first state.
    String DefaultState;
    std::vector<AnimatorStateTransition> Transitions;
};

class AnimatorController : public Object {
public:
    AnimatorController() = default;
    explicit AnimatorController(String name) : Object(std::move(name)) {}
    std::vector<AnimatorControllerParameter> Parameters;
    std::vector<AnimatorControllerLayer> Layers;
    // Every clip of every state, in layer and state order, each once.
    std::vector<Ref<AnimationClip>> AnimationClips() const;
};
}  // namespace Engine
