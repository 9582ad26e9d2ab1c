/*
 * Evaluates a curve through control points and measures it with a table of summed chord lengths.
 * Evaluate finds the segment and blends in the points' own space, then moves the result to world
 * space and squares up the frame. RebuildImmediate calls it at even percent steps to fill the
 * table, which CalculateLength reads from percent to length and PercentAtLength reads backwards.
 * Setters only mark the table as stale; it is rebuilt by the next call that needs lengths, so
 * several edits in a row cost one rebuild.
 */
#include "platform/spline/spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"
#include "platform/math/matrix4x4.h"

namespace Engine {
namespace {
// Vectors too short to have a reliable direction give the fallback, which also avoids a division
// by zero.
Vector3 Unit(Vector3 v, Vector3 fallback) {
    const float m = v.Magnitude();
    return m > 1e-6f ? v / m : fallback;
}
}  // namespace

void Spline::Points(std::vector<SplinePoint> value) {
    points_ = std::move(value);
    Changed();
}

SplinePoint Spline::GetPoint(int32_t index) const {
    if (index < 0 || index >= PointCount())
        throw ArgumentOutOfRangeException("index", String("No point " + std::to_string(index) + " on a spline of " +
                                                          std::to_string(PointCount()) + " points."));
    return points_[static_cast<size_t>(index)];
}

void Spline::SetPoint(int32_t index, const SplinePoint& point) {
    // Called only for its range check, so a bad index throws before anything is written.
    GetPoint(index);
    points_[static_cast<size_t>(index)] = point;
    Changed();
}

void Spline::SetPointPosition(int32_t index, Vector3 position) {
    // Works on a copy of the whole point, so tangents, normal and size are kept.
    SplinePoint p = GetPoint(index);
    p.Position = position;
    SetPoint(index, p);
}

void Spline::AddPoint(const SplinePoint& point) {
    points_.push_back(point);
    Changed();
}

void Spline::Closed(bool value) {
    closed_ = value;
    Changed();
}
void Spline::Type(SplineType value) {
    type_ = value;
    Changed();
}
void Spline::Space(SplineSpace value) {
    space_ = value;
    Changed();
}
void Spline::SampleRate(int32_t value) {
    if (value < 1) throw ArgumentOutOfRangeException("value", "The sample rate must be at least 1.");
    sampleRate_ = value;
    Changed();
}

// A closed spline has one more segment, from the last point back to the first: four points give
// three segments open and four closed.
int32_t Spline::SegmentCount() const noexcept {
    const int32_t n = PointCount();
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

const SplinePoint& Spline::PointAt(int32_t index) const {
    const int32_t n = PointCount();
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: with four points, index -1 gives 3. There must be at least one point.
    if (closed_) index = ((index % n) + n) % n;
    else index = std::clamp(index, 0, n - 1);
    return points_[static_cast<size_t>(index)];
}

void Spline::EvaluateLocal(double percent, Vector3& position, Vector3& derivative, Vector3& up, float& size) const {
    const int32_t segments = SegmentCount();
    if (segments == 0) {
        position = points_.empty() ? Vector3::Zero() : points_[0].Position;
        derivative = Vector3::Zero();
        up = points_.empty() ? Vector3(0, 1, 0) : points_[0].Normal;
        size = points_.empty() ? 1.0f : points_[0].Size;
        return;
    }
    const double scaled = std::clamp(percent, 0.0, 1.0) * segments;
    // With three segments, 0.5 scales to 1.5, which is segment 1 at u = 0.5. Percent 1 scales to 3
    // and is held to segment 2 at u = 1, so the end point is reached without a segment past the
    // last.
    const int32_t i = std::min(static_cast<int32_t>(std::floor(scaled)), segments - 1);
    const float u = static_cast<float>(scaled - i);
    const SplinePoint& a = PointAt(i);
    const SplinePoint& b = PointAt(i + 1);
    switch (type_) {
    case SplineType::Linear:
        position = Vector3::LerpUnclamped(a.Position, b.Position, u);
        derivative = b.Position - a.Position;
        break;
    case SplineType::Bezier: {
        const Vector3 p0 = a.Position, p1 = a.Position + a.TangentOut, p2 = b.Position + b.TangentIn, p3 = b.Position;
        const float v = 1.0f - u;
        position = p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
        // The slope is taken over u within the segment, not over the whole percent. Evaluate uses
        // only its direction.
        derivative = (p1 - p0) * (3 * v * v) + (p2 - p1) * (6 * v * u) + (p3 - p2) * (3 * u * u);
        break;
    }
    case SplineType::CatmullRom: {
        // Open ends repeat the end point, so the curve starts and stops at the end points.
        const Vector3 p0 = PointAt(i - 1).Position, p1 = a.Position, p2 = b.Position, p3 = PointAt(i + 2).Position;
        const float u2 = u * u, u3 = u2 * u;
        // At u = 0 the terms leave p1 and at u = 1 they leave p2, so neighbouring segments meet in
        // the shared point.
        position = (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) * 0.5f;
        derivative = ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * u) + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * u2)) * 0.5f;
        break;
    }
    }
    // A Bezier point with a zero TangentOut has no slope at u = 0; the straight line to the next
    // point then gives the direction.
    if (derivative.SqrMagnitude() < 1e-12f) derivative = b.Position - a.Position;
    up = Vector3::LerpUnclamped(a.Normal, b.Normal, u);
    size = a.Size + (b.Size - a.Size) * u;
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample s;
    s.Percent = std::clamp(percent, 0.0, 1.0);
    Vector3 position, derivative, up;
    EvaluateLocal(s.Percent, position, derivative, up, s.Size);
    // A spline without points goes through the matrix even in world space, which turns the zero
    // position into the object's own.
    if (space_ == SplineSpace::Local || points_.empty()) {
        const Matrix4x4 m = Owner().TransformRef().LocalToWorldMatrix();
        position = m.MultiplyPoint3x4(position);
        derivative = m.MultiplyVector(derivative);
        up = m.MultiplyVector(up);
    }
    s.Position = position;
    // Made unit length only after the transform, since a scaled object changes the length of its
    // vectors.
    s.Forward = Unit(derivative, Vector3(0, 0, 1));
    // Up at right angles to the direction of travel.
    const Vector3 side = Vector3::Cross(Unit(up, Vector3(0, 1, 0)), s.Forward);
    // The second cross product keeps the part of up that is square to Forward. With up (0, 1, 0)
    // and Forward (0, 0.6, 0.8), side is (0.8, 0, 0) and the result (0, 0.8, -0.6).
    s.Up = side.SqrMagnitude() > 1e-12f ? Unit(Vector3::Cross(s.Forward, side), Vector3(0, 1, 0)) : Unit(up, Vector3(0, 1, 0));
    return s;
}

