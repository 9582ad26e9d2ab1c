/*
 * Builds small scenes, runs a fixed number of 0.02 s steps and compares poses and velocities with
 * values worked out by hand. Fifty steps are one second, and the usual 150 leave a body time to
 * fall a few units and settle. Resting heights follow from the floor's top at y = 0 plus the
 * distance from a shape's origin to its lowest point. Tests that try several cases reset the
 * engine between them, so that nothing from one case touches the next. Settings shared by the
 * whole physics world, such as gravity and the layer matrix, are put back by the test that changes
 * them.
 */
#include <cmath>
#include <vector>

#include "physics_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"

using namespace Engine;
using PhysicsTest::kStep;

namespace {

class Simulation : public PhysicsTest::PhysicsFixture {};

TEST_F(Simulation, BoxDroppedOnStaticFloorComesToRestOnIt) {
    Floor();
    Ref<Rigidbody> box = DynamicBox("Box", Vector3(0.3f, 3, -0.2f));
    // Falling 2.5 units takes about 0.71 s, or 36 steps; the rest is for settling.
    Steps(150);
    const Vector3 p = box->Transform()->Position();
    EXPECT_NEAR(p.Y, 0.5f, 0.02f);
    EXPECT_NEAR(p.X, 0.3f, 0.01f);
    EXPECT_NEAR(p.Z, -0.2f, 0.01f);
    EXPECT_LT(box->Velocity().Magnitude(), 0.05f);
    // For unit quaternions a dot product of 1 means the same rotation, so the box has not tipped.
    EXPECT_GT(Quaternion::Dot(box->Rotation(), Quaternion::Identity()), 0.9999f);
    Steps(150);
    EXPECT_TRUE(box->IsSleeping()) << "a body at rest falls asleep";
    EXPECT_NEAR(box->Transform()->Position().Y, 0.5f, 0.02f);
}

TEST_F(Simulation, TransformScaleAppliesToTheShape) {
    Floor();
    Ref<Rigidbody> big = DynamicBox("Big", Vector3(0, 4, 0));
    big->Transform()->LocalScale(Vector3(2, 3, 2));
    auto sphere = Object("Ball", Vector3(5, 4, 0))->AddComponent<SphereCollider>();
    // The radius becomes 0.25 * 4 = 1, hence the resting height of 1. The big box is 3 high and
    // rests at 1.5.
    sphere->Radius(0.25f);
    sphere->Transform()->LocalScale(Vector3(1, 4, 1));  // the largest axis scales the radius
    sphere->SceneObject()->AddComponent<Rigidbody>()->FreezeRotation(true);
    Steps(150);
    EXPECT_NEAR(big->Transform()->Position().Y, 1.5f, 0.03f);
    EXPECT_NEAR(sphere->Transform()->Position().Y, 1.0f, 0.03f);
}

TEST_F(Simulation, KinematicBodyMovedIntoDynamicOnePushesIt) {
    for (bool byTransform : {false, true}) {
        SCOPED_TRACE(byTransform ? "moved by its transform" : "moved by MovePosition");
        // Removes the bodies of the first pass, which would otherwise stand in the way of the
        // second.
        Host::Reset();
        Floor();
        Ref<Rigidbody> loose = DynamicBox("Loose", Vector3(0, 0.5f, 0));
        Ref<Rigidbody> pusher = DynamicBox("Pusher", Vector3(-3, 0.5f, 0));
        // Set before the first step, so gravity never moves the pusher.
        pusher->IsKinematic(true);
        Steps(5);
        for (int i = 0; i < 80; ++i) {
            // Builds on the position the last step reached, so a move that was not carried out
            // would leave the pusher short of its goal of -3 + 80 * 0.05 = 1.
            const Vector3 next = pusher->Position() + Vector3(0.05f, 0, 0);
            if (byTransform) {
                pusher->Transform()->Position(next);
            } else {
                pusher->MovePosition(next);
            }
            Steps(1);
        }
        EXPECT_NEAR(pusher->Transform()->Position().X, 1.0f, 1e-4f) << "the kinematic body goes where it is moved";
        // The pusher's front face ends at 1.5, which puts the loose box's centre near 2; 1.8
        // leaves room for some overlap in the contact.
        EXPECT_GT(loose->Transform()->Position().X, 1.8f) << "pushed ahead of the kinematic body";
        EXPECT_NEAR(loose->Transform()->Position().Y, 0.5f, 0.1f);
    }
}

TEST_F(Simulation, MovedStaticColliderAndTeleportedDynamicBodyFollowTheirTransforms) {
    Ref<BoxCollider> floor = Floor();
    Ref<Rigidbody> box = DynamicBox("Box", Vector3(0, 0.5f, 0));
    Steps(10);
    floor->Transform()->Position(Vector3(0, -10.5f, 0));  // the ground drops away
    // A sleeping body is not simulated, so the box is woken explicitly instead of counting on the
    // floor's move to do it.
    box->WakeUp();
    Steps(1);
    box->Transform()->Position(Vector3(0, -9.5f, 0));
    // A teleport sets the pose; this clears the speed gained in the step of free fall. The floor's
    // top is now at -10, so the box belongs at -9.5.
    box->Velocity(Vector3());
    Steps(60);
    EXPECT_NEAR(box->Transform()->Position().Y, -9.5f, 0.05f);
}

TEST_F(Simulation, LayersThatTheMatrixSeparatesNeverMeet) {
    Physics::IgnoreLayerCollision(8, 9, true);
    Floor(9);
    Ref<Rigidbody> ghost = DynamicBox("Ghost", Vector3(0, 2, 0), 8);
    Ref<Rigidbody> solid = DynamicBox("Solid", Vector3(3, 2, 0), 0);
    Steps(60);
    // In 1.2 s of free fall the ghost drops about 7 units, well past the floor.
    EXPECT_LT(ghost->Transform()->Position().Y, -1.0f) << "layer 8 falls through the layer-9 floor";
    EXPECT_NEAR(solid->Transform()->Position().Y, 0.5f, 0.02f);
    // Asked with the layers swapped: the matrix is symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));

    // A layer change takes effect at the next step.
    ghost->Transform()->Position(Vector3(0, 2, 0));
    // The ghost was falling at almost 12 units per second and would hit the floor at that speed.
    ghost->Velocity(Vector3());
    ghost->SceneObject()->Layer(0);
    Steps(100);
    EXPECT_NEAR(ghost->Transform()->Position().Y, 0.5f, 0.02f);
    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    // Layers run from 0 to 31, one for each bit of a 32-bit mask.
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), ArgumentOutOfRangeException);
}

