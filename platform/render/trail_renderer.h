#pragma once
// A trail behind a moving object: each frame (before drawing) it records the object's position
// when it moved at least MinVertexDistance since the last point, and drops points older than
// Time seconds of game time.
#include <cstdint>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/render/stroke_renderer.h"

namespace Engine {
class TrailRenderer : public StrokeRenderer {
public:
    // Seconds a point lives.
    float Time() const noexcept { return time_; }
    void Time(float value) noexcept { time_ = value; }
    float MinVertexDistance() const noexcept { return minVertexDistance_; }
    void MinVertexDistance(float value) noexcept { minVertexDistance_ = value; }
    // While off, no new points are recorded (old ones still expire).
    bool Emitting() const noexcept { return emitting_; }
    void Emitting(bool value) noexcept { emitting_ = value; }
    // Destroys the object once every point of the trail has expired.
    bool Autodestruct() const noexcept { return autodestruct_; }
    void Autodestruct(bool value) noexcept { autodestruct_ = value; }

    int32_t PositionCount() const noexcept { return static_cast<int32_t>(points_.size()); }
    // ArgumentOutOfRangeException outside 0..PositionCount-1. Oldest point first.
    Vector3 GetPosition(int32_t index) const;
    void Clear() { points_.clear(); }
    // Adds a point now, whatever the distance rule says.
    void AddPosition(Vector3 position);

    Engine::Bounds LocalBounds() const override;
    void PrepareFrame() override;

protected:
    void ComponentAwake() override;
    void ComponentDisabled() override { points_.clear(); }

private:
    struct Point {
        Vector3 Position;
        double Born = 0.0;
    };
    std::vector<Point> points_;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    bool autodestruct_ = false;
};
}  // namespace Engine
