/*
 * Reads and changes the placement, children and parent of a transform. Setters, resets and child
 * operations return the transform they were given, so calls can be chained. The per-axis functions
 * are generated by two macros on top of three small helpers. Searches go down the hierarchy, while
 * path, root, depth and scale compensation climb the parent pointers until there is none. Position
 * and rotation are handled in world or local space, but scale only as local scale.
 */
#include "framework/extension/transform_extension.h"

#include <utility>

#include "framework/extension/detail/common.h"
#include "platform/engine/screen.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/string_builder.h"
#include "platform/render/camera.h"

namespace Veko::Extension::TransformExtension {

using Engine::Quaternion;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// One read, the named components replaced, one write.
template <typename Value>
Ref<Transform> SetAxes(const Ref<Transform>& transform, Value (Transform::*get)() const,
                       void (Transform::*set)(Value), std::initializer_list<std::pair<int, float>> axes) {
    Transform& t = *transform;
    // The untouched components are written back as read: position (1, 2, 3) with X set to 7 and Z
    // to 9 goes back as (7, 2, 9), in a single write.
    Value value = (t.*get)();
    for (const auto& [index, component] : axes) value[index] = component;
    (t.*set)(value);
    return transform;
}

template <typename Value>
float GetAxis(const Ref<Transform>& transform, Value (Transform::*get)() const, int index) {
    return ((*transform).*get)()[index];
}

// The second axis lands in the result's Y whatever its name: the XZ pair of (1, 2, 3) is (1, 3).
Vector2 GetAxes(const Ref<Transform>& transform, Vector3 (Transform::*get)() const, int first, int second) {
    const Vector3 value = ((*transform).*get)();
    return Vector2(value[first], value[second]);
}

// Positions for the index operator of the vector and quaternion types; W applies to quaternions
// only.
constexpr int X = 0, Y = 1, Z = 2, W = 3;

}  // namespace

// The six setters and six getters of one three-component quantity.
#define VEKO_VECTOR_AXES(Name)                                                                            \
    Ref<Transform> Set##Name##X(const Ref<Transform>& t, float x) {                                      \
        return SetAxes<Vector3>(t, &Transform::Name, &Transform::Name, {{X, x}});                         \
    }                                                                                                     \
    Ref<Transform> Set##Name##Y(const Ref<Transform>& t, float y) {                                      \
        return SetAxes<Vector3>(t, &Transform::Name, &Transform::Name, {{Y, y}});                         \
    }                                                                                                     \
    Ref<Transform> Set##Name##Z(const Ref<Transform>& t, float z) {                                      \
        return SetAxes<Vector3>(t, &Transform::Name, &Transform::Name, {{Z, z}});                         \
    }                                                                                                     \
    Ref<Transform> Set##Name##XY(const Ref<Transform>& t, float x, float y) {                            \
        return SetAxes<Vector3>(t, &Transform::Name, &Transform::Name, {{X, x}, {Y, y}});                 \
    }                                                                                                     \
    Ref<Transform> Set##Name##XZ(const Ref<Transform>& t, float x, float z) {                            \
        return SetAxes<Vector3>(t, &Transform::Name, &Transform::Name, {{X, x}, {Z, z}});                 \
    }                                                                                                     \
    Ref<Transform> Set##Name##YZ(const Ref<Transform>& t, float y, float z) {                            \
        return SetAxes<Vector3>(t, &Transform::Name, &Transform::Name, {{Y, y}, {Z, z}});                 \
    }                                                                                                     \
    float Get##Name##X(const Ref<Transform>& t) { return GetAxis<Vector3>(t, &Transform::Name, X); }      \
    float Get##Name##Y(const Ref<Transform>& t) { return GetAxis<Vector3>(t, &Transform::Name, Y); }      \
    float Get##Name##Z(const Ref<Transform>& t) { return GetAxis<Vector3>(t, &Transform::Name, Z); }      \
    Vector2 Get##Name##XY(const Ref<Transform>& t) { return GetAxes(t, &Transform::Name, X, Y); }         \
    Vector2 Get##Name##XZ(const Ref<Transform>& t) { return GetAxes(t, &Transform::Name, X, Z); }         \
    Vector2 Get##Name##YZ(const Ref<Transform>& t) { return GetAxes(t, &Transform::Name, Y, Z); }

