/*
 * Keeps a Box2D world in line with the scene's 2D bodies and colliders and turns its results into
 * trigger and collision events. Components register records here, and Sync creates or repairs
 * bodies, fixtures and mass from dirty flags and observed transform changes. A step runs Sync,
 * applies pending forces, pushes transforms into Box2D, steps it, writes poses back, collects
 * touching pairs and finally delivers events. The order matters: bodies must exist before poses
 * are pushed, and contacts are read before callbacks can change anything. The Box2D world is
 * dropped once nothing is registered, outside a step or delivery.
 */
#include "platform/physics/detail/physics2d_world.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/host.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/math/quaternion.h"
#include "platform/physics/physics2d_receivers.h"

namespace Engine::Detail {

namespace {

constexpr float kDeg2Rad = 0.017453292f;
constexpr float kFriction = 0.4f;
// Box2D merges points closer than half its linear slop; keep clear of that.
constexpr float kMinEdge = 2.0f * b2_linearSlop;

struct Traits2D {
    using ColliderT = Collider2D;
    using Report = Collision2D;
    using TriggerReceiver = ITriggerReceiver2D;
    using ContactReceiver = ICollisionReceiver2D;
    static void Trigger(ITriggerReceiver2D& r, PairPhase when, Collider2D* other) {
        if (when == PairPhase::Enter) r.OnTriggerEnter2D(other);
        else if (when == PairPhase::Stay) r.OnTriggerStay2D(other);
        else r.OnTriggerExit2D(other);
    }
    static void Contact(ICollisionReceiver2D& r, PairPhase when, const Collision2D& c) {
        if (when == PairPhase::Enter) r.OnCollisionEnter2D(c);
        else if (when == PairPhase::Stay) r.OnCollisionStay2D(c);
        else r.OnCollisionExit2D(c);
    }
};

// Solid fixtures meet when their layers do; triggers are found by our own overlap pass.
struct LayerFilter : b2ContactFilter {
    const std::vector<uint32_t>* Matrix = nullptr;
    // Reads one bit of the matrix: for layers 3 and 5, row 3 shifted right by 5. CreateWorld
    // empties the matrix, so until RefreshLayerMatrix has filled its 32 rows nothing collides and
    // no missing row is read.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        const Collider2DState* ca = Physics2DWorld::ColliderOf(a);
        const Collider2DState* cb = Physics2DWorld::ColliderOf(b);
        if (ca == nullptr || cb == nullptr || Matrix->size() != 32) return false;
        return (((*Matrix)[static_cast<size_t>(ca->Layer)] >> cb->Layer) & 1u) != 0;
    }
};

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Box2D refuses slivers and points it cannot tell apart.
bool Solid(const b2Vec2* p, int n) {
    // Checks the distance of each pair of points, then sums a triangle fan from p[0]. The sum is
    // twice the signed area, so (0,0), (1,0), (0,1) gives 1; its absolute value is compared, which
    // accepts either winding.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (b2DistanceSquared(p[i], p[j]) < kMinEdge * kMinEdge) return false;
        }
    }
    float area = 0.0f;
    for (int i = 1; i + 1 < n; ++i) area += Cross(p[0], p[i], p[i + 1]);
    return std::fabs(area) > 1e-5f;
}

// The shortest signed turn in radians, within -pi to pi. From 3.0 to -3.0 the plain difference is
// -6.0; adding 2 pi gives about 0.28, the short way across the seam.
float AngleDelta(float from, float to) {
    float d = std::fmod(to - from, 2.0f * b2_pi);
    if (d > b2_pi) d -= 2.0f * b2_pi;
    if (d < -b2_pi) d += 2.0f * b2_pi;
    return d;
}

bool HasBody(const Collider2DState& c) { return c.Body != nullptr; }

// The Box2D body that carries the collider's fixtures: the rigid body's when attached, otherwise
// the collider's own static one. It can be null before Resolve has run.
b2Body* BodyOf(const Collider2DState& c) { return c.Body != nullptr ? c.Body->Body : c.OwnBody; }

}  // namespace

// Box2D tests its enlarged broad-phase boxes here, so the results are candidates and CollectPairs
// still tests the real shapes. Returning true from the callback keeps the query going to the end.
std::vector<b2Fixture*> FixturesIn(b2World& world, const b2AABB& box) {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> Found;
        bool ReportFixture(b2Fixture* f) override {
            Found.push_back(f);
            return true;
        }
    } query;
    world.QueryAABB(&query, box);
    return std::move(query.Found);
}

