#pragma once
// Animator helpers: existence tests by name for parameters, clips and layers, layer weight and
// current state by layer name, and a reset of every parameter to its default. The animator must
// be live (else the null-reference error).
#include "platform/anim/animator.h"

namespace Veko::Extension::AnimatorExtension {

using AnimatorRef = Engine::Ref<Engine::Animator>;

// Floats, integers and booleans back to their defaults, triggers reset, in parameter order.
void ResetParameters(const AnimatorRef& animator);
bool CheckParameterExist(const AnimatorRef& animator, const Engine::String& parameterName);
bool CheckParameterExist(const AnimatorRef& animator, const Engine::String& parameterName,
                         Engine::AnimatorControllerParameterType type);
// False without a controller.
bool CheckClipExist(const AnimatorRef& animator, const Engine::String& clipName);
bool CheckLayerExist(const AnimatorRef& animator, const Engine::String& layerName);
// These pass the animator's index for the name straight on: an unknown layer is the animator's
// index error, so callers test with CheckLayerExist first.
float GetLayerWeight(const AnimatorRef& animator, const Engine::String& layerName);
void SetLayerWeight(const AnimatorRef& animator, const Engine::String& layerName, float weight);
Engine::AnimatorStateInfo GetCurrentAnimatorStateInfo(const AnimatorRef& animator, const Engine::String& layerName);

}  // namespace Veko::Extension::AnimatorExtension
