/*
 * Computes a padded clip rectangle in root canvas space, filters pointer hits with the same
 * padding, and tells the clippable components below to recalculate whenever the mask is enabled or
 * disabled.
 */
#include "platform/ui/rect_mask_2d.h"

#include <algorithm>

#include "platform/ui/rect_transform_layout.h"
#include "platform/ui/rect_transform_utility.h"

namespace Engine {

Rect RectMask2D::CanvasRect(const Engine::RectTransform& rootCanvasRect) const {
    Engine::RectTransform* rt = RectTransformPtr();
    if (rt == nullptr) return Rect();
    const Rect local = rt->Rect();
    const Vector3 corners[2] = {Vector3(local.XMin() + padding_.X, local.YMin() + padding_.Y, 0),
                                Vector3(local.XMax() - padding_.Z, local.YMax() - padding_.W, 0)};
    RectTransformLayout::Sync(*rt);
    // The seeds lie far outside ordinary coordinates, so the first corner replaces them; taking
    // minimum and maximum keeps the result ordered even if a transform flips the corners.
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (const Vector3& c : corners) {
        const Vector3 p = rootCanvasRect.InverseTransformPoint(rt->TransformPoint(c));
        xMin = std::min(xMin, p.X), yMin = std::min(yMin, p.Y);
        xMax = std::max(xMax, p.X), yMax = std::max(yMax, p.Y);
    }
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    // A mask that is switched off must not block hits on the elements below it.
    if (!IsActiveAndEnabled()) return true;
    Engine::RectTransform* rt = RectTransformPtr();
    return rt == nullptr || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera, padding_);
}

void RectMask2D::OnEnable() {
    UIBehaviour::OnEnable();
    Changed();
}

void RectMask2D::OnDisable() {
    UIBehaviour::OnDisable();
    Changed();
}

void RectMask2D::Changed() {
    Owner().WalkHierarchy([](Engine::SceneObject& o) {
        // One object may hold several clippables, so each component is tested by cast.
        for (int32_t i = 0; i < o.ComponentCount(); ++i)
            if (auto* c = dynamic_cast<IClippable*>(o.GetComponentAtIndex(i).Get())) c->RecalculateClipping();
        return true;
    });
}

}  // namespace Engine