// The square (0,0), (1,0), (1,1), (0,1) loses its corner (0,0) as the first triangle, and the
// three points left form the second. Fewer than three distinct points give an empty result.
std::vector<std::array<b2Vec2, 3>> Triangulate(std::vector<b2Vec2> polygon) {
    std::vector<std::array<b2Vec2, 3>> out;
    // Drop repeated points (the closing one too).
    std::vector<b2Vec2> p;
    for (const b2Vec2& v : polygon) {
        if (p.empty() || b2DistanceSquared(p.back(), v) >= kMinEdge * kMinEdge) p.push_back(v);
    }
    while (p.size() > 1 && b2DistanceSquared(p.front(), p.back()) < kMinEdge * kMinEdge) p.pop_back();
    if (p.size() < 3) return out;
    float area = 0.0f;
    // Sums twice the signed area. A negative sum means a clockwise outline, which is reversed
    // because the corner test below takes a positive turn as convex.
    for (size_t i = 0; i < p.size(); ++i) area += Cross(b2Vec2(0, 0), p[i], p[(i + 1) % p.size()]);
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    // Ear clipping: cut convex corners that hold no other point until a triangle is left.
    auto inside = [](b2Vec2 a, b2Vec2 b, b2Vec2 c, b2Vec2 q) {
        return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
    };
    // A pass removes one point or ends the loop, so this limit is never the normal way out; it
    // bounds the work.
    size_t guard = p.size() * p.size();
    while (p.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (size_t i = 0; i < p.size(); ++i) {
            const size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            const b2Vec2 a = p[ia], b = p[i], c = p[ic];
            const float turn = Cross(a, b, c);
            if (turn <= 0.0f) {
                if (std::fabs(turn) < 1e-7f) {  // collinear: the point adds nothing
                    p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                    cut = true;
                    break;
                }
                continue;
            }
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k) {
                if (k != ia && k != i && k != ic && inside(a, b, c, p[k])) empty = false;
            }
            if (!empty) continue;
            const std::array<b2Vec2, 3> tri{a, b, c};
            // A sliver yields no triangle, but its corner is still removed, or the next pass would
            // find the same ear again.
            if (Solid(tri.data(), 3)) out.push_back(tri);
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) break;  // self-intersecting outline: keep what was cut
    }
    if (p.size() == 3) {
        const std::array<b2Vec2, 3> tri{p[0], p[1], p[2]};
        if (Solid(tri.data(), 3)) out.push_back(tri);
    }
    return out;
}

Physics2DWorld& Physics2DWorld::Get() {
    static Physics2DWorld world;
    return world;
}

// The hook looks the world up when it fires and skips the step while nothing is registered. The
// filter keeps a pointer to matrix_, which stays valid because the world is a static object that
// does not move.
Physics2DWorld::Physics2DWorld() {
    auto filter = std::make_unique<LayerFilter>();
    filter->Matrix = &matrix_;
    filter_ = std::move(filter);
    Host::AddHook(HostPhase::PhysicsStep, [] {
        Physics2DWorld& w = Get();
        if (!w.colliders_.empty() || !w.bodies_.empty()) w.Step(Time::FixedDeltaTime());
    });
}

// Takes the angle from where the local x axis points in the xy plane: a quarter turn about z gives
// right = (0, 1) and the angle pi/2. Depth and tilt are lost here, which is why poses are written
// back with the old z and as a turn on top of the existing rotation.
b2Transform Physics2DWorld::FrameOf(const Transform& t) {
    const Vector3 p = t.Position();
    const Vector3 right = t.Rotation() * Vector3::Right();
    return b2Transform(b2Vec2(p.X, p.Y), b2Rot(std::atan2(right.Y, right.X)));
}

// Emptying the matrix makes the next ReadLayerMatrix report a change, and structureDirty_ makes
// Sync resolve all colliders again, so nothing learned from an earlier world is carried over.
void Physics2DWorld::CreateWorld() {
    if (world_) return;
    world_ = std::make_unique<b2World>(ToB2(Gravity));
    world_->SetContactFilter(filter_.get());
    matrix_.clear();
    structureDirty_ = true;
}

// Holds off during a step or a delivery, since a callback may disable the last object while the
// caller still uses the world; Step asks again once both are over. Forgetting the pairs keeps a
// later world from comparing its contacts with those of this one.
void Physics2DWorld::DestroyWorldIfEmpty() {
    if (!world_ || inStep_ || pairs_.Delivering || !colliders_.empty() || !bodies_.empty()) return;
    world_.reset();
    pairs_.Forget();
}

// ---- registration ---------------------------------------------------------------------------

