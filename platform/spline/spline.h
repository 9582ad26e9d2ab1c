#pragma once
// A spline through control points, evaluated by percent (0 at the first point, 1 at the last, or
// back at the first when closed). Lengths and travel by distance use a sample table rebuilt when
// the points change (or at once by RebuildImmediate): SampleRate samples per segment, linear
// between samples. Points are in the object's space (Space Local) or in world space.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace Engine {

// CatmullRom passes through every point with automatic tangents; Bezier uses each point's own
// tangents (offsets from the point); Linear joins the points with straight segments.
enum class SplineType : int32_t { CatmullRom = 0, Bezier = 1, Linear = 2 };
enum class SplineSpace : int32_t { World = 0, Local = 1 };
enum class SplineDirection : int32_t { Forward = 1, Backward = -1 };

struct SplinePoint {
    Vector3 Position;
    Vector3 TangentIn;   // Bezier: offset of the handle before the point
    Vector3 TangentOut;  // Bezier: offset of the handle after the point
    Vector3 Normal = Vector3(0, 1, 0);
    float Size = 1.0f;
    SplinePoint() = default;
    explicit SplinePoint(Vector3 position) : Position(position) {}
};

struct SplineSample {
    Vector3 Position;
    Vector3 Forward;  // unit tangent
    Vector3 Up;       // unit, at right angles to Forward
    float Size = 1.0f;
    double Percent = 0.0;
};

class Spline : public Component {
public:
    std::vector<SplinePoint> Points() const { return points_; }
    void Points(std::vector<SplinePoint> value);
    int32_t PointCount() const noexcept { return static_cast<int32_t>(points_.size()); }
    // ArgumentOutOfRangeException outside 0..PointCount-1.
    SplinePoint GetPoint(int32_t index) const;
    void SetPoint(int32_t index, const SplinePoint& point);
    void SetPointPosition(int32_t index, Vector3 position);
    void AddPoint(const SplinePoint& point);

    bool IsClosed() const noexcept { return closed_; }
    void Close() { Closed(true); }
    void Break() { Closed(false); }
    void Closed(bool value);
    SplineType Type() const noexcept { return type_; }
    void Type(SplineType value);
    SplineSpace Space() const noexcept { return space_; }
    void Space(SplineSpace value);
    // Samples per segment, at least 1.
    int32_t SampleRate() const noexcept { return sampleRate_; }
    void SampleRate(int32_t value);

    // Percent is clamped to 0..1. A spline without points evaluates to the object's position; one
    // point is a still spline there.
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const { return Evaluate(percent).Position; }
    // Length from percent 0 to percent.
    float EvaluateLength(double percent) const { return CalculateLength(0.0, percent); }
    // Length along the spline between two percents (from <= to; swapped otherwise).
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    // The percent reached after travelling distance from a percent (clamped at the ends).
    double Travel(double start, float distance, SplineDirection direction = SplineDirection::Forward) const;
    // Rebuilds the sample table now (normally done on the first read after a change).
    void RebuildImmediate() const;

private:
    int32_t SegmentCount() const noexcept;
    // Position, derivative and up at a percent in the points' own space.
    void EvaluateLocal(double percent, Vector3& position, Vector3& derivative, Vector3& up, float& size) const;
    const SplinePoint& PointAt(int32_t index) const;  // wraps when closed, clamps otherwise
    void Changed() noexcept { dirty_ = true; }
    void EnsureSamples() const;
    double PercentAtLength(double length) const;

    std::vector<SplinePoint> points_;
    bool closed_ = false;
    SplineType type_ = SplineType::CatmullRom;
    SplineSpace space_ = SplineSpace::Local;
    int32_t sampleRate_ = 10;
    mutable bool dirty_ = true;
    mutable std::vector<double> cumulative_;
    mutable Matrix4x4 builtWith_;  // length from the start to each sample
};

}  // namespace Engine
