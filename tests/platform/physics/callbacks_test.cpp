/*
 * Checks which trigger and collision callbacks a physics step delivers, to which objects and how
 * often. Recorder components write each callback as a kind and the other object's name, and the
 * tests move bodies, advance some fixed steps and compare the logs. A pair's first step together
 * gives an Enter, later ones a Stay, and parting an Exit, unless the pair was dropped because a
 * collider was disabled or destroyed. The log is often cleared midway so that just the phase of
 * interest is counted.
 */
#include <gmock/gmock.h>

#include "physics_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

using namespace Engine;
using PhysicsTest::kStep;
using PhysicsTest::Recorder;
using testing::Each;
using testing::ElementsAre;

namespace {

class Callbacks : public PhysicsTest::PhysicsFixture {
protected:
    // A trigger volume at the origin with a recorder, and a kinematic sphere with one, parked
    // at x = -5 and moved by tests.
    void SetUp() override {
        PhysicsFixture::SetUp();
        zone = Box("Zone", Vector3(), Vector3(2, 2, 2));
        zone->IsTrigger(true);
        zoneLog = zone->SceneObject()->AddComponent<Recorder>();
        auto ballObject = Object("Ball", Vector3(-5, 0, 0));
        ball = ballObject->AddComponent<SphereCollider>();
        ball->Radius(0.25f);
        // The zone has no body, so this one is what lets the two meet: a pair of static colliders
        // gets no callbacks.
        body = ballObject->AddComponent<Rigidbody>();
        // A kinematic body ignores gravity and contacts, so it stays where a test puts it.
        body->IsKinematic(true);
        ballLog = ballObject->AddComponent<Recorder>();
    }
    Ref<BoxCollider> zone;
    Ref<Recorder> zoneLog;
    Ref<SphereCollider> ball;
    Ref<Rigidbody> body;
    Ref<Recorder> ballLog;
};

TEST_F(Callbacks, TriggerEntersOnceStaysEveryStepAndExitsOnce) {
    Steps(2);
    body->Transform()->Position(Vector3(0, 0, 0));
    Steps(5);
    body->Transform()->Position(Vector3(5, 0, 0));
    Steps(3);
    // The five steps inside give one Enter and four Stays, and the first step outside gives the
    // Exit. The steps before and after add nothing.
    EXPECT_THAT(zoneLog->Log, ElementsAre("TriggerEnter:Ball", "TriggerStay:Ball", "TriggerStay:Ball", "TriggerStay:Ball",
                                          "TriggerStay:Ball", "TriggerExit:Ball"));
    EXPECT_THAT(ballLog->Log, ElementsAre("TriggerEnter:Zone", "TriggerStay:Zone", "TriggerStay:Zone", "TriggerStay:Zone",
                                          "TriggerStay:Zone", "TriggerExit:Zone"));
    EXPECT_THAT(zoneLog->DeltaTimes, Each(kStep)) << "callbacks run inside the fixed phase";
}

TEST_F(Callbacks, StayGoesOnWhileTheBodyInsideSleeps) {
    Floor();
    Ref<Rigidbody> crate = DynamicBox("Crate", Vector3(0, 0.6f, 0));
    Steps(200);
    ASSERT_TRUE(crate->IsSleeping());
    // Cleared after the crate fell asleep, so the ten Stays counted below come from sleeping steps
    // alone.
    zoneLog->Clear();
    Steps(10);
    EXPECT_EQ(zoneLog->Count("TriggerStay:Crate"), 10);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 0);
    EXPECT_EQ(zoneLog->Count("TriggerStay:Floor"), 0) << "two static colliders never meet";
}

