/*
 * Turns camera settings into matrices, converts points between world, viewport and screen, and
 * draws renderers as flat boxes. Cameras enter a shared registry on waking and leave it when
 * destroyed; the first one also hooks RenderAll into the host's render phase. Each frame RenderAll
 * prepares the renderers, lets the active cameras draw in order of depth, and only then reports
 * which renderers were seen. Point conversion, culling and drawing all rest on ViewProjection and
 * PixelRect, so a change to either reaches all three.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/math/mathf.h"
#include "platform/math/vector4.h"
#include "platform/render/frame_buffer.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"

namespace Engine {
namespace {
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> all;
    return all;
}

// The render phase is joined once for the whole run (hooks outlive Host::Reset).
void EnsureRenderHook() {
    // A function-local static is initialised once, so the hook is added on the first call and
    // later calls do nothing. Adding it twice would draw each frame twice.
    static const bool installed = [] {
        Host::AddHook(HostPhase::Render, [] { Camera::RenderAll(); });
        return true;
    }();
    (void)installed;
}

Vector3 Project(const Matrix4x4& m, Vector3 p, float& w) {
    const Vector4 clip = m * Vector4(p.X, p.Y, p.Z, 1.0f);
    w = clip.W;
    // A W near 0 means the point lies in the camera's own plane, where the division has no usable
    // result. The factor 0 then gives the zero vector instead of infinities.
    const float inv = std::fabs(clip.W) > 1e-12f ? 1.0f / clip.W : 0.0f;
    return {clip.X * inv, clip.Y * inv, clip.Z * inv};
}

Vector3 Unproject(const Matrix4x4& inverse, float x, float y, float z) {
    const Vector4 v = inverse * Vector4(x, y, z, 1.0f);
    const float inv = std::fabs(v.W) > 1e-12f ? 1.0f / v.W : 0.0f;
    return {v.X * inv, v.Y * inv, v.Z * inv};
}
}  // namespace

Camera::~Camera() = default;

void Camera::JoinRenderPhase() { EnsureRenderHook(); }

void Camera::ComponentAwake() {
    EnsureRenderHook();
    Registry().push_back(Ref<Camera>(this));
}

void Camera::ComponentDestroyed() {
    auto& all = Registry();
    // Empty references are swept out along with this camera.
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; }),
              all.end());
}

// Returns a copy, so a caller can loop over it while cameras are added or removed. The order is
// that of waking.
std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Ref<Camera>> out;
    for (const Ref<Camera>& c : Registry())
        if (c && c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

Ref<Camera> Camera::Main() {
    // With several matching cameras, the one that woke first wins. The search runs anew on each
    // call, so tag and enabled changes take effect at once; with no match the reference is empty.
    for (const Ref<Camera>& c : Registry())
        if (c && c->IsActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return Ref<Camera>();
}

// The limits keep the angle off 0 and 180 degrees, where a perspective projection breaks down.
void Camera::FieldOfView(float value) { fieldOfView_ = Mathf::Clamp(value, 0.00001f, 179.0f); }

Ref<RenderTexture> Camera::TargetTexture() const { return targetTexture_; }
void Camera::TargetTexture(const Ref<RenderTexture>& value) { targetTexture_ = value; }

Engine::Rect Camera::PixelRect() const {
    float w, h;
    if (RenderTexture* t = targetTexture_.Get()) {
        w = static_cast<float>(t->Width());
        h = static_cast<float>(t->Height());
    } else {
        w = static_cast<float>(Screen::Width());
        h = static_cast<float>(Screen::Height());
    }
    // Both edges are clamped, not the size, so a rectangle hanging over the border loses just the
    // part outside. With x = -0.25 and width 1 on 800 pixels, the edges become 0 and 0.75, which
    // gives 600 pixels from x = 0.
    const float x0 = Mathf::Clamp01(rect_.X()), y0 = Mathf::Clamp01(rect_.Y());
    const float x1 = Mathf::Clamp01(rect_.X() + rect_.Width()), y1 = Mathf::Clamp01(rect_.Y() + rect_.Height());
    return Engine::Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

void Camera::PixelRect(const Engine::Rect& value) {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    if (RenderTexture* t = targetTexture_.Get()) {
        w = static_cast<float>(t->Width());
        h = static_cast<float>(t->Height());
    }
    // Stored as fractions of the target and not clamped here; the getter does that.
    rect_ = Engine::Rect(value.X() / w, value.Y() / h, value.Width() / w, value.Height() / h);
}

int32_t Camera::PixelWidth() const { return static_cast<int32_t>(std::lround(PixelRect().Width())); }
int32_t Camera::PixelHeight() const { return static_cast<int32_t>(std::lround(PixelRect().Height())); }

float Camera::Aspect() const {
    // A positive aspect_ overrides the shape of the target. Otherwise it follows PixelRect, with 1
    // for a rectangle of no height.
    if (aspect_ > 0.0f) return aspect_;
    const Engine::Rect r = PixelRect();
    return r.Height() > 0.0f ? r.Width() / r.Height() : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // Once a matrix has been set, field of view, size, aspect and clip planes no longer affect the
    // projection.
    if (customProjection_) return projection_;
    if (orthographic_) {
        // The size is half the visible height: size 5 with aspect 2 shows -10 to 10 across and -5
        // to 5 upwards.
        const float h = orthographicSize_, w = orthographicSize_ * Aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, Aspect(), near_, far_);
}

void Camera::ProjectionMatrix(const Matrix4x4& value) {
    projection_ = value;
    customProjection_ = true;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Engine::Transform& t = Owner().TransformRef();
    // Scale does not reach the view; z flips into the projection's convention.
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One());
    // A point 5 units ahead has z = 5 in the camera's frame and -5 after the flip, which is why
    // the depth code below negates view z.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::CameraToWorldMatrix() const { return WorldToCameraMatrix().Inverse(); }

Matrix4x4 Camera::ViewProjection() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    float w;
    const Vector3 ndc = Project(ViewProjection(), position, w);
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(position);
    // Clip coordinates from -1 to 1 are mapped to 0 to 1, so the centre lands on 0.5. Z is the
    // distance along the forward axis in world units, not the projected depth, and is negative
    // behind the camera.
    return {(ndc.X + 1.0f) * 0.5f, (ndc.Y + 1.0f) * 0.5f, -view.Z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Matrix4x4 inverse = ViewProjection().Inverse();
    const float nx = position.X * 2.0f - 1.0f, ny = position.Y * 2.0f - 1.0f;
    const Vector3 nearPoint = Unproject(inverse, nx, ny, -1.0f);
    const Vector3 farPoint = Unproject(inverse, nx, ny, 1.0f);
    // Depth along the forward axis is affine along the segment, so one lerp lands on depth z.
    const Matrix4x4 view = WorldToCameraMatrix();
    // Both depths are measured instead of taken from near_ and far_, so a custom projection works
    // too. With depths 1 and 101, a wanted depth of 26 gives t = 25 / 100 = 0.25.
    const float dn = -view.MultiplyPoint3x4(nearPoint).Z, df = -view.MultiplyPoint3x4(farPoint).Z;
    const float t = std::fabs(df - dn) > 1e-12f ? (position.Z - dn) / (df - dn) : 0.0f;
    return nearPoint + (farPoint - nearPoint) * t;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Engine::Rect r = PixelRect();
    return {r.X() + position.X * r.Width(), r.Y() + position.Y * r.Height(), position.Z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Engine::Rect r = PixelRect();
    // A rectangle without width or height gives 0 on that axis instead of dividing by zero.
    return {r.Width() != 0.0f ? (position.X - r.X()) / r.Width() : 0.0f,
            r.Height() != 0.0f ? (position.Y - r.Y()) / r.Height() : 0.0f, position.Z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const { return ViewportToScreenPoint(WorldToViewportPoint(position)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 position) const { return ViewportToWorldPoint(ScreenToViewportPoint(position)); }

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The ray starts on the near plane and points towards the far one; the Z passed in is not
    // used.
    const Vector3 from = ViewportToWorldPoint(Vector3(position.X, position.Y, near_));
    const Vector3 to = ViewportToWorldPoint(Vector3(position.X, position.Y, far_));
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

bool Camera::IsVisible(const Engine::Bounds& bounds) const {
    // Planes of the clip volume from the rows of the view-projection (a·x + d >= 0 inside).
    const Matrix4x4 m = ViewProjection();
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    const Vector4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    const Vector3 c = bounds.Center(), e = bounds.Extents();
    for (const Vector4& p : planes) {
        // The reach is how far the box extends from its centre towards the plane. A centre value
        // of -3 with reach 4 still touches the inside, while with reach 2 the whole box is
        // outside. The planes need no normalising, as only the sign counts.
        const float reach = std::fabs(p.X) * e.X + std::fabs(p.Y) * e.Y + std::fabs(p.Z) * e.Z;
        if (p.X * c.X + p.Y * c.Y + p.Z * c.Z + p.W + reach < 0.0f) return false;
    }
    // The box is not wholly outside a single plane. Near the corners of the volume that can still
    // include a box that is out of view, which costs a draw but loses nothing.
    return true;
}

namespace {
void DrawInto(const Camera& camera, FrameBuffer& frame, std::vector<Renderer*>& seen) {
    const Engine::Rect r = camera.PixelRect();
    const auto x0 = static_cast<int32_t>(r.X()), y0 = static_cast<int32_t>(r.Y());
    const auto x1 = static_cast<int32_t>(r.X() + r.Width()), y1 = static_cast<int32_t>(r.Y() + r.Height());
    // A skybox is filled with the plain background colour. With other flags the earlier contents
    // stay, so a camera can draw over the one before it.
    if (camera.ClearFlags() == CameraClearFlags::SolidColor || camera.ClearFlags() == CameraClearFlags::Skybox)
        frame.FillRect(x0, y0, x1, y1, Color32(camera.BackgroundColor()));
    std::vector<Renderer*> drawn;
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        // Each layer is one bit of the mask: a mask of 5 shows layers 0 and 2.
        if ((camera.CullingMask() & (1 << renderer->Owner().Layer())) == 0) continue;
        const Engine::Bounds b = renderer->Bounds();
        if (!camera.IsVisible(b)) continue;
        drawn.push_back(renderer);
        // The list is shared by all cameras of a frame, so a renderer can appear in it more than
        // once.
        seen.push_back(renderer);
    }
    // Far first, then sorting order: a flat painter's pass over screen boxes of the bounds.
    const Vector3 eye = camera.Owner().TransformRef().Position();
    std::stable_sort(drawn.begin(), drawn.end(), [&](Renderer* a, Renderer* b) {
        // Sorting order decides first and distance only breaks ties: order 1 at distance 50 is
        // drawn over order 0 at distance 5. The stable sort keeps full ties in their earlier
        // order, so they do not flicker.
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return (a->Bounds().Center() - eye).SqrMagnitude() > (b->Bounds().Center() - eye).SqrMagnitude();
    });
    for (Renderer* renderer : drawn) {
        const Engine::Bounds b = renderer->Bounds();
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i pick minimum or maximum per axis; i = 5 takes the maximum of
            // X and Z and the minimum of Y.
            const Vector3 corner(i & 1 ? b.Max().X : b.Min().X, i & 2 ? b.Max().Y : b.Min().Y, i & 4 ? b.Max().Z : b.Min().Z);
            Vector3 s = camera.WorldToScreenPoint(corner);
            // A corner in front of the near plane or behind the eye has no useful projection, so
            // the centre of the box takes its place.
            if (s.Z < camera.NearClipPlane()) s = camera.WorldToScreenPoint(b.Center());
            minX = std::min(minX, s.X);
            minY = std::min(minY, s.Y);
            maxX = std::max(maxX, s.X);
            maxY = std::max(maxY, s.Y);
        }
        // Rounding the low edge down and the high edge up covers partly touched pixels: 10.4 to
        // 20.2 becomes 10 to 21. The limits keep the box inside the camera's own rectangle.
        frame.FillRect(std::max(x0, static_cast<int32_t>(minX)), std::max(y0, static_cast<int32_t>(minY)),
                       std::min(x1, static_cast<int32_t>(std::ceil(maxX))), std::min(y1, static_cast<int32_t>(std::ceil(maxY))),
                       Color32(renderer->DrawColor()));
    }
}
}  // namespace

void Camera::Render() {
    for (Renderer* r : Renderer::AllLive()) r->PrepareFrame();
    std::vector<Renderer*> seen;
    RenderInto(seen);
    // Only renderers that were drawn are marked. Missing from this one camera does not show that a
    // renderer is unseen by the others, so nothing is set to false here.
    for (Renderer* r : seen) r->SetSeen(true);
}

void Camera::RenderInto(std::vector<Renderer*>& seen) {
    if (RenderTexture* t = targetTexture_.Get()) {
        t->Create();
        DrawInto(*this, t->Frame(), seen);
        return;
    }
    FrameBuffer& screen = FrameBuffer::ScreenFrame();
    // PixelRect measures against Screen when there is no target texture, so the frame must have
    // the same size before anything is drawn.
    if (screen.Width() != Screen::Width() || screen.Height() != Screen::Height())
        screen.Resize(Screen::Width(), Screen::Height());
    DrawInto(*this, screen, seen);
}

void Camera::RenderAll() {
    std::vector<Ref<Camera>> cameras = AllCameras();
    // Lower depth draws first and higher depth covers it; equal depths keep the order in which the
    // cameras woke.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->Depth() < b->Depth(); });
    std::vector<Renderer*> live = Renderer::AllLive();
    for (Renderer* r : live) r->PrepareFrame();
    std::vector<Renderer*> seen;
    for (const Ref<Camera>& c : cameras) c->RenderInto(seen);
    // Visibility changes after every camera drew, so callbacks see a finished frame.
    std::vector<Ref<Renderer>> refs(live.begin(), live.end());
    // SetSeen may run callbacks, so each pointer is fetched from its reference just before use and
    // skipped when null. The seen list is only compared by address here, not followed.
    for (const Ref<Renderer>& r : refs)
        if (Renderer* p = r.Get()) p->SetSeen(std::find(seen.begin(), seen.end(), p) != seen.end());
}
}  // namespace Engine
