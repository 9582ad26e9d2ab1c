/*
 * Checks ray casts, overlaps, sphere casts, penetration and per-collider geometry against a small
 * row of shapes whose faces can be worked out by hand. On the z axis the trigger spans 1.5 to 2.5,
 * the box 4.5 to 5.5 and the sphere 9.5 to 10.5, and the expected distances follow from these. No
 * test here steps the engine, so the queries have to see colliders that were just created, moved
 * or disabled. Filters combine a layer mask with a trigger rule, given per call or taken from a
 * global setting.
 */
#include <gmock/gmock.h>

#include "physics_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Hand-placed along +z: a trigger at 2, a box at 5, a sphere on layer 8 at 10.
class Queries : public PhysicsTest::PhysicsFixture {
protected:
    void SetUp() override {
        // The base set-up resets the engine, so it has to run before the colliders are made.
        PhysicsFixture::SetUp();
        trigger = Box("Trigger", Vector3(0, 0, 2), Vector3(1, 1, 1));
        trigger->IsTrigger(true);
        box = Box("Box", Vector3(0, 0, 5), Vector3(1, 1, 1));
        sphere = Object("Sphere", Vector3(0, 0, 10), 8)->AddComponent<SphereCollider>();
    }
    Ref<BoxCollider> trigger, box;
    Ref<SphereCollider> sphere;
};

TEST_F(Queries, RaycastFindsTheNearestAcceptedCollider) {
    RaycastHit hit;
    // The direction has length 3, yet the distance is 2 - 0.5 = 1.5 in world units: the ray is
    // normalised first.
    ASSERT_TRUE(Physics::Raycast(Vector3(), Vector3(0, 0, 3), hit));
    EXPECT_EQ(hit.Collider, trigger) << "triggers are hit by default";
    EXPECT_NEAR(hit.Distance, 1.5f, 1e-3f);

    ASSERT_TRUE(Physics::Raycast(Vector3(), Vector3::Forward(), hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.Collider, box);
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.Point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.Normal, Vector3(0, 0, -1));
    EXPECT_FALSE(hit.Rigidbody);
    EXPECT_EQ(hit.Transform(), box->Transform());

    // The mask is a set of bits, not a layer number: a plain 8 would select layer 3.
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(), Vector3::Forward()), hit, 100.0f, 1 << 8));
    EXPECT_EQ(hit.Collider, sphere);
    EXPECT_NEAR(hit.Distance, 9.5f, 1e-3f);

    // Applies to calls that pass no trigger rule; the explicit Collide below still finds the
    // trigger. The checks up to the restoring call are EXPECTs, since a failed ASSERT would return
    // with the setting still off.
    Physics::QueriesHitTriggers(false);
    EXPECT_TRUE(Physics::Raycast(Vector3(), Vector3::Forward(), hit));
    EXPECT_EQ(hit.Collider, box) << "the global setting leaves triggers out";
    EXPECT_TRUE(Physics::Raycast(Vector3(), Vector3::Forward(), hit, 3.0f, -1, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.Collider, trigger);
    Physics::QueriesHitTriggers(true);

    // With the trigger ignored, a range of 4 ends short of the box face at 4.5.
    EXPECT_FALSE(Physics::Raycast(Vector3(), Vector3::Forward(), 4.0f, -1, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Raycast(Vector3(), Vector3::Zero()));
    EXPECT_FALSE(Physics::Raycast(Vector3(), Vector3::Back(), hit));
    // The hit still held the trigger from an earlier cast, so this shows that a miss clears it.
    EXPECT_FALSE(hit.Collider);
}

TEST_F(Queries, RaycastAllSortsByDistanceAndSeesMovedAndDisabledColliders) {
    auto hits = Physics::RaycastAll(Vector3(), Vector3::Forward(), 100.0f, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Collider, trigger);
    EXPECT_EQ(hits[1].Collider, box);
    EXPECT_EQ(hits[2].Collider, sphere);

    box->Transform()->Position(Vector3(0, 0, 20));  // moved by code, no step in between
    trigger->Enabled(false);
    hits = Physics::RaycastAll(Vector3(), Vector3::Forward(), 100.0f, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 2u);
    // The box was created before the sphere but now lies at 20, so the order follows distance and
    // not creation.
    EXPECT_EQ(hits[0].Collider, sphere);
    EXPECT_EQ(hits[1].Collider, box);
    EXPECT_NEAR(hits[1].Distance, 19.5f, 1e-3f);
}

TEST_F(Queries, OverlapsAndCheckSphereAnswerByVolumeLayerAndTriggerRule) {
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0, 5), 0.1f), ElementsAre(box));
    // Covers z from 4.95 to 9.55, which just reaches the box and the sphere but not the trigger,
    // which ends at 2.5.
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0, 7.25f), 2.3f), ElementsAre(box, sphere));
    // The trigger comes first although the query is centred in the box: overlaps are not sorted by
    // distance.
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0, 5), 20.0f), ElementsAre(trigger, box, sphere));
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0, 5), 20.0f, 1 << 8), ElementsAre(sphere));
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0, 5), 20.0f, -1, QueryTriggerInteraction::Ignore), ElementsAre(box, sphere));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 5, 0), 1.0f).empty());

    // The second vector holds half extents: z runs from 2.4 to 4.6 and dips 0.1 into both shapes.
    // Read as full sizes it would end at 2.95 and 4.05 and touch neither.
    EXPECT_THAT(Physics::OverlapBox(Vector3(0, 0, 3.5f), Vector3(0.1f, 0.1f, 1.1f)), ElementsAre(trigger, box));
    // Turned 90 degrees about y, the long box lies across the ray line and misses both.
    EXPECT_TRUE(Physics::OverlapBox(Vector3(0, 0, 3.5f), Vector3(0.1f, 0.1f, 1.1f), Quaternion::Euler(0, 90, 0)).empty());

    // The box's top is at y = 0.5. The probe's lowest point is 0.4 here and 0.6 on the next line.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 0.9f, 5), 0.5f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 1.1f, 5), 0.5f));
    EXPECT_THROW(Physics::OverlapSphere(Vector3(), -1.0f), ArgumentOutOfRangeException);
}