void Physics2DWorld::Register(Collider2DState& c) {
    // A second registration would list the record twice and raise its generation. No fixture is
    // made here: Enlist sets the dirty flags and the next Sync does the work.
    if (c.Registered) return;
    CreateWorld();
    Enlist(c, colliders_, byId_);
}

void Physics2DWorld::Unregister(Collider2DState& c) {
    if (!c.Registered) return;
    c.Registered = false;
    // Fixtures go first, while their body still exists. Destroying a Box2D body frees its fixtures
    // too, which would leave dangling pointers in the list.
    DestroyFixtures(c);
    if (c.Body != nullptr) {
        std::erase(c.Body->Attached, &c);
        c.Body->MassDirty = true;
        c.Body = nullptr;
    }
    if (c.OwnBody != nullptr) {
        if (world_) world_->DestroyBody(c.OwnBody);
        c.OwnBody = nullptr;
    }
    std::erase(colliders_, &c);
    byId_.erase(c.Owner->GetInstanceID());
    DestroyWorldIfEmpty();
}

void Physics2DWorld::Register(Body2DState& b) {
    if (b.Registered) return;
    CreateWorld();
    b.Registered = true;
    b.Dirty = true;
    b.MassDirty = true;
    bodies_.push_back(&b);
    structureDirty_ = true;
}

void Physics2DWorld::Unregister(Body2DState& b) {
    if (!b.Registered) return;
    b.Registered = false;
    // The colliders stay registered and lose only their body. With RoleDirty set, the next Sync
    // attaches them to a body further up the hierarchy or gives them a static one of their own.
    for (Collider2DState* c : b.Attached) {
        DestroyFixtures(*c);
        c->Body = nullptr;
        c->RoleDirty = true;
    }
    b.Attached.clear();
    if (b.Body != nullptr && world_) world_->DestroyBody(b.Body);
    b.Body = nullptr;
    // A body that leaves the simulation comes back at rest.
    b.Velocity = Vector2();
    b.AngularVelocity = 0.0f;
    b.PendingForce = Vector2();
    b.PendingTorque = 0.0f;
    b.HasMovePosition = b.HasMoveRotation = false;
    std::erase(bodies_, &b);
    structureDirty_ = true;
    DestroyWorldIfEmpty();
}

// ---- structure ------------------------------------------------------------------------------

void Physics2DWorld::Resolve(Collider2DState& c) {
    Body2DState* found = NearestBody<Rigidbody2D>(c.Owner->Owner().TransformRef(), c.Chain);
    c.Trigger = c.Owner->IsTrigger();
    if (found == c.Body && (found != nullptr || c.OwnBody != nullptr)) return;
    DestroyFixtures(c);
    if (c.Body != nullptr) {
        std::erase(c.Body->Attached, &c);
        c.Body->MassDirty = true;
    }
    c.Body = found;
    if (found != nullptr) {
        found->Attached.push_back(&c);
        found->MassDirty = true;
        if (c.OwnBody != nullptr) {
            world_->DestroyBody(c.OwnBody);
            c.OwnBody = nullptr;
        }
    } else if (c.OwnBody == nullptr) {
        b2BodyDef def;
        def.type = b2_staticBody;
        const b2Transform frame = FrameOf(c.Owner->Owner().TransformRef());
        def.position = frame.p;
        def.angle = frame.q.GetAngle();
        c.OwnBody = world_->CreateBody(&def);
        // The pose last given to Box2D, so that PushPoses touches the static body only after the
        // transform has changed.
        c.PushedPosition = frame.p;
        c.PushedAngle = def.angle;
    }
    c.ShapeDirty = true;
}

void Physics2DWorld::DestroyFixtures(Collider2DState& c) {
    if (world_) {
        for (b2Fixture* f : c.Fixtures) f->GetBody()->DestroyFixture(f);
    }
    c.Fixtures.clear();
}

