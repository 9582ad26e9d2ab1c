/*
 * Runs the 3D side of physics on one Bullet world and keeps that world and the engine's transforms
 * in agreement. Registration and transform changes only set flags and queue colliders in touched_;
 * Sync later settles owning bodies, roles and shapes, then rebuilds dirty bodies and, if asked,
 * pushes poses. Step calls Sync, advances Bullet once, writes poses back, collects contact pairs
 * and, with inStep_ lowered again, delivers the events. User pointers lead back from Bullet:
 * objects carry an ObjectTag and shapes their ColliderState. The world is dropped once nothing is
 * registered and no step or delivery is running.
 */
#include "platform/physics/detail/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/host.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/physics/physics_receivers.h"

namespace Engine::Detail {

namespace {

// Contacts count from this separation on, so resting pairs that hover stay in touch.
constexpr float kContactOffset = 0.01f;
// Per-object friction whose product (Bullet multiplies) is the engine's default 0.6.
constexpr float kFriction = 0.7745967f;

// Layer collision masks in use, read by the child-pair callback.
std::array<uint32_t, 32> gMatrix = [] {
    // Until RefreshLayerMatrix copies in real masks, every bit is set and every layer meets every
    // other.
    std::array<uint32_t, 32> m{};
    m.fill(~0u);
    return m;
}();

// Reads row a, bit b, so the answer is the same both ways only for a symmetric matrix. With bit 5
// cleared in row 3, LayersMeet(3, 5) is false. Both layers must be 0 to 31, as they serve as index
// and shift count.
bool LayersMeet(int32_t a, int32_t b) { return ((gMatrix[static_cast<size_t>(a)] >> b) & 1u) != 0; }

// An object without a user pointer gives null, and the callers here test for that.
const ObjectTag* TagOf(const btCollisionObject* o) { return static_cast<const ObjectTag*>(o->getUserPointer()); }

// Which object pairs may touch at all; the per-collider layer test follows in ChildPair.
bool Meets(const ObjectTag& a, const ObjectTag& b) {
    // A trigger's tag carries the body it belongs to, so this also keeps a body out of its own
    // triggers, and its triggers out of each other.
    if (a.Body != nullptr && a.Body == b.Body) return false;  // parts of one body
    // Triggers without a body count here too: such a trigger does not notice a static solid or
    // another bodiless trigger.
    if (a.Body == nullptr && b.Body == nullptr) return false;  // two static colliders
    // A coarse test, since a body's bits are the union over its solids. A body with solids on
    // layers 1 and 2 passes if either layer fits, even where the two children that really touch do
    // not meet.
    if ((a.CollideBits & b.LayerBits) == 0) return false;
    // A body without solids has nothing to touch. Its triggers still work, because they have
    // objects and tags of their own.
    if ((a.Kind == ObjectKind::Body && a.Empty) || (b.Kind == ObjectKind::Body && b.Empty)) return false;
    // Triggers skip the need for a dynamic party, so a kinematic body can enter a trigger.
    const bool trigger = a.Kind == ObjectKind::Trigger || b.Kind == ObjectKind::Trigger;
    // Solid contacts need a dynamic party; kinematic and static ones pass through each other.
    return trigger || a.Dynamic || b.Dynamic;
}

// Bullet asks this when two boxes start to overlap and then keeps the pair, so a change to a tag
// takes effect only with a fresh broadphase proxy. The callback also replaces Bullet's own group
// and mask test, which is why objects are added with AllFilter on both sides.
struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a != nullptr && b != nullptr && Meets(*a, *b);
    }
};

// Children of compound shapes: the exact layer test of the two colliders.
bool ChildPair(const btCollisionShape* s0, const btCollisionShape* s1) {
    // EnsureShape sets these pointers. A shape without one passes, and two plain shapes do not
    // come through here at all, so CollectPairs tests the layers again.
    const auto* c0 = static_cast<const ColliderState*>(s0->getUserPointer());
    const auto* c1 = static_cast<const ColliderState*>(s1->getUserPointer());
    return c0 == nullptr || c1 == nullptr || LayersMeet(c0->Layer, c1->Layer);
}

// Exact on purpose: the pushed poses hold what was last read from the transform, so any difference
// means that something else has moved it since.
bool SameV(Vector3 a, Vector3 b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }
bool SameQ(Quaternion a, Quaternion b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.W == b.W; }
bool NearV(Vector3 a, Vector3 b, float eps) {
    return std::fabs(a.X - b.X) <= eps && std::fabs(a.Y - b.Y) <= eps && std::fabs(a.Z - b.Z) <= eps;
}
bool NearFrame(const btTransform& a, const btTransform& b) {
    constexpr btScalar eps = 1e-4f;
    // Compares squares to save the root; origins up to 0.0001 apart count as equal.
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between them, so this limit lets through about 0.0028 radians, or 0.16
    // degrees.
    return std::fabs(qa.dot(qb)) > 1.0f - 1e-6f;
}

Vector3 Abs(Vector3 v) { return Vector3(std::fabs(v.X), std::fabs(v.Y), std::fabs(v.Z)); }

// Islands over the bodies that can move. Bullet's own manager walks every collision object,
// resting static ones too, twice a step; these walks only the world's non-static bodies, in the
// same order in both passes.
class MovingIslands : public btSimulationIslandManager {
public:
    // Holds a reference to the world's own list, so bodies added later are seen without being
    // told, and the manager must not outlive the world.
    explicit MovingIslands(const btAlignedObjectArray<btRigidBody*>& bodies) : bodies_(bodies) {}

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        int index = 0;
        for (int i = 0; i < bodies_.size(); ++i) {
            btRigidBody* b = bodies_[i];
            // The tag is the body's element number in the union-find, counted without gaps. For a
            // dynamic, a kinematic and a dynamic body the numbers are 0, none, 1 and the
            // union-find gets size 2. Without a number, the middle body cannot tie two piles that
            // both touch it into one island.
            if (!b->isStaticOrKinematicObject()) b->setIslandTag(index++);
            b->setCompanionId(-1);
            b->setHitFraction(1.0f);
        }
        // Has to follow the numbering, which gives the size, and come before findUnions, which
        // joins elements by the tags just set.
        initUnionFind(index);
        findUnions(dispatcher, world);
    }

    void storeIslandActivationState(btCollisionWorld*) override {
        int index = 0;
        for (int i = 0; i < bodies_.size(); ++i) {
            btRigidBody* b = bodies_[i];
            if (!b->isStaticOrKinematicObject()) {
                // The index must count exactly as in updateActivationState, or a body would get
                // another body's island. That holds as long as the list and the bodies' static and
                // kinematic flags do not change between the two passes.
                b->setIslandTag(getUnionFind().find(index));
                // Bullet reuses m_sz when it builds the islands: there it is the position in the
                // world's array of all collision objects. The position in bodies_ would pick the
                // wrong object as soon as static ones are in the world.
                getUnionFind().getElement(index).m_sz = b->getWorldArrayIndex();
                b->setCompanionId(-1);
                ++index;
            } else {
                b->setIslandTag(-1);
                b->setCompanionId(-2);
            }
        }
    }

