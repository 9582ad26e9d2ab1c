/*
 * Stores each transform's local position, rotation and scale, and derives its world placement on
 * demand. Setters turn world values into local ones where needed, store them and call MarkChanged,
 * which flags the whole subtree dirty and tells observers. The next read goes through World(),
 * which rebuilds the cached columns from the parent chain and clears the flag. Reparenting also
 * works with Detail::World, which keeps the scene roots and the active state. Code that writes a
 * local field must mark the transform dirty, or readers keep the old placement.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/detail/world.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/math/matrix4x4.h"

namespace Engine {

namespace {

// Multiplies the 3x3 matrix with columns c0, c1 and c2 by v.
Vector3 Apply3(const Vector3& c0, const Vector3& c1, const Vector3& c2, Vector3 v) {
    return c0 * v.X + c1 * v.Y + c2 * v.Z;
}

// Inverse of the 3x3 part applied to v; zero when the part is singular (a zero scale).
Vector3 SolveLinear(const Vector3& c0, const Vector3& c1, const Vector3& c2, Vector3 v) {
    // The cross products, divided by the determinant, are the rows of the inverse. With columns
    // (2,0,0), (0,4,0), (0,0,1) and v = (2,4,1), r0 is (4,0,0) and det is 8, so X is 8 / 8 = 1; Y
    // and Z also come to 1.
    const Vector3 r0 = Vector3::Cross(c1, c2);
    const Vector3 r1 = Vector3::Cross(c2, c0);
    const Vector3 r2 = Vector3::Cross(c0, c1);
    const float det = Vector3::Dot(c0, r0);
    // The determinant shrinks with the product of the three scales, so a uniform scale of 1e-11
    // already counts as singular.
    if (std::fabs(det) < 1e-30f) return Vector3::Zero();
    const float inv = 1.0f / det;
    return Vector3(Vector3::Dot(r0, v) * inv, Vector3::Dot(r1, v) * inv, Vector3::Dot(r2, v) * inv);
}

float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

Transform::~Transform() = default;

const Transform::Affine& Transform::World() const {
    // A clean transform returns its cache at once. A dirty one asks its parent first, so the
    // recursion climbs until it meets a clean ancestor or the root.
    if (dirty_) {
        Affine local;
        local.C0 = localRotation_ * Vector3(localScale_.X, 0, 0);
        local.C1 = localRotation_ * Vector3(0, localScale_.Y, 0);
        local.C2 = localRotation_ * Vector3(0, 0, localScale_.Z);
        local.T = localPosition_;
        if (parent_ != nullptr) {
            // Must come before worldRotation_ of the parent is read below, because this call is
            // what refreshes it.
            const Affine& p = parent_->World();
            world_.C0 = Apply3(p.C0, p.C1, p.C2, local.C0);
            world_.C1 = Apply3(p.C0, p.C1, p.C2, local.C1);
            world_.C2 = Apply3(p.C0, p.C1, p.C2, local.C2);
            // With a parent at (10,0,0) scaled by 2, a local position of (1,0,0) becomes (2,0,0) +
            // (10,0,0) = (12,0,0).
            world_.T = Apply3(p.C0, p.C1, p.C2, local.T) + p.T;
            // Rotation is composed apart from the columns, which may hold scale and skew from
            // which a pure rotation is hard to recover.
            worldRotation_ = parent_->worldRotation_ * localRotation_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Quaternion Transform::WorldRotation() const {
    // Called for its effect: it brings worldRotation_ up to date.
    World();
    return worldRotation_;
}

void Transform::MarkChanged() {
    // The whole subtree: hasChanged must reach every descendant, not only the clean ones. Walked
    // in pre-order through parent links and sibling slots, so that no memory is taken.
    Transform* t = this;
    for (;;) {
        t->dirty_ = true;
        t->hasChanged_ = true;
        // Parents are flagged before their children, so an observer that reads this transform now
        // gets the new placement. It must not change the hierarchy, since the walk depends on
        // children_ and siblingSlot_.
        t->NotifyObservers();
        if (!t->children_.empty()) {
            t = t->children_.front();
            continue;
        }
        // Climbs until some ancestor below the start has a next sibling. Coming back to the start
        // ends the walk, so the start's own siblings are not touched.
        while (t != this) {
            const std::vector<Transform*>& siblings = t->parent_->children_.Items();
            const auto next = static_cast<size_t>(t->siblingSlot_) + 1;
            if (next < siblings.size()) {
                t = siblings[next];
                break;
            }
            t = t->parent_;
        }
        if (t == this) break;
    }
    // Runs once, for the transform that was changed, after the whole subtree is flagged.
    OnPlacementChanged();
}

void Transform::AddObserver(Detail::PlacementObserver* observer) {
    // Adding an observer twice has no effect, so it is told once per change.
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void Transform::RemoveObserver(Detail::PlacementObserver* observer) { std::erase(observers_, observer); }

void Transform::NotifyEach() const {
    // An observer must not add or remove observers of this transform from its callback, as that
    // would invalidate this loop's iterators.
    for (Detail::PlacementObserver* o : observers_) o->PlacementChanged();
}

// Flags this transform alone: descendants are not marked, hasChanged_ stays as it was and
// observers are not told.
void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    dirty_ = true;
}

// ---- hierarchy ----

Ref<Transform> Transform::Parent() const { return Ref<Transform>(parent_); }

void Transform::Parent(const Ref<Transform>& value) { SetParent(value, true); }

void Transform::SetParent(const Ref<Transform>& parentRef, bool worldPositionStays) {
    Transform* parent = parentRef.Get();
    if (parent == parent_) return;
    // Climbs from the new parent to its root, which also catches a transform given itself as
    // parent. A cycle would make World() and the other parent walks endless.
    for (Transform* a = parent; a != nullptr; a = a->parent_) {
        if (a == this) {
            Log::Error(String("Can't make '") + Owner().Name() +
                       String("' a child of itself or of one of its descendants."));
            return;
        }
    }
    // Read while the old parent link still stands; the world placement is restored from these
    // values further down.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    auto& world = Detail::World::Get();
    Engine::SceneObject& owner = Owner();
    world.Detach(owner);
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(this);
        // A child takes its new parent's scene, whereas a transform without a parent becomes a
        // root of the scene it was in.
        world.SetSceneRecursive(owner, parent->Owner().sceneHandle_);
    } else {
        world.AddRoot(owner, owner.sceneHandle_);
    }
    if (worldPositionStays) {
        if (parent != nullptr) {
            // World rotation is parent times local, so the inverse of the parent's rotation gives
            // the local one back.
            localRotation_ = Quaternion::Inverse(parent->WorldRotation()) * rotation;
            localPosition_ = parent->InverseTransformPoint(position);
            const Vector3 ps = parent->LossyScale();
            // Divides axis by axis: a world scale of 2 under a parent scale of 4 becomes 0.5, and
            // a zero parent scale gives 0. Under a skewed parent this is an approximation.
            localScale_ = Vector3(SafeDivide(scale.X, ps.X), SafeDivide(scale.Y, ps.Y), SafeDivide(scale.Z, ps.Z));
        } else {
            localRotation_ = rotation;
            localPosition_ = position;
            localScale_ = scale;
        }
    }
    // Needed in both modes, since keeping the local values moves the transform in the world. It
    // precedes RefreshActive so that the refresh finds the new placement.
    MarkChanged();
    world.RefreshActive(owner);
}

Ref<Transform> Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= ChildCount()) throw ArgumentOutOfRangeException("index", "Transform child out of bounds");
    return Ref<Transform>(children_[static_cast<size_t>(index)]);
}

int32_t Transform::GetSiblingIndex() const {
    // A negative result from IndexOf is reported as 0.
    if (parent_ != nullptr) return std::max(parent_->children_.IndexOf(this), 0);
    return std::max(Detail::World::Get().SceneOf(Owner().sceneHandle_).Roots.IndexOf(&Owner()), 0);
}

void Transform::SetSiblingIndex(int32_t index) {
    if (parent_ != nullptr) {
        parent_->children_.Move(this, index);
    } else {
        Detail::World::Get().SceneOf(Owner().sceneHandle_).Roots.Move(&Owner(), index);
    }
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Relies on Move treating an index past the end as the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

void Transform::DetachChildren() {
    // SetParent takes the child out of children_, so the loop needs its own list.
    std::vector<Ref<Transform>> children(children_.begin(), children_.end());
    for (auto& c : children) {
        if (c) c->SetParent(Ref<Transform>(), true);
    }
}

Ref<Transform> Transform::Find(const String& path) const {
    if (path.IsNull()) throw ArgumentNullException("path");
    const Transform* at = this;
    std::u16string_view rest = path.View();
    // For "Arm/Hand" this finds Arm among the children, then Hand among Arm's children. The first
    // child with a matching name is taken and there is no backtracking, so a second Arm is not
    // searched. An empty path returns this transform, and a trailing slash is ignored.
    while (!rest.empty()) {
        const size_t cut = rest.find(u'/');
        const std::u16string_view name = rest.substr(0, cut);
        rest = cut == std::u16string_view::npos ? std::u16string_view() : rest.substr(cut + 1);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_) {
            if (c->Owner().Name().View() == name) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return Ref<Transform>();
        at = next;
    }
    return Ref<Transform>(const_cast<Transform*>(at));
}

Ref<Transform> Transform::Root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return Ref<Transform>(const_cast<Transform*>(t));
}

bool Transform::IsChildOf(const Ref<Transform>& parent) const {
    const Transform* p = parent.Get();
    if (p == nullptr) return false;
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == p) return true;
    }
    return false;
}

// ---- placement ----

// The clean case without the call: per-frame passes read many positions.
Vector3 Transform::Position() const { return dirty_ ? World().T : world_.T; }

void Transform::Position(Vector3 value) {
    // Under a parent with a zero scale the inverse yields zero, so the local position becomes the
    // origin.
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(value) : value;
    MarkChanged();
}

void Transform::LocalPosition(Vector3 value) {
    localPosition_ = value;
    MarkChanged();
}

Quaternion Transform::Rotation() const { return WorldRotation(); }

void Transform::Rotation(Quaternion value) {
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->WorldRotation()) * value : value;
    MarkChanged();
}

void Transform::LocalRotation(Quaternion value) {
    localRotation_ = value;
    MarkChanged();
}

void Transform::LocalScale(Vector3 value) {
    localScale_ = value;
    MarkChanged();
}

Vector3 Transform::LossyScale() const {
    const Affine& m = World();
    const Quaternion r = worldRotation_;
    // Projects each column on its rotated axis rather than taking its length, which keeps the
    // sign: a root with scale (-2,1,1) reads back -2. With skew it gives just the part along the
    // axis.
    return Vector3(Vector3::Dot(r * Vector3::Right(), m.C0), Vector3::Dot(r * Vector3::Up(), m.C1),
                   Vector3::Dot(r * Vector3::Forward(), m.C2));
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    // Both values are stored before the single MarkChanged, so observers are told once and do not
    // see a half-made move.
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->WorldRotation()) * rotation : rotation;
    MarkChanged();
}

// These three setters replace the whole rotation; nothing of the current one, such as its roll, is
// carried over.
void Transform::Forward(Vector3 value) { Rotation(Quaternion::LookRotation(value)); }
void Transform::Right(Vector3 value) { Rotation(Quaternion::FromToRotation(Vector3::Right(), value)); }
void Transform::Up(Vector3 value) { Rotation(Quaternion::FromToRotation(Vector3::Up(), value)); }

// ---- movement ----

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // TransformDirection turns without scaling, so a move of 1 in Self space covers one world unit
    // even on an object scaled by 2.
    Position(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(Vector3 translation, const Ref<Transform>& relativeTo) {
    const Transform* r = relativeTo.Get();
    // A null reference means the translation is along world axes.
    Position(Position() + (r != nullptr ? r->TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes, on the left about the
        // world's. Normalizing keeps rounding errors from building up over many calls.
        LocalRotation(Quaternion::Normalize(localRotation_ * q));
    } else {
        Rotation(Quaternion::Normalize(q * Rotation()));
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    // The axis is first brought to world space, so one left multiplication serves both cases.
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    Rotation(Quaternion::Normalize(Quaternion::AngleAxis(angle, worldAxis) * Rotation()));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point and adds the point back: (1,0,0) turned 180 degrees about Y
    // around the origin lands at (-1,0,0). The facing turns by the same amount.
    SetPositionAndRotation(point + q * (Position() - point), Quaternion::Normalize(q * Rotation()));
}

void Transform::LookAt(const Ref<Transform>& target, Vector3 worldUp) {
    if (const Transform* t = target.Get()) LookAt(t->Position(), worldUp);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left as
    // it is.
    if (forward.SqrMagnitude() < 1e-12f) return;
    Rotation(Quaternion::LookRotation(forward, worldUp));
}

// ---- conversions ----

Vector3 Transform::TransformPoint(Vector3 position) const {
    const Affine& m = World();
    return Apply3(m.C0, m.C1, m.C2, position) + m.T;
}

Vector3 Transform::InverseTransformPoint(Vector3 position) const {
    const Affine& m = World();
    // Undoes TransformPoint in reverse order: the translation comes off first, then the rotation
    // and scale.
    return SolveLinear(m.C0, m.C1, m.C2, position - m.T);
}

// Applies rotation alone, so the length is kept; TransformVector also applies scale, and
// TransformPoint adds the position.
Vector3 Transform::TransformDirection(Vector3 direction) const { return WorldRotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(WorldRotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    const Affine& m = World();
    return Apply3(m.C0, m.C1, m.C2, vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Affine& m = World();
    return SolveLinear(m.C0, m.C1, m.C2, vector);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Affine& m = World();
    // The axis columns end in 0 and the translation in 1, so that a point picks up the translation
    // and a direction does not.
    return Matrix4x4(Vector4(m.C0.X, m.C0.Y, m.C0.Z, 0.0f), Vector4(m.C1.X, m.C1.Y, m.C1.Z, 0.0f),
                     Vector4(m.C2.X, m.C2.Y, m.C2.Z, 0.0f), Vector4(m.T.X, m.T.Y, m.T.Z, 1.0f));
}

// Uses the general matrix inverse, so a zero scale is handled by Matrix4x4 and not by
// SolveLinear's zero result.
Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

}  // namespace Engine