// Needs the carrier that Resolve has chosen, so Sync runs it afterwards. The old fixtures are
// always destroyed first, and a shape too small or degenerate to build leaves the collider
// registered without fixtures, as the empty-list checks elsewhere expect.
void Physics2DWorld::BuildFixtures(Collider2DState& c) {
    DestroyFixtures(c);
    c.ShapeDirty = false;
    b2Body* body = BodyOf(c);
    if (body == nullptr) return;
    if (c.Body != nullptr) c.Body->MassDirty = true;
    const Transform& t = c.Owner->Owner().TransformRef();
    c.Scale = t.LossyScale();
    const b2Transform bodyFrame = body->GetTransform();
    const b2Transform own = FrameOf(t);
    // Where the collider sits in its body's frame. Sync compares against these values to notice a
    // child collider that has moved relative to its body.
    c.RelativePosition = b2MulT(bodyFrame, own.p);
    c.RelativeAngle = AngleDelta(bodyFrame.q.GetAngle(), own.q.GetAngle());
    // Local points through the transform (scale, rotation, offset), then into the body's frame.
    auto local = [&](Vector2 p) {
        const Vector3 w = t.TransformPoint(Vector3(p.X, p.Y, 0.0f));
        return b2MulT(bodyFrame, b2Vec2(w.X, w.Y));
    };
    const Collider2DShape spec = c.Owner->Shape();
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = kFriction;
    def.isSensor = c.Trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.Fixtures.push_back(body->CreateFixture(&def));
    };
    auto addPolygon = [&](const b2Vec2* points, int n) {
        if (!Solid(points, n)) return;
        b2PolygonShape shape;
        shape.Set(points, n);
        add(shape);
    };
    switch (spec.Type) {
        case Collider2DShape::Kind::Box: {
            // A negative size gives the same box as a positive one. A mirroring scale reverses the
            // corner order, which Solid accepts and b2PolygonShape::Set settles by computing the
            // hull itself.
            const Vector2 h(std::fabs(spec.Size.X) * 0.5f, std::fabs(spec.Size.Y) * 0.5f);
            const b2Vec2 corners[4] = {local(spec.Offset + Vector2(-h.X, -h.Y)), local(spec.Offset + Vector2(h.X, -h.Y)),
                                       local(spec.Offset + Vector2(h.X, h.Y)), local(spec.Offset + Vector2(-h.X, h.Y))};
            addPolygon(corners, 4);
            break;
        }
        case Collider2DShape::Kind::Circle: {
            b2CircleShape shape;
            shape.m_p = local(spec.Offset);
            // A circle cannot become an ellipse, so the larger of the two scales counts: radius
            // 0.5 under scale (2, 3) becomes 1.5. The lower bound keeps a zero radius or scale
            // from making an empty shape.
            shape.m_radius =
                std::max(std::fabs(spec.Radius) * std::max(std::fabs(c.Scale.X), std::fabs(c.Scale.Y)), b2_linearSlop);
            add(shape);
            break;
        }
        case Collider2DShape::Kind::Polygon: {
            for (const auto& path : *spec.Paths) {
                if (path.size() < 3) continue;
                std::vector<b2Vec2> points;
                points.reserve(path.size());
                for (const Vector2& p : path) points.push_back(local(p + spec.Offset));
                // Box2D polygons must be convex and have few corners, so an outline of any form
                // goes in as triangles. One collider may thus own many fixtures, which is why
                // pairs are merged by collider later.
                for (const auto& tri : Triangulate(std::move(points))) addPolygon(tri.data(), 3);
            }
            break;
        }
        case Collider2DShape::Kind::Edge: {
            const auto& pts = *spec.Points;
            // Four points make three separate two-sided segments. The condition is written as i +
            // 1 < size so that an empty list does not wrap around.
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                const b2Vec2 a = local(pts[i] + spec.Offset), b = local(pts[i + 1] + spec.Offset);
                if (b2DistanceSquared(a, b) < kMinEdge * kMinEdge) continue;
                b2EdgeShape shape;
                shape.SetTwoSided(a, b);
                add(shape);
            }
            break;
        }
    }
}

// Made on the first Sync after registration. The definition leaves the type at Box2D's default,
// static, until Dirty brings ApplyBodySettings. The stored angular velocity is in degrees per
// second, so 180 becomes about 3.14 for Box2D.
void Physics2DWorld::CreateBody(Body2DState& b) {
    if (b.Body != nullptr) return;
    b2BodyDef def;
    const b2Transform frame = FrameOf(b.Owner->Owner().TransformRef());
    def.position = frame.p;
    def.angle = frame.q.GetAngle();
    def.linearVelocity = ToB2(b.Velocity);
    def.angularVelocity = b.AngularVelocity * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.Body = world_->CreateBody(&def);
    b.PushedPosition = frame.p;
    b.PushedAngle = def.angle;
    b.Dirty = true;
    b.MassDirty = true;
}

