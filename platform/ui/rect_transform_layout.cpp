/*
 * Measures elements against their parent's rectangle and keeps local and anchored positions in
 * step. SyncOne does the reconciling: it compares an element with its record in a static table
 * keyed by instance id, then writes whichever side is out of date. Sync and
 * ForceUpdateRectTransforms decide the order in which elements reach it, parents first, because a
 * child's reference point is taken from its parent's rectangle. The size and inset setters end
 * with a forced update, except the overload taking a scale factor, whose caller has to sync
 * afterwards.
 */
#include "platform/ui/rect_transform_layout.h"

#include <unordered_map>
#include <vector>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

// What the last sync left behind, to tell which side moved since.
struct SyncRecord {
    // Lets Compact find out that the element is gone without touching the element itself.
    std::shared_ptr<Detail::ObjectHandle> Handle;
    Vector2 Local;
    Vector2 Anchored;
};

std::unordered_map<int32_t, SyncRecord>& Records() {
    static std::unordered_map<int32_t, SyncRecord> records;
    return records;
}

// Exact comparison is intended: a record holds the very values read back after the last sync, so
// any difference means somebody wrote a new one.
bool Same(Vector2 a, Vector2 b) { return a.X == b.X && a.Y == b.Y; }

const Engine::RectTransform* RectParent(const Engine::RectTransform& rect) {
    const Engine::Transform* p = rect.ParentPtr();
    return p != nullptr && p->IsRectTransform() ? static_cast<const Engine::RectTransform*>(p) : nullptr;
}

}  // namespace

Vector3 RectTransformLayout::AnchoredPosition3D(const Engine::RectTransform& rect) {
    const Vector2 a = rect.AnchoredPosition();
    return Vector3(a.X, a.Y, rect.LocalPosition().Z);
}

void RectTransformLayout::AnchoredPosition3D(Engine::RectTransform& rect, Vector3 value) {
    rect.AnchoredPosition(Vector2(value.X, value.Y));
    const Vector3 local = rect.LocalPosition();
    // SyncOne compares x and y only, so this change of z is not taken for a move of the Transform.
    if (local.Z != value.Z) rect.LocalPosition(Vector3(local.X, local.Y, value.Z));
    SyncOne(rect);
}

Vector2 RectTransformLayout::ParentSize(const Engine::RectTransform& rect) {
    const Engine::RectTransform* parent = RectParent(rect);
    if (parent == nullptr) return Vector2::Zero();
    return parent->Rect().Size();
}

Vector2 RectTransformLayout::AnchorReferencePoint(const Engine::RectTransform& rect) {
    const Engine::RectTransform* parent = RectParent(rect);
    if (parent == nullptr) return Vector2::Zero();
    const Rect r = parent->Rect();
    const Vector2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
    // The pivot picks a point between the two anchors; when they coincide it has no effect. With a
    // parent spanning x from -100 to 100, anchors 0 and 0.5 and pivot 0.5, the fraction is 0.25
    // and the reference x is -50.
    const Vector2 fraction(min.X + (max.X - min.X) * pivot.X, min.Y + (max.Y - min.Y) * pivot.Y);
    return Vector2(r.X() + r.Width() * fraction.X, r.Y() + r.Height() * fraction.Y);
}

