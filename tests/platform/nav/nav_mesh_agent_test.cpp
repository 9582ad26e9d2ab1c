/*
 * Walks a single navigation agent through a scene with fixed frames of 0.1 seconds and checks its
 * position, speed and path state. Each test starts from a reset host and an agent with a speed of
 * 2, practically instant acceleration and no braking, then overrides what it needs. Positions can
 * therefore be worked out as 0.2 units per frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh_agent.h"

using namespace Engine;

namespace {
class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        agent = SceneObject::Create("Walker")->AddComponent<NavMeshAgent>();
        agent->Speed(2.0f);
        // One frame can add 10 to the speed, well above the limit of 2.
        agent->Acceleration(100.0f);
        agent->AutoBraking(false);
    }
    void TearDown() override { Host::Reset(); }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Host::Step(0.1f);
    }
    Ref<NavMeshAgent> agent;
};

TEST_F(NavMeshAgentTest, WalksStraightOnThePlaneAndStopsAtTheStoppingDistance) {
    ASSERT_TRUE(agent->SetDestination(Vector3(0, 5, 10)));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FALSE(agent->PathPending());
    // The height of 5 is dropped: counted in, the distance would be about 11.18.
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 10.0f);
    Run(10);
    EXPECT_NEAR(agent->Transform()->Position().Z, 2.0f, 1e-3f);  // full speed within the first frame
    EXPECT_FLOAT_EQ(agent->Transform()->Position().Y, 0.0f);
    EXPECT_NEAR(agent->Velocity().Magnitude(), 2.0f, 1e-4f);
    agent->StoppingDistance(1.0f);
    Run(60);
    // A frame covers 0.2, so the agent may halt up to that far inside the stopping distance.
    EXPECT_NEAR(agent->RemainingDistance(), 1.0f, 0.21f);
    EXPECT_LE(agent->RemainingDistance(), 1.0f);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
}

TEST_F(NavMeshAgentTest, StoppedWarpResetAndDisabled) {
    agent->SetDestination(Vector3(10, 0, 0));
    agent->IsStopped(true);
    Run(5);
    EXPECT_FLOAT_EQ(agent->Transform()->Position().X, 0.0f);
    agent->IsStopped(false);
    ASSERT_TRUE(agent->Warp(Vector3(3, 0, 3)));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Transform()->Position(), Vector3(3, 0, 3));
    agent->SetDestination(Vector3(3, 0, 4));
    Run(10);
    // The unit of distance takes 5 frames; the other 5 must not carry the agent past it.
    EXPECT_EQ(agent->Transform()->Position(), Vector3(3, 0, 4));  // lands on the destination
    agent->ResetPath();
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);
    agent->Enabled(false);
    EXPECT_FALSE(agent->SetDestination(Vector3(0, 0, 0)));
}

TEST_F(NavMeshAgentTest, AutoBrakingComesToRestWithoutOvershoot) {
    agent->AutoBraking(true);
    // From speed 2 this brakes over 2 * 2 / (2 * 4) = 0.5 units, so slowing has to begin before
    // the target.
    agent->Acceleration(4.0f);
    agent->SetDestination(Vector3(0, 0, 3));
    float last = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Host::Step(0.1f);
        const float z = agent->Transform()->Position().Z;
        EXPECT_GE(z, last);
        EXPECT_LE(z, 3.0f);
        last = z;
    }
    EXPECT_NEAR(last, 3.0f, 1e-3f);
}
}  // namespace
