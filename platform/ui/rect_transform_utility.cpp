/*
 * Converts between screen points and points on a rectangle's plane, with or without a camera. The
 * hit tests build on one another: a screen point becomes a ray, the ray a world point on the
 * plane, that a local point, and the local point is compared with the padded rectangle. The world
 * step syncs the rectangle first, so the later steps work on its current placement.
 */
#include "platform/ui/rect_transform_utility.h"

#include <cmath>

#include "platform/math/plane.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform_layout.h"

namespace Engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPosition) {
    if (camera != nullptr) return camera->ScreenPointToRay(Vector3(screenPosition.X, screenPosition.Y, 0.0f));
    return Ray(Vector3(screenPosition.X, screenPosition.Y, -100.0f), Vector3::Forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return Vector2(worldPoint.X, worldPoint.Y);
    const Vector3 p = camera->WorldToScreenPoint(worldPoint);
    return Vector2(p.X, p.Y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(Engine::RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Set before any exit, so a caller that ignores the result still reads a defined value.
    worldPoint = Vector3::Zero();
    RectTransformLayout::Sync(rect);
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Plane plane(rect.Rotation() * Vector3::Back(), rect.Position());
    const float facing = Vector3::Dot(ray.Direction(), plane.Normal());
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    // Solves normal · (origin + t * direction) + plane distance = 0 for t. Without a camera, an
    // unrotated rectangle at z = 0 has normal (0, 0, -1) and the ray starts at z = -100: facing is
    // -1, the bracket is 100, and t is 100, which lands on z = 0.
    const float distance = -(Vector3::Dot(ray.Origin(), plane.Normal()) + plane.Distance()) / facing;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(Engine::RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::Zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = Vector2(local.X, local.Y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(Engine::RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    return RectangleContainsScreenPoint(rect, screenPoint, camera, Vector4::Zero());
}

bool RectTransformUtility::RectangleContainsScreenPoint(Engine::RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                        Vector4 padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.Rect();
    // The comparison is made in local space, so rotation and scale need no special care. With XMin
    // 0 and a left padding of 10, x = 10 is inside and x = 9 is not.
    return local.X >= r.XMin() + padding.X && local.X <= r.XMax() - padding.Z && local.Y >= r.YMin() + padding.Y &&
           local.Y <= r.YMax() - padding.W;
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, const Engine::Transform& elementTransform, float scaleFactor) {
    // A scale of zero would divide by zero below, so the point is returned unsnapped.
    if (scaleFactor <= 0.0f) return point;
    const Vector3 world = elementTransform.TransformPoint(Vector3(point.X, point.Y, 0.0f));
    // Snapping happens in canvas pixels: at scale 2, a world x of 10.3 becomes 20.6 pixels, rounds
    // to 21 and returns as 10.5.
    const Vector3 snapped(std::round(world.X * scaleFactor) / scaleFactor, std::round(world.Y * scaleFactor) / scaleFactor,
                          world.Z);
    const Vector3 back = elementTransform.InverseTransformPoint(snapped);
    return Vector2(back.X, back.Y);
}

}  // namespace Engine