void Physics2DWorld::ApplyBodySettings(Body2DState& b) {
    b.Dirty = false;
    if (b.Body == nullptr) return;
    const Rigidbody2D& rb = *b.Owner;
    const b2BodyType type = rb.BodyType() == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                            : rb.BodyType() == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                          : b2_staticBody;
    // SetType runs only on a real change, because Box2D then drops the body's contacts and
    // recomputes its mass from the fixtures; hence MassDirty.
    if (b.Body->GetType() != type) {
        b.Body->SetType(type);
        b.MassDirty = true;
    }
    b.Body->SetGravityScale(rb.GravityScale());
    b.Body->SetLinearDamping(rb.Drag());
    b.Body->SetAngularDamping(rb.AngularDrag());
    b.Body->SetFixedRotation(rb.FreezeRotation());
    // Comes last, since SetType and a changed fixed-rotation flag make Box2D recompute the mass
    // and would overwrite the one set by ResetMass.
    if (b.MassDirty) ResetMass(b);
}

// Box2D derives mass from the fixtures' area; the body's own mass replaces it, keeping the
// distribution (centre and inertia scale with it).
void Physics2DWorld::ResetMass(Body2DState& b) {
    b.MassDirty = false;
    if (b.Body == nullptr || b.Body->GetType() != b2_dynamicBody) return;
    b.Body->ResetMassData();
    b2MassData md;
    b.Body->GetMassData(&md);
    const float mass = b.Owner->Mass();
    if (md.mass > 0.0f) {
        // Box2D gives inertia about the body's origin, so the part due to the centre's offset is
        // taken off before scaling and added back with the new mass. A unit square centred at (1,
        // 0) has mass 1 and inertia 1.167, of which 0.167 is its own; for mass 3 that becomes 0.5
        // + 3 = 3.5.
        const float centred = md.I - md.mass * b2Dot(md.center, md.center);
        md.I = centred * (mass / md.mass) + mass * b2Dot(md.center, md.center);
    } else {
        // Without any mass from fixtures there is no distribution to scale, so the centre is the
        // body's origin and the inertia is a tenth of the mass, which still lets torque turn the
        // body.
        md.center.SetZero();
        md.I = 0.1f * mass;
    }
    md.mass = mass;
    b.Body->SetMassData(&md);
}

void Physics2DWorld::Teleport(Body2DState& b, b2Vec2 position, float angle) {
    if (b.Body == nullptr) return;
    b.Body->SetTransform(position, angle);
    // SetTransform does not wake a body, and a sleeping one would stay at its new place without
    // falling.
    if (b.Body->GetType() == b2_dynamicBody) b.Body->SetAwake(true);
}

void Physics2DWorld::RefreshLayerMatrix() {
    if (!ReadLayerMatrix(matrix_)) return;
    // Refilter makes Box2D ask ShouldCollide again for contacts it already holds; without it, they
    // would keep the old matrix's answer.
    for (Collider2DState* c : colliders_) {
        for (b2Fixture* f : c->Fixtures) f->Refilter();
    }
}

// Brings the Box2D side up to date in passes: create missing bodies, note what changed on the
// colliders, resolve their carriers, rebuild dirty fixtures, then apply body settings. Resolve
// sets ShapeDirty and BuildFixtures sets MassDirty, so a change travels down the passes within one
// call. Queries call this outside a step too; it does not move existing bodies to new transforms,
// which is the work of PushPoses.
void Physics2DWorld::Sync() {
    if (!world_) return;
    RefreshLayerMatrix();
    world_->SetGravity(ToB2(Gravity));
    for (Body2DState* b : bodies_) CreateBody(*b);
    const bool all = std::exchange(structureDirty_, false);
    for (Collider2DState* c : colliders_) {
        const Transform& t = c->Owner->Owner().TransformRef();
        // A body that comes or goes can change the nearest body of a collider whose own ancestry
        // is the same, which ChainChanged cannot see; so all of them are resolved again.
        if (all) {
            c->RoleDirty = true;
        } else if (ChainChanged(c->Chain, t)) {
            c->RoleDirty = true;
        }
        if (c->Owner->IsTrigger() != c->Trigger) {
            c->Trigger = c->Owner->IsTrigger();
            c->ShapeDirty = true;
        }
        const int32_t layer = c->Owner->Owner().Layer();
        if (layer != c->Layer) {
            c->Layer = layer;
            for (b2Fixture* f : c->Fixtures) f->Refilter();
        }
        const Vector3 s = t.LossyScale();
        if (s.X != c->Scale.X || s.Y != c->Scale.Y || s.Z != c->Scale.Z) c->ShapeDirty = true;
        // A child collider moved relative to its body.
        if (c->Body != nullptr && c->Body->Body != nullptr && &c->Body->Owner->Owner() != &c->Owner->Owner()) {
            const b2Transform bodyFrame = FrameOf(c->Body->Owner->Owner().TransformRef());
            const b2Transform own = FrameOf(t);
            const b2Vec2 rel = b2MulT(bodyFrame, own.p);
            // The distance is squared, so 1e-10 allows a drift of 1e-5 units. This keeps rounding
            // in the transforms from rebuilding fixtures at every Sync.
            if (b2DistanceSquared(rel, c->RelativePosition) > 1e-10f ||
                std::fabs(AngleDelta(bodyFrame.q.GetAngle(), own.q.GetAngle()) - c->RelativeAngle) > 1e-5f) {
                c->ShapeDirty = true;
            }
        }
    }
    for (Collider2DState* c : colliders_) {
        if (c->RoleDirty) {
            c->RoleDirty = false;
            Resolve(*c);
        }
    }
    for (Collider2DState* c : colliders_) {
        if (c->ShapeDirty) BuildFixtures(*c);
    }
    for (Body2DState* b : bodies_) {
        if (b->Dirty || b->MassDirty) ApplyBodySettings(*b);
        if (b->WantSleep && b->Body->IsAwake()) b->Body->SetAwake(false);
    }
}