TEST_F(Simulation, ChildColliderJoinsItsParentsBody) {
    Floor();
    Ref<Rigidbody> body = DynamicBox("Body", Vector3(0, 3, 0));
    auto child = Object("Leg", Vector3(0, 0, 0));
    child->Transform()->SetParent(body->Transform(), false);
    child->Transform()->LocalPosition(Vector3(0, -1.5f, 0));
    auto leg = child->AddComponent<SphereCollider>();
    // The body balances on a single round foot, and without this it could topple.
    body->Constraints(RigidbodyConstraints::FreezeRotation);
    Steps(2);
    EXPECT_EQ(leg->AttachedRigidbody(), body);
    Steps(150);
    // The body stands on its leg: the sphere rests on the floor, the box above it.
    EXPECT_NEAR(child->Transform()->Position().Y, 0.5f, 0.03f);
    // The leg's centre is 1.5 below the body and its radius is 0.5, so the body stands 2 above the
    // floor.
    EXPECT_NEAR(body->Transform()->Position().Y, 2.0f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.Collider, body->GetComponent<BoxCollider>());
    // At y = 0.5 the ray passes under the box, whose lower face is at 1.5, and meets the leg. The
    // hit names the child's collider but the parent's body.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.5f, -5), Vector3::Forward(), hit));
    EXPECT_EQ(hit.Collider, leg);
    EXPECT_EQ(hit.Rigidbody, body);

    // Detached, the leg becomes a static collider of its own.
    child->Transform()->SetParent(Ref<Transform>(), true);
    Steps(1);
    EXPECT_FALSE(leg->AttachedRigidbody());
    Steps(60);
    // The sphere stays with its top at y = 1, and the box drops onto it from 1.5 to 1, which puts
    // its centre at 1.5.
    EXPECT_NEAR(body->Transform()->Position().Y, 1.5f, 0.03f) << "now resting on the static sphere";
}

