/*
 * Answers 3D physics queries by running Bullet tests on the PhysicsWorld and turning the results
 * into hits and collider references. Ray queries go through Cast and overlap queries through
 * Overlap; both call QueryWorld first to bring the world up to date, then filter what Bullet
 * reports with ColliderOf and QueryAccepts. SphereCast runs its own sweep with the same filter,
 * while ComputePenetration poses two temporary objects and tests just that pair. Settings are
 * passed on to the world or to the project's layer matrix, and Simulate refuses to start a step
 * while one is running or delivering.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/project_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/detail/physics_world.h"

namespace Engine {

namespace {

using Detail::ColliderState;
using Detail::FromBt;
using Detail::PhysicsWorld;
using Detail::ToBt;

PhysicsWorld& World() { return PhysicsWorld::Get(); }

// The world ready for a query: rebuilt where it changed, transforms pushed when asked for.
btDiscreteDynamicsWorld* QueryWorld() {
    PhysicsWorld& w = World();
    // A query does not create a world. Callers treat null as "nothing hit" and return an empty
    // result.
    if (!w.HasWorld()) return nullptr;
    w.Sync(w.AutoSyncTransforms);
    return w.World();
}

void CheckLayer(int32_t layer, const char* name) {
    if (layer < 0 || layer > 31) {
        throw ArgumentOutOfRangeException(name, "Layer numbers must be between 0 and 31.", String(std::to_string(layer)));
    }
}

float CheckRadius(float value, const char* name) {
    // Written as !(value >= 0) so that NaN, which fails every ordered comparison, is refused as
    // well; isfinite then catches positive infinity.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw ArgumentOutOfRangeException(name, "The value must be 0 or more and finite.");
    }
    return value;
}

// Rays beyond this length are cut: Bullet needs an end point.
constexpr float kFar = 1e6f;

// Infinity, the default distance of the casts, becomes 1e6. A finite distance is passed on
// unchanged, even a larger one such as 2e6.
float Reach(float maxDistance) { return std::isfinite(maxDistance) ? maxDistance : kFar; }

RaycastHit MakeHit(const ColliderState& c, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.Point = FromBt(point);
    // A normal of almost zero length is passed through as it is, because normalising it would
    // divide by nearly zero.
    hit.Normal = FromBt(normal.fuzzyZero() ? normal : normal.normalized());
    hit.Distance = distance;
    hit.Collider = Ref<Collider>(c.Owner);
    hit.Rigidbody = c.Owner->AttachedRigidbody();
    return hit;
}

// Collects every accepted ray hit (Bullet reports one per object part).
struct RayCollector : btCollisionWorld::RayResultCallback {
    // Bullet's base callback does not keep the ray's ends, and addSingleResult needs them to turn
    // a hit fraction into a world point.
    btVector3 From, To;
    int32_t Mask;
    QueryTriggerInteraction Qti;
    bool AllHits;
    std::vector<std::pair<float, RaycastHit>> Hits;

    RayCollector(btVector3 from, btVector3 to, int32_t mask, QueryTriggerInteraction qti, bool all)
        : From(from), To(to), Mask(mask), Qti(qti), AllHits(all) {}

    // Bullet uses the returned fraction to cut off the rest of the ray. Returning
    // m_closestHitFraction unchanged for a refused collider lets the ray carry on through it to
    // whatever lies behind.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child's index in m_triangleIndex; -1 says that no
        // part was named.
        const int32_t child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        if (c == nullptr || !World().QueryAccepts(*c, Mask, Qti)) return m_closestHitFraction;
        // The normal may arrive in the object's local frame, in which case the object's rotation
        // takes it to world space.
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const btVector3 point = From.lerp(To, r.m_hitFraction);
        // The fraction is kept beside the hit for sorting. On a ray 20 long, fraction 0.25 gives a
        // point 5 from the origin, and so a Distance of 5.
        Hits.emplace_back(r.m_hitFraction, MakeHit(*c, point, normal, (point - From).length()));
        m_collisionObject = r.m_collisionObject;
        // When all hits are wanted the fraction stays at its initial 1, so farther colliders are
        // still reported. Otherwise each hit shortens the ray to itself.
        if (!AllHits) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

std::vector<RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance, int32_t mask,
                             QueryTriggerInteraction qti, bool all) {
    std::vector<RaycastHit> out;
    Detail::CheckFinite(origin, "origin");
    Detail::CheckFinite(direction, "direction");
    const Vector3 dir = direction.Normalized();
    // A zero direction gives no end point to aim at, and !(maxDistance > 0) also turns away NaN.
    // Both return before QueryWorld, so no sync is done for them.
    if (dir.Equals(Vector3()) || !(maxDistance > 0.0f)) return out;
    btDiscreteDynamicsWorld* world = QueryWorld();
    if (world == nullptr) return out;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * Reach(maxDistance));
    RayCollector cb(from, to, mask, qti, all);
    world->rayTest(from, to, cb);
    // Bullet does not report hits in order of distance. Equal fractions keep the order in which
    // they were reported.
    std::stable_sort(cb.Hits.begin(), cb.Hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Even a nearest-hit cast can collect several, as when fractions 0.8, 0.5 and 0.3 are found in
    // turn. After sorting, the first is the nearest, here 0.3.
    if (!all && cb.Hits.size() > 1) cb.Hits.resize(1);
    for (auto& h : cb.Hits) out.push_back(std::move(h.second));
    return out;
}

// Colliders touching a query shape.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    int32_t Mask;
    QueryTriggerInteraction Qti;
    const btCollisionObject* Probe;
    std::vector<ColliderState*> Found;

    OverlapCollector(int32_t mask, QueryTriggerInteraction qti, const btCollisionObject* probe)
        : Mask(mask), Qti(qti), Probe(probe) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance is a gap between the shapes; zero is touching and a negative value
        // is overlap.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe can be either body of the pair, so the collider is looked up from the other
        // one, with that side's own child index.
        const bool probeFirst = w0->getCollisionObject() == Probe;
        ColliderState* c = probeFirst ? PhysicsWorld::ColliderOf(w1->getCollisionObject(), index1)
                                      : PhysicsWorld::ColliderOf(w0->getCollisionObject(), index0);
        // One collider can produce several contact points, so it is added just the first time it
        // is seen.
        if (c != nullptr && World().QueryAccepts(*c, Mask, Qti) &&
            std::find(Found.begin(), Found.end(), c) == Found.end()) {
            Found.push_back(c);
        }
        return 0;
    }
};

std::vector<Ref<Collider>> Overlap(btConvexShape& shape, const btTransform& pose, int32_t mask,
                                   QueryTriggerInteraction qti) {
    std::vector<Ref<Collider>> out;
    btDiscreteDynamicsWorld* world = QueryWorld();
    if (world == nullptr) return out;
    // The probe stays out of the world's object list and borrows the caller's shape, which must
    // live until contactTest returns.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector cb(mask, qti, &probe);
    world->contactTest(&probe, cb);
    // Sorting by instance ID makes the result independent of the order in which Bullet found the
    // contacts.
    std::sort(cb.Found.begin(), cb.Found.end(), [](const ColliderState* a, const ColliderState* b) {
        return a->Owner->GetInstanceID() < b->Owner->GetInstanceID();
    });
    out.reserve(cb.Found.size());
    for (ColliderState* c : cb.Found) out.emplace_back(c->Owner);
    return out;
}

// A radius of 0 still probes a point.
btScalar ProbeRadius(float radius) { return std::max(radius, 1e-4f); }

}  // namespace

Vector3 Physics::Gravity() { return World().Gravity; }
// A non-finite vector is refused before the assignment, so the old gravity stays in force.
void Physics::Gravity(Vector3 value) { World().Gravity = Detail::CheckFinite(value, "value"); }
bool Physics::QueriesHitTriggers() { return World().QueriesHitTriggers; }
void Physics::QueriesHitTriggers(bool value) { World().QueriesHitTriggers = value; }
bool Physics::AutoSyncTransforms() { return World().AutoSyncTransforms; }
void Physics::AutoSyncTransforms(bool value) { World().AutoSyncTransforms = value; }

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    // The matrix stores whether two layers collide, the opposite of ignoring them. So ignore =
    // true is stored as false, and the getter below negates it back.
    ProjectSettings::LayerCollisionsInUse().Collides(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return !ProjectSettings::LayerCollisionsInUse().Collides(layer1, layer2);
}

void Physics::Simulate(float step) {
    if (!(step > 0.0f) || !std::isfinite(step)) {
        throw ArgumentOutOfRangeException("step", "The step must be above 0 and finite.");
    }
    PhysicsWorld& w = World();
    // Simulate called from a physics callback would begin a second step before the first has
    // finished, so either flag refuses it.
    if (w.InStep() || w.Delivering()) throw InvalidOperationException("The physics scene is already being stepped.");
    w.Step(step);
}

void Physics::SyncTransforms() {
    // Passes true whatever AutoSyncTransforms says, so code that has turned the automatic push off
    // can still do it by hand. Without a world the call does nothing.
    if (World().HasWorld()) World().Sync(true);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    return !Cast(origin, direction, maxDistance, layerMask, queryTriggerInteraction, false).empty();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    auto hits = Cast(origin, direction, maxDistance, layerMask, queryTriggerInteraction, false);
    if (hits.empty()) {
        // Clears whatever an earlier call left in hitInfo, so a miss cannot be read as an old hit.
        hitInfo = RaycastHit();
        return false;
    }
    hitInfo = std::move(hits.front());
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    return Raycast(ray.Origin(), ray.Direction(), maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    return Raycast(ray.Origin(), ray.Direction(), hitInfo, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
    return Cast(origin, direction, maxDistance, layerMask, queryTriggerInteraction, true);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
    return RaycastAll(ray.Origin(), ray.Direction(), maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    // Cleared ahead of the argument checks, so hitInfo is empty after an exception as well as
    // after a miss.
    hitInfo = RaycastHit();
    Detail::CheckFinite(origin, "origin");
    Detail::CheckFinite(direction, "direction");
    CheckRadius(radius, "radius");
    const Vector3 dir = direction.Normalized();
    if (dir.Equals(Vector3()) || !(maxDistance > 0.0f)) return false;
    btDiscreteDynamicsWorld* world = QueryWorld();
    if (world == nullptr) return false;
    // Keeps a single best hit, so nothing needs sorting afterwards. m_closestHitFraction starts at
    // 1 and doubles as the fraction of that hit.
    struct Sweep : btCollisionWorld::ConvexResultCallback {
        int32_t Mask;
        QueryTriggerInteraction Qti;
        ColliderState* Best = nullptr;
        btVector3 Point, Normal;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            const int32_t child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
            if (c == nullptr || !World().QueryAccepts(*c, Mask, Qti)) return m_closestHitFraction;
            // A sphere that starts inside a collider does not hit it.
            if (r.m_hitFraction <= 0.0f || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            Best = c;
            // Despite the field's name, Bullet gives this point in world space, so unlike the
            // normal it needs no conversion.
            Point = r.m_hitPointLocal;
            Normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return m_closestHitFraction;
        }
    } cb;
    cb.Mask = layerMask;
    cb.Qti = queryTriggerInteraction;
    btSphereShape sphere(ProbeRadius(radius));
    const float reach = Reach(maxDistance);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
    world->convexSweepTest(&sphere, from, to, cb);
    if (cb.Best == nullptr) return false;
    // The fraction is scaled by the same reach that placed the end of the sweep: 0.25 of 40 gives
    // 10. That is how far the sphere's centre travelled, not the distance from origin to the
    // contact point.
    hitInfo = MakeHit(*cb.Best, cb.Point, cb.Normal, cb.m_closestHitFraction * reach);
    return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction queryTriggerInteraction) {
    return SphereCast(ray.Origin(), radius, ray.Direction(), hitInfo, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                                  QueryTriggerInteraction queryTriggerInteraction) {
    Detail::CheckFinite(position, "position");
    CheckRadius(radius, "radius");
    btSphereShape sphere(ProbeRadius(radius));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, queryTriggerInteraction);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               int32_t layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    Detail::CheckFinite(center, "center");
    Detail::CheckFinite(orientation, "orientation");
    CheckRadius(halfExtents.X, "halfExtents");
    CheckRadius(halfExtents.Y, "halfExtents");
    CheckRadius(halfExtents.Z, "halfExtents");
    // Each half extent is raised to at least 1e-4, so a flat box of (1, 0, 1) is probed as (1,
    // 0.0001, 1).
    btBoxShape box(btVector3(ProbeRadius(halfExtents.X), ProbeRadius(halfExtents.Y), ProbeRadius(halfExtents.Z)));
    return Overlap(box, btTransform(ToBt(orientation.Normalized()), ToBt(center)), layerMask, queryTriggerInteraction);
}

bool Physics::CheckSphere(Vector3 position, float radius, int32_t layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    // Gathers the full overlap list just to see whether it is empty, so it costs as much as
    // OverlapSphere.
    return !OverlapSphere(position, radius, layerMask, queryTriggerInteraction).empty();
}

bool Physics::ComputePenetration(const Ref<Collider>& colliderA, Vector3 positionA, Quaternion rotationA,
                                 const Ref<Collider>& colliderB, Vector3 positionB, Quaternion rotationB,
                                 Vector3& direction, float& distance) {
    if (!colliderA) throw ArgumentNullException("colliderA");
    if (!colliderB) throw ArgumentNullException("colliderB");
    // Both outputs are reset first and stay zero when the colliders do not overlap.
    direction = Vector3();
    distance = 0.0f;
    // No Sync is made: positions and rotations come from the arguments, and scale is read straight
    // from each collider's transform.
    PhysicsWorld& w = World();
    if (!w.HasWorld()) return false;
    // Each collider at the given pose, its centre and scale as on its own transform.
    struct Posed {
        // Object holds a raw pointer to Shape, so the two are kept together. Members are destroyed
        // in reverse order, so Object goes first.
        std::unique_ptr<btCollisionShape> Shape;
        btCollisionObject Object;
    };
    auto pose = [](const Collider& c, Vector3 p, Quaternion r, Posed& out) {
        const Detail::ColliderShape spec = c.Shape();
        const Vector3 scale = c.Owner().TransformRef().LossyScale();
        out.Shape = Detail::BuildShape(spec, scale);
        out.Object.setCollisionShape(out.Shape.get());
        const Quaternion rot = r.Normalized();
        // The centre is scaled, then rotated, then moved. With centre (1, 0, 0), scale 2 and a
        // quarter turn taking X to Y, the offset from p is (0, 2, 0).
        out.Object.setWorldTransform(btTransform(ToBt(rot), ToBt(p + rot * Vector3::Scale(spec.Center, scale))));
    };
    Posed a, b;
    pose(*colliderA, Detail::CheckFinite(positionA, "positionA"), Detail::CheckFinite(rotationA, "rotationA"), a);
    pose(*colliderB, Detail::CheckFinite(positionB, "positionB"), Detail::CheckFinite(rotationB, "rotationB"), b);
    struct Deepest : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* A = nullptr;
        float Depth = 0.0f;
        btVector3 Normal{0, 0, 0};
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Depth starts at 0 and overlap is negative, so a contact must be deeper than the one
            // kept so far: -0.1 gives way to -0.3, while mere touching at 0 is passed over.
            if (cp.getDistance() >= Depth) return 0;
            Depth = cp.getDistance();
            // The normal points from body 1 to body 0: the way out for body 0.
            Normal = w0->getCollisionObject() == A ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            return 0;
        }
    } cb;
    cb.A = &a.Object;
    // Tests these two objects against each other, so the other colliders in the world play no
    // part.
    w.World()->contactPairTest(&a.Object, &b.Object, cb);
    // Depth still at 0 means no overlapping contact was found, and Normal is then zero and must
    // not be normalised. A depth of -0.3 is returned as distance 0.3.
    if (cb.Depth >= 0.0f) return false;
    direction = FromBt(cb.Normal.normalized());
    distance = -cb.Depth;
    return true;
}

}  // namespace Engine