// The four setters and getters of one quaternion's components.
#define VEKO_QUATERNION_AXES(Name)                                                                        \
    Ref<Transform> Set##Name##X(const Ref<Transform>& t, float x) {                                      \
        return SetAxes<Quaternion>(t, &Transform::Name, &Transform::Name, {{X, x}});                      \
    }                                                                                                     \
    Ref<Transform> Set##Name##Y(const Ref<Transform>& t, float y) {                                      \
        return SetAxes<Quaternion>(t, &Transform::Name, &Transform::Name, {{Y, y}});                      \
    }                                                                                                     \
    Ref<Transform> Set##Name##Z(const Ref<Transform>& t, float z) {                                      \
        return SetAxes<Quaternion>(t, &Transform::Name, &Transform::Name, {{Z, z}});                      \
    }                                                                                                     \
    Ref<Transform> Set##Name##W(const Ref<Transform>& t, float w) {                                      \
        return SetAxes<Quaternion>(t, &Transform::Name, &Transform::Name, {{W, w}});                      \
    }                                                                                                     \
    float Get##Name##X(const Ref<Transform>& t) { return GetAxis<Quaternion>(t, &Transform::Name, X); }   \
    float Get##Name##Y(const Ref<Transform>& t) { return GetAxis<Quaternion>(t, &Transform::Name, Y); }   \
    float Get##Name##Z(const Ref<Transform>& t) { return GetAxis<Quaternion>(t, &Transform::Name, Z); }   \
    float Get##Name##W(const Ref<Transform>& t) { return GetAxis<Quaternion>(t, &Transform::Name, W); }

// Each name must be an overloaded getter and setter pair of Transform with the macro's value type.
// The expansion passes the same member name twice, and the parameter types of SetAxes pick the
// getter for one and the setter for the other.
VEKO_VECTOR_AXES(Position)
VEKO_VECTOR_AXES(EulerAngles)
VEKO_VECTOR_AXES(LocalPosition)
VEKO_VECTOR_AXES(LocalEulerAngles)
VEKO_VECTOR_AXES(LocalScale)
VEKO_QUATERNION_AXES(Rotation)
VEKO_QUATERNION_AXES(LocalRotation)

#undef VEKO_VECTOR_AXES
#undef VEKO_QUATERNION_AXES

Ref<Transform> SetLocalScale(const Ref<Transform>& transform, float uniformScale) {
    return SetLocalScale(transform, Vector3(uniformScale, uniformScale, uniformScale));
}

Ref<Transform> SetLocalScale(const Ref<Transform>& transform, Vector3 uniformScale) {
    transform->LocalScale(uniformScale);
    return transform;
}

namespace {
// Depth-first, each object before its children; below an object inactive in the hierarchy
// everything is inactive too, so the walk skips the whole branch.
template <typename Match>
Ref<Transform> FindInHierarchy(const Transform& transform, bool includeInactive, Match match) {
    Ref<Transform> found;
    transform.Owner().WalkHierarchy([&](Engine::SceneObject& o) {
        // Returning false only closes the current branch, so the walk may still reach siblings
        // after a hit; this test keeps the first match from being replaced by a later one.
        if (found) return false;
        if (!includeInactive && !o.ActiveInHierarchy()) return false;
        if (match(o.Name())) {
            found = o.Transform();
            return false;
        }
        return true;
    });
    return found;
}
}  // namespace

// Matches a name that contains the given text, and the first hit in walk order wins. A null name
// throws here, whereas FindInAllChild answers it with null.
Ref<Transform> FindInAllChildFuzzy(const Ref<Transform>& transform, const Engine::String& name, bool includeInactive) {
    Transform& t = *transform;
    if (name.IsNull()) throw Engine::ArgumentNullException("value");
    return FindInHierarchy(t, includeInactive,
                           [&name](const Engine::String& candidate) { return candidate.Contains(name); });
}

Ref<Transform> FindInAllChild(const Ref<Transform>& transform, const Engine::String& name, bool includeInactive) {
    Transform& t = *transform;
    // No object is looked at for a null name; the answer is simply "not found".
    if (name.IsNull()) return nullptr;
    return FindInHierarchy(t, includeInactive,
                           [&name](const Engine::String& candidate) { return candidate == name; });
}

Ref<Transform> ForeachChild(const Ref<Transform>& transform,
                            const std::function<void(const Ref<Transform>&)>& action) {
    // A missing transform or action is accepted and makes the call do nothing.
    if (!transform || !action) return transform;
    // By index from the end; the action may move or remove children, so the count is re-read.
    for (int32_t i = transform->ChildCount() - 1; i >= 0; --i) {
        // The action may destroy the parent itself, so the reference is tested again before each
        // use.
        if (!transform) break;
        // After a larger removal the index can lie past the end. With five children, if the action
        // at index 4 removes three, indices 3 and 2 are skipped and the walk goes on at 1.
        if (i >= transform->ChildCount()) continue;
        action(transform->GetChild(i));
    }
    return transform;
}