void Spline::RebuildImmediate() const {
    // At least one sample, so the table has two entries or more and the readers can look at k + 1.
    // Three segments at a rate of 10 give 30 steps and 31 entries.
    const int32_t samples = std::max(1, SegmentCount() * sampleRate_);
    cumulative_.assign(static_cast<size_t>(samples) + 1, 0.0);
    Vector3 previous = Evaluate(0.0).Position;
    for (int32_t k = 1; k <= samples; ++k) {
        const Vector3 here = Evaluate(static_cast<double>(k) / samples).Position;
        cumulative_[static_cast<size_t>(k)] = cumulative_[static_cast<size_t>(k) - 1] + Vector3::Distance(previous, here);
        previous = here;
    }
    // Remembered so that EnsureSamples can tell when the object has moved since.
    builtWith_ = Owner().TransformRef().LocalToWorldMatrix();
    dirty_ = false;
}

void Spline::EnsureSamples() const {
    // The table is in world units, so a moved, turned or scaled object needs a new one too.
    if (dirty_ || (space_ == SplineSpace::Local && !Owner().TransformRef().LocalToWorldMatrix().Equals(builtWith_)))
        RebuildImmediate();
}

float Spline::CalculateLength(double from, double to) const {
    EnsureSamples();
    if (from > to) std::swap(from, to);
    const auto lengthAt = [&](double percent) {
        const size_t samples = cumulative_.size() - 1;  // at least 1
        const double scaled = std::clamp(percent, 0.0, 1.0) * static_cast<double>(samples);
        // With 30 samples, 0.25 scales to 7.5 and gives the value halfway between entries 7 and 8.
        // Percent 1 is held to the last step, so k + 1 stays inside the table.
        const size_t k = std::min(static_cast<size_t>(scaled), samples - 1);
        return cumulative_[k] + (cumulative_[k + 1] - cumulative_[k]) * (scaled - static_cast<double>(k));
    };
    return static_cast<float>(lengthAt(to) - lengthAt(from));
}

// Reads the table as it is, so EnsureSamples must have run first.
double Spline::PercentAtLength(double length) const {
    const size_t samples = cumulative_.size() - 1;
    if (samples == 0 || length <= 0.0) return 0.0;
    if (length >= cumulative_.back()) return 1.0;
    // Finds the first entry above length, so k is the last one not above it, and steps of zero
    // length are passed over. For the table 0, 2, 2, 5 and length 3, k is 2, within is 1/3 and the
    // percent is (2 + 1/3) / 3, about 0.78.
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), length);
    const size_t k = static_cast<size_t>(it - cumulative_.begin()) - 1;
    const double span = cumulative_[k + 1] - cumulative_[k];
    const double within = span > 0.0 ? (length - cumulative_[k]) / span : 0.0;
    return (static_cast<double>(k) + within) / static_cast<double>(samples);
}

double Spline::Travel(double start, float distance, SplineDirection direction) const {
    EnsureSamples();
    const double from = CalculateLength(0.0, start);
    // A negative distance travels against the given direction. The target is not wrapped, so a
    // closed spline also stops at 0 or 1.
    const double target = direction == SplineDirection::Forward ? from + distance : from - distance;
    return PercentAtLength(target);
}

}  // namespace Engine