TEST_F(Callbacks, BodiesWhollyInsideATriggerStayInIt) {
    // Neither shape touches the surface of the zone, which reaches from -1 to 1 on each axis.
    // Being contained has to count as overlapping, for a sphere and for a box.
    auto pebble = Object("Pebble", Vector3(0, 0.2f, 0))->AddComponent<SphereCollider>();
    pebble->Radius(0.1f);
    auto chip = Box("Chip", Vector3(0.3f, -0.3f, 0.3f), Vector3(0.2f, 0.2f, 0.2f));
    for (Ref<Collider> c : {Ref<Collider>(pebble), Ref<Collider>(chip)}) {
        c->SceneObject()->AddComponent<Rigidbody>()->IsKinematic(true);
    }
    Steps(3);
    // Three steps make one Enter and two Stays.
    EXPECT_EQ(zoneLog->Count("TriggerStay:Pebble"), 2);
    EXPECT_EQ(zoneLog->Count("TriggerStay:Chip"), 2);
}

TEST_F(Callbacks, ASolidColliderTurnedTriggerLetsBodiesThroughAndReportsThem) {
    Ref<BoxCollider> floor = Floor();
    // Moved far below the zone, so that the zone plays no part in this test.
    floor->Transform()->Position(Vector3(0, -10.5f, 0));
    auto floorLog = floor->SceneObject()->AddComponent<Recorder>();
    Ref<Rigidbody> crate = DynamicBox("Crate", Vector3(0, -9.5f, 0));
    Steps(20);
    EXPECT_NEAR(crate->Transform()->Position().Y, -9.5f, 0.02f);
    // Switched while the crate rests on it. The same pair has to end as a collision and begin as a
    // trigger.
    floor->IsTrigger(true);
    Steps(20);
    EXPECT_LT(crate->Transform()->Position().Y, -10.0f);
    EXPECT_EQ(floorLog->Count("TriggerEnter:Crate"), 1);
    EXPECT_EQ(floorLog->Count("CollisionExit:Crate"), 1) << "the contact ended: the pair is still there to end it";
}

TEST_F(Callbacks, DroppedPairsGetNoExitAndMeetAnewWhenBack) {
    // The pair can be lost through the ball's collider, through its whole object or through the
    // zone's collider. The outcome must be the same for all three.
    enum class Drop { DisableCollider, DeactivateObject, DisableTheOtherSide };
    for (Drop drop : {Drop::DisableCollider, Drop::DeactivateObject, Drop::DisableTheOtherSide}) {
        SCOPED_TRACE(int(drop));
        body->Transform()->Position(Vector3(0, 0, 0));
        Steps(2);
        // Drops the Enter and Stay of the set-up, so an Exit sent after disabling would be the
        // sole entry and easy to see.
        zoneLog->Clear();
        ballLog->Clear();
        auto set = [&](bool on) {
            if (drop == Drop::DisableCollider) ball->Enabled(on);
            if (drop == Drop::DeactivateObject) ball->SceneObject()->SetActive(on);
            if (drop == Drop::DisableTheOtherSide) zone->Enabled(on);
        };
        set(false);
        Steps(3);
        EXPECT_TRUE(zoneLog->Log.empty());
        EXPECT_TRUE(ballLog->Log.empty());
        set(true);
        Steps(1);
        // An Enter, not a Stay: the pair was forgotten while it was off, although the ball had not
        // moved.
        EXPECT_THAT(zoneLog->Log, ElementsAre("TriggerEnter:Ball"));
        // Leaves the zone and lets the Exit be delivered, so the next round again starts with the
        // ball outside.
        body->Transform()->Position(Vector3(-5, 0, 0));
        Steps(1);
    }
}

TEST_F(Callbacks, DestroyedColliderGetsNoExitAndOthersKeepTheirPairs) {
    auto other = Object("Other", Vector3(0, 0.5f, 0));
    other->AddComponent<SphereCollider>()->Radius(0.25f);
    other->AddComponent<Rigidbody>()->IsKinematic(true);
    body->Transform()->Position(Vector3(0, -0.5f, 0));
    Steps(2);
    zoneLog->Clear();
    Object::Destroy(ball->SceneObject());
    Steps(2);  // destruction happens at the end of the first frame
    // The first step still reports both, since the ball lives until that frame ends. The second
    // reports Other alone, with no Exit for the ball.
    EXPECT_THAT(zoneLog->Log, ElementsAre("TriggerStay:Ball", "TriggerStay:Other", "TriggerStay:Other"));
}