// Makes the first `count` children active and passes each to the updater with its index, reusing
// existing children before adding copies of the first one. With three children, a count of 5
// reuses 0 to 2 and adds 3 and 4; a count of 1 reuses child 0 and deactivates 2 and 1. Surplus
// children are kept, so a later call can use them again.
Ref<Transform> UpdateChild(const Ref<Transform>& transform, int32_t count,
                           const std::function<void(int32_t, const Ref<Transform>&)>& updater) {
    Transform& t = *transform;
    // Without a child there is no template to copy, so nothing is created and the updater is not
    // called, whatever the count.
    if (t.ChildCount() == 0) return transform;
    const Ref<Engine::SceneObject> prototype = t.GetChild(0)->SceneObject();
    int32_t i = 0;
    // The child count is read anew at each step because the updater may change it.
    for (; i < count && i < t.ChildCount(); ++i) {
        Ref<Transform> child = t.GetChild(i);
        // Activated before the updater runs, so the updater has the last word on the active state.
        child->SceneObject()->SetActive(true);
        Detail::Run(updater, i, child);
    }
    // The loop above stopped for lack of children, so the rest are copies. Child 0 has been
    // through the updater by now, and the copies start from its updated state.
    if (i < count) {
        for (; i < count; ++i) {
            // Keeps the template's local placement under this transform.
            Ref<Engine::SceneObject> copy = Engine::Object::Instantiate(prototype, transform, false);
            copy->SetActive(true);
            Detail::Run(updater, i, copy->Transform());
        }
    } else {
        // The test k >= 0 matters for a negative count, where k >= count alone would let the index
        // run below zero.
        for (int32_t k = t.ChildCount() - 1; k >= count && k >= 0; --k) t.GetChild(k)->SceneObject()->SetActive(false);
    }
    return transform;
}

Ref<Transform> DestroyAllChild(const Ref<Transform>& transform) {
    Transform& t = *transform;
    // Going from the end keeps the remaining indices valid whether a destroyed child leaves the
    // list at once or later. The owning object is destroyed, not just its transform.
    for (int32_t i = t.ChildCount() - 1; i >= 0; --i) Engine::Object::Destroy(t.GetChild(i)->SceneObject());
    return transform;
}

Ref<Engine::Component> GetOrAddComponent(const Ref<Transform>& transform, const rttr::type& componentType) {
    return SceneObjectExtension::GetOrAddComponent(transform->SceneObject(), componentType);
}

Ref<Transform> ResetPosition(const Ref<Transform>& transform) {
    transform->Position(Vector3::Zero());
    return transform;
}

Ref<Transform> ResetLocalPosition(const Ref<Transform>& transform) {
    transform->LocalPosition(Vector3::Zero());
    return transform;
}

Ref<Transform> ResetRotation(const Ref<Transform>& transform) {
    transform->Rotation(Quaternion::Identity());
    return transform;
}

Ref<Transform> ResetLocalRotation(const Ref<Transform>& transform) {
    transform->LocalRotation(Quaternion::Identity());
    return transform;
}

Ref<Transform> ResetLocalScale(const Ref<Transform>& transform) {
    transform->LocalScale(Vector3::One());
    return transform;
}

// The innermost call runs first: position, rotation, then scale. Position and rotation are reset
// in world space, so under an unrotated, unscaled parent at (5, 0, 0) the local position becomes
// (-5, 0, 0).
Ref<Transform> Reset(const Ref<Transform>& transform) {
    return ResetLocalScale(ResetRotation(ResetPosition(transform)));
}

// Resets relative to the parent: under that same parent at (5, 0, 0) the object ends up at world
// position (5, 0, 0).
Ref<Transform> ResetLocal(const Ref<Transform>& transform) {
    return ResetLocalScale(ResetLocalRotation(ResetLocalPosition(transform)));
}

Ref<Transform> SetParentAndResetLocal(const Ref<Transform>& transform, const Ref<Transform>& parent) {
    // The parent must change before the reset. Keeping the world placement makes the engine
    // recompute the local values, which would undo a reset done earlier; done afterwards, the
    // reset overwrites them.
    transform->SetParent(parent, true);
    return ResetLocal(transform);
}

