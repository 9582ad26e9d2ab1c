#pragma once
// Placement of a scene object and its place in the hierarchy (parent, ordered children).
//
// Local position, rotation and scale are stored; the world matrix is computed on demand and cached
// with a dirty flag that any change marks on the transform and its descendants. Angles are in
// degrees; left-handed, y up, z forward.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/detail/slot_list.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Engine {

struct Matrix4x4;
class Transform;

namespace Detail {
template <>
struct SlotOf<Transform> {
    static int32_t& Get(Transform& t) noexcept;
};

// Told when the placement of a transform changes (its own, its ancestors' or its place in the
// hierarchy) and when its object's layer changes, so that engine modules keep their caches in
// step with what changed instead of looking at every object. It must not change the hierarchy.
class PlacementObserver {
public:
    virtual void PlacementChanged() = 0;

protected:
    ~PlacementObserver() = default;
};
}  // namespace Detail

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Hierarchy.
    Ref<Transform> Parent() const;
    // The same as SetParent(value, true).
    void Parent(const Ref<Transform>& value);
    // Refused (logged) for a parent that is this transform or one of its descendants. An object
    // moved under a parent of another scene (or out of a template) joins that scene. Activity in
    // the hierarchy is re-evaluated: OnEnable / OnDisable run where it changes.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    int32_t ChildCount() const noexcept { return static_cast<int32_t>(children_.size()); }
    // Throws ArgumentOutOfRangeException ("Transform child out of bounds") outside 0..ChildCount-1.
    Ref<Transform> GetChild(int32_t index) const;
    int32_t GetSiblingIndex() const;
    // Clamped to the valid range, as the engine does.
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Makes every child a root of the scene (world placement kept).
    void DetachChildren();
    // A descendant by relative path of names ("Arm/Hand"), inactive ones included; empty when none.
    Ref<Transform> Find(const String& path) const;
    Ref<Transform> Root() const;
    // True when this is `parent` or one of its descendants.
    bool IsChildOf(const Ref<Transform>& parent) const;

    // Placement.
    Vector3 Position() const;
    void Position(Vector3 value);
    Vector3 LocalPosition() const noexcept { return localPosition_; }
    void LocalPosition(Vector3 value);
    Quaternion Rotation() const;
    void Rotation(Quaternion value);
    Quaternion LocalRotation() const noexcept { return localRotation_; }
    void LocalRotation(Quaternion value);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void EulerAngles(Vector3 value) { Rotation(Quaternion::Euler(value)); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void LocalEulerAngles(Vector3 value) { LocalRotation(Quaternion::Euler(value)); }
    Vector3 LocalScale() const noexcept { return localScale_; }
    void LocalScale(Vector3 value);
    // World scale as far as a scale can describe it (skewed under rotated, non-uniform parents).
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void Forward(Vector3 value);
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    void Right(Vector3 value);
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void Up(Vector3 value);

    // Movement.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) { Translate(Vector3(x, y, z), relativeTo); }
    // In the space of `relativeTo` (world when empty).
    void Translate(Vector3 translation, const Ref<Transform>& relativeTo);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo = Space::Self) {
        Rotate(Vector3(xAngle, yAngle, zAngle), relativeTo);
    }
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    // Turns the forward axis toward the target; nothing happens when it is at this position.
    void LookAt(const Ref<Transform>& target, Vector3 worldUp = Vector3::Up());
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());

    // Space conversions: points take position, rotation and scale; directions rotation only;
    // vectors rotation and scale.
    Vector3 TransformPoint(Vector3 position) const;
    Vector3 InverseTransformPoint(Vector3 position) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    // Set by every change of this transform or an ancestor; cleared by its user.
    bool HasChanged() const noexcept { return hasChanged_; }
    void HasChanged(bool value) noexcept { hasChanged_ = value; }

    // Engine access: the children in order.
    const std::vector<Transform*>& Children() const { return children_.Items(); }
    Transform* ParentPtr() const noexcept { return parent_; }
    // Engine access: observers of this transform (each added once; removed before it goes).
    void AddObserver(Detail::PlacementObserver* observer);
    void RemoveObserver(Detail::PlacementObserver* observer);
    // Tells this transform's observers (not its descendants').
    void NotifyObservers() const {
        if (!observers_.empty()) NotifyEach();
    }
    virtual bool IsRectTransform() const noexcept { return false; }

protected:
    // World affine: columns of the rotation-scale part, then the translation.
    struct Affine {
        Vector3 C0{1, 0, 0}, C1{0, 1, 0}, C2{0, 0, 1}, T{};
    };
    // Called after every change of the local placement (rect transforms keep their rect in step).
    virtual void OnPlacementChanged() {}

private:
    friend struct Detail::World;
    friend struct Detail::SlotOf<Transform>;
    friend class SceneObject;
    const Affine& World() const;
    Quaternion WorldRotation() const;
    void MarkChanged();
    void NotifyEach() const;
    void CopyPlacementFrom(const Transform& other);

    // What a hierarchy walk reads comes first, together.
    Transform* parent_ = nullptr;
    Detail::SlotList<Transform> children_;
    int32_t siblingSlot_ = -1;  // position in the parent's children
    mutable bool dirty_ = true;
    bool hasChanged_ = true;
    std::vector<Detail::PlacementObserver*> observers_;
    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    mutable Affine world_;
    mutable Quaternion worldRotation_ = Quaternion::Identity();
};

inline int32_t& Detail::SlotOf<Transform>::Get(Transform& t) noexcept { return t.siblingSlot_; }

}  // namespace Engine

// SceneObject's templates (and WalkHierarchy) need Transform complete.
#include "platform/engine/scene_object.h"