// Hands transform changes and requested moves to Box2D. A pose counts as moved when it differs
// from the one last exchanged, so what WriteBack wrote is not mistaken for a new move. A requested
// position or angle wins over the transform's, each on its own. Kinematic bodies travel to the
// target during the step; other types are teleported.
void Physics2DWorld::PushPoses(float dt) {
    for (Body2DState* b : bodies_) {
        b2Body& body = *b->Body;
        const b2Transform frame = FrameOf(b->Owner->Owner().TransformRef());
        const float angle = frame.q.GetAngle();
        const bool moved = frame.p != b->PushedPosition || angle != b->PushedAngle;
        b->Driven = false;
        if (!moved && !b->HasMovePosition && !b->HasMoveRotation) {
            b->PreStepVelocity = body.GetLinearVelocity();
            continue;
        }
        const b2Vec2 target = b->HasMovePosition ? b->MovePosition : frame.p;
        const float targetAngle = b->HasMoveRotation ? b->MoveRotation : angle;
        if (body.GetType() == b2_kinematicBody) {
            // Travels to the target during the step, pushing what it meets.
            b->Driven = true;
            b->MovePosition = target;
            b->MoveRotation = targetAngle;
            b->HasMovePosition = b->HasMoveRotation = false;
            b->KinematicVelocity = body.GetLinearVelocity();
            b->KinematicAngular = body.GetAngularVelocity();
            // Covers the distance in one step: 0.1 units with dt 0.02 needs a velocity of 5. The
            // division requires a dt above zero. The body's own velocities were saved just before
            // and return in WriteBack.
            body.SetLinearVelocity((1.0f / dt) * (target - body.GetPosition()));
            body.SetAngularVelocity(AngleDelta(body.GetAngle(), targetAngle) / dt);
            body.SetAwake(true);
        } else {
            Teleport(*b, target, targetAngle);
            b->HasMovePosition = b->HasMoveRotation = false;
            b->PushedPosition = frame.p;
            b->PushedAngle = angle;
            // The target came from a requested move, so the transform has to follow. Its frame is
            // read again afterwards, because rounding in the rotation could otherwise look like
            // another move in the next step.
            if (target != frame.p || targetAngle != angle) {
                Transform& t = b->Owner->Owner().TransformRef();
                const Vector3 p = t.Position();
                const Quaternion turn = Quaternion::AngleAxis((targetAngle - angle) / kDeg2Rad, Vector3::Forward());
                t.SetPositionAndRotation(Vector3(target.x, target.y, p.Z), turn * t.Rotation());
                const b2Transform now = FrameOf(t);
                b->PushedPosition = now.p;
                b->PushedAngle = now.q.GetAngle();
            }
        }
        b->PreStepVelocity = body.GetLinearVelocity();
    }
    for (Collider2DState* c : colliders_) {
        if (c->OwnBody == nullptr) continue;
        const b2Transform frame = FrameOf(c->Owner->Owner().TransformRef());
        const float angle = frame.q.GetAngle();
        if (frame.p == c->PushedPosition && angle == c->PushedAngle) continue;
        c->OwnBody->SetTransform(frame.p, angle);
        c->PushedPosition = frame.p;
        c->PushedAngle = angle;
    }
}