// Divides the wanted scale by the local scale of every ancestor, component by component, leaving
// out the transform's own scale and all rotations. Ancestor scales need non-zero components, as
// dividing by zero yields infinity or NaN.
Vector3 CounteractLocalScaleRecursion(const Ref<Transform>& transform, Vector3 scale) {
    for (const Transform* p = transform->ParentPtr(); p != nullptr; p = p->ParentPtr()) {
        const Vector3 s = p->LocalScale();
        scale = Vector3(scale.X / s.X, scale.Y / s.Y, scale.Z / s.Z);
    }
    return scale;
}

Vector3 CounteractLocalScale(const Ref<Transform>& transform) { return CounteractLocalScale(transform, Vector3::One()); }

// With a parent scaled by 2 and a grandparent by 4, a target of 1 becomes 1 / 2 / 4 = 0.125, and
// 0.125 x 2 x 4 is 1 again. The old local scale is overwritten, so repeating the call gives the
// same result.
Vector3 CounteractLocalScale(const Ref<Transform>& transform, Vector3 scaleTo) {
    transform->LocalScale(CounteractLocalScaleRecursion(transform, scaleTo));
    return transform->LocalScale();
}

// Needs a main camera. The depth in Z is dropped, so the result alone does not tell whether the
// point lies in front of the camera.
Vector2 ScreenPos(const Ref<Transform>& transform) {
    const Vector3 world = transform->Position();
    const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
    return Vector2(screen.X, screen.Y);
}

// Scales the pixel position by the screen size: x = 480 on a screen 1920 wide gives 0.25. Points
// off the screen fall outside 0 to 1, as nothing is clamped.
Vector2 ScreenPosRate(const Ref<Transform>& transform) {
    const Vector2 p = ScreenPos(transform);
    return Vector2(p.X / static_cast<float>(Engine::Screen::Width()), p.Y / static_cast<float>(Engine::Screen::Height()));
}

Ref<Transform> CopyTrans(const Ref<Transform>& transform, const Ref<Transform>& source, bool isWordSpace) {
    Transform& t = *transform;
    const Transform& s = *source;
    if (isWordSpace) {
        t.Position(s.Position());
        t.Rotation(s.Rotation());
    } else {
        t.LocalPosition(s.LocalPosition());
        t.LocalRotation(s.LocalRotation());
    }
    // Scale is copied as a local value in both modes, so under differently scaled parents the two
    // objects can still differ in world size.
    t.LocalScale(s.LocalScale());
    return transform;
}

Engine::String Path(const Ref<Transform>& transform) {
    std::vector<const Transform*> chain;
    // Collected from the transform up to its root, then written in reverse so that the root comes
    // first. Each name gets a slash in front, as in "/Root/Arm/Hand", so the path begins with one.
    for (const Transform* t = &*transform; t != nullptr; t = t->ParentPtr()) chain.push_back(t);
    Engine::StringBuilder path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path.Append("/").Append((*it)->Owner().Name());
    return path.ToString();
}

// A transform without a parent is its own root.
Ref<Transform> Root(const Ref<Transform>& transform) {
    Transform* t = &*transform;
    while (t->ParentPtr() != nullptr) t = t->ParentPtr();
    return Ref<Transform>(t);
}

// Counts the ancestors, so a root has depth 0 and the last object of "/Root/Arm/Hand" has depth 2.
int32_t Depth(const Ref<Transform>& transform) {
    int32_t depth = 0;
    for (const Transform* p = transform->ParentPtr(); p != nullptr; p = p->ParentPtr()) ++depth;
    return depth;
}

// Tests the transform's position alone; the size of the object, the clip planes and things in
// between play no part.
bool IsInView(const Ref<Transform>& transform, const Ref<Engine::Camera>& camera) {
    const Vector3 p = transform->Position();
    const Engine::Camera& c = *camera;
    const Vector3 v = c.WorldToViewportPoint(p);
    const Ref<Transform> eye = c.Transform();
    const Vector3 d = (p - eye->Position()).Normalized();
    // The viewport test includes the edges 0 and 1. A point behind the camera can project into
    // that range too, hence the dot product: for a camera at the origin facing (0, 0, 1), the
    // point (0, 0, -5) gives -1 and is rejected.
    return v.X >= 0 && v.X <= 1 && v.Y >= 0 && v.Y <= 1 && Vector3::Dot(eye->Forward(), d) > 0;
}

}  // namespace Veko::Extension::TransformExtension