private:
    const btAlignedObjectArray<btRigidBody*>& bodies_;
};

// A dynamics world whose step costs nothing per resting static object: Bullet walks every
// collision object to refresh boxes and save kinematic states; static objects only change where
// the engine moves them (and it refreshes their boxes there), so only the bodies are walked.
class MovingWorld : public btDiscreteDynamicsWorld {
public:
    MovingWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
        // The base constructor has already made its manager in aligned memory, so it is destroyed
        // and freed by hand, and the new one is allocated the same way because the base destructor
        // will release it likewise.
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
        m_islandManager = new (btAlignedAlloc(sizeof(MovingIslands), 16)) MovingIslands(m_nonStaticRigidBodies);
    }

    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* b = m_nonStaticRigidBodies[i];
            // A sleeping body has not moved, so its box still holds. Whoever moves one directly
            // has to refresh the box there, as TeleportBody does.
            if (m_forceUpdateAllAabbs || b->isActive()) updateSingleAabb(b);
        }
    }

    void saveKinematicState(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* b = m_nonStaticRigidBodies[i];
            if (b->getActivationState() != ISLAND_SLEEPING && b->isKinematicObject()) b->saveKinematicState(timeStep);
        }
    }
};

// Many objects added at once go into Bullet's box tree in a scattered (but fixed) order: added
// in the order made, often row by row, they would grow it into a deep chain, and every insertion,
// removal and overlap test would walk it.
void Scatter(std::vector<btCollisionObject*>& objects) {
    // The seed is local and fixed, so the same list is shuffled the same way on every call and
    // runs stay repeatable.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (size_t i = objects.size(); i > 1; --i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // A Fisher-Yates shuffle: each place from the last down to the second swaps with one at or
        // before it. The upper bits are used because the low bits of such a generator repeat after
        // few steps.
        std::swap(objects[i - 1], objects[static_cast<size_t>(state >> 33) % i]);
    }
}

// How 3D events reach their receivers.
struct Traits3D {
    using ColliderT = Collider;
    using Report = Collision;
    using TriggerReceiver = ITriggerReceiver;
    using ContactReceiver = ICollisionReceiver;
    // Whatever is neither Enter nor Stay is reported as an exit.
    static void Trigger(ITriggerReceiver& r, PairPhase when, Collider* other) {
        if (when == PairPhase::Enter) r.OnTriggerEnter(other);
        else if (when == PairPhase::Stay) r.OnTriggerStay(other);
        else r.OnTriggerExit(other);
    }
    static void Contact(ICollisionReceiver& r, PairPhase when, const Collision& c) {
        if (when == PairPhase::Enter) r.OnCollisionEnter(c);
        else if (when == PairPhase::Stay) r.OnCollisionStay(c);
        else r.OnCollisionExit(c);
    }
};

// A shape together with the weight it has in its body's centre of mass.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> Shape;
    float Volume = 0.0f;
};

// Shapes are built around their own origin. The spec's centre is left out here and comes in
// through ColliderFrame.
BuiltShape Build(const ColliderShape& spec, Vector3 scale) {
    // Box, sphere and capsule use sizes without sign, as mirroring does not change them; the hull
    // takes the signed scale, so its points really are mirrored.
    const Vector3 s = Abs(scale);
    constexpr float kMin = 1e-4f;
    BuiltShape out;
    switch (spec.Type) {
        case ColliderShape::Kind::Box: {
            const Vector3 half = Abs(Vector3::Scale(spec.Size, s)) * 0.5f;
            // The floor keeps a flat box from having no thickness and no volume. Size (2, 0, 1) at
            // scale (1, 1, 3) gives half extents (1, 0.0001, 1.5) and a volume of 0.0012.
            const btVector3 h(std::max(half.X, kMin), std::max(half.Y, kMin), std::max(half.Z, kMin));
            // Bullet fits the margin inside small boxes itself, so the outer size stays h.
            auto box = std::make_unique<btBoxShape>(h);
            out.Volume = 8.0f * h.x() * h.y() * h.z();
            out.Shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 1) becomes 1.
            const float r = std::max(std::fabs(spec.Radius) * std::max({s.X, s.Y, s.Z}), kMin);
            out.Shape = std::make_unique<btSphereShape>(r);
            out.Volume = 4.18879f * r * r * r;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const int32_t d = spec.Direction;
            const float axisScale = d == 0 ? s.X : (d == 1 ? s.Y : s.Z);
            const float radialScale = d == 0 ? std::max(s.Y, s.Z) : (d == 1 ? std::max(s.X, s.Z) : std::max(s.X, s.Y));
            const float r = std::max(std::fabs(spec.Radius) * radialScale, kMin);
            // Height includes both caps, while Bullet wants only the straight part. Along Y with
            // radius 0.5, height 2 and scale (1, 3, 2), r is 1, h is 6 and the cylinder 4. A
            // height under two radii is raised to that, which leaves a cylinder of 0 and so a
            // sphere.
            const float h = std::max(std::fabs(spec.Height) * axisScale, 2.0f * r);
            const float cylinder = h - 2.0f * r;
            if (d == 0) {
                out.Shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            } else if (d == 2) {
                out.Shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            } else {
                out.Shape = std::make_unique<btCapsuleShape>(r, cylinder);
            }
            // Cylinder plus the two caps as one sphere, with pi r squared factored out.
            out.Volume = 3.14159265f * r * r * (cylinder + 4.0f / 3.0f * r);
            break;
        }
        case ColliderShape::Kind::Hull: {
            auto hull = std::make_unique<btConvexHullShape>();
            // The false puts off the bounds, which would otherwise be worked out again for every
            // point; recalcLocalAabb does it once after the loop.
            for (const Vector3& p : *spec.Points) hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
            hull->recalcLocalAabb();
            // The margin is a skin around the points, so it is set well below Bullet's default of
            // 0.04 to keep the hull near its given size.
            hull->setMargin(0.005f);
            btVector3 mn, mx;
            hull->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 e = mx - mn;
            // The weight is the volume of the bounding box, not of the hull itself: a hull that
            // fills half its box weighs as much as a box collider of that size. The floor keeps
            // the sum that RebuildBody divides by above zero.
            out.Volume = std::max(e.x() * e.y() * e.z(), 1e-9f);
            out.Shape = std::move(hull);
            break;
        }
    }
    return out;
}

}  // namespace

