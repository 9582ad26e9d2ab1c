#pragma once
// The 3D simulation behind the physics components: one Bullet world, the per-component records
// and the per-step work (sync, step, write-back, callbacks). Physics sources only.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/detail/slot_list.h"
#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"
#include "platform/physics/detail/pair_events.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Engine::Detail {

struct BodyState;
struct ColliderState;

enum class ObjectKind : uint8_t { Body, StaticSolid, Trigger };

// User data of every Bullet collision object we add.
struct ObjectTag {
    ObjectKind Kind = ObjectKind::StaticSolid;
    BodyState* Body = nullptr;          // the body (Body), the attached body (Trigger) or null
    ColliderState* Collider = nullptr;  // own-object colliders; bodies map child indices instead
    uint32_t LayerBits = 0;             // layers of the colliders in the object
    uint32_t CollideBits = 0;           // layers those colliders meet
    bool Dynamic = false;               // a non-kinematic body
    bool Empty = false;                 // a body without solid colliders
};

struct ColliderState : PlacementObserver {
    // Queues the collider for the next sync: its transform, an ancestor or its layer changed.
    void PlacementChanged() override;

    Collider* Owner = nullptr;
    bool Registered = false;
    int32_t ListSlot = -1;   // in the world's collider list
    int32_t TouchSlot = -1;  // in the world's list of colliders to look at in the next sync
    uint32_t Generation = 0;  // bumped at each registration, so a re-enabled collider meets anew
    BodyState* Body = nullptr;
    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btCollisionObject> Object;  // static solid or trigger
    ObjectTag Tag;
    bool ShapeDirty = true;   // rebuild the Bullet shape
    bool RoleDirty = true;    // re-resolve body and own object
    int32_t Layer = 0;
    bool Trigger = false;
    Vector3 Center;           // unscaled local centre of the built shape
    Vector3 Scale{1, 1, 1};   // lossy scale the shape was built for
    float Volume = 1.0f;
    std::vector<const Transform*> Chain;  // own transform up to the root, at the last resolve
    Vector3 PushedPos;        // own object: last pushed frame
    Quaternion PushedRot = Quaternion::Identity();
    btTransform LocalFrame = btTransform::getIdentity();  // in a body: frame relative to the body's transform
};

struct BodyState {
    Rigidbody* Owner = nullptr;
    bool Registered = false;
    int32_t ListSlot = -1;  // in the world's body list
    bool Dirty = true;    // rebuild shape, mass and flags
    bool InWorld = false;
    std::unique_ptr<btRigidBody> Body;
    std::unique_ptr<btCompoundShape> Compound;
    btEmptyShape EmptyShape;
    std::vector<ColliderState*> Attached;  // every registered collider that belongs to this body
    std::vector<ColliderState*> Solids;    // compound children, in child order
    ObjectTag Tag;
    Vector3 Com;  // in use, body frame
    bool ComSet = false;
    Vector3 ComUser;
    Vector3 PushedPos;  // transform pose at the last sync or write-back
    Quaternion PushedRot = Quaternion::Identity();
    bool HasMovePosition = false, HasMoveRotation = false;
    Vector3 MovePosition;
    Quaternion MoveRotation = Quaternion::Identity();
    Vector3 PreStepVelocity;
    // Kept while the body is not in the world.
    Vector3 Velocity, AngularVelocity;
    Vector3 PendingForce, PendingTorque;
    bool WantSleep = false;
};

// A touching pair of colliders of this step; a has the lower instance id.
using PairEntry = PairOf<ColliderState>;

struct ContactRef {
    const btPersistentManifold* Manifold;
    int32_t Index;
    bool AIsBody0;
};

// One touching point of this step, before grouping into pairs.
struct PairHit {
    PairEntry Pair;
    uint32_t Order;  // Bullet's order, so equal keys sort the same way every run
    bool Trigger;
    ContactRef Point;
};

template <>
struct SlotOf<ColliderState> {
    static int32_t& Get(ColliderState& c) noexcept { return c.ListSlot; }
};
template <>
struct SlotOf<BodyState> {
    static int32_t& Get(BodyState& b) noexcept { return b.ListSlot; }
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(ColliderState& c);
    void Unregister(ColliderState& c);
    void Register(BodyState& b);
    void Unregister(BodyState& b);
    void MarkStructure() { structureDirty_ = true; }
    // Queues a registered collider for the next sync, which looks only at queued ones: a step
    // of a world at rest costs nothing per resting collider.
    void Touch(ColliderState& c);

    // Rebuilds what changed and, with poses, pushes transforms moved by code.
    void Sync(bool poses);
    // One step of dt seconds with write-back and callbacks.
    void Step(float dt);
    bool InStep() const { return inStep_; }
    bool Delivering() const { return pairs_.Delivering; }
    bool HasWorld() const { return world_ != nullptr; }
    btDiscreteDynamicsWorld* World() { return world_.get(); }

    // Builds (if needed) the collider's Bullet shape for its current scale.
    void EnsureShape(ColliderState& c);
    // World frame of a collider from its current transform (centre applied).
    static btTransform ColliderFrame(const ColliderState& c);
    void ApplyBodySettings(BodyState& b);
    void TeleportBody(BodyState& b, Vector3 position, Quaternion rotation);
    // Whether a collider passes a query's layer mask and trigger rule.
    bool QueryAccepts(const ColliderState& c, int32_t layerMask, QueryTriggerInteraction qti) const;
    // The collider of a Bullet object's child (index from a contact or a query; -1 for none).
    static ColliderState* ColliderOf(const btCollisionObject* object, int32_t childIndex);
    const std::vector<ColliderState*>& Colliders() const { return colliders_.Items(); }

    Vector3 Gravity{0.0f, -9.81f, 0.0f};
    bool QueriesHitTriggers = true;
    bool AutoSyncTransforms = true;

private:
    PhysicsWorld();
    void CreateWorld();
    void DestroyWorldIfEmpty();
    void Resolve(ColliderState& c);
    void RebuildRole(ColliderState& c);
    void RebuildBody(BodyState& b);
    void RemoveFromWorld(BodyState& b);
    void PushPoses();
    void WriteBack();
    void RefreshLayerMatrix();
    void CollectPairs();
    void Deliver();
    void DetachCollider(ColliderState& c);
    void TouchAll();
    void Untouch(ColliderState& c);
    // Re-reads what a touched collider's transform, object and settings say.
    void CheckTouched(ColliderState& c);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    SlotList<ColliderState> colliders_;
    SlotList<BodyState> bodies_;
    std::vector<ColliderState*> touched_;  // removed ones leave null
    std::vector<btCollisionObject*> pendingAdds_;  // new collider objects of this sync
    std::unordered_map<int32_t, ColliderState*> byId_;
    bool structureDirty_ = true;
    bool inStep_ = false;
    std::vector<uint32_t> matrix_;  // collision mask per layer in use

    // Pairs of this step, memory of the last one, events.
    PairBook<ColliderState, Collider, Collision> pairs_;
    std::vector<ContactRef> points_;
    std::vector<PairHit> hits_;
};

// A Bullet shape for a collider description at a transform scale; volume for mass weighting.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& spec, Vector3 scale, float* volume = nullptr);

// Non-finite arguments are refused with ArgumentOutOfRangeException naming the parameter.
float CheckFinite(float value, const char* name);
Vector3 CheckFinite(Vector3 value, const char* name);
Quaternion CheckFinite(Quaternion value, const char* name);

// Conversions.
inline btVector3 ToBt(Vector3 v) { return btVector3(v.X, v.Y, v.Z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.X, q.Y, q.Z, q.W); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

}  // namespace Engine::Detail
