/*
 * Computes a UI element's rectangle and its offset corners. The corners are not stored: they
 * derive from position, size delta and pivot, so setting one rewrites position and size.
 */
#include "platform/engine/rect_transform.h"

namespace Engine {

namespace {
Vector2 Scale(Vector2 a, Vector2 b) { return Vector2(a.X * b.X, a.Y * b.Y); }
const Vector2 kOne(1.0f, 1.0f);
}  // namespace

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }

void RectTransform::OffsetMin(Vector2 value) {
    const Vector2 change = value - OffsetMin();
    sizeDelta_ = sizeDelta_ - change;
    // Moving the position by the share above the pivot holds the upper corner still. With pivot
    // 0.5, size 100 and position 0, changing OffsetMin from -50 to -70 gives size 120 and position
    // -10; the upper edge stays at 50.
    anchoredPosition_ = anchoredPosition_ + Scale(change, kOne - pivot_);
}

Vector2 RectTransform::OffsetMax() const { return anchoredPosition_ + Scale(sizeDelta_, kOne - pivot_); }

void RectTransform::OffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    sizeDelta_ = sizeDelta_ + change;
    anchoredPosition_ = anchoredPosition_ + Scale(change, pivot_);
}

Engine::Rect RectTransform::Rect() const {
    Vector2 parentSize;
    if (const auto* parent = dynamic_cast<const RectTransform*>(ParentPtr())) {
        // Recurses up the chain of RectTransform parents, as nothing is cached.
        const Engine::Rect r = parent->Rect();
        parentSize = Vector2(r.Width(), r.Height());
    }
    const Vector2 size = Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Engine::Rect(-pivot_.X * size.X, -pivot_.Y * size.Y, size.X, size.Y);
}

}  // namespace Engine
