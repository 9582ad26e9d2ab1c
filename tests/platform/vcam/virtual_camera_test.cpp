/*
 * Checks how CameraBrain picks a virtual camera and carries its pose over to the rendering camera.
 * Virtual cameras compete by priority while they are active and enabled, and each Host::Step lets
 * the brain choose one and move the real camera. The tests cover following and aiming, ties
 * between equal priorities, damping over time and timed blends. Results depend on the step
 * lengths, so changing a step means working out the expected values again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/virtual_camera.h"

using namespace Engine;

namespace {
// Sets up a main camera with its brain and a target at (1, 0, 5). The virtual cameras are left to
// the tests, since the moment each is created affects which one wins.
class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        Ref<SceneObject> main = SceneObject::Create("Main Camera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        target = SceneObject::Create("Target")->Transform();
        target->Position(Vector3(1, 0, 5));
    }
    void TearDown() override { Host::Reset(); }
    static Ref<VirtualCamera> Make(const char* name, int32_t priority) {
        Ref<VirtualCamera> v = SceneObject::Create(name)->AddComponent<VirtualCamera>();
        v->Priority(priority);
        // Without damping a camera reaches its goal in one step, so the tests can compare exact
        // positions.
        v->Damping(Vector3::Zero());
        return v;
    }
    Ref<Camera> camera;
    Ref<CameraBrain> brain;
    Ref<Transform> target;
};

TEST_F(VirtualCameraTest, BrainFollowsTheHighestPriorityLiveCamera) {
    Ref<VirtualCamera> ready = Make("Ready", 10);
    Ref<VirtualCamera> game = Make("Game", 20);
    game->Follow(target);
    game->FollowOffset(Vector3(0, 3, -4));
    game->LookAt(target);
    game->FieldOfView(40.0f);
    ready->Transform()->Position(Vector3(7, 7, 7));
    Host::Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), game);
    // Target plus offset: (1, 0, 5) + (0, 3, -4) = (1, 3, 1). From there the target lies in
    // direction (0, -3, 4), which the next check compares as an angle because the vector is not of
    // unit length.
    EXPECT_EQ(camera->Transform()->Position(), Vector3(1, 3, 1));
    EXPECT_NEAR(Vector3::Angle(camera->Transform()->Forward(), Vector3(0, -3, 4)), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);

    // The target moves in Update; the camera sees it in the same frame.
    target->Position(Vector3(2, 0, 5));
    Host::Step(0.1f);
    EXPECT_EQ(camera->Transform()->Position(), Vector3(2, 3, 1));

    // Deactivating the active one hands over to the next live one.
    game->Owner().SetActive(false);
    Host::Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), ready);
    // This pose is reached in a single step because no blend time is set here, so the brain cuts.
    EXPECT_EQ(camera->Transform()->Position(), Vector3(7, 7, 7));

    // With no live camera the rendering camera stays.
    ready->Enabled(false);
    Host::Step(0.1f);
    EXPECT_FALSE(brain->ActiveVirtualCamera());
    EXPECT_EQ(camera->Transform()->Position(), Vector3(7, 7, 7));
}

TEST_F(VirtualCameraTest, EqualPrioritiesPreferTheLastOneToGoLive) {
    Ref<VirtualCamera> a = Make("A", 10);
    Ref<VirtualCamera> b = Make("B", 10);
    // No step is needed first: the choice follows creation, activation and destruction at once.
    EXPECT_EQ(VirtualCamera::HighestPriorityLive(), b);
    a->Owner().SetActive(false);
    // Going off and on again makes this camera the latest to go live, so it now wins the tie.
    a->Owner().SetActive(true);
    EXPECT_EQ(VirtualCamera::HighestPriorityLive(), a);
    Object::DestroyImmediate(Ref<Object>(&a->Owner()));
    EXPECT_EQ(VirtualCamera::HighestPriorityLive(), b);
}

TEST_F(VirtualCameraTest, DampingApproachesAndAFreshCameraSnaps) {
    Ref<VirtualCamera> v = Make("Damped", 10);
    v->Follow(target);
    v->FollowOffset(Vector3::Zero());
    v->Damping(Vector3(1, 0, 0));
    // A new camera has no earlier state to ease from, so it starts on the target despite its
    // damping.
    Host::Step(0.25f);  // first update snaps
    EXPECT_EQ(v->StatePosition(), Vector3(1, 0, 5));
    target->Position(Vector3(11, 0, 6));
    Host::Step(0.25f);
    // Each step covers 1 - exp(-dt / damping) of the remaining distance. With 0.25 seconds and a
    // damping of 1 that is about 0.221 of 10, which puts x near 3.21.
    const float expected = 1.0f + 10.0f * (1.0f - std::exp(-0.25f));
    EXPECT_NEAR(v->StatePosition().X, expected, 1e-4f);
    EXPECT_FLOAT_EQ(v->StatePosition().Z, 6.0f);  // undamped axis
    EXPECT_NEAR(camera->Transform()->Position().X, expected, 1e-4f);
}

TEST_F(VirtualCameraTest, BlendEasesFromTheOldPoseAndRaisesTheSwitch) {
    brain->DefaultBlendTime(1.0f);
    Ref<VirtualCamera> a = Make("A", 10);
    a->Transform()->Position(Vector3(0, 0, 0));
    std::vector<std::pair<Ref<VirtualCamera>, Ref<VirtualCamera>>> switches;
    int token = 0;
    // The address of token serves only as the delegate's owner. The lambda receives the incoming
    // camera first and the outgoing one second.
    brain->CameraActivated.Add(Delegate<void(Ref<VirtualCamera>, Ref<VirtualCamera>)>::FromLambda(
        &token, [&](Ref<VirtualCamera> in, Ref<VirtualCamera> out) { switches.emplace_back(in, out); }));
    Host::Step(0.1f);
    EXPECT_FALSE(brain->IsBlending());  // the first camera cuts
    Ref<VirtualCamera> b = Make("B", 20);
    b->Transform()->Position(Vector3(10, 0, 0));
    Host::Step(0.25f);
    // The step that makes the switch already counts towards the blend, so two steps of 0.25 reach
    // 0.5 of the second. Smoothstep gives 3 * 0.25 - 2 * 0.125 = 0.5 there, hence x = 5.
    Host::Step(0.25f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(camera->Transform()->Position().X, 5.0f, 1e-4f);  // smoothstep at half way
    Host::Step(0.25f);
    Host::Step(0.25f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->Transform()->Position(), Vector3(10, 0, 0));
    // Two events, because the first camera going live is reported as well as the switch from a to
    // b.
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[1].first, b);
    EXPECT_EQ(switches[1].second, a);
}
}  // namespace
