/*
 * Reads and writes a UI rectangle's size, corners, anchors, anchored position and edge offsets.
 * Sizing and corners are delegated to the engine's layout helper, and the single-corner getters
 * pick from GetCorners. Setters for one axis or edge go through SetComponent, which selects a
 * vector by Slot and a component by axis. Anchor presets are looked up in a table and end in the
 * four-value SetAnchor. The setters change the rectangle in place and return the reference they
 * were given, so calls can be nested.
 */
#include "framework/extension/rect_transform_extension.h"

#include "platform/lang/exceptions.h"
#include "platform/ui/rect_transform_layout.h"

namespace Veko::Extension::RectTransformExtension {

using Engine::RectTransformAxis;
using Engine::RectTransformLayout;

namespace {

// Equal minimum and maximum on an axis put both anchors on one line; 0 and 1 span the whole axis.
struct Anchors {
    float MinX, MinY, MaxX, MaxY;
};
// Indexed by AnchorType.
constexpr Anchors kPresets[] = {
    {0, 1, 0, 1},       {0.5f, 1, 0.5f, 1},       {1, 1, 1, 1},       {0, 1, 1, 1},
    {0, 0.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 0.5f, 1, 0.5f}, {0, 0.5f, 1, 0.5f},
    {0, 0, 0, 0},       {0.5f, 0, 0.5f, 0},       {1, 0, 1, 0},       {0, 0, 1, 0},
    {0, 0, 0, 1},       {0.5f, 0, 0.5f, 1},       {1, 0, 1, 1},       {0, 0, 1, 1},
};

// Axis selectors for With, which treats every value other than kX as Y.
constexpr int kX = 0, kY = 1;
// The vector with one component replaced.
Vector2 With(Vector2 v, int axis, float value) {
    (axis == kX ? v.X : v.Y) = value;
    return v;
}

// Names the vector that SetComponent edits, so the anchored-position and edge setters share one
// read, change and write.
enum class Slot { AnchoredPosition, OffsetMin, OffsetMax };
// One component of one of the rectangle's vectors replaced; the other stays.
RectRef SetComponent(const RectRef& rectTransform, Slot slot, int axis, float value) {
    Engine::RectTransform& rect = *rectTransform;
    switch (slot) {
        // With changes a copy, so the rectangle is updated only by the setter call around it,
        // which also writes the untouched component back.
        case Slot::AnchoredPosition: rect.AnchoredPosition(With(rect.AnchoredPosition(), axis, value)); break;
        case Slot::OffsetMin: rect.OffsetMin(With(rect.OffsetMin(), axis, value)); break;
        case Slot::OffsetMax: rect.OffsetMax(With(rect.OffsetMax(), axis, value)); break;
    }
    return rectTransform;
}

// Fetches all four corners to return one; code that needs several does less work with a single
// GetCorners call. index follows the corner order of GetCorners.
Vector3 Corner(const RectRef& rectTransform, bool isWorldSpace, size_t index) {
    return GetCorners(rectTransform, isWorldSpace)[index];
}

}  // namespace

Vector2 GetSize(const RectRef& rectTransform) { return rectTransform->Rect().Size(); }

RectRef SetSize(const RectRef& rectTransform, float width, float height) {
    SetWidth(rectTransform, width);
    return SetHeight(rectTransform, height);
}
RectRef SetSize(const RectRef& rectTransform, Vector2 size) { return SetSize(rectTransform, size.X, size.Y); }
RectRef SetWidth(const RectRef& rectTransform, float width) {
    RectTransformLayout::SetSizeWithCurrentAnchors(*rectTransform, RectTransformAxis::Horizontal, width);
    return rectTransform;
}
RectRef SetHeight(const RectRef& rectTransform, float height) {
    RectTransformLayout::SetSizeWithCurrentAnchors(*rectTransform, RectTransformAxis::Vertical, height);
    return rectTransform;
}

std::vector<Vector3> GetCorners(const RectRef& rectTransform, bool isWorldSpace) {
    Engine::RectTransform& rect = *rectTransform;
    // The fixed array is copied into a vector that the caller owns; it does not follow later
    // changes of the rectangle.
    const std::array<Vector3, 4> corners =
        isWorldSpace ? RectTransformLayout::GetWorldCorners(rect) : RectTransformLayout::GetLocalCorners(rect);
    return std::vector<Vector3>(corners.begin(), corners.end());
}
Vector3 GetLeftBottomCorner(const RectRef& rectTransform, bool isWorldSpace) { return Corner(rectTransform, isWorldSpace, 0); }
Vector3 GetLeftTopCorner(const RectRef& rectTransform, bool isWorldSpace) { return Corner(rectTransform, isWorldSpace, 1); }
Vector3 GetRightTopCorner(const RectRef& rectTransform, bool isWorldSpace) { return Corner(rectTransform, isWorldSpace, 2); }
Vector3 GetRightBottomCorner(const RectRef& rectTransform, bool isWorldSpace) {
    return Corner(rectTransform, isWorldSpace, 3);
}

RectRef SetAnchor(const RectRef& rectTransform, AnchorType anchorType) {
    const auto index = static_cast<int32_t>(anchorType);
    // Tested before the range check, because the early return below never dereferences: without
    // this line a null reference with an unknown preset would pass silently.
    if (!rectTransform) throw Engine::NullReferenceException();
    // An enum can hold values without an enumerator, so this guards the table access; the signed
    // index also catches negative ones. Valid indices are 0 to 15.
    if (index < 0 || index >= static_cast<int32_t>(std::size(kPresets))) return rectTransform;
    // The table runs top, middle, bottom, full height, with left, centre, right, full width inside
    // each group. Index 6 is group 1, entry 2: right middle, (1, 0.5, 1, 0.5). Reordering the
    // table or renumbering AnchorType breaks this match.
    const Anchors& a = kPresets[index];
    return SetAnchor(rectTransform, a.MinX, a.MinY, a.MaxX, a.MaxY);
}
// The other overloads and SetStretchFill all end here, the one place that writes the anchors.
// Offsets are not written.
RectRef SetAnchor(const RectRef& rectTransform, float minX, float minY, float maxX, float maxY) {
    Engine::RectTransform& rect = *rectTransform;
    rect.AnchorMin(Vector2(minX, minY));
    rect.AnchorMax(Vector2(maxX, maxY));
    return rectTransform;
}
RectRef SetAnchor(const RectRef& rectTransform, float x, float y) { return SetAnchor(rectTransform, x, y, x, y); }
// Writes the anchored position; AnchorMin and AnchorMax are not touched.
RectRef SetAnchorX(const RectRef& rectTransform, float anchorPosX) {
    return SetComponent(rectTransform, Slot::AnchoredPosition, kX, anchorPosX);
}
RectRef SetAnchorY(const RectRef& rectTransform, float anchorPosY) {
    return SetComponent(rectTransform, Slot::AnchoredPosition, kY, anchorPosY);
}

RectRef SetStretchFill(const RectRef& rectTransform, float padding) {
    // Spans both axes first, then turns the padding into offsets: padding 10 writes (10, 10) at
    // the lower left and (-10, -10) at the upper right.
    SetAnchor(rectTransform, 0, 0, 1, 1);
    return SetStretch(rectTransform, padding, padding, padding, padding);
}
RectRef SetStretch(const RectRef& rectTransform, float paddingTop, float paddingBottom, float paddingLeft,
                   float paddingRight) {
    Engine::RectTransform& rect = *rectTransform;
    rect.OffsetMin(Vector2(paddingLeft, paddingBottom));
    // The upper-right offset grows outward, so an inset is negative: paddingRight 20 and
    // paddingTop 5 write (-20, -5).
    rect.OffsetMax(Vector2(-paddingRight, -paddingTop));
    return rectTransform;
}
// Writes only the X components, so the vertical offsets stay. An inset of 20 on the right takes
// paddingRight -20 here, where SetStretch takes 20.
RectRef SetHorizontalStretch(const RectRef& rectTransform, float paddingLeft, float paddingRight) {
    SetLeft(rectTransform, paddingLeft);
    return SetRight(rectTransform, paddingRight);
}
// Writes only the Y components. paddingTop follows the same sign rule as the right edge: negative
// moves the top inward.
RectRef SetVerticalStretch(const RectRef& rectTransform, float paddingTop, float paddingBottom) {
    SetBottom(rectTransform, paddingBottom);
    return SetTop(rectTransform, paddingTop);
}
// Each edge setter writes one component of one offset, so the offsets of the other three edges
// keep their values.
RectRef SetLeft(const RectRef& rectTransform, float paddingLeft) {
    return SetComponent(rectTransform, Slot::OffsetMin, kX, paddingLeft);
}
RectRef SetBottom(const RectRef& rectTransform, float paddingBottom) {
    return SetComponent(rectTransform, Slot::OffsetMin, kY, paddingBottom);
}
RectRef SetRight(const RectRef& rectTransform, float paddingRight) {
    return SetComponent(rectTransform, Slot::OffsetMax, kX, paddingRight);
}
RectRef SetTop(const RectRef& rectTransform, float paddingTop) {
    return SetComponent(rectTransform, Slot::OffsetMax, kY, paddingTop);
}

}  // namespace Veko::Extension::RectTransformExtension
