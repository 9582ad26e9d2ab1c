/*
 * Converts between pixels and world units, renders a camera into a texture, and derives plane and
 * depth parameters for a camera. The size conversions all start from half the visible height,
 * which is the orthographic size or, in perspective, the distance times the tangent of half the
 * view angle. The capture is the one operation that changes state, namely the camera's target and
 * the active render texture.
 */
#include "framework/extension/camera_extension.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/system_info.h"
#include "platform/engine/transform.h"
#include "platform/render/render_texture.h"

namespace Veko::Extension::CameraExtension {

namespace {
constexpr float kDegToRad = 0.017453292f;
// The field of view is in degrees and is halved before the tangent is taken: 60 gives tan(30°),
// about 0.577.
float HalfViewTan(const Engine::Camera& camera) { return std::tan(camera.FieldOfView() * 0.5f * kDegToRad); }
}  // namespace

Engine::Vector3 ScreenToWorldPointIgnoreDeep(const CameraRef& camera, Engine::Vector3 position) {
    const Engine::Camera& c = *camera;
    const float depth = c.SceneObject()->Transform()->Position().Z;
    return c.ScreenToWorldPoint(Engine::Vector3(position.X, position.Y, depth));
}

// The orthographic size is half the visible height, hence the doubling: size 5 on a screen 1000
// pixels high gives 0.01 units per pixel, and PixelsPerUnit gives 100. Both use the screen's
// height, while the size conversions below use the camera's own pixel height.
float UnitsPerPixel(const CameraRef& camera) {
    return 2.0f * camera->OrthographicSize() / static_cast<float>(Engine::Screen::Height());
}

float PixelsPerUnit(const CameraRef& camera) {
    return static_cast<float>(Engine::Screen::Height()) * 0.5f / camera->OrthographicSize();
}

float ScreenToWorldSize(const CameraRef& camera, float pixelSize, float clipPlane) {
    const Engine::Camera& c = *camera;
    const float height = static_cast<float>(c.PixelHeight());
    if (c.Orthographic()) return 2.0f * c.OrthographicSize() * pixelSize / height;
    // With a 90 degree view the half-angle tangent is 1, so 100 pixels of 1000 at distance 10 make
    // 2 * 100 * 10 / 1000 = 2 units. The orthographic branch ignores clipPlane.
    return 2.0f * pixelSize * clipPlane * HalfViewTan(c) / height;
}

float WorldToScreenSize(const CameraRef& camera, float worldSize, float clipPlane) {
    const Engine::Camera& c = *camera;
    const float halfHeight = c.Orthographic() ? c.OrthographicSize() : HalfViewTan(c) * clipPlane;
    return static_cast<float>(c.PixelHeight()) * worldSize * 0.5f / halfHeight;
}

Engine::Ref<Engine::Texture2D> Caputre(const CameraRef& camera) {
    return Capture(camera, Engine::Rect(0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                                        static_cast<float>(Engine::Screen::Height())));
}

Engine::Ref<Engine::Texture2D> Capture(const CameraRef& camera, Engine::Rect rect) {
    Engine::Camera& c = *camera;
    // The target is as large as the screen, so rect can be given in screen pixels.
    const Engine::Ref<Engine::RenderTexture> target =
        Engine::Object::Create<Engine::RenderTexture>(Engine::Screen::Width(), Engine::Screen::Height(), 0);
    // The order matters: the camera needs its target before it renders, and that target must be
    // active before ReadPixels runs.
    c.TargetTexture(target);
    c.Render();
    Engine::RenderTexture::Active(target);
    const Engine::Ref<Engine::Texture2D> shot = Engine::Object::Create<Engine::Texture2D>(
        static_cast<int32_t>(rect.Width()), static_cast<int32_t>(rect.Height()), Engine::TextureFormat::RGB24, false);
    // Put the camera and the pixel source back even when the read fails.
    struct Restore {
        Engine::Camera& camera;
        Engine::Ref<Engine::RenderTexture> target;
        // Both references are cleared before the target is destroyed, so neither is left on a
        // destroyed texture. This runs on return, after the pixels have been copied.
        ~Restore() {
            camera.TargetTexture(nullptr);
            Engine::RenderTexture::Active(nullptr);
            Engine::Object::Destroy(target);
        }
    } restore{c, target};
    shot->ReadPixels(rect, 0, 0);
    shot->Apply();
    return shot;
}

Engine::Vector4 GetClipPlane(const CameraRef& camera, Engine::Vector3 point, Engine::Vector3 normal) {
    const Engine::Matrix4x4 m = camera->WorldToCameraMatrix();
    const Engine::Vector3 p = m.MultiplyPoint(point);
    // The normal is transformed as a direction, without translation, and brought back to unit
    // length in case the matrix scales. The fourth component makes the dot product of n and x,
    // plus w, zero on the plane: p = (0, 0, -5) with n = (0, 0, 1) gives w = 5.
    const Engine::Vector3 n = m.MultiplyVector(normal).Normalized();
    return Engine::Vector4(n.X, n.Y, n.Z, -Engine::Vector3::Dot(p, n));
}

Engine::Vector4 GetZBufferParams(const CameraRef& camera) {
    return Detail::ZBufferParams(camera->NearClipPlane(), camera->FarClipPlane(), Engine::SystemInfo::UsesReversedZBuffer());
}

namespace Detail {
// In both cases z and w are x and y divided by f, and 1 / (x * depth + y) is the distance as a
// fraction of f. For n = 1 and f = 100, the normal form (-99, 100) maps depth 0 to 0.01 and depth
// 1 to 1; the reversed form (99, 1) swaps those ends. Neither distance may be zero.
Engine::Vector4 ZBufferParams(double n, double f, bool reversedZ) {
    const auto v = [](double a, double b, double c, double d) {
        return Engine::Vector4(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), static_cast<float>(d));
    };
    if (reversedZ) return v(f / n - 1.0, 1.0, 1.0 / n - 1.0 / f, 1.0 / f);
    return v(1.0 - f / n, f / n, 1.0 / f - 1.0 / n, 1.0 / n);
}
}  // namespace Detail

}  // namespace Veko::Extension::CameraExtension
