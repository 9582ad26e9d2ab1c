/*
 * Paints the UI in software into the screen frame. Paint sorts the overlay root canvases, gathers
 * each root's nested canvases and passes their graphics in draw order to PaintGraphic. That
 * function finds the pixel box left by the masks, moves the mesh into pixel positions and hands
 * its triangles to FillTriangle, which blends them row by row. Mask boxes and triangles both round
 * through PixelEdge, so they agree on which side a border pixel belongs to. Later drawing covers
 * earlier drawing, so the sorting decides what ends up on top.
 */
#include "platform/ui/overlay_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/render/frame_buffer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/maskable_graphic.h"
#include "platform/ui/rect_transform_layout.h"

namespace Engine {
namespace {

// The first pixel whose centre lies at or past v (far values held well inside int32).
int32_t PixelEdge(float v) {
    // Pixel n has its centre at n + 0.5, so 2.5 gives 2 and 2.6 gives 3. The clamp comes before
    // the cast because converting an out-of-range float to an integer is undefined.
    return static_cast<int32_t>(std::ceil(std::clamp(v - 0.5f, -1.0e9f, 1.0e9f)));
}

// A pixel box x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
    int32_t X0, Y0, X1, Y1;
    // Cutting two boxes that do not meet can leave a start past its end, which counts as empty
    // too.
    bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
    void Cut(const PixelBox& o) {
        X0 = std::max(X0, o.X0), Y0 = std::max(Y0, o.Y0);
        X1 = std::min(X1, o.X1), Y1 = std::min(Y1, o.Y1);
    }
};

// The pixels whose centres lie in the world-space box of the corners.
PixelBox PixelsOf(const Vector3 (&corners)[4]) {
    // A rotated rectangle is widened to the upright box around its corners.
    float xMin = corners[0].X, xMax = corners[0].X, yMin = corners[0].Y, yMax = corners[0].Y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.X), xMax = std::max(xMax, c.X);
        yMin = std::min(yMin, c.Y), yMax = std::max(yMax, c.Y);
    }
    return {PixelEdge(xMin), PixelEdge(yMin), PixelEdge(xMax), PixelEdge(yMax)};
}

PixelBox PixelsOf(Engine::RectTransform& rt) {
    const auto world = RectTransformLayout::GetWorldCorners(rt);
    const Vector3 corners[4] = {world[0], world[1], world[2], world[3]};
    return PixelsOf(corners);
}

bool HidesItsGraphic(const Graphic& g) {
    Ref<Mask> mask = g.GetComponent<Mask>();
    // This keeps out just the mask's own graphic; ClipOf still cuts the graphics below by the
    // mask's rectangle.
    return mask && mask->MaskEnabled() && !mask->ShowMaskGraphic();
}

// Where a graphic may draw: the frame, less what RectMask2Ds and Masks above it cut away.
PixelBox ClipOf(const Graphic& g, const Canvas& root, PixelBox box) {
    const auto* maskable = dynamic_cast<const MaskableGraphic*>(&g);
    if (maskable == nullptr || !maskable->Maskable()) return box;
    if (maskable->ClipRectValid()) {
        // The clip rectangle is in the root canvas's space.
        if (const Engine::RectTransform* rootRect = root.RectTransformPtr()) {
            const Rect r = maskable->ClipRect();
            const Vector3 corners[4] = {rootRect->TransformPoint({r.XMin(), r.YMin(), 0}),
                                        rootRect->TransformPoint({r.XMin(), r.YMax(), 0}),
                                        rootRect->TransformPoint({r.XMax(), r.YMax(), 0}),
                                        rootRect->TransformPoint({r.XMax(), r.YMin(), 0})};
            box.Cut(PixelsOf(corners));
        }
    }
    // Starts at the parent; nested masks each cut the box further, leaving their overlap.
    for (const Engine::Transform* t = g.Owner().TransformRef().ParentPtr(); t != nullptr; t = t->ParentPtr()) {
        Ref<Mask> mask = t->Owner().GetComponent<Mask>();
        if (mask && mask->MaskEnabled() && t->IsRectTransform()) box.Cut(PixelsOf(const_cast<Engine::RectTransform&>(static_cast<const Engine::RectTransform&>(*t))));
    }
    return box;
}

uint8_t Scale(uint8_t v, float f) {
    // Rounds, then limits to a byte: 200 * 1.5 = 300 becomes 255.
    return static_cast<uint8_t>(std::clamp(std::lround(static_cast<float>(v) * f), 0L, 255L));
}

