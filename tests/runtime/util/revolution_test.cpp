/*
 * Drives the Revolution component through the engine's host and checks the orbit it gives to one
 * transform around another. The fixture restarts the host for each test, and Make builds centre,
 * moon and driver so that the component wakes with both transforms set. Host::Step then advances
 * time, and the tests compare the angle in degrees and the moon's position with values worked out
 * by hand. Later tests cover angle wrapping, scaled time, absent transforms and the gizmo lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/runtime/util/revolution.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/gui/gizmos.h"
#include "platform/lang/log.h"

using namespace Engine;
using Veko::Util::Revolution;

namespace {

class RevolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        Host::Start();
        // The longest step used here is 1 second, so a limit of 2 lets every step through at full
        // length.
        Time::MaximumDeltaTime(2.0f);
        Gizmos::ClearCalls();
    }
    void TearDown() override {
        Gizmos::ClearCalls();
        Host::Reset();
    }

    // The component wakes once both transforms are set: its object starts inactive.
    Ref<Revolution> Make(Vector3 target, Vector3 self, float speed = 50.0f) {
        centre_ = SceneObject::Create("Centre")->Transform();
        centre_->Position(target);
        moon_ = SceneObject::Create("Moon")->Transform();
        moon_->Position(self);
        Ref<SceneObject> driver = SceneObject::Create("Driver");
        driver->SetActive(false);
        Ref<Revolution> r = driver->AddComponent<Revolution>();
        r->RevolutionTarget = centre_;
        r->RevolutionSelf = moon_;
        r->RevolutionSpeed = speed;
        // Waking measures the radius from the two positions as they stand now. Moving centre_
        // afterwards shifts the orbit but keeps this radius.
        driver->SetActive(true);
        return r;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.X, expected.X, 1e-4f);
        EXPECT_NEAR(actual.Y, expected.Y, 1e-4f);
        EXPECT_NEAR(actual.Z, expected.Z, 1e-4f);
    }
    Ref<Transform> centre_;
    Ref<Transform> moon_;
};

TEST_F(RevolutionTest, MeasuresTheRadiusAtCreationAndOrbitsWithDefaultFactors) {
    Ref<Revolution> r = Make(Vector3::Zero(), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(r->Radius(), 1.0f);
    EXPECT_FLOAT_EQ(r->Angle(), 0.0f);
    Host::Step(0.5f);
    // 50 degrees per second for half a second gives 25.
    EXPECT_NEAR(r->Angle(), 25.0f, 1e-4f);
    const float a = 25.0f * 0.017453292f;
    // With default factors each axis swings by twice the radius, so the moon leaves its start at
    // distance 1 for an orbit of amplitude 2. X follows the cosine, Y and Z the sine.
    ExpectNear(moon_->Position(), Vector3(2 * std::cos(a), 2 * std::sin(a), 2 * std::sin(a)));
}

TEST_F(RevolutionTest, DeviationAndFactorsShapeTheOrbitAroundAMovedTarget) {
    Ref<Revolution> r = Make(Vector3(10, 0, 0), Vector3(10, 2, 0), 90.0f);
    r->XDeviation = 1;
    r->YDeviation = 2;
    r->ZDeviation = 3;
    r->XRotateSpeed = 1;
    r->YRotateSpeed = 0.5f;
    r->ZRotateSpeed = 0;
    // The radius stays 2, measured before this move. At 90 degrees the cosine is 0, so X is 20 + 1
    // = 21; Y is 2 + 2 * 0.5 = 3; Z has factor 0 and keeps its deviation of 3.
    centre_->Position(Vector3(20, 0, 0));  // follows the target's current position
    Host::Step(1.0f);
    // 90 degrees, radius 2.
    ExpectNear(moon_->Position(), Vector3(21, 2 + 1, 3));
}

TEST_F(RevolutionTest, AngleWrapsOnceAboveThreeSixtyAndNeverBelowZero) {
    struct Case {
        float speed;
        float expectedAngle;
    };
    // One step of 1 second makes the speed equal to the raw angle. 500 becomes 500 - 360 = 140,
    // 360 stays because it is not above the limit, 800 loses a single turn and ends at 440, and
    // -30 is left as it is.
    const Case cases[] = {{500.0f, 140.0f}, {360.0f, 360.0f}, {800.0f, 440.0f}, {-30.0f, -30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Host::Reset();
        Host::Start();
        // Set again after the restart, in the same order as in SetUp.
        Time::MaximumDeltaTime(2.0f);
        Ref<Revolution> r = Make(Vector3::Zero(), Vector3(1, 0, 0), c.speed);
        Host::Step(1.0f);
        EXPECT_NEAR(r->Angle(), c.expectedAngle, 1e-3f);
    }
}

TEST_F(RevolutionTest, FollowsScaledTime) {
    Ref<Revolution> r = Make(Vector3::Zero(), Vector3(1, 0, 0));
    Time::TimeScale(0.5f);
    Host::Step(1.0f);
    // One second at half time scale counts as 0.5 seconds: 50 * 0.5 = 25.
    EXPECT_NEAR(r->Angle(), 25.0f, 1e-4f);
}

TEST_F(RevolutionTest, StandsStillOnceATransformIsGone) {
    Ref<Revolution> r = Make(Vector3::Zero(), Vector3(1, 0, 0));
    // Immediate destruction, so that the transform is already gone when the next step runs.
    Object::DestroyImmediate(centre_->SceneObject());
    Host::Step(0.5f);
    EXPECT_FLOAT_EQ(r->Angle(), 0.0f);
    ExpectNear(moon_->Position(), Vector3(1, 0, 0));
}

TEST_F(RevolutionTest, WakingWithoutBothTransformsIsAReportedError) {
    // Must exist before AddComponent: the new object is active, so the component wakes and logs
    // its error within that call.
    Log::Capture capture;
    Ref<Revolution> r = SceneObject::Create("Driver")->AddComponent<Revolution>();
    bool reported = false;
    for (const LogEntry& e : capture.Entries())
        reported = reported || e.Message.ToUtf8().find("Revolution needs RevolutionTarget") != std::string::npos;
    EXPECT_TRUE(reported);
    Host::Step(0.5f);  // and it stays still without its transforms
    EXPECT_FLOAT_EQ(r->Angle(), 0.0f);
}

TEST_F(RevolutionTest, GizmosDrawTheRadiusInRedAndTheOrbitInBlueUpToTwoPi) {
    Ref<Revolution> r = Make(Vector3::Zero(), Vector3(1, 0, 0));
    Gizmos::DrawGizmosOf(r->Owner());
    // ShowGizmos is off by default, and nothing is drawn until it is set.
    EXPECT_TRUE(Gizmos::Calls().empty());

    r->ShowGizmos = true;
    Gizmos::DrawGizmosOf(r->Owner());
    const std::vector<GizmoCall>& calls = Gizmos::Calls();
    // One radius line, then segments through 0, 0.1 ... 6.2 and 2π.
    ASSERT_EQ(calls.size(), 1u + 63u);
    EXPECT_EQ(calls[0].Shape, GizmoShape::Line);
    EXPECT_EQ(calls[0].Color, Color::Red());
    ExpectNear(calls[0].From, Vector3::Zero());
    ExpectNear(calls[0].To, Vector3(1, 0, 0));
    for (size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].Color, Color::Blue());
        // Each segment starts where the one before it ended. The first is skipped because calls[0]
        // is the radius line.
        if (i > 1) ExpectNear(calls[i].From, calls[i - 1].To);
    }
    ExpectNear(calls[1].From, r->OrbitPoint(0.0f));
    // OrbitPoint takes radians, unlike Angle. Steps of 0.1 up to 6.2 make 62 segments, and the
    // last one to 2π makes 63.
    ExpectNear(calls[1].To, r->OrbitPoint(0.1f));
    // A full turn ends at cosine 1 and sine 0, so X is twice the radius of 1.
    ExpectNear(calls.back().To, Vector3(2, 0, 0));
}

}  // namespace
