#pragma once
// UI-rectangle helpers (the extension library's own; the tween library's class of the same short
// name is unrelated): size, corners, anchors by preset or value, anchored position per axis,
// stretching with paddings and single edges. Each setter returns the UI rectangle, which must be
// live (else the null-reference error).
//
// Only SetStretch (and SetStretchFill through it) negates the right and top paddings; the
// single-axis and single-edge setters write the upper-right offset as given.
#include <vector>

#include "framework/extension/anchor_type.h"
#include "platform/engine/rect_transform.h"

namespace Veko::Extension::RectTransformExtension {

using RectRef = Engine::Ref<Engine::RectTransform>;
using Engine::Vector2;
using Engine::Vector3;

// Width and height of its own rectangle.
Vector2 GetSize(const RectRef& rectTransform);
// Each axis through the engine's sizing with the current anchors (the anchors stay).
RectRef SetSize(const RectRef& rectTransform, float width, float height);
RectRef SetSize(const RectRef& rectTransform, Vector2 size);
RectRef SetWidth(const RectRef& rectTransform, float width);
RectRef SetHeight(const RectRef& rectTransform, float height);

// Lower-left, upper-left, upper-right, lower-right; in world space or in local space.
std::vector<Vector3> GetCorners(const RectRef& rectTransform, bool isWorldSpace = true);
Vector3 GetLeftBottomCorner(const RectRef& rectTransform, bool isWorldSpace = true);
Vector3 GetLeftTopCorner(const RectRef& rectTransform, bool isWorldSpace = true);
Vector3 GetRightTopCorner(const RectRef& rectTransform, bool isWorldSpace = true);
Vector3 GetRightBottomCorner(const RectRef& rectTransform, bool isWorldSpace = true);

// A preset's anchors; a value outside the presets changes nothing.
RectRef SetAnchor(const RectRef& rectTransform, AnchorType anchorType);
RectRef SetAnchor(const RectRef& rectTransform, float minX, float minY, float maxX, float maxY);
// Both anchors on one point.
RectRef SetAnchor(const RectRef& rectTransform, float x, float y);
RectRef SetAnchorX(const RectRef& rectTransform, float anchorPosX);
RectRef SetAnchorY(const RectRef& rectTransform, float anchorPosY);

// Anchors (0, 0, 1, 1), then the same padding on every side.
RectRef SetStretchFill(const RectRef& rectTransform, float padding = 0.0f);
// Lower-left offset (left, bottom), upper-right offset (-right, -top): positive paddings move
// every edge inward.
RectRef SetStretch(const RectRef& rectTransform, float paddingTop, float paddingBottom, float paddingLeft,
                   float paddingRight);
RectRef SetHorizontalStretch(const RectRef& rectTransform, float paddingLeft, float paddingRight);
RectRef SetVerticalStretch(const RectRef& rectTransform, float paddingTop, float paddingBottom);
RectRef SetLeft(const RectRef& rectTransform, float paddingLeft);
RectRef SetBottom(const RectRef& rectTransform, float paddingBottom);
RectRef SetRight(const RectRef& rectTransform, float paddingRight);
RectRef SetTop(const RectRef& rectTransform, float paddingTop);

}  // namespace Veko::Extension::RectTransformExtension
