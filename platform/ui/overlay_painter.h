#pragma once
// Draws the screen-space overlay canvases over what the cameras drew, in the render phase, so
// the screen frame (and a screen capture) shows the UI of this frame.
//
// Flat drawing, like the cameras': every drawn graphic's triangles are filled in one colour (its
// first vertex's, times the cross-fade tint and the canvas groups' alpha) and laid over the frame
// by alpha. Textures are not sampled; text shows as one box per glyph. Canvases go in render
// order, each canvas's graphics in its draw order; RectMask2D and Mask clip to their rectangles,
// and a Mask that hides its graphic keeps it out. Main thread only.
#include "platform/math/color32.h"
#include "platform/math/vector2.h"

namespace Engine {

class FrameBuffer;
class Graphic;

class OverlayPainter {
public:
    OverlayPainter() = delete;

    // Joins the render phase after the cameras (once per run); the first enabled canvas calls it.
    static void EnsureInstalled();
    // Paints every enabled overlay root canvas into the frame as the UI update left them.
    static void Paint(FrameBuffer& frame);

    // Fills the pixels whose centres lie in the triangle, within x0 <= x < x1, y0 <= y < y1.
    // Edges shared by two triangles are filled once (half-open spans), so quads blend evenly.
    static void FillTriangle(FrameBuffer& frame, Vector2 a, Vector2 b, Vector2 c, Color32 color, int32_t x0, int32_t y0,
                             int32_t x1, int32_t y1);
};

}  // namespace Engine