TEST_F(Queries, OverlapOfABodyListsEachChildColliderOnce) {
    auto body = Object("Body", Vector3(0, 5, 0));
    body->AddComponent<BoxCollider>();
    body->AddComponent<Rigidbody>();
    auto child = Object("Child", Vector3(0, 6, 0));
    // Keeps the world pose, so the child stays at y = 6, right above the body's box. Taken as a
    // local offset, it would land at 11, out of the query's reach.
    child->Transform()->SetParent(body->Transform(), true);
    auto childCollider = child->AddComponent<SphereCollider>();
    auto found = Physics::OverlapSphere(Vector3(0, 5.5f, 0), 1.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], body->GetComponent<BoxCollider>());
    EXPECT_EQ(found[1], childCollider);
    EXPECT_EQ(found[1]->AttachedRigidbody(), body->GetComponent<Rigidbody>());
}

TEST_F(Queries, SphereCastSweepsAndMissesWhatItStartsIn) {
    RaycastHit hit;
    // The sphere passes the box's side at x = 0.5 with its centre 0.4 away, so it strikes the
    // front edge at z = 4.5 - sqrt(0.5² - 0.4²) = 4.2. From x = 1.2 the gap is 0.7, more than the
    // radius.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.9f, 0, 0), 0.5f, Vector3::Forward(), hit, 100.0f, -1,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.Collider, box);
    EXPECT_GT(hit.Distance, 4.0f);
    EXPECT_LT(hit.Distance, 4.5f);
    EXPECT_FALSE(Physics::SphereCast(Vector3(1.2f, 0, 0), 0.5f, Vector3::Forward(), hit, 100.0f, -1,
                                     QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::SphereCast(Ray(Vector3(0, 0, 5), Vector3::Up()), 0.2f, hit, 10.0f)) << "starts inside the box";
}

TEST_F(Queries, ComputePenetrationGivesTheWayOut) {
    Vector3 direction;
    float distance = 0;
    // The poses come from the arguments, not the transforms: the two boxes really stand 3 apart in
    // z. Unit cubes 0.75 apart overlap by 0.25, and the direction is the way the first one has to
    // move.
    ASSERT_TRUE(Physics::ComputePenetration(box, Vector3(0, 0, 0), Quaternion::Identity(), trigger, Vector3(0.75f, 0, 0),
                                            Quaternion::Identity(), direction, distance));
    EXPECT_NEAR(distance, 0.25f, 1e-3f);
    EXPECT_NEAR(direction.X, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::ComputePenetration(box, Vector3(), Quaternion::Identity(), trigger, Vector3(3, 0, 0),
                                             Quaternion::Identity(), direction, distance));
    EXPECT_THROW(Physics::ComputePenetration(Ref<Collider>(), Vector3(), Quaternion::Identity(), trigger, Vector3(),
                                             Quaternion::Identity(), direction, distance),
                 ArgumentNullException);
}

TEST_F(Queries, ColliderBoundsClosestPointAndOwnRaycast) {
    box->Transform()->LocalScale(Vector3(2, 1, 1));
    box->Transform()->Rotation(Quaternion::Euler(0, 90, 0));
    const Bounds b = box->Bounds();
    EXPECT_EQ(b.Center(), Vector3(0, 0, 5));
    EXPECT_EQ(b.Size(), Vector3(1, 1, 2)) << "scaled along x, then turned onto z";
    // The turned box is 2 long in z and spans 4 to 6.
    EXPECT_EQ(box->ClosestPoint(Vector3(0, 0, 0)), Vector3(0, 0, 4));
    EXPECT_EQ(box->ClosestPoint(Vector3(0.1f, 0.1f, 5)), Vector3(0.1f, 0.1f, 5)) << "inside: the point itself";
    EXPECT_EQ(sphere->ClosestPoint(Vector3(0, 3, 10)), Vector3(0, 0.5f, 10));

    auto capsule = Object("Capsule", Vector3(10, 0, 0))->AddComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->ClosestPoint(Vector3(10, 5, 0)), Vector3(10, 1, 0));
    // At height 0.25 the point is beside the straight part of the capsule, so it moves in x alone,
    // to 10 plus the radius of 0.5.
    EXPECT_EQ(capsule->ClosestPoint(Vector3(12, 0.25f, 0)), Vector3(10.5f, 0.25f, 0));
    EXPECT_EQ(capsule->Bounds().Size(), Vector3(1, 2, 1));

    auto hull = Object("Hull", Vector3(-10, 0, 0))->AddComponent<MeshCollider>();
    hull->Points({Vector3(-1, -1, -1), Vector3(1, -1, -1), Vector3(1, 1, -1), Vector3(-1, 1, -1), Vector3(-1, -1, 1),
                  Vector3(1, -1, 1), Vector3(1, 1, 1), Vector3(-1, 1, 1)});
    const Vector3 onHull = hull->ClosestPoint(Vector3(-10, 5, 0));
    EXPECT_NEAR(onHull.Y, 1.0f, 0.01f);
    EXPECT_NEAR(onHull.X, -10.0f, 0.01f);
    EXPECT_EQ(hull->Bounds().Size(), Vector3(2, 2, 2));

    RaycastHit hit;
    // Asks this one collider: the trigger and the box stand on the same ray and are passed over.
    EXPECT_TRUE(sphere->Raycast(Ray(Vector3(0, 0, 0), Vector3::Forward()), hit, 100.0f));
    EXPECT_NEAR(hit.Distance, 9.5f, 1e-3f);
    EXPECT_FALSE(sphere->Raycast(Ray(Vector3(0, 0, 0), Vector3::Back()), hit, 100.0f));

    sphere->Enabled(false);
    EXPECT_EQ(sphere->Bounds().Size(), Vector3()) << "a disabled collider has no bounds";
    // Without a shape to measure against, the query point itself comes back.
    EXPECT_EQ(sphere->ClosestPoint(Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_THROW(box->Size(Vector3(std::nanf(""), 1, 1)), ArgumentOutOfRangeException);
}

}  // namespace
