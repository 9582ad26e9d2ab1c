/*
 * Runs 2D physics settings, manual stepping and spatial queries against the single Box2D world
 * that Physics2DWorld::Get() owns. Circle queries share Overlapping and ray queries share Cast,
 * while OverlapPoint walks the collider list itself. Each of them goes through QueryWorld before
 * reading the world, then drops colliders that QueryAccepts turns down for the layer mask. Box2D
 * answers in fixtures, so the helpers map these back to colliders and report each collider once,
 * however many fixtures it has.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/detail/physics2d_world.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace Engine {

namespace {

using Detail::Collider2DState;
using Detail::FromB2;
using Detail::Physics2DWorld;
using Detail::ToB2;

Physics2DWorld& World() { return Physics2DWorld::Get(); }

b2World* QueryWorld() {
    Physics2DWorld& w = World();
    if (w.World() == nullptr) return nullptr;
    // Sync has to come before the world is handed out, because queries may run between steps. A
    // null return means there is no world, and callers answer it with an empty result.
    w.Sync();
    return w.World();
}

std::vector<Collider2DState*> Overlapping(Vector2 point, float radius, int32_t layerMask) {
    Detail::CheckFinite(Vector3(point), "point");
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with negative values.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        throw ArgumentOutOfRangeException("radius", "The radius must be 0 or more and finite.");
    }
    std::vector<Collider2DState*> found;
    b2World* world = QueryWorld();
    if (world == nullptr) return found;
    b2CircleShape probe;
    // A radius of 0 is allowed, but the probe keeps a small extent: 0 becomes 0.0001, giving a
    // search box 0.0002 wide.
    probe.m_radius = std::max(radius, 1e-4f);
    const b2Transform at(ToB2(point), b2Rot(0.0f));
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(probe.m_radius, probe.m_radius);
    box.upperBound = ToB2(point) + b2Vec2(probe.m_radius, probe.m_radius);
    for (b2Fixture* f : Detail::FixturesIn(*world, box)) {
        Collider2DState* c = Physics2DWorld::ColliderOf(f);
        if (c == nullptr || !World().QueryAccepts(*c, layerMask)) continue;
        // Tested before the exact overlap check to save work on further fixtures. A collider
        // enters the list only once a fixture overlaps, so a miss on one fixture does not rule out
        // the next.
        if (std::find(found.begin(), found.end(), c) != found.end()) continue;
        // The box only supplies candidates. For radius 1 its corner lies about 1.41 from the
        // centre, so a shape there can be in the box yet outside the circle.
        if (b2TestOverlap(&probe, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) found.push_back(c);
    }
    // Sorting by instance ID makes the result independent of the order in which fixtures were
    // found; OverlapCircle relies on it when it takes the first entry.
    std::sort(found.begin(), found.end(), [](const Collider2DState* a, const Collider2DState* b) {
        return a->Owner->GetInstanceID() < b->Owner->GetInstanceID();
    });
    return found;
}

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask, bool all) {
    Detail::CheckFinite(Vector3(origin), "origin");
    Detail::CheckFinite(Vector3(direction), "direction");
    std::vector<RaycastHit2D> hits;
    const Vector2 dir = direction.Normalized();
    // A direction that normalises to zero, or a distance that is zero, negative or NaN, yields no
    // hits rather than an exception.
    if (dir.SqrMagnitude() == 0.0f || !(distance > 0.0f)) return hits;
    b2World* world = QueryWorld();
    if (world == nullptr) return hits;
    // The ray needs a finite end point, so an infinite distance becomes 1e6. Fractions are then
    // relative to that length: 0.00001 means a distance of 10.
    const float reach = std::isfinite(distance) ? distance : 1e6f;
    struct Ray : b2RayCastCallback {
        int32_t Mask;
        bool All;
        float Reach;
        std::vector<RaycastHit2D>* Hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2DState* c = Physics2DWorld::ColliderOf(f);
            // Returning -1 tells Box2D to ignore this fixture and carry on with the ray's length
            // unchanged.
            if (c == nullptr || !World().QueryAccepts(*c, Mask)) return -1.0f;
            RaycastHit2D hit;
            hit.Point = FromB2(point);
            hit.Normal = FromB2(normal);
            hit.Fraction = fraction;
            hit.Distance = fraction * Reach;
            hit.Collider = Ref<Collider2D>(c->Owner);
            hit.Rigidbody = c->Owner->AttachedRigidbody();
            if (!All) Hits->clear();
            Hits->push_back(std::move(hit));
            // Returning 1 keeps the full ray so that further hits arrive; returning the fraction
            // clips it there. With hits at 0.6 and then 0.3, the ray is cut to 0.6 and the hit at
            // 0.3 replaces the stored one.
            return All ? 1.0f : fraction;
        }
    } cb;
    cb.Mask = layerMask;
    cb.All = all;
    cb.Reach = reach;
    cb.Hits = &hits;
    world->RayCast(&cb, ToB2(origin), ToB2(origin + dir * reach));
    // Box2D reports fixtures in no particular order. This must precede the removal of duplicates
    // below, which keeps the first hit it meets for each collider.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.Fraction < b.Fraction; });
    if (all) {
        // A collider made of several fixtures is reported once, at its nearest hit.
        std::vector<RaycastHit2D> unique;
        for (auto& h : hits) {
            if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit2D& u) { return u.Collider == h.Collider; })) {
                unique.push_back(std::move(h));
            }
        }
        hits = std::move(unique);
    }
    return hits;
}

}  // namespace

Ref<Transform> RaycastHit2D::Transform() const {
    if (Rigidbody) return Rigidbody->Transform();
    if (Collider) return Collider->Transform();
    return Ref<Engine::Transform>();
}

const ContactPoint2D& Collision2D::GetContact(int32_t index) const {
    if (index < 0 || index >= ContactCount()) {
        throw ArgumentOutOfRangeException("index", "Index was out of range.", String(std::to_string(index)));
    }
    return Contacts[static_cast<size_t>(index)];
}

Ref<SceneObject> Collision2D::SceneObject() const {
    if (Rigidbody) return Rigidbody->SceneObject();
    if (Collider) return Collider->SceneObject();
    return Ref<Engine::SceneObject>();
}

Ref<Transform> Collision2D::Transform() const {
    if (Rigidbody) return Rigidbody->Transform();
    if (Collider) return Collider->Transform();
    return Ref<Engine::Transform>();
}

Vector2 Physics2D::Gravity() { return World().Gravity; }
void Physics2D::Gravity(Vector2 value) {
    Detail::CheckFinite(Vector3(value), "value");
    World().Gravity = value;
}
bool Physics2D::QueriesHitTriggers() { return World().QueriesHitTriggers; }
void Physics2D::QueriesHitTriggers(bool value) { World().QueriesHitTriggers = value; }

void Physics2D::Simulate(float step) {
    if (!(step > 0.0f) || !std::isfinite(step)) {
        throw ArgumentOutOfRangeException("step", "The step must be above 0 and finite.");
    }
    Physics2DWorld& w = World();
    // Refuses re-entry both during a step and during delivery, so a receiver must not call
    // Simulate from its callback.
    if (w.InStep() || w.Delivering()) throw InvalidOperationException("The 2D physics scene is already being stepped.");
    w.Step(step);
}

Ref<Collider2D> Physics2D::OverlapCircle(Vector2 point, float radius, int32_t layerMask) {
    auto found = Overlapping(point, radius, layerMask);
    return found.empty() ? Ref<Collider2D>() : Ref<Collider2D>(found.front()->Owner);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vector2 point, float radius, int32_t layerMask) {
    std::vector<Ref<Collider2D>> out;
    for (Collider2DState* c : Overlapping(point, radius, layerMask)) out.emplace_back(c->Owner);
    return out;
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
    Detail::CheckFinite(Vector3(point), "point");
    // Called for its Sync and its null check; the loop below reads the collider list instead of
    // the returned world.
    if (QueryWorld() == nullptr) return Ref<Collider2D>();
    Collider2DState* best = nullptr;
    for (Collider2DState* c : World().Colliders()) {
        if (!World().QueryAccepts(*c, layerMask)) continue;
        // Keeps the lowest instance ID without sorting. With 5 as the best so far, 8 is skipped
        // before its fixtures are tested, while 3 is tested and can take over.
        if (best != nullptr && best->Owner->GetInstanceID() < c->Owner->GetInstanceID()) continue;
        for (b2Fixture* f : c->Fixtures) {
            if (f->TestPoint(ToB2(point))) {
                best = c;
                break;
            }
        }
    }
    return best != nullptr ? Ref<Collider2D>(best->Owner) : Ref<Collider2D>();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, false);
    // A miss gives a default hit, whose empty Collider makes it convert to false.
    return hits.empty() ? RaycastHit2D() : std::move(hits.front());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

}  // namespace Engine
