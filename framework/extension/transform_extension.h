#pragma once
// Transform helpers (the extension library's own; the tween library's class of the same short
// name is unrelated): per-axis placement, searches among descendants by name, a row of children
// kept in step with a count, resets and copies of placements, ancestor-scale cancelling, screen
// questions. Every operation but ForeachChild needs a live transform (else the null-reference
// error); operations giving a transform return the one they were given.
//
// Per-axis setters read the value once, replace the named components and write it back once; the
// quaternion setters do not normalise. Two-axis getters give (first, second) as a 2D vector.
#include <rttr/type.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/extension/scene_object_extension.h"
#include "platform/engine/transform.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Engine {
class Camera;
}

namespace Veko::Extension::TransformExtension {

Engine::Ref<Engine::Transform> SetPositionX(const Engine::Ref<Engine::Transform>& transform, float x);
Engine::Ref<Engine::Transform> SetPositionY(const Engine::Ref<Engine::Transform>& transform, float y);
Engine::Ref<Engine::Transform> SetPositionZ(const Engine::Ref<Engine::Transform>& transform, float z);
Engine::Ref<Engine::Transform> SetPositionXY(const Engine::Ref<Engine::Transform>& transform, float x, float y);
Engine::Ref<Engine::Transform> SetPositionXZ(const Engine::Ref<Engine::Transform>& transform, float x, float z);
Engine::Ref<Engine::Transform> SetPositionYZ(const Engine::Ref<Engine::Transform>& transform, float y, float z);
float GetPositionX(const Engine::Ref<Engine::Transform>& transform);
float GetPositionY(const Engine::Ref<Engine::Transform>& transform);
float GetPositionZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetPositionXY(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetPositionXZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetPositionYZ(const Engine::Ref<Engine::Transform>& transform);

Engine::Ref<Engine::Transform> SetEulerAnglesX(const Engine::Ref<Engine::Transform>& transform, float x);
Engine::Ref<Engine::Transform> SetEulerAnglesY(const Engine::Ref<Engine::Transform>& transform, float y);
Engine::Ref<Engine::Transform> SetEulerAnglesZ(const Engine::Ref<Engine::Transform>& transform, float z);
Engine::Ref<Engine::Transform> SetEulerAnglesXY(const Engine::Ref<Engine::Transform>& transform, float x, float y);
Engine::Ref<Engine::Transform> SetEulerAnglesXZ(const Engine::Ref<Engine::Transform>& transform, float x, float z);
Engine::Ref<Engine::Transform> SetEulerAnglesYZ(const Engine::Ref<Engine::Transform>& transform, float y, float z);
float GetEulerAnglesX(const Engine::Ref<Engine::Transform>& transform);
float GetEulerAnglesY(const Engine::Ref<Engine::Transform>& transform);
float GetEulerAnglesZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetEulerAnglesXY(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetEulerAnglesXZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetEulerAnglesYZ(const Engine::Ref<Engine::Transform>& transform);

Engine::Ref<Engine::Transform> SetLocalPositionX(const Engine::Ref<Engine::Transform>& transform, float x);
Engine::Ref<Engine::Transform> SetLocalPositionY(const Engine::Ref<Engine::Transform>& transform, float y);
Engine::Ref<Engine::Transform> SetLocalPositionZ(const Engine::Ref<Engine::Transform>& transform, float z);
Engine::Ref<Engine::Transform> SetLocalPositionXY(const Engine::Ref<Engine::Transform>& transform, float x, float y);
Engine::Ref<Engine::Transform> SetLocalPositionXZ(const Engine::Ref<Engine::Transform>& transform, float x, float z);
Engine::Ref<Engine::Transform> SetLocalPositionYZ(const Engine::Ref<Engine::Transform>& transform, float y, float z);
float GetLocalPositionX(const Engine::Ref<Engine::Transform>& transform);
float GetLocalPositionY(const Engine::Ref<Engine::Transform>& transform);
float GetLocalPositionZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalPositionXY(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalPositionXZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalPositionYZ(const Engine::Ref<Engine::Transform>& transform);

Engine::Ref<Engine::Transform> SetLocalEulerAnglesX(const Engine::Ref<Engine::Transform>& transform, float x);
Engine::Ref<Engine::Transform> SetLocalEulerAnglesY(const Engine::Ref<Engine::Transform>& transform, float y);
Engine::Ref<Engine::Transform> SetLocalEulerAnglesZ(const Engine::Ref<Engine::Transform>& transform, float z);
Engine::Ref<Engine::Transform> SetLocalEulerAnglesXY(const Engine::Ref<Engine::Transform>& transform, float x, float y);
Engine::Ref<Engine::Transform> SetLocalEulerAnglesXZ(const Engine::Ref<Engine::Transform>& transform, float x, float z);
Engine::Ref<Engine::Transform> SetLocalEulerAnglesYZ(const Engine::Ref<Engine::Transform>& transform, float y, float z);
float GetLocalEulerAnglesX(const Engine::Ref<Engine::Transform>& transform);
float GetLocalEulerAnglesY(const Engine::Ref<Engine::Transform>& transform);
float GetLocalEulerAnglesZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalEulerAnglesXY(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalEulerAnglesXZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalEulerAnglesYZ(const Engine::Ref<Engine::Transform>& transform);

Engine::Ref<Engine::Transform> SetLocalScaleX(const Engine::Ref<Engine::Transform>& transform, float x);
Engine::Ref<Engine::Transform> SetLocalScaleY(const Engine::Ref<Engine::Transform>& transform, float y);
Engine::Ref<Engine::Transform> SetLocalScaleZ(const Engine::Ref<Engine::Transform>& transform, float z);
Engine::Ref<Engine::Transform> SetLocalScaleXY(const Engine::Ref<Engine::Transform>& transform, float x, float y);
Engine::Ref<Engine::Transform> SetLocalScaleXZ(const Engine::Ref<Engine::Transform>& transform, float x, float z);
Engine::Ref<Engine::Transform> SetLocalScaleYZ(const Engine::Ref<Engine::Transform>& transform, float y, float z);
float GetLocalScaleX(const Engine::Ref<Engine::Transform>& transform);
float GetLocalScaleY(const Engine::Ref<Engine::Transform>& transform);
float GetLocalScaleZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalScaleXY(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalScaleXZ(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector2 GetLocalScaleYZ(const Engine::Ref<Engine::Transform>& transform);

Engine::Ref<Engine::Transform> SetRotationX(const Engine::Ref<Engine::Transform>& transform, float x);
Engine::Ref<Engine::Transform> SetRotationY(const Engine::Ref<Engine::Transform>& transform, float y);
Engine::Ref<Engine::Transform> SetRotationZ(const Engine::Ref<Engine::Transform>& transform, float z);
Engine::Ref<Engine::Transform> SetRotationW(const Engine::Ref<Engine::Transform>& transform, float w);
float GetRotationX(const Engine::Ref<Engine::Transform>& transform);
float GetRotationY(const Engine::Ref<Engine::Transform>& transform);
float GetRotationZ(const Engine::Ref<Engine::Transform>& transform);
float GetRotationW(const Engine::Ref<Engine::Transform>& transform);

Engine::Ref<Engine::Transform> SetLocalRotationX(const Engine::Ref<Engine::Transform>& transform, float x);
Engine::Ref<Engine::Transform> SetLocalRotationY(const Engine::Ref<Engine::Transform>& transform, float y);
Engine::Ref<Engine::Transform> SetLocalRotationZ(const Engine::Ref<Engine::Transform>& transform, float z);
Engine::Ref<Engine::Transform> SetLocalRotationW(const Engine::Ref<Engine::Transform>& transform, float w);
float GetLocalRotationX(const Engine::Ref<Engine::Transform>& transform);
float GetLocalRotationY(const Engine::Ref<Engine::Transform>& transform);
float GetLocalRotationZ(const Engine::Ref<Engine::Transform>& transform);
float GetLocalRotationW(const Engine::Ref<Engine::Transform>& transform);
Engine::Ref<Engine::Transform> SetLocalScale(const Engine::Ref<Engine::Transform>& transform, float uniformScale);
Engine::Ref<Engine::Transform> SetLocalScale(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 uniformScale);

// Each direct child's own live component T, in child order.
template <typename T>
std::vector<Engine::Ref<T>> GetChilds(const Engine::Ref<Engine::Transform>& transform) {
    std::vector<Engine::Ref<T>> found;
    for (const Engine::Transform* child : transform->Children()) {
        if (Engine::Ref<T> c = child->Owner().GetComponent<T>()) found.push_back(std::move(c));
    }
    return found;
}

// The first of the transform and its descendants (depth-first, each before its children; objects
// inactive in the hierarchy only with includeInactive) whose name contains name (ordinal).
// Throws ArgumentNullException for a null name.
Engine::Ref<Engine::Transform> FindInAllChildFuzzy(const Engine::Ref<Engine::Transform>& transform,
                                                   const Engine::String& name, bool includeInactive = false);
// The same walk, the name equal (ordinal); null finds nothing.
Engine::Ref<Engine::Transform> FindInAllChild(const Engine::Ref<Engine::Transform>& transform,
                                              const Engine::String& name, bool includeInactive = false);
// The action on each direct child, last to first; nothing for a dead transform or an absent action.
Engine::Ref<Engine::Transform> ForeachChild(const Engine::Ref<Engine::Transform>& transform,
                                            const std::function<void(const Engine::Ref<Engine::Transform>&)>& action);
// Exactly count active children, child 0 serving as the template for the copies it makes;
// children past count are deactivated, never destroyed. Nothing without a child.
Engine::Ref<Engine::Transform> UpdateChild(
    const Engine::Ref<Engine::Transform>& transform, int32_t count,
    const std::function<void(int32_t index, const Engine::Ref<Engine::Transform>& child)>& updater);
// End-of-frame destruction of every direct child, last to first.
Engine::Ref<Engine::Transform> DestroyAllChild(const Engine::Ref<Engine::Transform>& transform);

template <typename T>
Engine::Ref<T> FindComponentInParents(const Engine::Ref<Engine::Transform>& transform) {
    return SceneObjectExtension::FindComponentInParents<T>(transform->SceneObject());
}
template <typename T>
Engine::Ref<T> GetOrAddComponent(const Engine::Ref<Engine::Transform>& transform) {
    return SceneObjectExtension::GetOrAddComponent<T>(transform->SceneObject());
}
Engine::Ref<Engine::Component> GetOrAddComponent(const Engine::Ref<Engine::Transform>& transform,
                                                 const rttr::type& componentType);

Engine::Ref<Engine::Transform> ResetPosition(const Engine::Ref<Engine::Transform>& transform);
Engine::Ref<Engine::Transform> ResetLocalPosition(const Engine::Ref<Engine::Transform>& transform);
Engine::Ref<Engine::Transform> ResetRotation(const Engine::Ref<Engine::Transform>& transform);
Engine::Ref<Engine::Transform> ResetLocalRotation(const Engine::Ref<Engine::Transform>& transform);
Engine::Ref<Engine::Transform> ResetLocalScale(const Engine::Ref<Engine::Transform>& transform);
// World position, world rotation, local scale.
Engine::Ref<Engine::Transform> Reset(const Engine::Ref<Engine::Transform>& transform);
// Local position, local rotation, local scale.
Engine::Ref<Engine::Transform> ResetLocal(const Engine::Ref<Engine::Transform>& transform);
// Attaches to parent, then ResetLocal: at the parent's origin, unrotated, local scale 1.
Engine::Ref<Engine::Transform> SetParentAndResetLocal(const Engine::Ref<Engine::Transform>& transform,
                                                      const Engine::Ref<Engine::Transform>& parent);

// scale divided by the local scale of each ancestor (rotations ignored, no zero check).
Engine::Vector3 CounteractLocalScaleRecursion(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 scale);
// Sets the local scale so that the world size becomes scaleTo; gives the local scale read back.
Engine::Vector3 CounteractLocalScale(const Engine::Ref<Engine::Transform>& transform);
Engine::Vector3 CounteractLocalScale(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 scaleTo);

// The world position in screen pixels by the main camera (which must exist).
Engine::Vector2 ScreenPos(const Engine::Ref<Engine::Transform>& transform);
// ScreenPos as fractions of the screen's width and height.
Engine::Vector2 ScreenPosRate(const Engine::Ref<Engine::Transform>& transform);

// World (isWordSpace) or local position and rotation, then always the local scale.
Engine::Ref<Engine::Transform> CopyTrans(const Engine::Ref<Engine::Transform>& transform,
                                         const Engine::Ref<Engine::Transform>& source, bool isWordSpace);

// "/Root/.../Name".
Engine::String Path(const Engine::Ref<Engine::Transform>& transform);
Engine::Ref<Engine::Transform> Root(const Engine::Ref<Engine::Transform>& transform);
int32_t Depth(const Engine::Ref<Engine::Transform>& transform);

// In the camera's viewport (edges included) and in front of it; depth range not tested.
bool IsInView(const Engine::Ref<Engine::Transform>& transform, const Engine::Ref<Engine::Camera>& camera);

}  // namespace Veko::Extension::TransformExtension
