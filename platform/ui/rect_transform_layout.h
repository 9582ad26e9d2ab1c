#pragma once
// The layout math of RectTransform: where anchors, pivot, anchored position and size delta put
// an element inside its parent's rectangle.
//
// The engine's RectTransform stores the anchored position beside the Transform's local position.
// The two are kept in step here: Sync puts the local position where the anchors say, except when
// the Transform was moved since the last sync (say, through Position()), in which case the
// anchored position follows the Transform instead. A parent that changed size moves its children
// with their anchors. At an element's first sync a Transform placed away from the origin counts
// as moved (a root placed by Position, a clone spawned at a point). Every function here that reads placement syncs first; the UI update syncs
// each canvas every frame before layout and again before drawing.
#include <array>
#include <cstdint>

#include "platform/engine/rect_transform.h"
#include "platform/math/vector3.h"

namespace Engine {

enum class RectTransformAxis : int32_t { Horizontal = 0, Vertical = 1 };
enum class RectTransformEdge : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class RectTransformLayout {
public:
    RectTransformLayout() = delete;

    // The anchored position with the local z.
    static Vector3 AnchoredPosition3D(const Engine::RectTransform& rect);
    static void AnchoredPosition3D(Engine::RectTransform& rect, Vector3 value);

    // Size of the parent's rectangle (zero when the parent is not a RectTransform).
    static Vector2 ParentSize(const Engine::RectTransform& rect);
    // The point (in the parent's local space) that the anchored position is measured from.
    static Vector2 AnchorReferencePoint(const Engine::RectTransform& rect);

    // Corners of the rectangle in local space, then in world space: lower-left, upper-left,
    // upper-right, lower-right.
    static std::array<Vector3, 4> GetLocalCorners(const Engine::RectTransform& rect);
    static std::array<Vector3, 4> GetWorldCorners(Engine::RectTransform& rect);

    // Makes the rectangle `size` long along the axis, anchors unchanged.
    static void SetSizeWithCurrentAnchors(Engine::RectTransform& rect, RectTransformAxis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` from it and `size` long.
    static void SetInsetAndSizeFromParentEdge(Engine::RectTransform& rect, RectTransformEdge edge, float inset, float size);
    // The same for an element drawn at `scaleFactor` (its local scale along the axis), without
    // syncing: layout groups place many children and sync once.
    static void SetInsetAndSizeFromParentEdge(Engine::RectTransform& rect, RectTransformEdge edge, float inset, float size,
                                              float scaleFactor);

    // Syncs the rectangle's ancestors, then the rectangle itself.
    static void Sync(Engine::RectTransform& rect);
    // Syncs the rectangle and its whole subtree now (parents before children).
    static void ForceUpdateRectTransforms(Engine::RectTransform& rect);

    // One element, assuming its parent is already in step (the UI update walks top-down).
    static void SyncOne(Engine::RectTransform& rect);
    // Drops the sync records of destroyed elements.
    static void Compact();
};

}  // namespace Engine