TEST_F(Callbacks, LayerMatrixDecidesForTriggersToo) {
    Physics::IgnoreLayerCollision(8, 9, true);
    zone->SceneObject()->Layer(8);
    ball->SceneObject()->Layer(9);
    body->Transform()->Position(Vector3(0, 0, 0));
    Steps(3);
    EXPECT_TRUE(zoneLog->Log.empty());
    // The ball already overlaps the zone and does not move. Changing its layer has to be enough
    // for the pair to be found in the next step.
    ball->SceneObject()->Layer(0);
    Steps(1);
    EXPECT_THAT(zoneLog->Log, ElementsAre("TriggerEnter:Ball"));
    // The matrix is static state, so the pair of layers is joined again for later tests.
    Physics::IgnoreLayerCollision(8, 9, false);
}

TEST_F(Callbacks, TriggerChildOfABodyMeetsStaticCollidersAndReportsToItsOwnObject) {
    // Overlaps the zone, but neither has a body.
    Box("Wall", Vector3(0.5f, 0, 0), Vector3(1, 1, 1));
    Steps(2);
    EXPECT_TRUE(zoneLog->Log.empty()) << "two static colliders never meet";
    auto cartObject = Object("Cart", Vector3(0, 5, 0));
    Ref<Rigidbody> cart = cartObject->AddComponent<Rigidbody>();
    cart->UseGravity(false);
    auto cartLog = cartObject->AddComponent<Recorder>();
    auto sensorObject = Object("Sensor", Vector3());
    sensorObject->Transform()->SetParent(cart->Transform(), false);
    auto sensor = sensorObject->AddComponent<SphereCollider>();
    sensor->IsTrigger(true);
    auto sensorLog = sensorObject->AddComponent<Recorder>();
    // The sensor has no body of its own and belongs to its parent's. That makes it a moving
    // collider, able to meet the static zone and wall.
    EXPECT_EQ(sensor->AttachedRigidbody(), cart);
    // The cart is still at height 5 here, clear of both, so the Enters expected below come from
    // the move.
    Steps(1);
    cart->Position(Vector3(0, 0, 0));
    Steps(1);
    EXPECT_THAT(sensorLog->Log, ElementsAre("TriggerEnter:Zone", "TriggerEnter:Wall"));
    EXPECT_THAT(zoneLog->Log, ElementsAre("TriggerEnter:Sensor"));
    EXPECT_TRUE(cartLog->Log.empty()) << "trigger callbacks go to the collider's own object";
}

TEST_F(Callbacks, CollisionReportsContactsRelativeVelocityAndImpulse) {
    Ref<BoxCollider> floor = Floor();
    // At x = 10 the crate falls well outside the trigger zone, so its log holds collisions alone.
    Ref<Rigidbody> crate = DynamicBox("Crate", Vector3(10, 3, 0));
    auto crateLog = crate->SceneObject()->AddComponent<Recorder>();
    auto floorLog = floor->SceneObject()->AddComponent<Recorder>();
    Steps(100);
    ASSERT_GE(crateLog->Log.size(), 2u);
    EXPECT_EQ(crateLog->Log.front(), "CollisionEnter:Floor");
    EXPECT_EQ(crateLog->Count("CollisionEnter"), 1);
    // One Enter plus Stays must add up to the whole log, which also rules out an Exit from a
    // bounce.
    EXPECT_EQ(crateLog->Count("CollisionStay"), static_cast<int>(crateLog->Log.size()) - 1) << "stays every step";
    // Refers to an element inside the log, so it must not be used once the log is cleared further
    // down.
    const Collision& hit = crateLog->Collisions.front();
    // The velocity is the other side's relative to the receiver: a crate falling down sees the
    // floor coming up, hence positive.
    EXPECT_GT(hit.RelativeVelocity.Y, 6.0f) << "the floor approached at the falling speed";
    EXPECT_GT(hit.Impulse.Y, 0.0f);
    ASSERT_GT(hit.ContactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).Normal.Y, 1.0f, 1e-3f) << "the normal points towards the crate";
    EXPECT_NEAR(hit.GetContact(0).Point.Y, 0.0f, 0.1f);
    // A contact point may lie at a corner, half a unit from the centre, and 0.01 is left for
    // drift.
    EXPECT_NEAR(hit.GetContact(0).Point.X, 10.0f, 0.51f);
    EXPECT_EQ(hit.GetContact(0).ThisCollider, crate->GetComponent<BoxCollider>());
    EXPECT_FALSE(hit.Rigidbody) << "the floor has no body";
    ASSERT_FALSE(floorLog->Collisions.empty());
    EXPECT_EQ(floorLog->Collisions.front().Rigidbody, crate);
    EXPECT_NEAR(floorLog->Collisions.front().GetContact(0).Normal.Y, -1.0f, 1e-3f);
    // The count itself is the first index out of range.
    EXPECT_THROW(hit.GetContact(hit.ContactCount()), ArgumentOutOfRangeException);

    crateLog->Clear();
    crate->Position(Vector3(10, 10, 0));
    Steps(2);
    EXPECT_THAT(crateLog->Log, ElementsAre("CollisionExit:Floor"));
    // By the time of an Exit the two no longer touch, so there are no contacts to report.
    EXPECT_TRUE(crateLog->Collisions.front().Contacts.empty());
}

