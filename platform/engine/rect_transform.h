#pragma once
// The transform of a UI element: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot, a size delta and an anchored position. This holds the data and the
// rectangle it gives; the layout that moves the element with its anchors belongs to the UI.
// Added to a scene object with AddComponent<RectTransform>(), it replaces the plain Transform.
#include "platform/engine/transform.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace Engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;

    Vector2 AnchorMin() const noexcept { return anchorMin_; }
    void AnchorMin(Vector2 value) { anchorMin_ = value; }
    Vector2 AnchorMax() const noexcept { return anchorMax_; }
    void AnchorMax(Vector2 value) { anchorMax_ = value; }
    // The pivot's position relative to the reference point of the anchors.
    Vector2 AnchoredPosition() const noexcept { return anchoredPosition_; }
    void AnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    // The size beyond the distance between the anchors.
    Vector2 SizeDelta() const noexcept { return sizeDelta_; }
    void SizeDelta(Vector2 value) { sizeDelta_ = value; }
    // The point the rectangle turns around, as a fraction of its size.
    Vector2 Pivot() const noexcept { return pivot_; }
    void Pivot(Vector2 value) { pivot_ = value; }

    // The lower-left corner relative to the lower-left anchor; setting it keeps the upper corner.
    Vector2 OffsetMin() const;
    void OffsetMin(Vector2 value);
    // The upper-right corner relative to the upper-right anchor; setting it keeps the lower corner.
    Vector2 OffsetMax() const;
    void OffsetMax(Vector2 value);

    // The rectangle in local coordinates (around the pivot): the parent rectangle's size between
    // the anchors plus the size delta. A parent that is not a RectTransform counts as size 0.
    Engine::Rect Rect() const;

    bool IsRectTransform() const noexcept override { return true; }

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace Engine