void PaintGraphic(FrameBuffer& frame, const Graphic& g, const Canvas& root, const PixelBox& screen) {
    if (!g.IsActiveAndEnabled() || g.Culled() || HidesItsGraphic(g)) return;
    const UIMesh& mesh = g.Mesh();
    if (mesh.Indices.size() < 3) return;
    const Engine::Transform& t = g.Owner().TransformRef();
    const PixelBox clip = ClipOf(g, root, screen);
    if (clip.Empty()) return;
    const Color tint = g.CanvasRendererColor();
    // The group alpha scales opacity alone; the colour channels take just the tint.
    const float alpha = tint.A * CanvasGroup::GroupAlpha(g.Owner());
    if (alpha <= 0.0f) return;
    std::vector<Vector2> points;
    points.reserve(mesh.Vertices.size());
    for (const UIVertex& v : mesh.Vertices) {
        // World x and y are used directly as pixel positions; depth is dropped.
        const Vector3 w = t.TransformPoint(v.Position);
        points.emplace_back(w.X, w.Y);
    }
    // Indices left over after the last full triple are ignored: 7 indices draw two triangles.
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const int32_t ia = mesh.Indices[i], ib = mesh.Indices[i + 1], ic = mesh.Indices[i + 2];
        const Color32 c = mesh.Vertices[static_cast<size_t>(ia)].Color;
        const Color32 color(Scale(c.R, tint.R), Scale(c.G, tint.G), Scale(c.B, tint.B), Scale(c.A, alpha));
        OverlayPainter::FillTriangle(frame, points[static_cast<size_t>(ia)], points[static_cast<size_t>(ib)],
                                     points[static_cast<size_t>(ic)], color, clip.X0, clip.Y0, clip.X1, clip.Y1);
    }
}

// No camera draws the screen: the frame starts black instead of keeping the last one.
bool CameraDrawsScreen() {
    // A camera with a target texture draws there, not to the screen, so it does not count.
    for (const Ref<Camera>& c : Camera::AllCameras())
        if (!c->TargetTexture()) return true;
    return false;
}

}  // namespace

void OverlayPainter::EnsureInstalled() {
    // The static initializer runs once, so later calls add no second hook.
    static const bool installed = [] {
        // The cameras' pass first, whichever of the two is made first.
        Camera::JoinRenderPhase();
        Host::AddHook(HostPhase::Render, [] { Paint(FrameBuffer::ScreenFrame()); });
        return true;
    }();
    (void)installed;
}

void OverlayPainter::Paint(FrameBuffer& frame) {
    std::vector<Ref<Canvas>> active = Canvas::ActiveCanvases();
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& c : active)
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas() && c->RenderMode() == RenderMode::ScreenSpaceOverlay)
            roots.push_back(c);
    // Sizing and clearing come before the early return, so the frame matches the screen even with
    // no overlay canvas to draw.
    if (frame.Width() != Screen::Width() || frame.Height() != Screen::Height()) frame.Resize(Screen::Width(), Screen::Height());
    if (!CameraDrawsScreen()) frame.Clear(Color32(0, 0, 0, 255));
    if (roots.empty()) return;
    // The UI update's order; a canvas made since it ran goes last.
    std::stable_sort(roots.begin(), roots.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        const auto order = [](const Ref<Canvas>& c) { return c->RenderOrder() < 0 ? INT32_MAX : c->RenderOrder(); };
        return order(a) < order(b);
    });
    const PixelBox screen{0, 0, frame.Width(), frame.Height()};
    for (const Ref<Canvas>& root : roots) {
        // The root, then its nested canvases (each has its own draw order), by sorting order.
        std::vector<Ref<Canvas>> canvases{root};
        for (const Ref<Canvas>& c : active)
            if (c && c != root && c->IsActiveAndEnabled() && c->RootCanvas() == root) canvases.push_back(c);
        // The root is first in the list and the sort is stable, so it stays under nested canvases
        // of equal sorting order. A nested canvas with a lower order is drawn before the root.
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->SortingOrder() < b->SortingOrder(); });
        for (const Ref<Canvas>& canvas : canvases)
            for (const Ref<Graphic>& g : canvas->DrawOrder())
                if (const Graphic* p = g.Get()) PaintGraphic(frame, *p, *root, screen);
    }
}

void OverlayPainter::FillTriangle(FrameBuffer& frame, Vector2 a, Vector2 b, Vector2 c, Color32 color, int32_t x0, int32_t y0,
                                  int32_t x1, int32_t y1) {
    if (color.A == 0) return;
    const float yMin = std::min({a.Y, b.Y, c.Y}), yMax = std::max({a.Y, b.Y, c.Y});
    if (!(yMax > yMin)) return;  // flat or not finite
    const int32_t rowFirst = std::max(y0, PixelEdge(yMin));
    const int32_t rowEnd = std::min(y1, PixelEdge(yMax));
    const Vector2 edges[3][2] = {{a, b}, {b, c}, {c, a}};
    for (int32_t row = rowFirst; row < rowEnd; ++row) {
        // Samples the row at its pixel centres. For (0,0), (4,0), (0,4) and row 0, y is 0.5 and
        // the edges give left 0 and right 3.5, so pixels 0 to 2 are filled. The triangle
        // completing the square starts at 3.5 and takes pixel 3.
        const float y = static_cast<float>(row) + 0.5f;
        float left = INFINITY, right = -INFINITY;
        for (const auto& e : edges) {
            const Vector2 p = e[0], q = e[1];
            // A level edge is skipped, since it would divide by zero below; the edges meeting its
            // ends give the same limits.
            if (p.Y == q.Y || y < std::min(p.Y, q.Y) || y > std::max(p.Y, q.Y)) continue;
            const float x = p.X + (y - p.Y) * (q.X - p.X) / (q.Y - p.Y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // Also skips a row that no edge crosses, where left and right keep their infinite start
        // values.
        if (!(right > left)) continue;
        const int32_t first = std::max(x0, PixelEdge(left));
        const int32_t end = std::min(x1, PixelEdge(right));
        if (first < end) frame.BlendSpan(row, first, end, color);
    }
}

}  // namespace Engine
