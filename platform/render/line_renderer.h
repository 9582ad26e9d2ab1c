#pragma once
// A polyline through given points, in world space or in the object's own space.
#include <cstdint>
#include <vector>

#include <rttr/registration_friend.h>

#include "platform/math/vector3.h"
#include "platform/render/stroke_renderer.h"

namespace Engine {
class LineRenderer : public StrokeRenderer {
public:
    int32_t PositionCount() const noexcept { return static_cast<int32_t>(positions_.size()); }
    // New points are at the origin; ArgumentOutOfRangeException below 0.
    void PositionCount(int32_t value);
    // ArgumentOutOfRangeException outside 0..PositionCount-1.
    Vector3 GetPosition(int32_t index) const;
    void SetPosition(int32_t index, Vector3 position);
    // Copies the points into `out` (as many as fit) and returns how many were copied.
    int32_t GetPositions(std::vector<Vector3>& out) const;
    const std::vector<Vector3>& Positions() const noexcept { return positions_; }
    // Replaces every point (the count follows).
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    bool UseWorldSpace() const noexcept { return useWorldSpace_; }
    void UseWorldSpace(bool value) noexcept { useWorldSpace_ = value; }
    // Joins the last point back to the first.
    bool Loop() const noexcept { return loop_; }
    void Loop(bool value) noexcept { loop_ = value; }

    Engine::Bounds LocalBounds() const override;

private:
    RTTR_REGISTRATION_FRIEND
    void CheckIndex(int32_t index) const;
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};
}  // namespace Engine
