#pragma once
// Conversions between screen points and UI rectangles. A null camera means a screen-space
// overlay: world space is screen pixels and rays run straight into the screen along +z.
#include "platform/engine/rect_transform.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace Engine {

class Camera;

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // The ray through a screen point: the camera's, or one along +z from z = -100 without one.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPosition);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

    // Where the ray through the screen point meets the rectangle's plane, in world space or in the
    // rectangle's local space. False (and a zero point) when the ray runs parallel to the plane.
    static bool ScreenPointToWorldPointInRectangle(Engine::RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(Engine::RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // Whether the screen point lies inside the rectangle (edges included), optionally grown by
    // padding (left, bottom, right, top; positive values shrink it, as a raycast padding does).
    static bool RectangleContainsScreenPoint(Engine::RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    static bool RectangleContainsScreenPoint(Engine::RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                             Vector4 padding);

    // Snaps a point to whole pixels of the canvas (screen-space canvases).
    static Vector2 PixelAdjustPoint(Vector2 point, const Engine::Transform& elementTransform, float scaleFactor);
};

}  // namespace Engine