// Copies poses from Box2D to the transforms for driven bodies and awake dynamic ones; the rest
// have not moved. The depth is kept, and the angle is applied as a turn about z before the old
// rotation, so a tilt survives. The pose is then read back as the last exchanged one.
void Physics2DWorld::WriteBack() {
    for (Body2DState* b : bodies_) {
        b2Body& body = *b->Body;
        if (b->Driven) {
            // Exactly at the target, with the velocity it had before it was driven.
            body.SetTransform(b->MovePosition, b->MoveRotation);
            body.SetLinearVelocity(b->KinematicVelocity);
            body.SetAngularVelocity(b->KinematicAngular);
        } else if (body.GetType() != b2_dynamicBody || !body.IsAwake()) {
            continue;
        }
        b->WantSleep = false;
        Transform& t = b->Owner->Owner().TransformRef();
        const b2Transform before = FrameOf(t);
        const Vector3 p = t.Position();
        const Quaternion turn = Quaternion::AngleAxis(AngleDelta(before.q.GetAngle(), body.GetAngle()) / kDeg2Rad,
                                                      Vector3::Forward());
        t.SetPositionAndRotation(Vector3(body.GetPosition().x, body.GetPosition().y, p.Z), turn * t.Rotation());
        const b2Transform now = FrameOf(t);
        b->PushedPosition = now.p;
        b->PushedAngle = now.q.GetAngle();
    }
}

bool Physics2DWorld::QueryAccepts(const Collider2DState& c, int32_t layerMask) const {
    if (!c.Registered) return false;
    // The mask has one bit per layer: mask 5 has bits 0 and 2, so it accepts layer 2 and refuses
    // layer 1.
    if ((static_cast<uint32_t>(layerMask) & (1u << c.Layer)) == 0) return false;
    return !c.Trigger || QueriesHitTriggers;
}

// ---- stepping -------------------------------------------------------------------------------

void Physics2DWorld::Step(float dt) {
    if (!world_) return;
    inStep_ = true;
    try {
        Sync();
        for (Body2DState* b : bodies_) {
            // Pending force and torque last for one step. They are cleared on static and kinematic
            // bodies too, so that they do not take effect after a later change to dynamic.
            if (b->PendingForce.SqrMagnitude() > 0.0f || b->PendingTorque != 0.0f) {
                if (b->Body->GetType() == b2_dynamicBody) {
                    b->Body->ApplyForceToCenter(ToB2(b->PendingForce), true);
                    b->Body->ApplyTorque(b->PendingTorque, true);
                }
                b->PendingForce = Vector2();
                b->PendingTorque = 0.0f;
            }
        }
        PushPoses(dt);
        // Eight velocity and three position iterations of Box2D's solver.
        world_->Step(dt, 8, 3);
        WriteBack();
        CollectPairs();
    } catch (...) {
        inStep_ = false;
        throw;
    }
    inStep_ = false;
    // Runs after inStep_ is cleared and the events are built, so callbacks may register or remove
    // things without disturbing the stages above.
    Deliver();
    DestroyWorldIfEmpty();
}