TEST_F(Callbacks, ContactOfAChildColliderReachesTheBodysObjectToo) {
    Floor();
    Ref<Rigidbody> cart = DynamicBox("Cart", Vector3(0, 2, 0));
    auto wheel = Object("Wheel", Vector3());
    wheel->Transform()->SetParent(cart->Transform(), false);
    // Hangs the wheel below the cart's centre, so the wheel is what comes down on the floor.
    wheel->Transform()->LocalPosition(Vector3(0, -1, 0));
    wheel->AddComponent<SphereCollider>();
    auto cartLog = cart->SceneObject()->AddComponent<Recorder>();
    auto wheelLog = wheel->AddComponent<Recorder>();
    Steps(60);
    EXPECT_EQ(wheelLog->Count("CollisionEnter:Floor"), 1);
    // Unlike trigger callbacks, a collision is also delivered to the object that carries the body.
    EXPECT_EQ(cartLog->Count("CollisionEnter:Floor"), 1);
}

// Throws from its callback, to show that one failing receiver does not cut off the delivery.
class Thrower : public ScriptComponent, public ITriggerReceiver {
public:
    void OnTriggerEnter(Collider*) override { throw InvalidOperationException("boom"); }
};

TEST_F(Callbacks, ReceiverExceptionsAreLoggedAndOthersStillHear) {
    zone->SceneObject()->AddComponent<Thrower>();
    // Added after the thrower, so its entry shows that delivery went on past the exception.
    auto late = zone->SceneObject()->AddComponent<Recorder>();
    Log::Capture capture;
    body->Transform()->Position(Vector3(0, 0, 0));
    Steps(1);
    EXPECT_FALSE(capture.Messages(LogType::Exception).empty());
    EXPECT_THAT(late->Log, ElementsAre("TriggerEnter:Ball"));
}

// Changes the set of colliders in the middle of a delivery, while callbacks for that very pair are
// still due.
class Disabler : public ScriptComponent, public ITriggerReceiver {
public:
    // The test assigns this before stepping, as the callback uses it directly.
    Ref<Collider> Victim;
    void OnTriggerEnter(Collider*) override { Victim->Enabled(false); }
};

TEST_F(Callbacks, ACallbackThatDisablesAColliderSilencesItsPairAtOnce) {
    // Added after the zone's recorder, so the recorder hears the Enter first. The ball's own
    // recorder comes later and gets nothing.
    auto first = zone->SceneObject()->AddComponent<Disabler>();
    first->Victim = ball;
    body->Transform()->Position(Vector3(0, 0, 0));
    Steps(3);
    EXPECT_THAT(zoneLog->Log, ElementsAre("TriggerEnter:Ball")) << "heard before the disabler ran";
    EXPECT_TRUE(ballLog->Log.empty()) << "the pair was dropped inside the same delivery";
}

}  // namespace