// A step looks only at the static colliders that something changed: a parent moved, a layer
// set, a body above them that came or went. A grid of them, all added in one step.
TEST_F(Simulation, StaticCollidersFollowWhatChangesThem) {
    Floor();
    auto field = Object("Field", Vector3(0, 5, 0));
    std::vector<Ref<BoxCollider>> tiles;
    for (int i = 0; i < 100; ++i) {
        // Spaced 2 apart, the unit tiles leave gaps of 1; the last one, number 99, stands at x = z
        // = 18.
        auto tile = Object("Tile", Vector3(2.0f * float(i % 10), 5, 2.0f * float(i / 10)));
        tile->Transform()->SetParent(field->Transform(), true);
        tiles.push_back(tile->AddComponent<BoxCollider>());
    }
    Steps(1);
    RaycastHit hit;
    // Returns the topmost collider below a point, or an empty reference. It also leaves the
    // details in hit, which the last check of this test reads.
    auto down = [&](float x, float z) {
        return Physics::Raycast(Vector3(x, 10, z), Vector3::Down(), hit, 20.0f) ? hit.Collider : Ref<Collider>();
    };
    EXPECT_EQ(down(18, 18), tiles[99]);
    field->Transform()->Position(Vector3(100, 5, 0));  // moved through their parent
    Steps(1);
    // The floor reaches to 20, so the ray now finds the floor here rather than nothing. At x = 118
    // there is no floor, and a hit there can come from a tile alone.
    EXPECT_NE(down(18, 18), tiles[99]);
    EXPECT_EQ(down(118, 18), tiles[99]);
    tiles[99]->SceneObject()->Layer(8);
    // No step lies between the layer change and this query, so queries pick up a new layer at
    // once.
    EXPECT_FALSE(Physics::Raycast(Vector3(118, 10, 18), Vector3::Down(), 20.0f, ~(1 << 8)));
    EXPECT_TRUE(Physics::Raycast(Vector3(118, 10, 18), Vector3::Down(), 20.0f, 1 << 8));

    // A body added above them takes them in: it lands on the floor on them.
    field->Transform()->Position(Vector3(-9, 5, -9));
    // The grid now spans -9 to 9 in x and z, fully above the floor. The tiles lie in children of
    // the body's object, so they become parts of one compound shape that falls as a whole.
    Ref<Rigidbody> body = field->AddComponent<Rigidbody>();
    Steps(150);
    EXPECT_NEAR(tiles[0]->Transform()->Position().Y, 0.5f, 0.05f);
    // Without it they are static again, where they are.
    Object::DestroyImmediate(body);
    // Just the body component was destroyed; its scene object and the tiles under it live on.
    Steps(2);
    EXPECT_FALSE(tiles[0]->AttachedRigidbody());
    EXPECT_EQ(down(-9, -9), tiles[0]);
    EXPECT_NEAR(hit.Point.Y, tiles[0]->Transform()->Position().Y + 0.5f, 1e-3f);
}

TEST_F(Simulation, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode Mode;
        float Expected;  // x velocity after one step of a 2 kg body pushed with 10
    };
    // Force and Impulse divide by the mass of 2, while Force and Acceleration are multiplied by
    // the step: 0.1, 0.2, 5 and 10.
    for (const Case& c : {Case{ForceMode::Force, 10.0f / 2 * kStep}, Case{ForceMode::Acceleration, 10.0f * kStep},
                          Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        SCOPED_TRACE(int(c.Mode));
        // Starts each mode with a new body at rest, as velocity would otherwise add up from case
        // to case.
        Host::Reset();
        Ref<Rigidbody> rb = DynamicBox("Body", Vector3());
        rb->UseGravity(false);
        rb->Mass(2);
        rb->AddForce(Vector3(10, 0, 0), c.Mode);
        Steps(1);
        EXPECT_NEAR(rb->Velocity().X, c.Expected, 1e-4f);
        Steps(1);
        // A force that was kept would double the 0.1 to 0.2 in the second step.
        EXPECT_NEAR(rb->Velocity().X, c.Expected, 1e-4f) << "continuous forces last one step";
    }
}

