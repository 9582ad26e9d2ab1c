/*
 * Edits the point list and measures it. Indexed access goes through CheckIndex first, and
 * LocalBounds answers in the object's own space whichever space the points are kept in.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"

namespace Engine {
void LineRenderer::PositionCount(int32_t value) {
    if (value < 0) throw ArgumentOutOfRangeException("value", "The position count cannot be negative.");
    // Shrinking drops points from the end; growing leaves the existing ones as they are.
    positions_.resize(static_cast<size_t>(value), Vector3::Zero());
}

void LineRenderer::CheckIndex(int32_t index) const {
    if (index < 0 || index >= PositionCount())
        throw ArgumentOutOfRangeException("index", String("Index out of bounds: the line has " + std::to_string(PositionCount()) + " positions."));
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    CheckIndex(index);
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
    CheckIndex(index);
    positions_[static_cast<size_t>(index)] = position;
}

int32_t LineRenderer::GetPositions(std::vector<Vector3>& out) const {
    // The caller sizes the vector beforehand, as it is never grown here: with 5 points and room
    // for 3, the first 3 are copied. An empty vector receives nothing and 0 is returned.
    const size_t n = std::min(out.size(), positions_.size());
    std::copy_n(positions_.begin(), n, out.begin());
    return static_cast<int32_t>(n);
}

Engine::Bounds LineRenderer::LocalBounds() const {
    if (positions_.empty()) return Engine::Bounds();
    const Engine::Transform& t = Owner().TransformRef();
    const auto local = [&](Vector3 p) { return useWorldSpace_ ? t.InverseTransformPoint(p) : p; };
    // The box starts at the first point rather than the origin, which would otherwise be included.
    // Local points at x = 2 and x = 4 give a box from 2 to 4, not from 0 to 4.
    Engine::Bounds b(local(positions_.front()), Vector3::Zero());
    for (const Vector3& p : positions_) b.Encapsulate(local(p));
    return b;
}
}  // namespace Engine
