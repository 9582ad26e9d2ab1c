/*
 * Tests the camera helpers on a real camera in a 64 by 48 screen. The fixture starts the engine,
 * fixes the resolution and creates the camera before each test, and the expected values are built
 * from those sizes. The tests cover size conversion, depth-independent points, capture to a
 * texture, clip planes and depth-buffer parameters.
 */
#include "framework/extension/camera_extension.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "platform/engine/screen.h"
#include "platform/render/render_texture.h"

namespace {

using namespace Veko::Extension;
using Engine::Ref;
using Engine::Vector3;

class CameraExtensionTest : public ExtensionTest::EngineFixture {
protected:
    // The base fixture comes first because the screen and the scene object belong to the engine it
    // starts. The height of 48 is used directly in the size formulas below, so changing it changes
    // their results.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetResolution(64, 48, false);
        camera = Engine::SceneObject::Create("Eye")->AddComponent<Engine::Camera>();
    }
    // The screen is reset before the base fixture ends, the reverse of the order in SetUp. The
    // resolution is static state and would otherwise carry over past this test.
    void TearDown() override {
        Engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    Ref<Engine::Camera> camera;
};

TEST_F(CameraExtensionTest, SizeConversions) {
    camera->Orthographic(true);
    camera->OrthographicSize(6.0f);
    // An orthographic size is half the view height, so 6 means 12 units over 48 pixels: 0.25 units
    // per pixel, or 4 pixels per unit.
    EXPECT_FLOAT_EQ(CameraExtension::UnitsPerPixel(camera), 12.0f / 48.0f);
    EXPECT_FLOAT_EQ(CameraExtension::PixelsPerUnit(camera), 48.0f * 0.5f / 6.0f);
    EXPECT_FLOAT_EQ(CameraExtension::ScreenToWorldSize(camera, 8.0f, 100.0f), 2.0f * 6.0f * 8.0f / 48.0f)
        << "the clip plane plays no part";
    EXPECT_FLOAT_EQ(CameraExtension::WorldToScreenSize(camera, 2.0f, 100.0f), 48.0f * 2.0f * 0.5f / 6.0f);

    camera->Orthographic(false);
    camera->FieldOfView(90.0f);
    // Half of the 90 degree field is 45 degrees, turned into radians here, and its tangent is
    // about 1. At distance 10 the view is then 20 units high, so 12 of 48 pixels cover 5 units,
    // and 5 units go back to 12 pixels.
    const float tanHalf = std::tan(45.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(CameraExtension::ScreenToWorldSize(camera, 12.0f, 10.0f), 2.0f * 12.0f * 10.0f * tanHalf / 48.0f);
    EXPECT_FLOAT_EQ(CameraExtension::WorldToScreenSize(camera, 5.0f, 10.0f), 48.0f * 5.0f * 0.5f / (tanHalf * 10.0f));
    // One is the other's inverse at the same distance.
    EXPECT_NEAR(CameraExtension::WorldToScreenSize(camera, CameraExtension::ScreenToWorldSize(camera, 7.0f, 3.0f), 3.0f),
                7.0f, 1e-4f);
}

TEST_F(CameraExtensionTest, ScreenToWorldIgnoresTheGivenDepth) {
    camera->Orthographic(true);
    camera->SceneObject()->Transform()->Position(Vector3(1.0f, 2.0f, -10.0f));
    const Vector3 a = CameraExtension::ScreenToWorldPointIgnoreDeep(camera, Vector3(32.0f, 24.0f, 3.0f));
    const Vector3 b = CameraExtension::ScreenToWorldPointIgnoreDeep(camera, Vector3(32.0f, 24.0f, 77.0f));
    EXPECT_EQ(a, b);
    // The depth actually used equals the z of the camera's position, -10, whatever z the caller
    // passes.
    EXPECT_EQ(a, camera->ScreenToWorldPoint(Vector3(32.0f, 24.0f, -10.0f)));
    EXPECT_NEAR(a.X, 1.0f, 1e-4f) << "the screen centre lies on the camera's axis";
}

TEST_F(CameraExtensionTest, CaptureReadsTheRectOfWhatTheCameraRenders) {
    camera->ClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->BackgroundColor(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The fractional sizes are cut, not rounded: 4.9 becomes 4 and 3.2 becomes 3. Pixel (3, 2) is
    // thus the last one inside the texture, and it must show the background colour.
    const Ref<Engine::Texture2D> shot = CameraExtension::Capture(camera, Engine::Rect(10.0f, 20.0f, 4.9f, 3.2f));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 4) << "sizes truncated";
    EXPECT_EQ(shot->Height(), 3);
    EXPECT_EQ(shot->Format(), Engine::TextureFormat::RGB24);
    EXPECT_EQ(shot->MipmapCount(), 1);
    EXPECT_EQ(shot->GetPixel(3, 2), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Capture must clear both the camera's target and the active render texture, or later
    // rendering and pixel reads would still go to the temporary target.
    EXPECT_FALSE(camera->TargetTexture()) << "the camera renders to the screen again";
    EXPECT_FALSE(Engine::RenderTexture::Active());

    // Without a rect the capture takes the whole screen, at the size set in SetUp.
    const Ref<Engine::Texture2D> whole = CameraExtension::Caputre(camera);
    EXPECT_EQ(whole->Width(), 64);
    EXPECT_EQ(whole->Height(), 48);
}

TEST_F(CameraExtensionTest, ClipPlaneIsInCameraSpace) {
    // The camera looks along +z and camera space down -z: the world plane z = 5 facing the camera.
    const Engine::Vector4 plane = CameraExtension::GetClipPlane(camera, Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 0.0f, -2.0f));
    // The normal (0, 0, -2) is scaled to length 1 and its z changes sign in camera space, giving
    // +1. The point lies at z = -5 there, so W = -(1 * -5) = 5.
    EXPECT_NEAR(plane.X, 0.0f, 1e-6f);
    EXPECT_NEAR(plane.Y, 0.0f, 1e-6f);
    EXPECT_NEAR(plane.Z, 1.0f, 1e-6f) << "normalised";
    EXPECT_NEAR(plane.W, 5.0f, 1e-5f);
}

TEST_F(CameraExtensionTest, ZBufferParams) {
    camera->NearClipPlane(1.0f);
    camera->FarClipPlane(100.0f);
    const Engine::Vector4 p = CameraExtension::GetZBufferParams(camera);
    // With near 1 and far 100, X = 1 - 100 / 1 = -99 and Y = 100 / 1. Z and W are those two
    // divided by far: -0.99 and 1.
    EXPECT_FLOAT_EQ(p.X, -99.0f);
    EXPECT_FLOAT_EQ(p.Y, 100.0f);
    EXPECT_FLOAT_EQ(p.Z, -0.99f);
    EXPECT_FLOAT_EQ(p.W, 1.0f);
    // The reversed form is asked for directly by the flag, so it is tested whatever the platform
    // uses. X = 100 / 1 - 1 = 99 and Y = 1, again divided by far for Z and W.
    const Engine::Vector4 r = CameraExtension::Detail::ZBufferParams(1.0, 100.0, true);
    EXPECT_FLOAT_EQ(r.X, 99.0f);
    EXPECT_FLOAT_EQ(r.Y, 1.0f);
    EXPECT_FLOAT_EQ(r.Z, 0.99f);
    EXPECT_FLOAT_EQ(r.W, 0.01f);
}

}  // namespace