TEST_F(Simulation, ConstraintsDragGravityAndKinematicRules) {
    Ref<Rigidbody> frozen = DynamicBox("Frozen", Vector3(0, 0, 0));
    frozen->Constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionX);
    // Asks for motion on three axes, two of them frozen; z alone gets its 5 units in one second.
    frozen->AddForce(Vector3(5, 5, 5), ForceMode::VelocityChange);
    Ref<Rigidbody> floating = DynamicBox("Floating", Vector3(10, 0, 0));
    floating->UseGravity(false);
    floating->Drag(1.0f);
    floating->Velocity(Vector3(1, 0, 0));
    Ref<Rigidbody> kinematic = DynamicBox("Kinematic", Vector3(20, 0, 0));
    kinematic->IsKinematic(true);
    kinematic->AddForce(Vector3(0, 100, 0), ForceMode::VelocityChange);
    Steps(50);
    EXPECT_NEAR(frozen->Transform()->Position().Y, 0.0f, 1e-5f);
    EXPECT_NEAR(frozen->Transform()->Position().X, 0.0f, 1e-5f);
    EXPECT_NEAR(frozen->Transform()->Position().Z, 5.0f, 0.01f);
    // Drag divides the velocity by 1 + drag * step in each step, giving about 0.3715 after 50
    // steps. The continuous law exp(-1) gives 0.3679, which is outside the tolerance.
    EXPECT_NEAR(floating->Velocity().X, std::pow(1.0f / (1.0f + kStep), 50.0f), 1e-3f);
    EXPECT_NEAR(floating->Transform()->Position().Y, 0.0f, 1e-6f);
    EXPECT_EQ(kinematic->Transform()->Position(), Vector3(20, 0, 0)) << "kinematic bodies ignore forces and gravity";

    const Vector3 g = Physics::Gravity();
    // Turned onto z because that is the one axis on which the frozen body can still move: one step
    // takes its velocity from 5 to 4.8.
    Physics::Gravity(Vector3(0, 0, -10));
    Steps(1);
    EXPECT_NEAR(frozen->Velocity().Z, 5.0f - 10.0f * kStep, 1e-3f);
    Physics::Gravity(g);
}

TEST_F(Simulation, ExplosionForceFadesWithDistanceAndEndsAtTheRadius) {
    Ref<Rigidbody> near = DynamicBox("Near", Vector3(3, 0, 0));
    Ref<Rigidbody> far = DynamicBox("Far", Vector3(0, 0, 6));
    for (auto rb : {near, far}) rb->UseGravity(false);
    near->AddExplosionForce(10, Vector3(), 5, 0, ForceMode::VelocityChange);
    far->AddExplosionForce(10, Vector3(), 5, 0, ForceMode::VelocityChange);
    // Read without a step, since a velocity change acts at once. Distance is measured to the
    // body's centre at 3, which gives 4; the near face at 2.5 would give 5.
    EXPECT_NEAR(near->Velocity().X, 10 * (1 - 3.0f / 5), 1e-4f);
    EXPECT_EQ(far->Velocity(), Vector3());
    // The upwards modifier lowers the explosion's centre: the push gains lift.
    near->Velocity(Vector3());
    // Radius 0 turns the fading off, so the full 10 applies. With the centre lowered to y = -3,
    // the push goes up at 45 degrees and y gets about 7.07.
    near->AddExplosionForce(10, Vector3(), 0, 3, ForceMode::VelocityChange);
    EXPECT_GT(near->Velocity().Y, 5.0f);
}

