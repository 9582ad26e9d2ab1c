#pragma once
// The rendering camera: projection, viewport and the conversions between world, viewport and
// screen space. Nothing is drawn on a GPU; rendering fills a software frame buffer (frame_buffer.h)
// and decides which renderers are visible (Renderer::IsVisible, OnBecameVisible/Invisible).
//
// Camera space is the engine's: the camera looks along its transform's forward axis; the
// world-to-camera matrix flips z so that camera space looks down -z, as the projection expects.
#include <cstdint>
#include <vector>
#include "platform/engine/behaviour.h"
#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"

namespace Engine {
class RenderTexture;
class Renderer;

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    Camera() = default;
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", or empty.
    static Ref<Camera> Main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Ref<Camera>> AllCameras();
    static int32_t AllCamerasCount() { return static_cast<int32_t>(AllCameras().size()); }

    float FieldOfView() const noexcept { return fieldOfView_; }
    // Clamped to 0.00001..179 degrees, as the engine does.
    void FieldOfView(float value);
    bool Orthographic() const noexcept { return orthographic_; }
    void Orthographic(bool value) noexcept { orthographic_ = value; }
    float OrthographicSize() const noexcept { return orthographicSize_; }
    void OrthographicSize(float value) noexcept { orthographicSize_ = value; }
    float NearClipPlane() const noexcept { return near_; }
    void NearClipPlane(float value) noexcept { near_ = value; }
    float FarClipPlane() const noexcept { return far_; }
    void FarClipPlane(float value) noexcept { far_ = value; }
    // Pixel width over height unless set; ResetAspect returns to that.
    float Aspect() const;
    void Aspect(float value) noexcept { aspect_ = value; }
    void ResetAspect() noexcept { aspect_ = 0.0f; }
    // Normalised viewport rectangle on the target (0, 0, 1, 1 by default).
    Engine::Rect Rect() const noexcept { return rect_; }
    void Rect(const Engine::Rect& value) noexcept { rect_ = value; }
    Engine::Rect PixelRect() const;
    void PixelRect(const Engine::Rect& value);
    int32_t PixelWidth() const;
    int32_t PixelHeight() const;
    float Depth() const noexcept { return depth_; }
    void Depth(float value) noexcept { depth_ = value; }
    CameraClearFlags ClearFlags() const noexcept { return clearFlags_; }
    void ClearFlags(CameraClearFlags value) noexcept { clearFlags_ = value; }
    Color BackgroundColor() const noexcept { return backgroundColor_; }
    void BackgroundColor(Color value) noexcept { backgroundColor_ = value; }
    int32_t CullingMask() const noexcept { return cullingMask_; }
    void CullingMask(int32_t value) noexcept { cullingMask_ = value; }
    // Empty: the camera renders to the screen.
    Ref<RenderTexture> TargetTexture() const;
    void TargetTexture(const Ref<RenderTexture>& value);

    // Built from the settings above unless a matrix was set; ResetProjectionMatrix returns to that.
    Matrix4x4 ProjectionMatrix() const;
    void ProjectionMatrix(const Matrix4x4& value);
    void ResetProjectionMatrix() noexcept { customProjection_ = false; }
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    // Screen points are pixels of the target with z the distance along the forward axis;
    // viewport points are normalised to the camera rect with the same z.
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // Whether the world box meets the camera's view volume.
    bool IsVisible(const Bounds& bounds) const;
    // Renders once into the target (screen frame buffer or target texture) and updates visibility.
    void Render();

    // Engine access: renders every enabled camera in depth order (the render phase).
    static void RenderAll();
    // Joins the render phase now (otherwise the first camera does): a render hook added after
    // this call draws over what the cameras drew.
    static void JoinRenderPhase();

protected:
    void ComponentAwake() override;
    void ComponentDestroyed() override;

private:
    Matrix4x4 ViewProjection() const;
    void RenderInto(std::vector<Renderer*>& seen);
    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float aspect_ = 0.0f;  // 0: from the pixel rect
    Engine::Rect rect_{0, 0, 1, 1};
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int32_t cullingMask_ = -1;
    Ref<RenderTexture> targetTexture_;
    Matrix4x4 projection_ = Matrix4x4::Identity();
    bool customProjection_ = false;
};

// Scripts that want to hear when one of their object's renderers starts or stops being seen
// by any camera derive from this as well.
class IVisibilityReceiver {
public:
    virtual ~IVisibilityReceiver() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};
}  // namespace Engine
