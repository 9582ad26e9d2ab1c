/*
 * Tests the two-dimensional physics: resting, pushing, triggers, layers, compound bodies, contact
 * reports, queries, shapes, forces and repeatability. Small helpers place boxes with or without a
 * body, and a recorder component turns callbacks into text that can be compared. Tests that watch
 * motion build a scene, advance fixed steps and read the transforms, whereas the query test asks
 * about colliders that have just been placed. Some switches are static, so the tests that change
 * them set them back at the end.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics2d_receivers.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

using namespace Engine;
using PhysicsTest::kStep;
using testing::Each;
using testing::ElementsAre;

namespace {

// Turns each callback into a line such as "TriggerEnter:Ball", in order of arrival. Names are
// copied as text at that moment, so the log stays readable after the other object is gone.
class Recorder2D : public ScriptComponent, public ITriggerReceiver2D, public ICollisionReceiver2D {
public:
    std::vector<std::string> Log;
    // Filled by trigger callbacks, to show that they run with the fixed step as the current delta
    // time.
    std::vector<float> DeltaTimes;
    std::vector<Collision2D> Collisions;
    void OnTriggerEnter2D(Collider2D* o) override { Note("TriggerEnter", o); }
    void OnTriggerStay2D(Collider2D* o) override { Note("TriggerStay", o); }
    void OnTriggerExit2D(Collider2D* o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c); }
    // Matches the start of an entry: "CollisionStay" counts the kind for every partner, while
    // adding ":Ground" narrows it down to one name.
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(Log.begin(), Log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }

private:
    void Note(const char* kind, Collider2D* o) {
        Log.push_back(std::string(kind) + ":" + o->SceneObject()->Name().ToUtf8());
        DeltaTimes.push_back(Time::DeltaTime());
    }
    void Note(const char* kind, const Collision2D& c) {
        Log.push_back(std::string(kind) + ":" + c.Collider->SceneObject()->Name().ToUtf8());
        // Keeps a copy, because the reference is handed over for the duration of the callback.
        Collisions.push_back(c);
    }
};

class Physics2DTest : public PhysicsTest::PhysicsFixture {
protected:
    // The position gets a depth of 0. Without a body added later the box is static.
    static Ref<BoxCollider2D> Box2(const char* name, Vector2 position, Vector2 size, int32_t layer = 0) {
        auto box = Object(name, Vector3(position), layer)->AddComponent<BoxCollider2D>();
        box->Size(size);
        return box;
    }
    // Centred at -0.5 with a height of 1, so its surface is at y = 0 and a unit crate rests with
    // its centre at 0.5. It reaches from x = -20 to 20.
    static Ref<BoxCollider2D> Ground(int32_t layer = 0) { return Box2("Ground", Vector2(0, -0.5f), Vector2(40, 1), layer); }
    // Adds the body to the object that already holds the box, which makes the crate dynamic.
    static Ref<Rigidbody2D> Crate(const char* name, Vector2 position, int32_t layer = 0) {
        return Box2(name, position, Vector2(1, 1), layer)->SceneObject()->AddComponent<Rigidbody2D>();
    }
};

TEST_F(Physics2DTest, BoxDroppedOnStaticGroundComesToRest) {
    Ground();
    Ref<Rigidbody2D> crate = Crate("Crate", Vector2(0.3f, 3));
    // The helper places things at depth 0, so the depth that must survive the simulation is set
    // here.
    crate->Transform()->Position(Vector3(0.3f, 3, 7));
    Steps(150);
    const Vector3 p = crate->Transform()->Position();
    EXPECT_NEAR(p.Y, 0.5f, 0.02f);
    EXPECT_NEAR(p.X, 0.3f, 0.01f);
    EXPECT_EQ(p.Z, 7.0f) << "2D bodies keep their depth";
    EXPECT_NEAR(crate->Rotation(), 0.0f, 0.1f);
    EXPECT_LT(crate->Velocity().Magnitude(), 0.05f);
}

TEST_F(Physics2DTest, KinematicBodyMovedIntoDynamicOnePushesIt) {
    for (bool byTransform : {false, true}) {
        SCOPED_TRACE(byTransform ? "moved by its transform" : "moved by MovePosition");
        // SetUp ran just once for the whole test, so the second round has to clear the first
        // round's scene itself.
        Host::Reset();
        Ground();
        Ref<Rigidbody2D> loose = Crate("Loose", Vector2(0, 0.5f));
        Ref<Rigidbody2D> pusher = Crate("Pusher", Vector2(-3, 0.5f));
        pusher->BodyType(RigidbodyType2D::Kinematic);
        // Lets the loose crate settle before the pushing starts.
        Steps(5);
        for (int i = 0; i < 80; ++i) {
            // 80 moves of 0.05 cover 4 units, from -3 to 1.
            const Vector2 next = pusher->Position() + Vector2(0.05f, 0);
            if (byTransform) {
                pusher->Transform()->Position(Vector3(next));
            } else {
                pusher->MovePosition(next);
            }
            Steps(1);
        }
        EXPECT_NEAR(pusher->Transform()->Position().X, 1.0f, 1e-3f);
        // The pusher's right face ends at 1.5, so the loose crate's centre should be near 2. The
        // lower bound leaves room for slight overlap.
        EXPECT_GT(loose->Transform()->Position().X, 1.8f);
    }
}

TEST_F(Physics2DTest, TriggerEntersOnceStaysEveryStepAndExitsOnce) {
    auto zone = Box2("Zone", Vector2(), Vector2(2, 2));
    zone->IsTrigger(true);
    auto zoneLog = zone->SceneObject()->AddComponent<Recorder2D>();
    auto ball = Object("Ball", Vector3(-5, 0, 0));
    ball->AddComponent<CircleCollider2D>()->Radius(0.25f);
    ball->AddComponent<Rigidbody2D>()->BodyType(RigidbodyType2D::Kinematic);
    Box2("Wall", Vector2(0.5f, 0), Vector2(1, 1));  // static: never meets the static zone
    Steps(2);
    ball->Transform()->Position(Vector3(0, 0, 0));
    Steps(4);
    ball->Transform()->Position(Vector3(5, 0, 0));
    Steps(2);
    // Four steps inside give one Enter and three Stays. The wall overlaps the zone throughout and
    // still leaves no entry.
    EXPECT_THAT(zoneLog->Log, ElementsAre("TriggerEnter:Ball", "TriggerStay:Ball", "TriggerStay:Ball", "TriggerStay:Ball",
                                          "TriggerExit:Ball"));
    EXPECT_THAT(zoneLog->DeltaTimes, Each(kStep));

    // Dropped without an exit when the collider goes away.
    ball->Transform()->Position(Vector3(0, 0, 0));
    Steps(1);
    // Deactivated while inside. The last entry must remain the Enter, with neither a Stay nor an
    // Exit after it.
    ball->SetActive(false);
    Steps(2);
    EXPECT_EQ(zoneLog->Log.back(), "TriggerEnter:Ball");
}

TEST_F(Physics2DTest, LayersThatTheMatrixSeparatesNeverMeet) {
    // Layers 8 and 10 meet each other and Default in the project's matrix until the test parts them.
    Physics::IgnoreLayerCollision(8, 10, true);
    Ground(10);
    Ref<Rigidbody2D> ghost = Crate("Ghost", Vector2(0, 2), 8);
    // The control: on layer 0 it has to land, which shows that the ground is solid and that the
    // ghost falls through because of its layer.
    Ref<Rigidbody2D> solid = Crate("Solid", Vector2(3, 2), 0);
    auto zone = Box2("Zone", Vector2(0, 5), Vector2(1, 1), 10);
    zone->IsTrigger(true);
    auto zoneLog = zone->SceneObject()->AddComponent<Recorder2D>();
    // Starts the ghost inside the zone, so an overlap certainly takes place and the empty log
    // means something.
    ghost->Transform()->Position(Vector3(0, 5, 0));
    Steps(60);
    // The ground ends at y = -1, so the ghost has passed right through.
    EXPECT_LT(ghost->Transform()->Position().Y, -1.0f);
    EXPECT_NEAR(solid->Transform()->Position().Y, 0.5f, 0.02f);
    EXPECT_TRUE(zoneLog->Log.empty()) << "triggers follow the matrix too";
    // The matrix is static and shared with the three-dimensional physics, so the change is undone
    // for later tests.
    Physics::IgnoreLayerCollision(8, 10, false);
}

TEST_F(Physics2DTest, ChildColliderJoinsItsParentsBody) {
    Ground();
    Ref<Rigidbody2D> body = Crate("Body", Vector2(0, 3));
    // The body stands on a single round leg and would tip over if it could turn.
    body->FreezeRotation(true);
    auto leg = Object("Leg", Vector3());
    leg->Transform()->SetParent(body->Transform(), false);
    leg->Transform()->LocalPosition(Vector3(0, -1.5f, 0));
    auto circle = leg->AddComponent<CircleCollider2D>();
    Steps(150);
    EXPECT_EQ(circle->AttachedRigidbody(), body);
    // The circle rests on the ground at 0.5. The body's centre is 1.5 above it, hence the 2.0 in
    // the next check.
    EXPECT_NEAR(leg->Transform()->Position().Y, 0.5f, 0.03f);
    EXPECT_NEAR(body->Transform()->Position().Y, 2.0f, 0.03f);
}

TEST_F(Physics2DTest, CollisionReportsContactsFromEachSide) {
    auto ground = Ground();
    Ref<Rigidbody2D> crate = Crate("Crate", Vector2(0, 3));
    auto crateLog = crate->SceneObject()->AddComponent<Recorder2D>();
    auto groundLog = ground->SceneObject()->AddComponent<Recorder2D>();
    Steps(80);
    ASSERT_FALSE(crateLog->Collisions.empty());
    EXPECT_EQ(crateLog->Log.front(), "CollisionEnter:Ground");
    EXPECT_EQ(crateLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(crateLog->Count("CollisionStay"), static_cast<int>(crateLog->Log.size()) - 1);
    const Collision2D& hit = crateLog->Collisions.front();
    // Seen from the crate, Collider and Rigidbody are the ground's side, and the members starting
    // with Other are the crate's own. The ground has no body, so Rigidbody is empty.
    EXPECT_EQ(hit.OtherCollider, crate->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.OtherRigidbody, crate);
    EXPECT_FALSE(hit.Rigidbody);
    // The crate falls 2.5 units before it lands, which at a gravity of about 9.8 gives a speed
    // near 7. The sign is positive because the ground approaches from below.
    EXPECT_GT(hit.RelativeVelocity.Y, 6.0f);
    ASSERT_GT(hit.ContactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).Normal.Y, 1.0f, 1e-3f);
    ASSERT_GE(crateLog->Collisions.size(), 2u);
    // Entry 1 is the first Stay; by then the contact carries the crate's weight.
    EXPECT_GT(crateLog->Collisions[1].GetContact(0).NormalImpulse, 0.0f) << "resting on the ground";
    ASSERT_FALSE(groundLog->Collisions.empty());
    EXPECT_NEAR(groundLog->Collisions.front().GetContact(0).Normal.Y, -1.0f, 1e-3f);
    EXPECT_EQ(groundLog->Collisions.front().Rigidbody, crate);
    // Clears the text alone. Collisions is left untouched, so hit stays valid.
    crateLog->Log.clear();
    crate->Position(Vector2(0, 10));
    Steps(1);
    EXPECT_THAT(crateLog->Log, ElementsAre("CollisionExit:Ground"));
}

TEST_F(Physics2DTest, QueriesAnswerAgainstHandPlacedColliders) {
    auto box = Box2("Box", Vector2(5, 0), Vector2(1, 1));
    auto twin = Object("Twin", Vector3(10, 0, 0));
    auto first = twin->AddComponent<CircleCollider2D>();
    auto second = twin->AddComponent<CircleCollider2D>();
    // Moves one of two circles on the same object, so the queries must tell colliders apart and
    // not just objects.
    second->Offset(Vector2(0, 0.5f));
    auto trigger = Box2("Trigger", Vector2(2, 0), Vector2(1, 1), 8);
    trigger->IsTrigger(true);

    // No step has run yet, so queries must see colliders as soon as they are placed. The box ends
    // at x = 5.5: a circle reaching back to 5.4 touches it, and the one in the next check,
    // reaching 5.6, does not.
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(5.6f, 0), 0.2f), box);
    EXPECT_FALSE(Physics2D::OverlapCircle(Vector2(5.8f, 0), 0.2f));
    EXPECT_THAT(Physics2D::OverlapCircleAll(Vector2(10, 0), 0.1f), ElementsAre(first, second)) << "one entry per collider";
    // The mask has every bit set but bit 8, which leaves out the trigger on that layer.
    EXPECT_THAT(Physics2D::OverlapCircleAll(Vector2(0, 0), 20.0f, ~(1 << 8)), ElementsAre(box, first, second));
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2.2f, 0.2f)), trigger);

    RaycastHit2D hit = Physics2D::Raycast(Vector2(), Vector2(1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Collider, trigger);
    // The trigger is one unit wide around x = 2, so the ray enters it at 1.5. Its normal points
    // back at the origin of the ray.
    EXPECT_NEAR(hit.Distance, 1.5f, 1e-3f);
    EXPECT_EQ(hit.Normal, Vector2(-1, 0));
    hit = Physics2D::Raycast(Vector2(), Vector2(1, 0), Mathf::Infinity, ~(1 << 8));
    EXPECT_EQ(hit.Collider, box);
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.Point, Vector2(4.5f, 0));
    // A length of 1 ends before the nearest surface at 1.5.
    EXPECT_FALSE(Physics2D::Raycast(Vector2(), Vector2(1, 0), 1.0f));
    // A zero direction gives no ray to follow, so the answer is no hit and not an error.
    EXPECT_FALSE(Physics2D::Raycast(Vector2(), Vector2()));
    const auto all = Physics2D::RaycastAll(Vector2(), Vector2(1, 0), 100.0f, Physics2D::AllLayers);
    // The trigger, the box and both circles of the twin. The first two are checked in order of
    // distance.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].Collider, trigger);
    EXPECT_EQ(all[1].Collider, box);

    // A static switch: with triggers ignored the same ray reaches the box. It is turned on again
    // right after, as later queries depend on it.
    Physics2D::QueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast(Vector2(), Vector2(1, 0)).Collider, box);
    Physics2D::QueriesHitTriggers(true);
    EXPECT_THROW(Physics2D::OverlapCircle(Vector2(), -1.0f), ArgumentOutOfRangeException);
    // A two-dimensional collider has no thickness, so its bounds have a depth of 0.
    EXPECT_EQ(box->Bounds().Size(), Vector3(1, 1, 0));
    EXPECT_TRUE(box->OverlapPoint(Vector2(5.4f, 0.4f)));
}

TEST_F(Physics2DTest, ConcavePolygonAndEdgeChainCollideAsTheirOutlines) {
    // An edge chain as the ground, a V-shaped valley.
    auto ground = Object("Ground", Vector3())->AddComponent<EdgeCollider2D>();
    // Three points joined in sequence make two edges; the chain is not closed.
    ground->Points({Vector2(-10, 5), Vector2(0, 0), Vector2(10, 5)});
    EXPECT_EQ(ground->EdgeCount(), 2);
    // An L-shaped body: its concave corner must not fill in.
    auto ell = Object("Ell", Vector3(-20, 3, 0))->AddComponent<PolygonCollider2D>();
    ell->Points({Vector2(0, 0), Vector2(2, 0), Vector2(2, 1), Vector2(1, 1), Vector2(1, 2), Vector2(0, 2)});
    // Without gravity the L stays where it was placed, so the point queries below can use fixed
    // positions: a corner at (x, y) lies at (x - 20, y + 3).
    ell->SceneObject()->AddComponent<Rigidbody2D>()->GravityScale(0.0f);
    auto ball = Object("Ball", Vector3(0, 4, 0))->AddComponent<CircleCollider2D>();
    ball->SceneObject()->AddComponent<Rigidbody2D>();
    Steps(200);
    EXPECT_NEAR(ball->Transform()->Position().X, 0.0f, 0.05f) << "settles in the valley";
    EXPECT_LT(ball->Transform()->Position().Y, 1.5f);
    // A circle of radius 0.5 touching both slopes has its centre at 0.5 * sqrt(1.25), about 0.56.
    // A lower value would mean that it sank through the chain.
    EXPECT_GT(ball->Transform()->Position().Y, 0.4f);
    // In the shape's own coordinates this is (1.5, 1.5), within its bounding box but in the
    // quarter that the outline leaves out. The next point, (0.5, 1.5), lies in the upright arm.
    EXPECT_FALSE(Physics2D::OverlapPoint(Vector2(-18.5f, 4.5f))) << "the notch of the L is empty";
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(-19.5f, 4.5f)), ell);

    // Makes room for a second path first, since SetPath rejects an index outside the current
    // count.
    ell->PathCount(2);
    ell->SetPath(1, {Vector2(5, 0), Vector2(6, 0), Vector2(6, 1)});
    // Six points of the L plus three of the triangle.
    EXPECT_EQ(ell->GetTotalPointCount(), 9);
    EXPECT_EQ(ell->GetPath(1).size(), 3u);
    Steps(1);
    // In local coordinates (5.8, 0.5): at x = 5.8 the triangle's slanted side is at height 0.8, so
    // the point is inside.
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(-14.2f, 3.5f)), ell) << "the second path is solid too";
    EXPECT_THROW(ell->GetPath(2), ArgumentOutOfRangeException);
    EXPECT_THROW(ell->SetPath(-1, {}), ArgumentOutOfRangeException);
    EXPECT_THROW(ell->PathCount(-1), ArgumentOutOfRangeException);
    // One point makes no edge, so a chain needs at least two.
    EXPECT_THROW(ground->Points({Vector2()}), ArgumentException);
}

TEST_F(Physics2DTest, ForcesSleepAndSettings) {
    Ref<Rigidbody2D> rb = Crate("Body", Vector2());
    // With gravity off, the velocities below come from the applied forces alone.
    rb->GravityScale(0);
    rb->Mass(2);
    rb->AddForce(Vector2(10, 0), ForceMode2D::Impulse);
    // An impulse acts at once, before a step has run: 10 / 2 = 5.
    EXPECT_NEAR(rb->Velocity().X, 5.0f, 1e-4f);
    Steps(1);
    rb->AddForce(Vector2(10, 0));
    Steps(1);
    // A plain force works over one step, adding force / mass * step time to the 5 from the
    // impulse, which nothing has slowed down.
    EXPECT_NEAR(rb->Velocity().X, 5.0f + 10.0f / 2 * kStep, 1e-4f);
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->BodyType(RigidbodyType2D::Kinematic);
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_THROW(rb->Mass(0), ArgumentOutOfRangeException);
    EXPECT_THROW(rb->Drag(-1), ArgumentOutOfRangeException);
    rb->Rotation(90);
    // The angle is in degrees and readable at once, on the body and as the transform's Z, with no
    // step in between.
    EXPECT_NEAR(rb->Rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(rb->Transform()->EulerAngles().Z, 90.0f, 1e-3f);
}

TEST_F(Physics2DTest, IdenticalScenesStepIdentically) {
    auto run = [] {
        // Each run starts from an empty host, so nothing left over from the first can influence
        // the second.
        Host::Reset();
        Ground();
        std::vector<Ref<Rigidbody2D>> bodies;
        for (int i = 0; i < 30; ++i) {
            // Five close columns with crates 1.1 apart in height, each turned 17 degrees further
            // than the last. They tumble into a pile with many contacts, where a small difference
            // would soon grow.
            bodies.push_back(Crate("Piece", Vector2(0.3f * (i % 5), 1.0f + 1.1f * i)));
            bodies.back()->Rotation(float(i * 17));
        }
        for (int i = 0; i < 200; ++i) Steps(1);
        std::vector<float> poses;
        for (auto& b : bodies) {
            const Vector3 p = b->Transform()->Position();
            poses.insert(poses.end(), {p.X, p.Y, b->Rotation()});
        }
        return poses;
    };
    // Compares the floats exactly. A tolerance would hide results that depend on memory addresses
    // or leftover state.
    EXPECT_EQ(run(), run());
}

}  // namespace