// The caller owns the shape and may pass null for volume. No user pointer is set, unlike on the
// shapes EnsureShape makes.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& spec, Vector3 scale, float* volume) {
    BuiltShape built = Build(spec, scale);
    if (volume != nullptr) *volume = built.Volume;
    return std::move(built.Shape);
}

// Passes the value through, so a check can sit inside an expression. One NaN or infinity in a pose
// or velocity would spread through the solver to whatever the body touches.
float CheckFinite(float value, const char* name) {
    if (!std::isfinite(value)) throw ArgumentOutOfRangeException(name, "The value must be a finite number.");
    return value;
}

Vector3 CheckFinite(Vector3 value, const char* name) {
    if (!std::isfinite(value.X) || !std::isfinite(value.Y) || !std::isfinite(value.Z)) {
        throw ArgumentOutOfRangeException(name, "Every component must be a finite number.");
    }
    return value;
}

// Only finiteness is checked: a quaternion that is not of unit length passes.
Quaternion CheckFinite(Quaternion value, const char* name) {
    if (!std::isfinite(value.X) || !std::isfinite(value.Y) || !std::isfinite(value.Z) || !std::isfinite(value.W)) {
        throw ArgumentOutOfRangeException(name, "Every component must be a finite number.");
    }
    return value;
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

// The first Get() installs the hook. Its body calls Get() itself, so it must not run before this
// constructor has returned.
PhysicsWorld::PhysicsWorld() : filter_(std::make_unique<OverlapFilter>()) {
    Host::AddHook(HostPhase::PhysicsStep, [] {
        PhysicsWorld& w = Get();
        if (!w.colliders_.empty() || !w.bodies_.empty()) w.Step(Time::FixedDeltaTime());
    });
}

void PhysicsWorld::CreateWorld() {
    if (world_) return;
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Takes raw pointers to the four parts above, so they have to exist first and outlive it.
    world_ = std::make_unique<MovingWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(btVector3(0, 0, 0));  // each body carries its own
    world_->setForceUpdateAllAabbs(false);   // moved static objects are updated where they move
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // These two are Bullet globals, not settings of this world, so they apply to every Bullet
    // world in the process.
    gCompoundChildShapePairCallback = &ChildPair;
    gCompoundCompoundChildShapePairCallback = &ChildPair;
    matrix_.clear();
    // Makes the first Sync look at every collider again, since nothing of it exists in the new
    // world yet.
    structureDirty_ = true;
}

// A fresh Bullet world for every populated period, so identical scenes step identically.
void PhysicsWorld::DestroyWorldIfEmpty() {
    // An event handler may unregister the last object while Step or a delivery is still using the
    // world. The request is then dropped here and made good by the call at the end of Step.
    if (!world_ || inStep_ || pairs_.Delivering || !colliders_.empty() || !bodies_.empty()) return;
    // The world goes before the parts it points to, the reverse of their creation.
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
    pairs_.Forget();
    // With no collider registered, only the empty slots left by Untouch can remain.
    touched_.clear();
}

// ---- registration ---------------------------------------------------------------------------

void ColliderState::PlacementChanged() { PhysicsWorld::Get().Touch(*this); }

// Makes no Bullet object yet; the next Sync does, when the owning body is known. Touch has to come
// after Enlist, because it ignores colliders that are not registered.
void PhysicsWorld::Register(ColliderState& c) {
    if (c.Registered) return;
    CreateWorld();
    Enlist(c, colliders_, byId_);
    c.Owner->Owner().TransformRef().AddObserver(&c);
    Touch(c);
}

void PhysicsWorld::Touch(ColliderState& c) {
    // TouchSlot is the collider's position in touched_, or -1 when it is not queued. It keeps a
    // collider moved ten times between two syncs down to one entry.
    if (!c.Registered || c.TouchSlot >= 0) return;
    c.TouchSlot = static_cast<int32_t>(touched_.size());
    touched_.push_back(&c);
}

void PhysicsWorld::TouchAll() {
    for (ColliderState* c : colliders_) Touch(*c);
}

void PhysicsWorld::Untouch(ColliderState& c) {
    if (c.TouchSlot < 0) return;
    // The slot is emptied, not erased: erasing would shift the later entries away from their
    // TouchSlot. Loops over touched_ therefore have to skip nulls.
    touched_[static_cast<size_t>(c.TouchSlot)] = nullptr;
    c.TouchSlot = -1;
}

void PhysicsWorld::DetachCollider(ColliderState& c) {
    if (c.Body != nullptr) {
        // The body's compound points at this collider's shape, so the body leaves the world first.
        // That also marks it dirty, and the next Sync rebuilds it from the solids that are left.
        RemoveFromWorld(*c.Body);
        std::erase(c.Body->Attached, &c);
        std::erase(c.Body->Solids, &c);
        c.Body = nullptr;
    }
    if (c.Object) {
        // Bullet holds a raw pointer to the object, so it has to be taken out before it is freed.
        if (world_) world_->removeCollisionObject(c.Object.get());
        c.Object.reset();
    }
}

void PhysicsWorld::Unregister(ColliderState& c) {
    if (!c.Registered) return;
    // Cleared first, so that a placement change during the teardown cannot queue the collider
    // again.
    c.Registered = false;
    DetachCollider(c);
    c.Owner->Owner().TransformRef().RemoveObserver(&c);
    Untouch(c);
    colliders_.Remove(&c);
    byId_.erase(c.Owner->GetInstanceID());
    DestroyWorldIfEmpty();
}

void PhysicsWorld::Register(BodyState& b) {
    if (b.Registered) return;
    CreateWorld();
    b.Registered = true;
    b.Dirty = true;
    bodies_.push_back(&b);
    // Colliders below it may belong to it now.
    for (const Ref<Collider>& c : b.Owner->Owner().GetComponentsInChildren<Collider>(true)) {
        ColliderState& state = c->State();
        if (!state.Registered) continue;
        // Only colliders with this flag go through Resolve, where they may switch from a body
        // higher up to this one. Unregistered ones are skipped, as they get queued when they
        // register.
        state.RoleDirty = true;
        Touch(state);
    }
}

void PhysicsWorld::Unregister(BodyState& b) {
    if (!b.Registered) return;
    b.Registered = false;
    // Must come before Body.reset(), which frees the object that Bullet would still have in its
    // lists.
    RemoveFromWorld(b);
    // A body that leaves the simulation comes back at rest.
    b.Velocity = Vector3();
    b.AngularVelocity = Vector3();
    b.PendingForce = Vector3();
    b.PendingTorque = Vector3();
    b.HasMovePosition = b.HasMoveRotation = false;
    b.Body.reset();
    // Each collider finds its body anew at the next Sync: it joins another one further up or
    // becomes a static collider.
    for (ColliderState* c : b.Attached) {
        c->Body = nullptr;
        c->RoleDirty = true;
        Touch(*c);
    }
    b.Attached.clear();
    b.Solids.clear();
    bodies_.Remove(&b);
    DestroyWorldIfEmpty();
}

void PhysicsWorld::RemoveFromWorld(BodyState& b) {
    // Set even when the body is not in the world, so a call here is enough to have the next Sync
    // rebuild it.
    b.Dirty = true;
    if (!b.InWorld) return;
    b.InWorld = false;
    if (world_) world_->removeRigidBody(b.Body.get());
    // The btRigidBody lives on with its velocities, but its shape may be freed soon. Switching to
    // the empty shape first leaves it no dangling pointer, also when the compound goes on the next
    // line.
    b.Body->setCollisionShape(&b.EmptyShape);
    b.Compound.reset();
}

// ---- structure ------------------------------------------------------------------------------

void PhysicsWorld::Resolve(ColliderState& c) {
    // The chain is kept for CheckTouched, which compares it with the current hierarchy to notice
    // reparenting.
    BodyState* found = NearestBody<Rigidbody>(c.Owner->Owner().TransformRef(), c.Chain);
    if (found == c.Body) return;
    if (c.Body != nullptr) {
        RemoveFromWorld(*c.Body);
        std::erase(c.Body->Attached, &c);
        std::erase(c.Body->Solids, &c);
    }
    c.Body = found;
    if (found != nullptr) {
        found->Attached.push_back(&c);
        found->Dirty = true;
    }
}

void PhysicsWorld::EnsureShape(ColliderState& c) {
    if (!c.ShapeDirty && c.Shape) return;
    if (c.Body != nullptr) RemoveFromWorld(*c.Body);  // its compound holds the old shape
    const ColliderShape spec = c.Owner->Shape();
    // The scale is remembered as the one the shape was built for; CheckTouched compares it with
    // the current one.
    c.Scale = c.Owner->Owner().TransformRef().LossyScale();
    BuiltShape built = Build(spec, c.Scale);
    built.Shape->setUserPointer(&c);
    c.Center = spec.Center;
    c.Volume = built.Volume;
    if (c.Object) {
        // The object gets the new shape while the old one is still alive; the move into c.Shape
        // below frees the old one. The fresh proxy drops pairs and contacts worked out for the old
        // shape.
        c.Object->setCollisionShape(built.Shape.get());
        if (world_) world_->refreshBroadphaseProxy(c.Object.get());
    }
    c.Shape = std::move(built.Shape);
    c.ShapeDirty = false;
}

btTransform PhysicsWorld::ColliderFrame(const ColliderState& c) {
    const Transform& t = c.Owner->Owner().TransformRef();
    // The centre goes through the whole transform, so scale moves it: centre (0, 1, 0) at scale 2
    // and no rotation lies 2 above the object. The frame itself carries no scale, as that is
    // already in the shape.
    return btTransform(ToBt(t.Rotation()), ToBt(t.TransformPoint(c.Center)));
}

void PhysicsWorld::RebuildRole(ColliderState& c) {
    c.RoleDirty = false;
    const bool wasTrigger = c.Trigger;
    c.Trigger = c.Owner->IsTrigger();
    // Turning a trigger into a solid or back changes which shapes make up the body.
    if (wasTrigger != c.Trigger && c.Body != nullptr) c.Body->Dirty = true;
    // A trigger has its own object even on a body, because contact response is switched off per
    // object, not per child shape. A solid has one only without a body.
    const bool own = c.Trigger || c.Body == nullptr;
    if (!own) {
        if (c.Object) {
            world_->removeCollisionObject(c.Object.get());
            c.Object.reset();
        }
        // The shape may still be out of date here; RebuildBody brings it up to date before it uses
        // it.
        return;
    }
    EnsureShape(c);
    const ObjectTag before = c.Tag;
    c.Tag.Kind = c.Trigger ? ObjectKind::Trigger : ObjectKind::StaticSolid;
    c.Tag.Body = c.Trigger ? c.Body : nullptr;
    c.Tag.Collider = &c;
    c.Tag.LayerBits = 1u << c.Layer;
    c.Tag.CollideBits = gMatrix[static_cast<size_t>(c.Layer)];
    c.Tag.Dynamic = false;
    c.Tag.Empty = false;
    const bool fresh = !c.Object;
    if (fresh) {
        c.Object = std::make_unique<btCollisionObject>();
        c.Object->setCollisionShape(c.Shape.get());
        c.Object->setUserPointer(&c.Tag);
        c.Object->setFriction(kFriction);
        const btTransform frame = ColliderFrame(c);
        c.Object->setWorldTransform(frame);
        c.Object->setInterpolationWorldTransform(frame);
        // Records the pose just set, so PushPoses finds nothing to do for a new object.
        c.PushedPos = FromBt(frame.getOrigin());
        c.PushedRot = FromBt(frame.getRotation());
    }
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Contacts are still found and can be reported, but the solver does not push anything apart.
    if (c.Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.Object->setCollisionFlags(flags);
    // Triggers stay awake so that they notice sleeping bodies; static solids sleep like the ground.
    c.Object->forceActivationState(c.Trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (fresh) {
        pendingAdds_.push_back(c.Object.get());  // added at the end of the sync
    } else if (before.Kind != c.Tag.Kind || before.Body != c.Tag.Body || before.LayerBits != c.Tag.LayerBits ||
               before.CollideBits != c.Tag.CollideBits) {
        // Pairs are filtered when they form: changed rules need a fresh proxy.
        world_->refreshBroadphaseProxy(c.Object.get());
    }
}

void PhysicsWorld::RebuildBody(BodyState& b) {
    Rigidbody& rb = *b.Owner;
    if (!b.Body) {
        // Mass 1 is only a start value; ApplyBodySettings sets the real one below. There is no
        // motion state, because poses travel through PushPoses and WriteBack.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b.EmptyShape);
        b.Body = std::make_unique<btRigidBody>(info);
        b.Body->setUserPointer(&b.Tag);
        b.Body->setLinearVelocity(ToBt(b.Velocity));
        b.Body->setAngularVelocity(ToBt(b.AngularVelocity));
    }
    if (b.InWorld) RemoveFromWorld(b);
    b.Solids.clear();
    for (ColliderState* c : b.Attached) {
        if (!c->Trigger) b.Solids.push_back(c);
    }
    // Attached is in the order of arrival, which reparenting changes. Sorting by id gives the same
    // child order and the same rounding of the centre of mass however the body came together.
    std::sort(b.Solids.begin(), b.Solids.end(), [](const ColliderState* x, const ColliderState* y) {
        return x->Owner->GetInstanceID() < y->Owner->GetInstanceID();
    });

    const Transform& t = rb.Owner().TransformRef();
    const Vector3 bodyPos = t.Position();
    const Quaternion bodyRot = t.Rotation();
    const btTransform bodyFrame(ToBt(bodyRot), ToBt(bodyPos));
    const btTransform toBody = bodyFrame.inverse();
    btVector3 weighted(0, 0, 0);
    float totalVolume = 0.0f;
    b.Tag.LayerBits = 0;
    b.Tag.CollideBits = 0;
    for (ColliderState* c : b.Solids) {
        EnsureShape(*c);
        // Relative to the body's transform, not to its centre of mass; Sync checks against this
        // frame to see whether a child has shifted.
        c->LocalFrame = toBody * ColliderFrame(*c);
        weighted += c->LocalFrame.getOrigin() * c->Volume;
        totalVolume += c->Volume;
        b.Tag.LayerBits |= 1u << c->Layer;
        b.Tag.CollideBits |= gMatrix[static_cast<size_t>(c->Layer)];
    }
    // The mean of the solids' centres weighted by volume: volume 1 at x = 0 and volume 3 at x = 2
    // give x = 1.5. A centre set by the user wins, and a body without solids uses its own origin.
    b.Com = b.ComSet ? b.ComUser : (totalVolume > 0.0f ? FromBt(weighted / totalVolume) : Vector3());

    btCollisionShape* shape = &b.EmptyShape;
    b.Compound.reset();
    const btVector3 com = ToBt(b.Com);
    // Bullet puts a body's origin at its centre of mass. A lone shape that sits exactly there,
    // unrotated, can be used directly and spares the compound; a single collider with an offset
    // still qualifies, as the computed centre moves with it.
    if (b.Solids.size() == 1 && NearFrame(b.Solids[0]->LocalFrame, btTransform(btQuaternion::getIdentity(), com))) {
        shape = b.Solids[0]->Shape.get();
    } else if (!b.Solids.empty()) {
        // From five children on, the compound keeps a box tree over them; with fewer, testing each
        // child is cheap enough.
        b.Compound = std::make_unique<btCompoundShape>(b.Solids.size() > 4);
        const btTransform fromCom(btQuaternion::getIdentity(), -com);
        // Child number i is Solids[i]. ColliderOf relies on this to turn a contact's child index
        // back into a collider.
        for (ColliderState* c : b.Solids) b.Compound->addChildShape(fromCom * c->LocalFrame, c->Shape.get());
        shape = b.Compound.get();
    }
    b.Body->setCollisionShape(shape);

    b.Tag.Kind = ObjectKind::Body;
    b.Tag.Body = &b;
    b.Tag.Collider = nullptr;
    b.Tag.Dynamic = !rb.IsKinematic();
    b.Tag.Empty = b.Solids.empty();
    int flags = b.Body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                  btCollisionObject::CF_STATIC_OBJECT);
    if (rb.IsKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.Tag.Empty) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.Body->setCollisionFlags(flags);
    b.Body->setFriction(kFriction);
    b.Body->setRestitution(0.0f);
    // Bullet's own damping stays off, because Step applies drag itself.
    b.Body->setDamping(0.0f, 0.0f);

    const btTransform world(ToBt(bodyRot), ToBt(bodyPos + bodyRot * b.Com));
    b.Body->setWorldTransform(world);
    b.Body->setInterpolationWorldTransform(world);
    b.PushedPos = bodyPos;
    b.PushedRot = bodyRot;
    ApplyBodySettings(b);
    world_->addRigidBody(b.Body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Has to follow addRigidBody, which gives the body the world's gravity, here zero, and would
    // wipe a value set earlier.
    b.Body->setGravity(rb.IsKinematic() || !rb.UseGravity() ? btVector3(0, 0, 0) : ToBt(Gravity));
    if (rb.IsKinematic()) {
        b.Body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (b.WantSleep) {
        b.Body->forceActivationState(ISLAND_SLEEPING);
    } else {
        b.Body->forceActivationState(ACTIVE_TAG);
        b.Body->activate(true);
    }
    if (!b.PendingForce.Equals(Vector3()) || !b.PendingTorque.Equals(Vector3())) {
        if (!rb.IsKinematic()) {
            b.Body->applyCentralForce(ToBt(b.PendingForce));
            b.Body->applyTorque(ToBt(b.PendingTorque));
        }
        // Cleared for kinematic bodies as well, so old forces do not fire if the body turns
        // dynamic later.
        b.PendingForce = b.PendingTorque = Vector3();
    }
    b.InWorld = true;
    b.Dirty = false;
}

void PhysicsWorld::ApplyBodySettings(BodyState& b) {
    if (!b.Body) return;
    Rigidbody& rb = *b.Owner;
    btRigidBody& body = *b.Body;
    if (rb.IsKinematic()) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        const float m = rb.Mass();
        if (body.getCollisionShape() == &b.EmptyShape) {
            // The empty shape has no size to work an inertia from, and Bullet reads zero inertia
            // as infinite, so such a body could not be turned at all.
            inertia.setValue(0.1f * m, 0.1f * m, 0.1f * m);
        } else {
            body.getCollisionShape()->calculateLocalInertia(m, inertia);
        }
        body.setMassProps(m, inertia);
    }
    const RigidbodyConstraints k = rb.Constraints();
    // A factor of 0 freezes an axis and 1 leaves it free; Bullet multiplies the solver's changes
    // by it.
    auto free = [&](RigidbodyConstraints f) { return HasFlag(k, f) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
    // The world-space tensor is derived from the local inertia set above and the body's rotation,
    // so it has to be worked out again.
    body.updateInertiaTensor();
    // The threshold is energy per unit of mass and Bullet wants a speed: from v * v / 2 = 0.005
    // follows v = 0.1. The same number serves as the angular limit in radians per second.
    const float sleep = std::sqrt(2.0f * rb.SleepThreshold());
    body.setSleepingThresholds(sleep, sleep);
    if (!rb.IsKinematic() && !rb.UseGravity()) {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    } else {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    }
    // During RebuildBody the body is not in the world yet, and gravity is set there after it is
    // added.
    if (b.InWorld) body.setGravity(rb.IsKinematic() || !rb.UseGravity() ? btVector3(0, 0, 0) : ToBt(Gravity));
    // Swept tests for the continuous modes, sized by the body's smallest extent.
    if (rb.CollisionDetectionMode() != CollisionDetectionMode::Discrete && !rb.IsKinematic() &&
        body.getCollisionShape() != &b.EmptyShape) {
        btVector3 mn, mx;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 half = (mx - mn) * 0.5f;
        const btScalar smallest = std::min({half.x(), half.y(), half.z()});
        // The sweep starts once a step moves the body further than its smallest half extent. Half
        // extents of 0.5, 0.1 and 1 give a threshold of 0.1 and a swept sphere of radius 0.08,
        // which stays inside the body.
        body.setCcdMotionThreshold(smallest);
        body.setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        // Zero switches the sweep off, which matters when the mode changes back to Discrete.
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
}

// Jumps without travel: both of Bullet's transforms are set, and the velocity stays as it was. A
// body outside the world is skipped, since RebuildBody reads the transform anyway. PushedPos and
// PushedRot are left to the caller.
void PhysicsWorld::TeleportBody(BodyState& b, Vector3 position, Quaternion rotation) {
    if (!b.InWorld) return;
    const btTransform world(ToBt(rotation), ToBt(position + rotation * b.Com));
    b.Body->setWorldTransform(world);
    b.Body->setInterpolationWorldTransform(world);
    if (!b.Owner->IsKinematic()) b.Body->activate(true);
    // The box is refreshed at once, so that queries made before the next step already find the
    // body at its new place.
    world_->updateSingleAabb(b.Body.get());
}

void PhysicsWorld::RefreshLayerMatrix() {
    if (!ReadLayerMatrix(matrix_)) return;
    std::copy(matrix_.begin(), matrix_.end(), gMatrix.begin());
    // Every pair is filtered anew.
    for (ColliderState* c : colliders_) c->RoleDirty = true;
    // Rebuilding takes a body out and adds it again, which makes a new proxy; static solids and
    // triggers get theirs in RebuildRole when their masks have changed.
    for (BodyState* b : bodies_) b->Dirty = true;
    TouchAll();
}

void PhysicsWorld::CheckTouched(ColliderState& c) {
    const Transform& t = c.Owner->Owner().TransformRef();
    if (ChainChanged(c.Chain, t)) c.RoleDirty = true;  // reparented: the body it belongs to may change
    if (c.Owner->IsTrigger() != c.Trigger) c.RoleDirty = true;
    // The tolerance absorbs rounding from the hierarchy, which would otherwise rebuild shapes for
    // nothing.
    if (!c.ShapeDirty && !NearV(t.LossyScale(), c.Scale, 1e-6f)) c.ShapeDirty = true;
    const int32_t layer = c.Owner->Owner().Layer();
    if (layer != c.Layer) {
        c.Layer = layer;
        if (c.Object) {
            // An object of its own needs only a new tag and proxy, so the role is not rebuilt. The
            // body's tag is a union over its solids and cannot be patched for one of them, hence
            // the dirty flag below.
            c.Tag.LayerBits = 1u << layer;
            c.Tag.CollideBits = gMatrix[static_cast<size_t>(layer)];
            world_->refreshBroadphaseProxy(c.Object.get());
        }
        if (c.Body != nullptr) c.Body->Dirty = true;
    }
}

// Only colliders touched since the last sync are looked at: registered, moved (their transform
// or an ancestor), re-layered, reshaped, or near a body that came or went.
void PhysicsWorld::Sync(bool poses) {
    if (!world_) return;
    RefreshLayerMatrix();
    if (std::exchange(structureDirty_, false)) {
        for (ColliderState* c : colliders_) c->RoleDirty = true;
        TouchAll();
    }
    const size_t touched = touched_.size();
    for (size_t i = 0; i < touched; ++i) {
        if (ColliderState* c = touched_[i]) CheckTouched(*c);
    }
    // Owners are settled for all touched colliders before any role is rebuilt, because RebuildRole
    // decides by c.Body whether a collider needs an object of its own.
    for (size_t i = 0; i < touched; ++i) {
        ColliderState* c = touched_[i];
        if (c != nullptr && c->RoleDirty) Resolve(*c);
    }
    for (size_t i = 0; i < touched; ++i) {
        ColliderState* c = touched_[i];
        if (c == nullptr) continue;
        if (c->RoleDirty) {
            RebuildRole(*c);
        } else if (c->ShapeDirty) {
            EnsureShape(*c);
            if (c->Body != nullptr) c->Body->Dirty = true;
        }
    }
    // Smaller batches keep their order.
    if (pendingAdds_.size() >= 64) Scatter(pendingAdds_);
    for (btCollisionObject* o : pendingAdds_) world_->addCollisionObject(o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    pendingAdds_.clear();
    for (BodyState* b : bodies_) {
        if (b->Dirty || !b->InWorld) continue;
        // A child collider moved relative to its body: the compound changes.
        const Transform& t = b->Owner->Owner().TransformRef();
        const btTransform toBody = btTransform(ToBt(t.Rotation()), ToBt(t.Position())).inverse();
        for (ColliderState* c : b->Solids) {
            // A solid on the body's own object moves along with it, so only those on child objects
            // can shift.
            if (&c->Owner->Owner() == &b->Owner->Owner()) continue;  // fixed in the body's frame
            // The comparison is loose because both frames come from world poses: a turning body
            // would otherwise differ by rounding and be rebuilt in step after step.
            if (!NearFrame(toBody * ColliderFrame(*c), c->LocalFrame)) {
                b->Dirty = true;
                break;
            }
        }
    }
    // Comes last of the rebuilding, since a body is put together from the shapes and trigger
    // states settled above.
    for (BodyState* b : bodies_) {
        if (b->Dirty) RebuildBody(*b);
    }
    // Without poses the touched colliders stay queued: their poses are pushed later.
    if (poses) PushPoses();
}

void PhysicsWorld::PushPoses() {
    for (BodyState* b : bodies_) {
        if (!b->InWorld) continue;
        Transform& t = b->Owner->Owner().TransformRef();
        const Vector3 p = t.Position();
        const Quaternion r = t.Rotation();
        // WriteBack records the poses it writes, so a difference here comes from outside the
        // simulation.
        const bool moved = !SameV(p, b->PushedPos) || !SameQ(r, b->PushedRot);
        if (b->Owner->IsKinematic()) {
            if (!moved && !b->HasMovePosition && !b->HasMoveRotation) continue;
            const Vector3 tp = b->HasMovePosition ? b->MovePosition : p;
            const Quaternion tr = b->HasMoveRotation ? b->MoveRotation : r;
            // The body travels from its last pose, so Bullet gives it the velocity that pushes.
            b->Body->setWorldTransform(btTransform(ToBt(tr), ToBt(tp + tr * b->Com)));
            world_->updateSingleAabb(b->Body.get());
            // Records the transform as it is, not the target. The transform reaches the target
            // only in WriteBack, which is why the move flags stay set here.
            b->PushedPos = p;
            b->PushedRot = r;
        } else if (b->HasMovePosition || b->HasMoveRotation || moved) {
            const Vector3 tp = b->HasMovePosition ? b->MovePosition : p;
            const Quaternion tr = b->HasMoveRotation ? b->MoveRotation : r;
            TeleportBody(*b, tp, tr);
            if (b->HasMovePosition || b->HasMoveRotation) {
                t.SetPositionAndRotation(tp, tr);
                b->HasMovePosition = b->HasMoveRotation = false;
            }
            // Read back instead of taken from tp and tr: a child transform may return slightly
            // different numbers, and the exact comparison would see a move next time.
            b->PushedPos = t.Position();
            b->PushedRot = t.Rotation();
        }
    }
    // The colliders with objects of their own that were touched, also by the moves above.
    for (ColliderState* c : touched_) {
        if (c == nullptr) continue;
        c->TouchSlot = -1;
        // A solid on a body has no object to move; it follows the body.
        if (!c->Object) continue;
        const btTransform frame = ColliderFrame(*c);
        const Vector3 p = FromBt(frame.getOrigin());
        const Quaternion r = FromBt(frame.getRotation());
        if (SameV(p, c->PushedPos) && SameQ(r, c->PushedRot)) continue;
        c->Object->setWorldTransform(frame);
        c->Object->setInterpolationWorldTransform(frame);
        // MovingWorld does not walk static objects, so without this the box would stay at the old
        // place.
        world_->updateSingleAabb(c->Object.get());
        c->PushedPos = p;
        c->PushedRot = r;
    }
    touched_.clear();
}

// ---- stepping -------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    if (!world_) return;
    inStep_ = true;
    try {
        Sync(true);
        for (BodyState* b : bodies_) {
            if (!b->InWorld) continue;
            btRigidBody& body = *b->Body;
            Rigidbody& rb = *b->Owner;
            if (!rb.IsKinematic()) {
                // Set on each step, so that a change to Gravity or UseGravity takes effect without
                // marking the body dirty.
                body.setGravity(rb.UseGravity() ? ToBt(Gravity) : btVector3(0, 0, 0));
                if (rb.Constraints() != RigidbodyConstraints::None) {
                    // Velocities set directly bypass Bullet's factors: frozen axes stay frozen.
                    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
                    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
                }
                if (body.isActive()) {
                    // Dividing cannot turn the velocity round: with dt 0.02 and drag 5 it is
                    // divided by 1.1, and a huge drag only brings it close to zero. Multiplying by
                    // 1 - dt * drag would reverse it above a drag of 50.
                    if (rb.Drag() > 0.0f) body.setLinearVelocity(body.getLinearVelocity() / (1.0f + dt * rb.Drag()));
                    if (rb.AngularDrag() > 0.0f) {
                        body.setAngularVelocity(body.getAngularVelocity() / (1.0f + dt * rb.AngularDrag()));
                    }
                }
            }
            // Taken after drag and before the solver, so that collision events can report the
            // speed of the approach and not what is left after the impact.
            b->PreStepVelocity = FromBt(body.getLinearVelocity());
        }
        // Zero substeps means exactly one step of dt, with no time saved up inside Bullet and no
        // interpolation.
        world_->stepSimulation(dt, 0, dt);
        WriteBack();
        CollectPairs();
    } catch (...) {
        // Left set, the flag would keep the world from being destroyed from then on.
        inStep_ = false;
        throw;
    }
    // Lowered before the events go out, so handlers are not treated as running inside the step.
    inStep_ = false;
    Deliver();
    DestroyWorldIfEmpty();
}

void PhysicsWorld::WriteBack() {
    for (BodyState* b : bodies_) {
        if (!b->InWorld) continue;
        Transform& t = b->Owner->Owner().TransformRef();
        // For a kinematic body the transform leads, so it is written only when a move was
        // requested.
        if (b->Owner->IsKinematic()) {
            if (b->HasMovePosition || b->HasMoveRotation) {
                t.SetPositionAndRotation(b->HasMovePosition ? b->MovePosition : t.Position(),
                                         b->HasMoveRotation ? b->MoveRotation : t.Rotation());
                b->HasMovePosition = b->HasMoveRotation = false;
                b->PushedPos = t.Position();
                b->PushedRot = t.Rotation();
            }
            continue;
        }
        // A sleeping body has not moved; skipping it also avoids waking up everything that watches
        // its transform.
        if (!b->Body->isActive()) continue;
        b->WantSleep = false;  // woken since Sleep()
        const btTransform& w = b->Body->getWorldTransform();
        const Quaternion r = FromBt(w.getRotation());
        // Undoes position + rotation * Com: with the centre of mass at (0, 1, 0), no rotation and
        // Bullet's origin at (3, 5, 0), the transform goes to (3, 4, 0).
        t.SetPositionAndRotation(FromBt(w.getOrigin()) - r * b->Com, r);
        b->PushedPos = t.Position();
        b->PushedRot = t.Rotation();
    }
}

ColliderState* PhysicsWorld::ColliderOf(const btCollisionObject* object, int32_t childIndex) {
    const ObjectTag* tag = TagOf(object);
    if (tag == nullptr) return nullptr;
    if (tag->Kind != ObjectKind::Body) return tag->Collider;
    const BodyState& b = *tag->Body;
    if (b.Solids.empty()) return nullptr;
    // A shape used directly has no children, so whatever index Bullet reports is ignored.
    if (!b.Compound) return b.Solids[0];
    if (childIndex < 0 || childIndex >= static_cast<int32_t>(b.Solids.size())) return nullptr;
    return b.Solids[static_cast<size_t>(childIndex)];
}

bool PhysicsWorld::QueryAccepts(const ColliderState& c, int32_t layerMask, QueryTriggerInteraction qti) const {
    if (!c.Registered) return false;
    // The cast keeps the bit test unsigned; a mask of -1 has all 32 bits set and accepts every
    // layer.
    if ((static_cast<uint32_t>(layerMask) & (1u << c.Layer)) == 0) return false;
    if (c.Trigger) {
        if (qti == QueryTriggerInteraction::Ignore) return false;
        if (qti == QueryTriggerInteraction::UseGlobal && !QueriesHitTriggers) return false;
    }
    return true;
}

void PhysicsWorld::CollectPairs() {
    std::vector<PairHit>& hits = hits_;
    hits.clear();
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // A manifold exists as soon as two boxes overlap, so it may hold no contact at all.
        if (m->getNumContacts() == 0) continue;
        const ObjectTag* t0 = TagOf(m->getBody0());
        const ObjectTag* t1 = TagOf(m->getBody1());
        if (t0 == nullptr || t1 == nullptr) continue;
        const bool trigger = t0->Kind == ObjectKind::Trigger || t1->Kind == ObjectKind::Trigger;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // A trigger needs a real touch, while solids count up to a small gap: a point at
            // distance 0.004 counts for two solids but not for a trigger.
            if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
            ColliderState* c0 = ColliderOf(m->getBody0(), pt.m_index0);
            ColliderState* c1 = ColliderOf(m->getBody1(), pt.m_index1);
            if (c0 == nullptr || c1 == nullptr || !LayersMeet(c0->Layer, c1->Layer)) continue;
            const PairEntry pair = MakePair(c0, c1);
            // MakePair decides which collider is A, so it is noted whether that is Bullet's body
            // 0; the normal is turned by this later.
            hits.push_back({pair, static_cast<uint32_t>(hits.size()), trigger, {m, j, pair.A == c0}});
        }
    }
    // Brings the hits of one pair together, triggers first. Order settles ties, as std::sort does
    // not keep equal elements in place and the points would otherwise change order between runs.
    std::sort(hits.begin(), hits.end(), [](const PairHit& x, const PairHit& y) {
        if (x.Trigger != y.Trigger) return x.Trigger;
        return x.Pair.Key != y.Pair.Key ? x.Pair.Key < y.Pair.Key : x.Order < y.Order;
    });
    pairs_.Triggers.clear();
    pairs_.Contacts.clear();
    points_.clear();
    for (const PairHit& h : hits) {
        // Each contact pair owns one run of points_, from the size passed here over RefCount
        // entries. Sorted keys 5, 5, 7 give pair 5 a start of 0 and two points, and pair 7 a start
        // of 2 and one point.
        PairEntry& entry = EntryFor(h.Trigger ? pairs_.Triggers : pairs_.Contacts, h.Pair, points_.size());
        if (!h.Trigger) {
            points_.push_back(h.Point);
            entry.RefCount += 1;
        }
    }

    // Enter / stay / exit against the last step, and the events with someone to hear them.
    auto velocityOf = [](const ColliderState& c) {
        // A body out of the world counts as standing still, as does a collider without a body.
        if (c.Body == nullptr || !c.Body->InWorld) return Vector3();
        return c.Body->Tag.Dynamic ? c.Body->PreStepVelocity : FromBt(c.Body->Body->getLinearVelocity());
    };
    // Builds the report as self sees it, so one contact yields two reports with opposite normals
    // and relative velocities. Without a pair entry it has no points and no impulse.
    auto side = [&](const ColliderState& self, const ColliderState& other, const PairEntry* pair, bool selfIsA) {
        Collision col;
        col.Collider = Ref<Collider>(other.Owner);
        if (other.Body != nullptr) col.Rigidbody = Ref<Rigidbody>(other.Body->Owner);
        col.RelativeVelocity = velocityOf(other) - velocityOf(self);
        if (pair == nullptr) return col;
        for (const ContactRef& ref : PointsOf(*pair, points_)) {
            const btManifoldPoint& pt = ref.Manifold->getContactPoint(ref.Index);
            // Bullet's normal points from body 1 towards body 0.
            const bool selfIsBody0 = ref.AIsBody0 == selfIsA;
            // Turned to point towards self: for a box resting on the ground, the box is told up
            // and the ground down.
            const Vector3 normal = FromBt(selfIsBody0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
            ContactPoint cp;
            cp.Point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.Normal = normal;
            cp.ThisCollider = Ref<Collider>(self.Owner);
            cp.OtherCollider = col.Collider;
            cp.Separation = pt.getDistance();
            col.Contacts.push_back(cp);
            // Adds up the push along the normals only; friction is not part of it.
            col.Impulse += normal * pt.getAppliedImpulse();
        }
        return col;
    };
    // The points refer to Bullet's manifolds, which the next step or a removed object can change,
    // so the reports are built here and not during delivery.
    pairs_.BuildStepEvents(byId_, HearsTrigger, HearsCollision, side);
}

void PhysicsWorld::Deliver() { pairs_.Deliver<Traits3D>(); }

}  // namespace Engine::Detail
