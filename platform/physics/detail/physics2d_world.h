#pragma once
// The 2D simulation behind the 2D physics components: one Box2D world, the per-component
// records and the per-step work. Physics sources only.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/collider2d.h"
#include "platform/physics/detail/pair_events.h"
#include "platform/physics/rigidbody2d.h"

namespace Engine::Detail {

struct Body2DState;

struct Collider2DState {
    Collider2D* Owner = nullptr;
    bool Registered = false;
    uint32_t Generation = 0;
    Body2DState* Body = nullptr;
    b2Body* OwnBody = nullptr;  // the static body of a collider without a rigid body
    std::vector<b2Fixture*> Fixtures;
    bool ShapeDirty = true;
    bool RoleDirty = true;
    int32_t Layer = 0;
    bool Trigger = false;
    std::vector<const Transform*> Chain;
    // What the fixtures were built for.
    Vector3 Scale{1, 1, 1};
    b2Vec2 RelativePosition{0, 0};  // to the body's frame
    float RelativeAngle = 0.0f;
    b2Vec2 PushedPosition{0, 0};  // own body
    float PushedAngle = 0.0f;
};

struct Body2DState {
    Rigidbody2D* Owner = nullptr;
    bool Registered = false;
    bool Dirty = true;       // type and settings
    bool MassDirty = true;   // fixtures changed
    b2Body* Body = nullptr;
    std::vector<Collider2DState*> Attached;
    b2Vec2 PushedPosition{0, 0};
    float PushedAngle = 0.0f;
    bool HasMovePosition = false, HasMoveRotation = false;
    b2Vec2 MovePosition{0, 0};
    float MoveRotation = 0.0f;  // radians; also the target of a driven kinematic body
    bool Driven = false;        // a kinematic body travelling to a target this step
    b2Vec2 KinematicVelocity{0, 0};
    float KinematicAngular = 0.0f;
    b2Vec2 PreStepVelocity{0, 0};
    // Kept while the body is not in the world.
    Vector2 Velocity;
    float AngularVelocity = 0.0f;  // degrees per second
    Vector2 PendingForce;
    float PendingTorque = 0.0f;
    bool WantSleep = false;
};

using Pair2D = PairOf<Collider2DState>;

struct Contact2DRef {
    b2Contact* Contact;
    bool AIsFixtureA;
};

class Physics2DWorld {
public:
    static Physics2DWorld& Get();

    void Register(Collider2DState& c);
    void Unregister(Collider2DState& c);
    void Register(Body2DState& b);
    void Unregister(Body2DState& b);

    void Sync();
    void Step(float dt);
    bool InStep() const { return inStep_; }
    bool Delivering() const { return pairs_.Delivering; }
    b2World* World() { return world_.get(); }
    const std::vector<Collider2DState*>& Colliders() const { return colliders_; }
    void ApplyBodySettings(Body2DState& b);
    void Teleport(Body2DState& b, b2Vec2 position, float angle);
    bool QueryAccepts(const Collider2DState& c, int32_t layerMask) const;
    static Collider2DState* ColliderOf(b2Fixture* f) {
        return reinterpret_cast<Collider2DState*>(f->GetUserData().pointer);
    }
    // x, y and the angle about z (radians) of a transform.
    static b2Transform FrameOf(const Transform& t);

    Vector2 Gravity{0.0f, -9.81f};
    bool QueriesHitTriggers = true;

private:
    Physics2DWorld();
    void CreateWorld();
    void DestroyWorldIfEmpty();
    void Resolve(Collider2DState& c);
    void DestroyFixtures(Collider2DState& c);
    void BuildFixtures(Collider2DState& c);
    void CreateBody(Body2DState& b);
    void ResetMass(Body2DState& b);
    void RefreshLayerMatrix();
    void PushPoses(float dt);
    void WriteBack();
    void CollectPairs();
    void Deliver();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2ContactFilter> filter_;
    std::vector<Collider2DState*> colliders_;
    std::vector<Body2DState*> bodies_;
    std::unordered_map<int32_t, Collider2DState*> byId_;
    bool structureDirty_ = true;
    bool inStep_ = false;
    std::vector<uint32_t> matrix_;

    PairBook<Collider2DState, Collider2D, Collision2D> pairs_;
    std::vector<Contact2DRef> contactRefs_;
};

inline b2Vec2 ToB2(Vector2 v) { return b2Vec2(v.X, v.Y); }
inline Vector2 FromB2(const b2Vec2& v) { return Vector2(v.x, v.y); }

// Fixtures whose (fattened) boxes touch the box.
std::vector<b2Fixture*> FixturesIn(b2World& world, const b2AABB& box);

// Splits a simple polygon (either winding) into triangles; points closer than Box2D can tell
// apart and degenerate corners are dropped.
std::vector<std::array<b2Vec2, 3>> Triangulate(std::vector<b2Vec2> polygon);

}  // namespace Engine::Detail