TEST_F(Simulation, SleepWakeUpAndStoredSettings) {
    Ref<Rigidbody> rb = DynamicBox("Body", Vector3(0, 5, 0));
    Steps(1);
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Steps(10);
    // One step adds gravity to the velocity before moving the body, so it falls 9.81 * 0.02 * 0.02
    // = 0.0039. Moving by the average velocity would give half of that and fail the tolerance.
    EXPECT_NEAR(rb->Transform()->Position().Y, 5.0f - 9.81f * kStep * kStep, 1e-3f) << "a sleeping body stays put";
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    Steps(10);
    EXPECT_LT(rb->Transform()->Position().Y, 4.9f);

    rb->CollisionDetectionMode(CollisionDetectionMode::ContinuousSpeculative);
    rb->Interpolation(RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(rb->CollisionDetectionMode(), CollisionDetectionMode::ContinuousSpeculative);
    EXPECT_EQ(rb->Interpolation(), RigidbodyInterpolation::Interpolate);
    // NaN makes an ordered comparison false, so a bare test for values of 0 or less would let it
    // through.
    for (float bad : {0.0f, -1.0f, std::nanf("")}) EXPECT_THROW(rb->Mass(bad), ArgumentOutOfRangeException);
    EXPECT_THROW(rb->Drag(-0.1f), ArgumentOutOfRangeException);
    EXPECT_THROW(rb->Velocity(Vector3(std::nanf(""), 0, 0)), ArgumentOutOfRangeException);
    // The rejected values left the mass as it was.
    EXPECT_EQ(rb->Mass(), 1.0f);
}

TEST_F(Simulation, PoseSettersTeleportAndSettingsWaitForAnInactiveBody) {
    auto o = Object("Body", Vector3(1, 2, 3));
    o->SetActive(false);
    o->AddComponent<BoxCollider>();
    Ref<Rigidbody> rb = o->AddComponent<Rigidbody>();
    rb->UseGravity(false);
    rb->Velocity(Vector3(0, 0, 1));
    // The body has not been simulated yet, so its position is that of the transform.
    EXPECT_EQ(rb->Position(), Vector3(1, 2, 3));
    o->SetActive(true);
    Steps(50);
    // The velocity set while the object was inactive is kept and acts after activation: one second
    // at 1 unit per second takes z from 3 to 4.
    EXPECT_NEAR(o->Transform()->Position().Z, 4.0f, 1e-3f);
    rb->Position(Vector3(0, 0, 0));
    rb->Rotation(Quaternion::Euler(0, 90, 0));
    // No step in between: the body's setters write through to the transform.
    EXPECT_EQ(o->Transform()->Position(), Vector3(0, 0, 0));
    EXPECT_EQ(rb->Position(), Vector3(0, 0, 0));
    EXPECT_GT(Quaternion::Dot(o->Transform()->Rotation(), Quaternion::Euler(0, 90, 0)), 0.9999f);
}

TEST_F(Simulation, ConvexMeshRestsOnItsHullAndWithoutPointsOnItsBounds) {
    Floor();
    auto pyramid = Object("Pyramid", Vector3(0, 3, 0))->AddComponent<MeshCollider>();
    // Four base corners at y = 0 and a tip at y = 1.
    pyramid->Points({Vector3(-1, 0, -1), Vector3(1, 0, -1), Vector3(1, 0, 1), Vector3(-1, 0, 1), Vector3(0, 1, 0)});
    pyramid->SceneObject()->AddComponent<Rigidbody>();
    auto crate = Object("Crate", Vector3(5, 3, 0))->AddComponent<MeshCollider>();
    // The second argument is the full size, so y spans 0 to 1. No points are set, which makes this
    // box the shape.
    crate->MeshBounds(Bounds(Vector3(0, 0.5f, 0), Vector3(2, 1, 2)));
    crate->SceneObject()->AddComponent<Rigidbody>();
    auto capsule = Object("Capsule", Vector3(-5, 3, 0))->AddComponent<CapsuleCollider>();
    // Lays the long axis along x. Upright, a capsule of height 3 would rest at 1.5 instead of at
    // its radius of 0.5.
    capsule->Direction(0);
    capsule->Height(3);
    capsule->SceneObject()->AddComponent<Rigidbody>();
    Steps(150);
    EXPECT_NEAR(pyramid->Transform()->Position().Y, 0.0f, 0.03f) << "the base of the hull is its local y = 0";
    EXPECT_NEAR(crate->Transform()->Position().Y, 0.0f, 0.03f);
    EXPECT_NEAR(capsule->Transform()->Position().Y, 0.5f, 0.03f) << "lying along x on its radius";
    EXPECT_THROW(capsule->Direction(3), ArgumentOutOfRangeException);
}

// The same scene stepped twice from scratch gives the same poses, bit for bit.
TEST_F(Simulation, IdenticalScenesStepIdentically) {
    // Needs no capture, because the builders and Steps are static. The reset comes first, so both
    // runs start from an empty world and create their bodies in the same order.
    auto run = [] {
        Host::Reset();
        Floor();
        std::vector<Ref<Rigidbody>> bodies;
        for (int i = 0; i < 30; ++i) {
            // A loose, tilted column up to about y = 33, so that many contacts form and small
            // differences in solving order would grow.
            bodies.push_back(DynamicBox("Piece", Vector3(0.3f * (i % 5), 1.0f + 1.1f * i, 0.2f * (i % 3))));
            bodies.back()->Transform()->Rotation(Quaternion::Euler(float(i * 17), float(i * 31), 0));
        }
        Ref<Rigidbody> pusher = DynamicBox("Pusher", Vector3(-6, 0.5f, 0));
        pusher->IsKinematic(true);
        for (int i = 0; i < 200; ++i) {
            // Over 200 steps the pusher travels 8 units, from x = -6 to 2, through the place where
            // the pieces land.
            pusher->MovePosition(pusher->Position() + Vector3(0.04f, 0, 0));
            Steps(1);
        }
        std::vector<float> poses;
        for (auto& b : bodies) {
            const Vector3 p = b->Transform()->Position();
            const Quaternion q = b->Transform()->Rotation();
            // Seven numbers per body. An index reported below splits into body i / 7 and component
            // i % 7: 23 is the z of body 3.
            poses.insert(poses.end(), {p.X, p.Y, p.Z, q.X, q.Y, q.Z, q.W});
        }
        return poses;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Exact comparison on purpose, as a tolerance would hide the first small drift. It also fails
    // on NaN, which is not equal to itself.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "at " << i;
}

}  // namespace
