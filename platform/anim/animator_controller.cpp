/*
 * Works out what a controller asset derives instead of storing: parameter hashes, state lengths
 * with a fallback of 1 second, and the distinct clips, collected by walking layers, then states,
 * and skipping states without one.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

#include "platform/anim/animator.h"

namespace Engine {
int32_t AnimatorControllerParameter::NameHash() const { return Animator::StringToHash(Name); }

float AnimatorState::Length() const {
    if (AnimationClip* clip = Motion.Get()) return clip->Length();
    return 1.0f;
}

std::vector<Ref<AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<Ref<AnimationClip>> out;
    for (const auto& layer : Layers)
        for (const auto& state : layer.States)
            if (state.Motion && std::find(out.begin(), out.end(), state.Motion) == out.end()) out.push_back(state.Motion);
    return out;
}
}  // namespace Engine
