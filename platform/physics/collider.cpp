/*
 * Connects a collider component to the physics world and answers geometric queries about it.
 * Enabling registers its state, disabling or destroying removes it, and setters mark the shape as
 * changed. The queries don't read the world's stored bodies: they take the description from Shape
 * and combine it with the current transform, so they reflect moves made since the last physics
 * step. An unregistered collider gives neutral answers, such as empty bounds, the input point or
 * no hit.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/engine/scene_object.h"
#include "platform/physics/detail/physics_world.h"

namespace Engine {

namespace {

// World frame of a collider and the scale its shape takes, from the current transform.
struct Placement {
    // The shape's own centre offset after the full transform, not the object's position.
    Vector3 Center;
    Quaternion Rotation;
    Vector3 Scale;
};

Placement PlacementOf(const Collider& c, const Detail::ColliderShape& spec) {
    const Engine::Transform& t = c.Owner().TransformRef();
    const Vector3 s = t.LossyScale();
    // Absolute scale, so mirrored objects still get non-negative extents and radii.
    return {t.TransformPoint(spec.Center), t.Rotation(), Vector3(std::fabs(s.X), std::fabs(s.Y), std::fabs(s.Z))};
}

Vector3 HalfExtents(const Detail::ColliderShape& box, const Placement& at) {
    // Never negative for finite input, which the std::clamp calls in ClosestPoint rely on, since
    // they need a low bound no greater than the high one.
    return Vector3::Scale(Vector3(std::fabs(box.Size.X), std::fabs(box.Size.Y), std::fabs(box.Size.Z)), at.Scale) * 0.5f;
}

Vector3 AxisOf(int32_t direction) {
    return direction == 0 ? Vector3::Right() : (direction == 2 ? Vector3::Forward() : Vector3::Up());
}

// Capsule as a segment (world) and a radius.
void CapsuleSegment(const Detail::ColliderShape& spec, const Placement& at, Vector3& a, Vector3& b, float& radius) {
    const int32_t d = spec.Direction;
    const float axisScale = d == 0 ? at.Scale.X : (d == 1 ? at.Scale.Y : at.Scale.Z);
    // The radius follows the larger of the two scales across the axis, as a capsule's
    // cross-section stays round under uneven scaling.
    const float radialScale = d == 0 ? std::max(at.Scale.Y, at.Scale.Z)
                                     : (d == 1 ? std::max(at.Scale.X, at.Scale.Z) : std::max(at.Scale.X, at.Scale.Y));
    radius = std::fabs(spec.Radius) * radialScale;
    // The height includes both caps, so the radius is taken off each half. At scale 1, height 2
    // and radius 0.5 leave 0.5 either side of the centre; height 0.8 would give -0.1, is raised to
    // 0, and the capsule becomes a sphere.
    const float half = std::max(std::fabs(spec.Height) * axisScale * 0.5f - radius, 0.0f);
    const Vector3 axis = at.Rotation * AxisOf(d);
    a = at.Center - axis * half;
    b = at.Center + axis * half;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // A capsule shrunk to a sphere has both ends at one point; returning it avoids a division by
    // zero.
    if (len2 <= 0.0f) return a;
    // The projection gives a fraction along the segment, and clamping it to 0..1 keeps the result
    // between the ends.
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

}  // namespace

// The state exists for the collider's whole life and points back to it, so callers need no null
// check on state_.
Collider::Collider() : state_(std::make_unique<Detail::ColliderState>()) { state_->Owner = this; }

// Runs before state_ is freed, so the world is told to let go while the object still exists.
// Unregister may already have run on disable or destroy, so it has to accept repeated calls.
Collider::~Collider() { Detail::PhysicsWorld::Get().Unregister(*state_); }

void Collider::IsTrigger(bool value) {
    isTrigger_ = value;
    // An unregistered collider has nothing to update in the world; the new flag is simply kept.
    if (state_->Registered) Detail::PhysicsWorld::Get().Touch(*state_);
}

void Collider::ShapeChanged() {
    // Set even while unregistered, so the change is not lost before the collider is enabled.
    state_->ShapeDirty = true;
    if (state_->Registered) Detail::PhysicsWorld::Get().Touch(*state_);
}

void Collider::ComponentEnabled() { Detail::PhysicsWorld::Get().Register(*state_); }
void Collider::ComponentDisabled() { Detail::PhysicsWorld::Get().Unregister(*state_); }
void Collider::ComponentDestroyed() { Detail::PhysicsWorld::Get().Unregister(*state_); }

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    if (!state_->Registered) return Ref<Rigidbody>();
    // Walked each time, so the answer is right before the next step has re-resolved the body.
    return Detail::AttachedBody<Rigidbody>(Owner().TransformRef());
}

Bounds Collider::Bounds() const {
    if (!state_->Registered) return Engine::Bounds();
    const Detail::ColliderShape spec = Shape();
    const Placement at = PlacementOf(*this, spec);
    switch (spec.Type) {
        case Detail::ColliderShape::Kind::Box: {
            const Vector3 h = HalfExtents(spec, at);
            const Vector3 x = at.Rotation * Vector3(h.X, 0, 0), y = at.Rotation * Vector3(0, h.Y, 0),
                          z = at.Rotation * Vector3(0, 0, h.Z);
            // Sums the absolute reach of the three rotated half axes along each world axis, giving
            // the tightest axis-aligned box. A cube of size 2 turned 45 degrees about y reaches
            // 0.707 + 0.707 = 1.414 along x.
            const Vector3 e(std::fabs(x.X) + std::fabs(y.X) + std::fabs(z.X), std::fabs(x.Y) + std::fabs(y.Y) + std::fabs(z.Y),
                            std::fabs(x.Z) + std::fabs(y.Z) + std::fabs(z.Z));
            // Bounds takes a full size, hence the doubled half extents.
            return Engine::Bounds(at.Center, e * 2.0f);
        }
        case Detail::ColliderShape::Kind::Sphere: {
            // The largest axis scale is used, so an unevenly scaled sphere stays a sphere.
            const float r = std::fabs(spec.Radius) * std::max({at.Scale.X, at.Scale.Y, at.Scale.Z});
            return Engine::Bounds(at.Center, Vector3(r, r, r) * 2.0f);
        }
        case Detail::ColliderShape::Kind::Capsule: {
            Vector3 a, b;
            float r;
            CapsuleSegment(spec, at, a, b, r);
            // Starts as a point at one end, grows to the other, then widens by the radius on all
            // sides; Expand is given the diameter because it acts on the full size.
            Engine::Bounds box(a, Vector3());
            box.Encapsulate(b);
            box.Expand(2.0f * r);
            return box;
        }
        case Detail::ColliderShape::Kind::Hull: {
            const Engine::Transform& t = Owner().TransformRef();
            // Starts from a real point, as an empty box at the origin would wrongly pull the
            // origin in. The point list must not be empty. Points go through the full transform,
            // so the placement computed above is not used here.
            Engine::Bounds box(t.TransformPoint(spec.Points->front()), Vector3());
            for (const Vector3& p : *spec.Points) box.Encapsulate(t.TransformPoint(p));
            return box;
        }
    }
    return Engine::Bounds();
}

Vector3 Collider::ClosestPointOnBounds(Vector3 position) const {
    if (!state_->Registered) return position;
    return Bounds().ClosestPoint(position);
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    if (!state_->Registered) return position;
    const Detail::ColliderShape spec = Shape();
    const Placement at = PlacementOf(*this, spec);
    switch (spec.Type) {
        case Detail::ColliderShape::Kind::Box: {
            const Vector3 h = HalfExtents(spec, at);
            const Quaternion inv = Quaternion::Inverse(at.Rotation);
            // Moves the point into the box's unrotated frame, where the closest point is a clamp
            // per axis; the result is then rotated back.
            const Vector3 local = inv * (position - at.Center);
            const Vector3 clamped(std::clamp(local.X, -h.X, h.X), std::clamp(local.Y, -h.Y, h.Y),
                                  std::clamp(local.Z, -h.Z, h.Z));
            return at.Center + at.Rotation * clamped;
        }
        case Detail::ColliderShape::Kind::Sphere: {
            const float r = std::fabs(spec.Radius) * std::max({at.Scale.X, at.Scale.Y, at.Scale.Z});
            const Vector3 d = position - at.Center;
            // A point inside the solid is its own closest point, which also avoids normalising a
            // zero vector at the centre.
            if (d.SqrMagnitude() <= r * r) return position;
            return at.Center + d.Normalized() * r;
        }
        case Detail::ColliderShape::Kind::Capsule: {
            Vector3 a, b;
            float r;
            CapsuleSegment(spec, at, a, b, r);
            // Reduces the capsule to a sphere around the nearest axis point, so the rest matches
            // the sphere case.
            const Vector3 axisPoint = ClosestOnSegment(a, b, position);
            const Vector3 d = position - axisPoint;
            if (d.SqrMagnitude() <= r * r) return position;
            return axisPoint + d.Normalized() * r;
        }
        case Detail::ColliderShape::Kind::Hull: {
            // Distance between the hull and a point, by GJK.
            auto hull = Detail::BuildShape(spec, Owner().TransformRef().LossyScale());
            // A sphere of radius 0 stands for the query point, because the detector works on two
            // convex shapes.
            btSphereShape point(0.0f);
            btVoronoiSimplexSolver simplex;
            btGjkPairDetector gjk(static_cast<btConvexShape*>(hull.get()), &point, &simplex, nullptr);
            btGjkPairDetector::ClosestPointInput input;
            const Engine::Transform& t = Owner().TransformRef();
            // Rotation and position only: the scale was already given to BuildShape.
            input.m_transformA = btTransform(Detail::ToBt(t.Rotation()), Detail::ToBt(t.Position()));
            input.m_transformB = btTransform(btQuaternion::getIdentity(), Detail::ToBt(position));
            btPointCollector out;
            gjk.getClosestPoints(input, out, nullptr);
            // No result or no positive distance means the point touches or lies within the hull,
            // so it is returned unchanged.
            if (!out.m_hasResult || out.m_distance <= 0.0f) return position;
            // The collector reports the point on B (the query point) and the normal towards it.
            return Detail::FromBt(out.m_pointInWorld + out.m_normalOnBInWorld * out.m_distance);
        }
    }
    return position;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!state_->Registered || !(maxDistance > 0.0f)) return false;
    const Detail::ColliderShape spec = Shape();
    auto shape = Detail::BuildShape(spec, Owner().TransformRef().LossyScale());
    // Declared after shape and so destroyed before it, which keeps the raw shape pointer valid for
    // the object's whole life.
    btCollisionObject object;
    object.setCollisionShape(shape.get());
    const Engine::Transform& t = Owner().TransformRef();
    object.setWorldTransform(btTransform(Detail::ToBt(t.Rotation()), Detail::ToBt(t.TransformPoint(spec.Center))));
    // The ray test needs a finite end point, so an infinite distance is replaced by a long finite
    // one.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const btVector3 from = Detail::ToBt(ray.Origin()), to = Detail::ToBt(ray.Origin() + ray.Direction() * reach);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    // Tests this one temporary object directly, so other colliders can neither block the ray nor
    // be reported.
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
                                    &object, shape.get(), object.getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    // Reached only on a hit, so a miss leaves the caller's hitInfo untouched; the reset clears
    // values from an earlier query.
    hitInfo = RaycastHit();
    hitInfo.Point = Detail::FromBt(cb.m_hitPointWorld);
    hitInfo.Normal = Detail::FromBt(cb.m_hitNormalWorld.normalized());
    // The fraction is relative to the segment tested, so it is scaled by reach: 0.25 of a reach of
    // 40 gives 10.
    hitInfo.Distance = cb.m_closestHitFraction * reach;
    hitInfo.Collider = Ref<Collider>(const_cast<Collider*>(this));
    hitInfo.Rigidbody = AttachedRigidbody();
    return true;
}

}  // namespace Engine
