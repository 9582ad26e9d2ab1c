/*
 * Checks how a camera maps between world, viewport and screen, which renderers it sees and what it
 * draws. The fixture puts one camera at (1, 2, -10), looking along +z, on a 200 x 100 screen, and
 * the expected numbers follow from that position and the 2:1 shape. Projection queries answer at
 * once, while visibility callbacks and the drawn frame are checked after a Host::Step.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/render/frame_buffer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"

using namespace Engine;

namespace {
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        Screen::SetResolution(200, 100, false);
        auto go = SceneObject::Create("Main Camera");
        go->Tag("MainCamera");
        go->Transform()->Position(Vector3(1, 2, -10));
        camera = go->AddComponent<Camera>();
    }
    void TearDown() override {
        Host::Reset();
        // The resolution is static state, so it is put back for tests that follow in the same
        // process.
        Screen::Reset();
    }
    Ref<Camera> camera;
};

// Compares axis by axis with a tolerance, because a trip through a projection matrix and its
// inverse does not return the exact floats.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.X, b.X, eps);
    EXPECT_NEAR(a.Y, b.Y, eps);
    EXPECT_NEAR(a.Z, b.Z, eps);
}

TEST_F(CameraTest, MainAndAllCameras) {
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(Camera::AllCamerasCount(), 1);
    // Disabling takes effect at once, with no Host::Step: the camera leaves both the main lookup
    // and the count.
    camera->Enabled(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_EQ(Camera::AllCamerasCount(), 0);
}

TEST_F(CameraTest, WorldScreenRoundTripsInBothProjections) {
    for (bool ortho : {false, true}) {
        camera->Orthographic(ortho);
        const Vector3 points[] = {{1, 2, 0}, {3, -1, 5}, {-2, 4, 20}};
        for (Vector3 p : points) {
            // The result carries the depth in Z, and the way back needs it: with perspective, one
            // pixel stands for a different world point at each depth. The three points lie 10, 15
            // and 30 units ahead.
            const Vector3 s = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(s), p);
            EXPECT_NEAR(s.Z, p.Z + 10.0f, 1e-3f);  // depth along the forward axis
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
        }
        // The point straight ahead is the screen's centre.
        ExpectNear(camera->WorldToScreenPoint(Vector3(1, 2, 5)), Vector3(100, 50, 15));
    }
}

TEST_F(CameraTest, OrthographicScreenEdgesMatchSize) {
    camera->Orthographic(true);
    camera->OrthographicSize(5);
    // Height spans 10 units, width 20 for a 2:1 screen.
    ExpectNear(camera->ScreenToWorldPoint(Vector3(200, 100, 10)), Vector3(11, 7, 0));
    // The camera is centred on (1, 2), so the left edge is 1 - 10 = -9 and the bottom 2 - 5 = -3;
    // depth 10 from z = -10 lands on z = 0.
    ExpectNear(camera->ScreenToWorldPoint(Vector3(0, 0, 10)), Vector3(-9, -3, 0));
}

TEST_F(CameraTest, RaysStartAtTheNearPlaneAndPointThroughThePixel) {
    const Ray ray = camera->ScreenPointToRay(Vector3(100, 50, 0));
    // The input's Z of 0 does not put the origin at the camera itself; the ray begins one near
    // distance ahead of it.
    ExpectNear(ray.Origin(), Vector3(1, 2, -10 + camera->NearClipPlane()));
    ExpectNear(ray.Direction(), Vector3(0, 0, 1));
    const Vector3 target(4, -1, 7);
    const Ray through = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    // Two parallel directions have a zero cross product, so the target lies on the line of the
    // ray.
    ExpectNear(Vector3::Cross(through.Direction(), (target - through.Origin()).Normalized()), Vector3::Zero());
}

TEST_F(CameraTest, CustomProjectionUntilReset) {
    const Matrix4x4 built = camera->ProjectionMatrix();
    camera->ProjectionMatrix(Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10));
    EXPECT_NE(camera->ProjectionMatrix(), built);
    camera->ResetProjectionMatrix();
    // Equality can be exact: after the reset the matrix is built again from unchanged camera
    // settings.
    EXPECT_EQ(camera->ProjectionMatrix(), built);
}

// Counts visibility callbacks. It sits on the same object as the renderer whose changes it is told
// about.
class Watcher : public ScriptComponent, public IVisibilityReceiver {
public:
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
    int visible = 0, invisible = 0;
};

TEST_F(CameraTest, RenderersBecomeVisibleAndInvisibleWithTheFrustum) {
    auto box = SceneObject::Create("Box");
    box->AddComponent<MeshFilter>()->SharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    auto renderer = box->AddComponent<MeshRenderer>();
    auto watcher = box->AddComponent<Watcher>();
    // The box is still at the origin, 10 units ahead and a little off the axis, which is inside
    // the view.
    Host::Step(0.02f);
    EXPECT_TRUE(renderer->IsVisible());
    EXPECT_EQ(watcher->visible, 1);
    box->Transform()->Position(Vector3(1, 2, -20));  // behind the camera
    Host::Step(0.02f);
    EXPECT_FALSE(renderer->IsVisible());
    EXPECT_EQ(watcher->invisible, 1);
    box->Transform()->Position(Vector3(1, 2, 2000));  // beyond the far plane
    Host::Step(0.02f);
    // Going from behind the camera to beyond the far plane is no change of visibility, so the
    // count stays at 1.
    EXPECT_EQ(watcher->visible, 1);
}

TEST_F(CameraTest, RenderFillsTheScreenFrame) {
    camera->ClearFlags(CameraClearFlags::SolidColor);
    camera->BackgroundColor(Color::Blue());
    auto box = SceneObject::Create("Box");
    // Straight ahead of the camera, so the cube covers the centre pixel (100, 50) and leaves the
    // corner at (2, 2) to the background.
    box->Transform()->Position(Vector3(1, 2, 0));
    box->AddComponent<MeshFilter>()->SharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    auto material = Object::Create<Material>(Shader::Find("Standard"));
    material->Color(Color::Red());
    auto renderer = box->AddComponent<MeshRenderer>();
    renderer->SharedMaterial(material);
    Host::Step(0.02f);
    const FrameBuffer& frame = FrameBuffer::ScreenFrame();
    ASSERT_EQ(frame.Width(), 200);
    ASSERT_EQ(frame.Height(), 100);
    // Exact full red: the material colour reaches the frame without shading.
    EXPECT_EQ(frame.GetPixel(100, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(frame.GetPixel(2, 2), Color32(0, 0, 255, 255));
}
}  // namespace