// Fills both pair lists in key order, which DiffPairs relies on when it walks them alongside the
// last step's pairs, and then builds the events.
void Physics2DWorld::CollectPairs() {
    auto layersMeet = [&](const Collider2DState& a, const Collider2DState& b) {
        return ((matrix_[static_cast<size_t>(a.Layer)] >> b.Layer) & 1u) != 0;
    };
    auto byKey = [](const Pair2D& x, const Pair2D& y) { return x.Key < y.Key; };

    // Triggers: our own overlap pass, so that every pair with a body meets (kinematic and
    // static ones too, which Box2D leaves out).
    pairs_.Triggers.clear();
    for (Collider2DState* t : colliders_) {
        if (!t->Trigger || t->Fixtures.empty()) continue;
        // One box around all fixtures of the trigger, so the broad phase is asked once for it and
        // not once per fixture.
        b2AABB box = t->Fixtures.front()->GetAABB(0);
        for (b2Fixture* f : t->Fixtures) box.Combine(f->GetAABB(0));
        for (b2Fixture* f : FixturesIn(*world_, box)) {
            Collider2DState* o = ColliderOf(f);
            if (o == nullptr || o == t) continue;  // two triggers find each other twice: merged below
            // At least one side needs a rigid body, and the two must not be parts of the same
            // body.
            if (!HasBody(*t) && !HasBody(*o)) continue;
            if (t->Body != nullptr && t->Body == o->Body) continue;
            if (!layersMeet(*t, *o)) continue;
            bool touching = false;
            for (b2Fixture* tf : t->Fixtures) {
                if (b2TestOverlap(tf->GetShape(), 0, f->GetShape(), 0, tf->GetBody()->GetTransform(),
                                  f->GetBody()->GetTransform())) {
                    touching = true;
                    break;
                }
            }
            // A collider made of three triangles can be added three times here; the sort and
            // unique below leave one entry per pair.
            if (touching) pairs_.Triggers.push_back(MakePair(t, o));
        }
    }
    std::sort(pairs_.Triggers.begin(), pairs_.Triggers.end(), byKey);
    pairs_.Triggers.erase(std::unique(pairs_.Triggers.begin(), pairs_.Triggers.end(),
                                [](const Pair2D& x, const Pair2D& y) { return x.Key == y.Key; }),
                    pairs_.Triggers.end());

    // Contacts: Box2D's touching contacts, grouped by collider pair.
    struct Hit {
        Pair2D Pair;
        Contact2DRef Ref;
    };
    std::vector<Hit> hits;
    for (b2Contact* c = world_->GetContactList(); c != nullptr; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2DState* a = ColliderOf(c->GetFixtureA());
        Collider2DState* b = ColliderOf(c->GetFixtureB());
        if (a == nullptr || b == nullptr || a == b) continue;
        Pair2D p = MakePair(a, b);
        // MakePair may swap the two, so the reference remembers whether the pair's A owns the
        // contact's fixture A. The normal's direction depends on it.
        hits.push_back({p, {c, p.A == a}});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.Pair.Key < y.Pair.Key; });
    pairs_.Contacts.clear();
    contactRefs_.clear();
    for (const Hit& h : hits) {
        // The size is read before the push, so it is the index of a new pair's first contact. Hits
        // with keys 7, 7, 9 give the ranges start 0 count 2 and start 2 count 1.
        EntryFor(pairs_.Contacts, h.Pair, contactRefs_.size()).RefCount += 1;
        contactRefs_.push_back(h.Ref);
    }

    // Uses the velocity from before the solver, which has already changed the current one by
    // resolving the collision. For a driven body it is the velocity WriteBack restored, not the
    // one it travelled with.
    auto velocityOf = [](const Collider2DState& c) {
        if (c.Body == nullptr || c.Body->Body == nullptr) return b2Vec2(0, 0);
        return c.Body->Driven ? c.Body->Body->GetLinearVelocity() : c.Body->PreStepVelocity;
    };
    auto side = [&](const Collider2DState& self, const Collider2DState& other, const Pair2D* pair, bool selfIsA) {
        Collision2D col;
        col.Collider = Ref<Collider2D>(other.Owner);
        col.OtherCollider = Ref<Collider2D>(self.Owner);
        if (other.Body != nullptr) col.Rigidbody = Ref<Rigidbody2D>(other.Body->Owner);
        if (self.Body != nullptr) col.OtherRigidbody = Ref<Rigidbody2D>(self.Body->Owner);
        col.RelativeVelocity = FromB2(velocityOf(other) - velocityOf(self));
        // An exit has no pair entry left, so its report carries the colliders, bodies and relative
        // velocity without points.
        if (pair == nullptr) return col;
        for (const Contact2DRef& ref : PointsOf(*pair, contactRefs_)) {
            b2WorldManifold wm;
            ref.Contact->GetWorldManifold(&wm);
            const b2Manifold* m = ref.Contact->GetManifold();
            // Box2D's normal points from fixture A to fixture B.
            const bool selfIsFixtureA = ref.AIsFixtureA == selfIsA;
            // Turns the normal so that it points towards the receiving side. Both reports of a
            // pair thus hold the same points with opposite normals.
            const b2Vec2 normal = selfIsFixtureA ? -wm.normal : wm.normal;
            for (int32_t i = 0; i < m->pointCount; ++i) {
                ContactPoint2D cp;
                cp.Point = FromB2(wm.points[i]);
                cp.Normal = FromB2(normal);
                cp.Separation = wm.separations[i];
                cp.NormalImpulse = m->points[i].normalImpulse;
                cp.Collider = col.Collider;
                cp.OtherCollider = col.OtherCollider;
                cp.Rigidbody = col.Rigidbody;
                cp.OtherRigidbody = col.OtherRigidbody;
                col.Contacts.push_back(cp);
            }
        }
        return col;
    };
    // The reports copy what they need now, since the Box2D contacts behind contactRefs_ may be
    // gone once callbacks start to change colliders.
    pairs_.BuildStepEvents(byId_, HearsTrigger2D, HearsCollision2D, side);
}

void Physics2DWorld::Deliver() { pairs_.Deliver<Traits2D>(); }

}  // namespace Engine::Detail
