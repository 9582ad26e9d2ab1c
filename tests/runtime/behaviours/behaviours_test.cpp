/*
 * Builds small scenes, steps the engine host by chosen frame lengths and checks what the camera,
 * animation, batching and gizmo behaviours do to their objects. Expected positions and angles are
 * worked out by hand from speed and frame time, so the step lengths belong to the assertions. The
 * gizmo and batching checks read call lists kept in static classes, which is why the fixture
 * clears them before and after each test. The requirement checks look up markers that the
 * registration block attaches to otherwise empty classes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/runtime/behaviours/camera_follow.h"
#include "framework/runtime/behaviours/camera_projection_change.h"
#include "framework/runtime/behaviours/face_to_camera.h"
#include "framework/runtime/behaviours/gizmos_components.h"
#include "framework/runtime/behaviours/real_time_animation.h"
#include "framework/runtime/behaviours/require_components.h"
#include "framework/runtime/behaviours/static_batch.h"
#include "platform/anim/animation.h"
#include "platform/engine/host.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/gui/gizmos.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/reflection_registration.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/engine/screen.h"
#include "platform/render/static_batching.h"

namespace BehavioursFixture {
// Marked classes for the requirement checks.
class NeedsBoth {};
class NeedsOne {};
// Registered without a marker, to tell a class that has no rule from one whose rule is not met.
class Unmarked {};
}  // namespace BehavioursFixture

// RTTR runs this block during static initialisation, so the markers are in place before the first
// test. The sphere is listed before the box in the second rule, and RequiredComponents relies on
// that order.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace Veko::Behaviours;
    registration::class_<BehavioursFixture::NeedsBoth>("BehavioursFixture.NeedsBoth")(
        Attributes(RequireComponents{{rttr::type::get<Engine::BoxCollider>(), rttr::type::get<Engine::Camera>()}}));
    registration::class_<BehavioursFixture::NeedsOne>("BehavioursFixture.NeedsOne")(
        Attributes(RequireOneOfComponents{{rttr::type::get<Engine::SphereCollider>(), rttr::type::get<Engine::BoxCollider>()}}));
    registration::class_<BehavioursFixture::Unmarked>("BehavioursFixture.Unmarked");
}

namespace Veko::Behaviours {
namespace {

using namespace Engine;

// Compares each component within a tolerance, as stepped movement and rotation do not give exact
// floats.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.X, expected.X, tol);
    EXPECT_NEAR(actual.Y, expected.Y, tol);
    EXPECT_NEAR(actual.Z, expected.Z, tol);
}

class BehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        Host::Start();
        // Some tests step by 0.5 s or 1 s at once; the higher limit lets such frames count in
        // full.
        Time::MaximumDeltaTime(2.0f);
        Gizmos::ClearCalls();
        StaticBatchingUtility::ClearCalls();
    }
    void TearDown() override {
        // RealTimeAnimationPlaysWhilePaused leaves the scale at 0, which would stop game time for
        // the tests after it.
        Time::TimeScale(1.0f);
        Gizmos::ClearCalls();
        StaticBatchingUtility::ClearCalls();
        Host::Reset();
    }
    // Creates a follower with a target of its own and stores that target in target_. A test that
    // builds several followers therefore reaches only the newest target through the member, while
    // the earlier followers keep theirs in their Target field. Interpolation and speeds stay at
    // their defaults until the test sets them.
    Ref<CameraFollow> Follower(Vector3 at, Vector3 targetAt, CameraFollow::UpdateType mode = CameraFollow::UpdateType::Frame) {
        target_ = SceneObject::Create("Target")->Transform();
        target_->Position(targetAt);
        Ref<SceneObject> o = SceneObject::Create("Follower");
        o->Transform()->Position(at);
        Ref<CameraFollow> f = o->AddComponent<CameraFollow>();
        f->Target = target_;
        f->UpdateMode = mode;
        return f;
    }
    Ref<Transform> target_;
};

TEST_F(BehavioursTest, CameraFollowMoves) {
    Ref<CameraFollow> still = Follower(Vector3(0, 0, 0), Vector3(10, 0, 0));
    for (int i = 0; i < 5; ++i) Host::Step(0.1f);
    ExpectNear(still->Transform()->Position(), Vector3(0, 0, 0));  // Lerp with speed 0

    Ref<CameraFollow> towards = Follower(Vector3(0, 0, 0), Vector3(100, 0, 0));
    towards->MoveInterpolationMode = CameraFollow::InterpolationType::MoveTowards;
    towards->MoveSpeed = 10;
    // MoveTowards covers speed times time whatever the distance: 10 × 0.5 = 5 here, then 10 × 1 =
    // 10 more, which makes 15.
    Host::Step(0.5f);
    ExpectNear(towards->Transform()->Position(), Vector3(5, 0, 0));
    Host::Step(1.0f);
    ExpectNear(towards->Transform()->Position(), Vector3(15, 0, 0));

    Ref<CameraFollow> lerp = Follower(Vector3(0, 0, 0), Vector3(10, 4, 0));
    // Position is an offset from the target, so the goal is (10, 4, -2). With the factor 2 × 0.25
    // = 0.5, x and z go half way, to 5 and -1, while the disabled y axis stays at 0.
    lerp->Position = Vector3(0, 0, -2);
    lerp->MoveSpeed = 2;
    lerp->EnablePosY = false;
    Host::Step(0.25f);  // factor 0.5
    ExpectNear(lerp->Transform()->Position(), Vector3(5, 0, -1));
    lerp->MoveSpeed = 100;  // factor clamped to 1
    Host::Step(0.25f);
    ExpectNear(lerp->Transform()->Position(), Vector3(10, 0, -2));
    target_->Position(Vector3(10, 50, 0));
    Host::Step(0.25f);
    EXPECT_NEAR(lerp->Transform()->Position().Y, 0, 1e-4f);  // keeps its height
}

TEST_F(BehavioursTest, CameraFollowUpdateModesAndNoTarget) {
    // At speed 1 each fixed step of 0.02 s moves 0.02, and five of them add up to the same 0.1
    // that the late mode below covers in one go.
    Ref<CameraFollow> physics = Follower(Vector3(), Vector3(100, 0, 0), CameraFollow::UpdateType::PhysicsStep);
    physics->MoveInterpolationMode = CameraFollow::InterpolationType::MoveTowards;
    physics->MoveSpeed = 1;
    Host::Step(0.1f);  // five physics steps of 0.02
    ExpectNear(physics->Transform()->Position(), Vector3(0.1f, 0, 0));
    Ref<CameraFollow> late = Follower(Vector3(), Vector3(100, 0, 0), CameraFollow::UpdateType::LateFrame);
    late->MoveInterpolationMode = CameraFollow::InterpolationType::MoveTowards;
    late->MoveSpeed = 1;
    Host::Step(0.1f);
    ExpectNear(late->Transform()->Position(), Vector3(0.1f, 0, 0));

    Ref<CameraFollow> lost = Follower(Vector3(1, 2, 3), Vector3(100, 0, 0));
    // The high speed would make any movement show; with an empty target neither a frame nor
    // validation may move the object.
    lost->MoveSpeed = 100;
    lost->Target = Ref<Transform>();
    Host::Step(0.1f);
    lost->OnValidate();
    ExpectNear(lost->Transform()->Position(), Vector3(1, 2, 3));
    // Edited with a target: one whole step.
    lost->Target = target_;
    lost->MoveSpeed = 0.5f;
    // Validation uses the speed as the factor without any frame time: half way from (1, 2, 3) to
    // (100, 0, 0) is (50.5, 1, 1.5).
    lost->OnValidate();
    ExpectNear(lost->Transform()->Position(), Vector3(50.5f, 1, 1.5f));
}

TEST_F(BehavioursTest, CameraFollowRotates) {
    Ref<CameraFollow> look = Follower(Vector3(0, 0, 0), Vector3(10, 0, 0));
    look->RotateMode = CameraFollow::RotateType::LookAtTarget;
    look->RotateSpeed = 1000;  // factor clamped to 1
    Host::Step(0.1f);
    // The clamped factor completes the turn in one frame, so forward points along +X, where the
    // target lies.
    ExpectNear(look->Transform()->Forward(), Vector3(1, 0, 0));

    Ref<CameraFollow> keep = Follower(Vector3(), Vector3());
    // The goal is the target's yaw plus the follower's own Rotation, 90 + 10 = 100 degrees. At 50
    // degrees per second the yaw is 50 after one second and 100 after two.
    target_->EulerAngles(Vector3(0, 90, 0));
    keep->RotateMode = CameraFollow::RotateType::KeepTargetForward;
    keep->Rotation = Vector3(0, 10, 0);
    keep->RotateInterpolationMode = CameraFollow::InterpolationType::MoveTowards;
    keep->RotateSpeed = 50;
    Host::Step(1.0f);
    EXPECT_NEAR(keep->Transform()->EulerAngles().Y, 50, 1e-2f);
    Host::Step(1.0f);
    EXPECT_NEAR(keep->Transform()->EulerAngles().Y, 100, 1e-2f);

    // In the default rotate mode Rotation itself is the goal, whatever the target does. The factor
    // is clamped to 1, so y arrives at 40 in one step, and x stays 0 because its axis is off.
    Ref<CameraFollow> fixed = Follower(Vector3(), Vector3());
    fixed->Rotation = Vector3(30, 40, 0);
    fixed->RotateSpeed = 1000;
    fixed->EnableRotX = false;
    Host::Step(0.1f);
    ExpectNear(fixed->Transform()->EulerAngles(), Vector3(0, 40, 0), 1e-2f);
}

TEST_F(BehavioursTest, FaceToCameraTurnsByMode) {
    Ref<SceneObject> face = SceneObject::Create("Face");
    face->Transform()->Position(Vector3(0, 0, 10));
    Ref<FaceToCamera> f = face->AddComponent<FaceToCamera>();
    Host::Step(0.1f);  // no camera at all: nothing happens
    ExpectNear(face->Transform()->Forward(), Vector3(0, 0, 1));

    Ref<SceneObject> eye = SceneObject::Create("Eye");
    eye->Tag("MainCamera");
    // The camera stands on the +X side of the face and, with a yaw of 90, also looks along +X, so
    // it has its back to the face.
    eye->Transform()->Position(Vector3(10, 0, 10));
    eye->Transform()->EulerAngles(Vector3(0, 90, 0));
    Ref<Camera> cam = eye->AddComponent<Camera>();
    Host::Step(0.1f);
    EXPECT_EQ(f->Camera, cam);  // taken from the main camera
    ExpectNear(face->Transform()->Forward(), Vector3(1, 0, 0));
    // SelfForward turns the face to the opposite side, from +X to -X, with the camera unmoved.
    f->Mode = FaceToMode::SelfForward;
    Host::Step(0.1f);
    ExpectNear(face->Transform()->Forward(), Vector3(-1, 0, 0));
    // With the mode set to 0 the face returns to +Z instead of keeping its last direction.
    f->Mode = static_cast<FaceToMode>(0);
    Host::Step(0.1f);
    ExpectNear(face->Transform()->Forward(), Vector3(0, 0, 1));
}

TEST_F(BehavioursTest, RealTimeAnimationPlaysWhilePaused) {
    Ref<AnimationClip> rise = Object::Create<AnimationClip>("Rise", 1.0f);
    // The height rises by 10 over one second, so it reads as ten times the seconds played: 2.5
    // after 0.25 s and 7.5 after 0.75 s.
    rise->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 10));
    Ref<SceneObject> o = SceneObject::Create("Animated");
    // The object stays inactive while it is put together, so the behaviour wakes with the clip in
    // place and game time already stopped.
    o->SetActive(false);
    Ref<Animation> anim = o->AddComponent<Animation>();
    anim->Clip(rise);
    Ref<RealTimeAnimation> rt = o->AddComponent<RealTimeAnimation>();
    Time::TimeScale(0.0f);
    o->SetActive(true);
    EXPECT_EQ(rt->Animation, anim);
    EXPECT_TRUE(rt->IsPlaying);
    Host::Step(0.25f);
    EXPECT_NEAR(o->Transform()->LocalPosition().Y, 2.5f, 1e-3f);
    Host::Step(0.5f);
    EXPECT_NEAR(o->Transform()->LocalPosition().Y, 7.5f, 1e-3f);
    // This step takes the played time to 1.25 s, past the clip's end: the height stops at the last
    // key's 10 and IsPlaying drops. The step after it shows that the end pose is kept.
    Host::Step(0.5f);
    EXPECT_NEAR(o->Transform()->LocalPosition().Y, 10.0f, 1e-3f);
    EXPECT_FALSE(rt->IsPlaying);
    Host::Step(0.5f);
    EXPECT_NEAR(o->Transform()->LocalPosition().Y, 10.0f, 1e-3f);
    // Play restarts from the beginning.
    rt->Play();
    Host::Step(0.1f);
    EXPECT_NEAR(o->Transform()->LocalPosition().Y, 1.0f, 1e-3f);
    EXPECT_TRUE(rt->IsPlaying);
}

TEST_F(BehavioursTest, RealTimeAnimationWithoutClipDoesNothing) {
    Ref<SceneObject> o = SceneObject::Create("Empty");
    o->SetActive(false);
    o->AddComponent<Animation>();
    Ref<RealTimeAnimation> rt = o->AddComponent<RealTimeAnimation>();
    o->SetActive(true);
    rt->Play();
    EXPECT_NO_THROW(Host::Step(0.1f));
    // Play sets the flag even without a clip and the step leaves it set, so it does not prove that
    // something is being animated.
    EXPECT_TRUE(rt->IsPlaying);
    ExpectNear(o->Transform()->LocalPosition(), Vector3());
}

TEST_F(BehavioursTest, StaticBatchCombinesItsObjectAtStart) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    root->AddComponent<StaticBatch>();
    // Adding the component combines nothing yet. The call comes with the first frame, and the
    // second frame shows that it is not repeated.
    EXPECT_TRUE(StaticBatchingUtility::Calls().empty());
    Host::Step(0.1f);
    ASSERT_EQ(StaticBatchingUtility::Calls().size(), 1u);
    EXPECT_EQ(StaticBatchingUtility::Calls()[0].Root, root);
    Host::Step(0.1f);
    EXPECT_EQ(StaticBatchingUtility::Calls().size(), 1u);
}

TEST_F(BehavioursTest, ProjectionBlendEndsInTheOtherMode) {
    // The projection matrices depend on the screen's aspect, so the size is fixed before they are
    // read.
    Screen::SetResolution(200, 100, false);
    Ref<SceneObject> o = SceneObject::Create("Cam");
    Ref<Camera> cam = o->AddComponent<Camera>();
    Ref<CameraProjectionChange> change = o->AddComponent<CameraProjectionChange>();
    EXPECT_EQ(change->Camera, cam);
    // Reads both matrices by switching the camera over and back. It ends in perspective, so the
    // blend below runs towards orthographic.
    cam->Orthographic(true);
    const Matrix4x4 ortho = cam->ProjectionMatrix();
    cam->Orthographic(false);
    const Matrix4x4 perspective = cam->ProjectionMatrix();

    change->ChangeProjection = true;
    Host::Step(0.1f);
    EXPECT_FALSE(change->ChangeProjection);  // taken while the blend runs
    // The blend lasts 0.5 s, so one step gives t = 0.2. The square root turns that into a weight
    // of about 0.447, which makes the change quick at first and slower towards the end.
    const float t = 0.1f / 0.5f;
    const Matrix4x4 expected = CameraProjectionChange::MatrixLerp(perspective, ortho, std::sqrt(t));
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(cam->ProjectionMatrix()[i], expected[i], 1e-4f) << i;
    EXPECT_FALSE(cam->Orthographic());
    change->ChangeProjection = true;  // ignored while blending
    // These steps bring the blend to 0.4 s. Until it is complete only the matrix changes, and the
    // camera still reports perspective.
    Host::Step(0.1f);
    Host::Step(0.1f);
    Host::Step(0.1f);
    EXPECT_FALSE(cam->Orthographic());
    Host::Step(0.1f);  // 0.5 s in all
    EXPECT_TRUE(cam->Orthographic());
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(cam->ProjectionMatrix()[i], ortho[i], 1e-5f) << i;
    Host::Step(0.1f);
    EXPECT_TRUE(cam->Orthographic());  // the second request was cleared, not queued
}

TEST_F(BehavioursTest, MatrixLerpClampsAndInterpolatesRows) {
    Matrix4x4 a = Matrix4x4::Identity(), b;
    for (int i = 0; i < 16; ++i) b[i] = static_cast<float>(i);
    const Matrix4x4 half = CameraProjectionChange::MatrixLerp(a, b, 0.5f);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(half[i], (a[i] + b[i]) / 2) << i;
    // A factor above 1 is cut to 1, so the result is b itself and not a point beyond it.
    const Matrix4x4 over = CameraProjectionChange::MatrixLerp(a, b, 2.0f);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(over[i], b[i]) << i;
}

TEST_F(BehavioursTest, RequiredComponents) {
    Ref<SceneObject> o = SceneObject::Create("Holder");
    const rttr::type both = rttr::type::get<BehavioursFixture::NeedsBoth>();
    const rttr::type one = rttr::type::get<BehavioursFixture::NeedsOne>();
    const rttr::type none = rttr::type::get<BehavioursFixture::Unmarked>();
    EXPECT_FALSE(RequireComponents::Check(both, o));
    EXPECT_FALSE(RequireOneOfComponents::Check(one, o));
    EXPECT_FALSE(RequireOneOfComponents::Find(one, o));
    // The box meets the one-of rule by itself, but the rule that wants every listed type still
    // lacks a camera.
    Ref<BoxCollider> box = o->AddComponent<BoxCollider>();
    EXPECT_FALSE(RequireComponents::Check(both, o));
    EXPECT_TRUE(RequireOneOfComponents::Check(one, o));
    EXPECT_EQ(RequireOneOfComponents::Find(one, o), Ref<Component>(box));
    // The first listed type wins.
    Ref<SphereCollider> sphere = o->AddComponent<SphereCollider>();
    EXPECT_EQ(RequireOneOfComponents::Find(one, o), Ref<Component>(sphere));
    o->AddComponent<Camera>();
    EXPECT_TRUE(RequireComponents::Check(both, o));
    // No marker: nothing required, nothing to find.
    EXPECT_TRUE(RequireComponents::Check(none, o));
    // The two checks answer differently for an unmarked class: the first passes, this one fails. A
    // false here can therefore mean a missing marker as well as a missing component.
    EXPECT_FALSE(RequireOneOfComponents::Check(none, o));
    // An empty object reference raises an exception; it is not reported as a failed check.
    EXPECT_THROW(RequireComponents::Check(both, Ref<SceneObject>()), NullReferenceException);
    EXPECT_THROW(RequireOneOfComponents::Find(one, Ref<SceneObject>()), NullReferenceException);
}

TEST_F(BehavioursTest, GizmoShapesDrawAtTheObject) {
    Ref<SceneObject> o = SceneObject::Create("Gizmo");
    o->Transform()->Position(Vector3(1, 2, 3));
    Ref<GizmosCube> cube = o->AddComponent<GizmosCube>();
    cube->Size = 2;
    Ref<GizmosCuboid> cuboid = o->AddComponent<GizmosCuboid>();
    cuboid->IsWire = true;
    Ref<GizmosSphere> sphere = o->AddComponent<GizmosSphere>();
    sphere->Radius = 3;
    sphere->Color = Color::Red();
    Gizmos::DrawGizmosOf(*o);
    const auto& calls = Gizmos::Calls();
    // The calls come in the order in which the components were added, cube, cuboid and sphere, and
    // the indexes below rest on that.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Shape, GizmoShape::Cube);
    // For box shapes From holds the centre and To the full size, so a Size of 2 is recorded as (2,
    // 2, 2).
    ExpectNear(calls[0].From, Vector3(1, 2, 3));
    ExpectNear(calls[0].To, Vector3(2, 2, 2));
    EXPECT_EQ(calls[0].Color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(calls[1].Shape, GizmoShape::WireCube);
    // The test never sets the cuboid's size, so this is its default.
    ExpectNear(calls[1].To, Vector3(1, 1, 2));
    EXPECT_EQ(calls[2].Shape, GizmoShape::Sphere);
    EXPECT_FLOAT_EQ(calls[2].Radius, 3);
    EXPECT_EQ(calls[2].Color, Color::Red());
    cube->IsWire = true;
    sphere->IsWire = true;
    // Without clearing, indexes 0 and 2 would still show the solid shapes of the first round.
    Gizmos::ClearCalls();
    Gizmos::DrawGizmosOf(*o);
    EXPECT_EQ(Gizmos::Calls()[0].Shape, GizmoShape::WireCube);
    EXPECT_EQ(Gizmos::Calls()[2].Shape, GizmoShape::WireSphere);
}

TEST_F(BehavioursTest, GizmoSettingsDefaults) {
    Ref<SceneObject> o = SceneObject::Create("Settings");
    Ref<DirectionIndicator> d = o->AddComponent<DirectionIndicator>();
    // The axes are bit flags, and 7 is all three together. Setting Y alone below replaces the
    // whole set, so X is no longer shown.
    EXPECT_EQ(static_cast<int>(d->ShowAxis), 7);
    EXPECT_TRUE(d->Shows(DirectionIndicator::Axis::X) && d->Shows(DirectionIndicator::Axis::Y) && d->Shows(DirectionIndicator::Axis::Z));
    d->HandleSize = 5;
    EXPECT_FLOAT_EQ(d->IndicatorSize(), 1.0f);
    d->ShowAxis = DirectionIndicator::Axis::Y;
    EXPECT_FALSE(d->Shows(DirectionIndicator::Axis::X));
    Ref<GizmosGrid> grid = o->AddComponent<GizmosGrid>();
    EXPECT_EQ(grid->Size, Vector3Int(10, 10, 10));
    EXPECT_EQ(grid->Color, Color::Green());
    Ref<GizmosCoordinate> axes = o->AddComponent<GizmosCoordinate>();
    EXPECT_FLOAT_EQ(axes->Length, 100);
    Ref<AutoGizmos> automatic = o->AddComponent<AutoGizmos>();
    EXPECT_FLOAT_EQ(automatic->WireFillAlpha, 0.15f);
    EXPECT_TRUE(automatic->IsWire && automatic->IsWireFill);
    // Settings only: nothing is drawn for them.
    Gizmos::DrawGizmosOf(*o);
    EXPECT_TRUE(Gizmos::Calls().empty());
}

}  // namespace
}  // namespace Veko::Behaviours
