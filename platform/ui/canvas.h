#pragma once
// The root of a UI: where its elements are drawn (over the screen, in front of a camera, or in
// the world), in which order canvases are drawn, and the scale from canvas units to pixels.
//
// A screen-space canvas drives its own RectTransform: it covers the screen (in front of its
// camera in camera mode), so that in overlay mode world space is screen pixels. Nested canvases
// take the render mode and scale of their root.
#include <cstdint>
#include <vector>

#include "platform/lang/event.h"
#include "platform/ui/ui_behaviour.h"

namespace Engine {

class Camera;
class Graphic;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
public:
    Canvas();
    ~Canvas() override;

    // Nested canvases report their root's mode.
    Engine::RenderMode RenderMode() const;
    void RenderMode(Engine::RenderMode value) { renderMode_ = value; }
    Ref<Engine::Camera> WorldCamera() const;
    void WorldCamera(Ref<Engine::Camera> value);
    // Distance of a camera-mode canvas in front of its camera.
    float PlaneDistance() const noexcept { return planeDistance_; }
    void PlaneDistance(float value) noexcept { planeDistance_ = value; }
    // Draw order among canvases: higher on top. A nested canvas has its own only with
    // OverrideSorting; otherwise it reports its root's.
    int32_t SortingOrder() const;
    void SortingOrder(int32_t value) noexcept { sortingOrder_ = value; }
    bool OverrideSorting() const noexcept { return overrideSorting_; }
    void OverrideSorting(bool value) noexcept { overrideSorting_ = value; }
    int32_t SortingLayerID() const noexcept { return sortingLayerId_; }
    void SortingLayerID(int32_t value) noexcept { sortingLayerId_ = value; }
    // Canvas units to pixels; set by a CanvasScaler or by code on a root canvas (a nested
    // canvas reports its root's). Values <= 0 are refused (ArgumentOutOfRangeException).
    float ScaleFactor() const;
    void ScaleFactor(float value);
    float ReferencePixelsPerUnit() const noexcept { return referencePixelsPerUnit_; }
    void ReferencePixelsPerUnit(float value) noexcept { referencePixelsPerUnit_ = value; }
    bool PixelPerfect() const noexcept { return pixelPerfect_; }
    void PixelPerfect(bool value) noexcept { pixelPerfect_ = value; }
    int32_t TargetDisplay() const noexcept { return targetDisplay_; }
    void TargetDisplay(int32_t value) noexcept { targetDisplay_ = value; }

    bool IsRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Ref<Canvas> RootCanvas() const;
    // The screen area the canvas covers, in pixels (the camera's for camera mode).
    Engine::Rect PixelRect() const;
    // Place in the order root canvases were last drawn (0 first); -1 before the first draw.
    int32_t RenderOrder() const noexcept { return renderOrder_; }
    // The camera raycasts and screen conversions go through (null for overlay).
    const Engine::Camera* EventCamera() const;

    // The graphics this canvas drew last, in draw order (their Depth is the index).
    const std::vector<Ref<Graphic>>& DrawOrder() const noexcept { return drawOrder_; }
    // Engine access for the UI update: restarts the draw order and appends to it.
    void ClearDrawOrder() noexcept { drawOrder_.clear(); }
    int32_t AppendDrawn(Graphic& graphic);

    // Runs the UI update now: scalers, layout, vertex generation.
    static void ForceUpdateCanvases();
    // Raised at the end of every UI update, just before drawing.
    static Event<void()>& WillRenderCanvases();
    // Enabled canvases, in order of enabling.
    static std::vector<Ref<Canvas>> ActiveCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasUpdateRegistry;
    // Places the RectTransform of a screen-space root canvas.
    void UpdateScreenRect();

    Engine::RenderMode renderMode_ = Engine::RenderMode::ScreenSpaceOverlay;
    Ref<Engine::Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int32_t sortingLayerId_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    bool pixelPerfect_ = false;
    int32_t targetDisplay_ = 0;
    int32_t renderOrder_ = -1;
    std::vector<Ref<Graphic>> drawOrder_;
};

}  // namespace Engine