std::array<Vector3, 4> RectTransformLayout::GetLocalCorners(const Engine::RectTransform& rect) {
    const Rect r = rect.Rect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransformLayout::GetWorldCorners(Engine::RectTransform& rect) {
    Sync(rect);
    std::array<Vector3, 4> corners = GetLocalCorners(rect);
    for (Vector3& c : corners) c = rect.TransformPoint(c);
    return corners;
}

void RectTransformLayout::SetSizeWithCurrentAnchors(Engine::RectTransform& rect, RectTransformAxis axis, float size) {
    const int i = static_cast<int>(axis);
    // An enum can carry any integer by cast, and the value is used below as an index into two-part
    // vectors.
    if (i < 0 || i > 1) throw ArgumentOutOfRangeException("axis");
    Vector2 sizeDelta = rect.SizeDelta();
    const Vector2 parent = ParentSize(rect);
    // The stretch between the anchors already supplies part of the length. With a parent 200 long,
    // anchors 0.25 and 0.75 and a wanted size of 150, the anchors give 100 and the size delta is
    // 50.
    sizeDelta[i] = size - parent[i] * (rect.AnchorMax()[i] - rect.AnchorMin()[i]);
    rect.SizeDelta(sizeDelta);
    ForceUpdateRectTransforms(rect);
}

void RectTransformLayout::SetInsetAndSizeFromParentEdge(Engine::RectTransform& rect, RectTransformEdge edge, float inset,
                                                        float size) {
    SetInsetAndSizeFromParentEdge(rect, edge, inset, size, 1.0f);
    ForceUpdateRectTransforms(rect);
}

void RectTransformLayout::SetInsetAndSizeFromParentEdge(Engine::RectTransform& rect, RectTransformEdge edge, float inset,
                                                        float size, float scaleFactor) {
    const int e = static_cast<int>(edge);
    if (e < 0 || e > 3) throw ArgumentOutOfRangeException("edge");
    const int axis = edge == RectTransformEdge::Top || edge == RectTransformEdge::Bottom ? 1 : 0;
    const bool far = edge == RectTransformEdge::Top || edge == RectTransformEdge::Right;
    const float anchor = far ? 1.0f : 0.0f;
    Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = anchor;
    max[axis] = anchor;
    rect.AnchorMin(min);
    rect.AnchorMax(max);
    Vector2 sizeDelta = rect.SizeDelta();
    sizeDelta[axis] = size;
    rect.SizeDelta(sizeDelta);
    Vector2 anchored = rect.AnchoredPosition();
    const float pivot = rect.Pivot()[axis];
    // The anchored position runs from the edge to the pivot, so the part of the element between
    // them is added to the inset, and the far edges count negative. Inset 10, size 100, pivot 0.5
    // and scale 1 give 60 from the left or bottom and -60 from the right or top.
    anchored[axis] = far ? -inset - size * (1.0f - pivot) * scaleFactor : inset + size * pivot * scaleFactor;
    rect.AnchoredPosition(anchored);
}

void RectTransformLayout::SyncOne(Engine::RectTransform& rect) {
    const Vector2 reference = AnchorReferencePoint(rect);
    const Vector3 local = rect.LocalPosition();
    const Vector2 current(local.X, local.Y);
    auto& records = Records();
    auto it = records.find(rect.GetInstanceID());
    // The Transform was moved since the last sync (or placed before the first one): the
    // anchored position follows it. Otherwise the anchors place the Transform.
    const bool moved = it != records.end()
                           ? !Same(current, it->second.Local) && Same(rect.AnchoredPosition(), it->second.Anchored)
                           : !Same(current, Vector2::Zero());
    if (moved) {
        rect.AnchoredPosition(current - reference);
    } else {
        // This branch also runs when both sides changed since the last sync, so the anchors win
        // then. If the reference x drops from 100 to 50 with an anchored x of 10, the local x goes
        // from 110 to 60.
        const Vector2 wanted = reference + rect.AnchoredPosition();
        if (!Same(wanted, current)) rect.LocalPosition(Vector3(wanted.X, wanted.Y, local.Z));
    }
    // Both values are read back after the write, so the next sync does not mistake this one's own
    // change for an outside move.
    const Vector3 now = rect.LocalPosition();
    if (it == records.end()) it = records.emplace(rect.GetInstanceID(), SyncRecord{rect.Handle(), {}, {}}).first;
    it->second.Local = Vector2(now.X, now.Y);
    it->second.Anchored = rect.AnchoredPosition();
}

void RectTransformLayout::Sync(Engine::RectTransform& rect) {
    // Top-down: each element measures from its parent's (already synced) rectangle.
    Engine::RectTransform* chain[64];
    int count = 0;
    // The array avoids an allocation for hierarchies up to 64 deep; ancestors beyond that go to
    // the vector. Both fill from the element upwards, so the vector is walked backwards first,
    // then the array, which gives root to element.
    std::vector<Engine::RectTransform*> deep;
    for (Engine::RectTransform* r = &rect; r != nullptr; r = const_cast<Engine::RectTransform*>(RectParent(*r))) {
        if (count < 64) chain[count++] = r;
        else deep.push_back(r);
    }
    for (auto it = deep.rbegin(); it != deep.rend(); ++it) SyncOne(**it);
    for (int i = count - 1; i >= 0; --i) SyncOne(*chain[i]);
}

void RectTransformLayout::ForceUpdateRectTransforms(Engine::RectTransform& rect) {
    Sync(rect);
    // The stack is popped from the back, so pushing children in reverse visits them in their own
    // order.
    std::vector<Engine::Transform*> stack(rect.Children().rbegin(), rect.Children().rend());
    while (!stack.empty()) {
        Engine::Transform* t = stack.back();
        stack.pop_back();
        // The whole branch is left out here, including RectTransforms further down, whose chain of
        // rectangles is broken at this point.
        if (!t->IsRectTransform()) continue;
        SyncOne(static_cast<Engine::RectTransform&>(*t));
        stack.insert(stack.end(), t->Children().rbegin(), t->Children().rend());
    }
}

void RectTransformLayout::Compact() {
    std::erase_if(Records(), [](const auto& entry) { return !entry.second.Handle || entry.second.Handle->Target == nullptr; });
}

}  // namespace Engine
