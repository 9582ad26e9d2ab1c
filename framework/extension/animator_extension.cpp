/*
 * Answers questions about an animator by name and puts its parameters back to their defaults. The
 * existence tests are linear scans that stop at the first match. The layer functions turn a name
 * into an index on each call and keep nothing between calls, so a caller that works on one layer
 * often pays for the lookup each time.
 */
#include "framework/extension/animator_extension.h"

namespace Veko::Extension::AnimatorExtension {

using Engine::AnimatorControllerParameter;
using Engine::AnimatorControllerParameterType;

void ResetParameters(const AnimatorRef& animator) {
    Engine::Animator& a = *animator;
    for (const AnimatorControllerParameter& p : a.Parameters()) {
        // The setter must fit the parameter's type, hence the switch. A trigger has no default to
        // restore and is only cleared; a parameter of any other type is left alone.
        switch (p.Type) {
            case AnimatorControllerParameterType::Float: a.SetFloat(p.Name, p.DefaultFloat); break;
            case AnimatorControllerParameterType::Int: a.SetInteger(p.Name, p.DefaultInt); break;
            case AnimatorControllerParameterType::Bool: a.SetBool(p.Name, p.DefaultBool); break;
            case AnimatorControllerParameterType::Trigger: a.ResetTrigger(p.Name); break;
            default: break;
        }
    }
}

bool CheckParameterExist(const AnimatorRef& animator, const Engine::String& parameterName) {
    for (const AnimatorControllerParameter& p : animator->Parameters())
        if (p.Name == parameterName) return true;
    return false;
}

// Name and type must match on the same parameter; one with the right name but another type does
// not end the search.
bool CheckParameterExist(const AnimatorRef& animator, const Engine::String& parameterName,
                         AnimatorControllerParameterType type) {
    for (const AnimatorControllerParameter& p : animator->Parameters())
        if (p.Name == parameterName && p.Type == type) return true;
    return false;
}

bool CheckClipExist(const AnimatorRef& animator, const Engine::String& clipName) {
    const Engine::Ref<Engine::AnimatorController> controller = animator->RuntimeAnimatorController();
    if (!controller) return false;
    // Empty clip entries are skipped, so they never match a name.
    for (const Engine::Ref<Engine::AnimationClip>& clip : controller->AnimationClips())
        if (clip && clip->Name() == clipName) return true;
    return false;
}

bool CheckLayerExist(const AnimatorRef& animator, const Engine::String& layerName) {
    const Engine::Animator& a = *animator;
    // Layers are compared through their index, from 0 to LayerCount() - 1, and no index is handed
    // back.
    for (int32_t i = 0; i < a.LayerCount(); ++i)
        if (a.GetLayerName(i) == layerName) return true;
    return false;
}

float GetLayerWeight(const AnimatorRef& animator, const Engine::String& layerName) {
    // The index goes on unchecked, as it does in the two functions below.
    return animator->GetLayerWeight(animator->GetLayerIndex(layerName));
}

void SetLayerWeight(const AnimatorRef& animator, const Engine::String& layerName, float weight) {
    animator->SetLayerWeight(animator->GetLayerIndex(layerName), weight);
}

Engine::AnimatorStateInfo GetCurrentAnimatorStateInfo(const AnimatorRef& animator, const Engine::String& layerName) {
    return animator->GetCurrentAnimatorStateInfo(animator->GetLayerIndex(layerName));
}

}  // namespace Veko::Extension::AnimatorExtension
