#pragma once
// The UI update that runs before drawing each frame (the host's pre-render phase) and on
// Canvas::ForceUpdateCanvases:
//   1. cross fades advance; canvas scalers set their canvases' scale
//   2. screen-space root canvases cover the screen; every RectTransform is synced with its anchors
//   3. layout: queued layout elements, then every layout root under each canvas
//   4. rectangles are synced again; graphics whose rectangle changed size are marked dirty; draw
//      order (depth) and RectMask2D clipping are assigned
//   5. queued graphics rebuild their vertices; Canvas::WillRenderCanvases is raised
// Main thread only.
#include <vector>

#include "platform/ui/ui_interfaces.h"

namespace Engine {

class Component;
class Graphic;

class CanvasUpdateRegistry {
public:
    CanvasUpdateRegistry() = delete;

    // Installs the render-phase hook (once per run).
    static void EnsureInstalled();

    // Runs the element's Rebuild(Layout) and Rebuild(PostLayout) at the next update. `owner` is
    // the component the element lives in, so that a destroyed one is skipped.
    static void RegisterCanvasElementForLayoutRebuild(ICanvasElement& element, Component& owner);
    static void RegisterCanvasElementForGraphicRebuild(Graphic& graphic);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    static void PerformUpdate();
};

}  // namespace Engine
