// MathUtil's point generators, curves, interpolations and number helpers.
#include <cmath>

#include "framework/runtime/maths/math_util.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"
#include "platform/math/mathf.h"

namespace Veko::Maths::MathUtil {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr float Deg2Rad = 0.017453292f;
constexpr float Pi = 3.1415927f;

// Writes and reads that fail the way array indexing does.
template <typename V>
V& At(std::vector<V>& points, int64_t i) {
    // The range test runs on the signed index, so the cast to size_t below it sees neither a
    // negative nor a too large value.
    if (i < 0 || i >= static_cast<int64_t>(points.size())) throw Engine::IndexOutOfRangeException();
    return points[static_cast<size_t>(i)];
}
template <typename V>
const V& At(std::span<const V> points, int64_t i) {
    if (i < 0 || i >= static_cast<int64_t>(points.size())) throw Engine::IndexOutOfRangeException();
    return points[static_cast<size_t>(i)];
}
// The entries start out zero, which GetSectorPoints relies on when it returns early. A negative
// length is rejected here, before the cast could turn it into a huge size.
std::vector<Vector3> NewArray(int64_t length) {
    if (length < 0) throw Engine::OverflowException();
    return std::vector<Vector3>(static_cast<size_t>(length));
}

// Applies f axis by axis. The vector overloads below pass lambdas that call their own name with
// floats, so overload resolution picks the scalar version and nothing recurses.
template <typename F>
Vector2 PerComponent(Vector2 a, Vector2 b, F f) {
    return {f(a.X, b.X), f(a.Y, b.Y)};
}
template <typename F>
Vector3 PerComponent(Vector3 a, Vector3 b, F f) {
    return {f(a.X, b.X), f(a.Y, b.Y), f(a.Z, b.Z)};
}
}  // namespace

// --- Point generators ---

std::vector<Vector3> GetSphereVertices(Vector3 center, float radius, int32_t angle) {
    // The product is taken in 64 bits because 360 * angle leaves int32_t once angle passes
    // 5965232.
    std::vector<Vector3> points = NewArray(2 + int64_t{360} * angle);
    size_t k = 0;
    points[k++] = center + Vector3(0.0f, radius, 0.0f);
    for (int32_t h = 1; h <= angle; ++h) {
        const float polar = static_cast<float>(h) * Deg2Rad;
        for (int32_t i = 0; i < 360; ++i) {
            const float azimuth = static_cast<float>(i) * Deg2Rad;
            // The polar angle is measured down from +Y and the azimuth runs round the x-z plane,
            // so h = 90 is the equator ring.
            points[k++] = center + radius * Vector3(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                                    std::sin(polar) * std::sin(azimuth));
        }
    }
    // k has reached 1 + 360 * angle, the last slot. For an angle of 0 the loop is skipped and the
    // result is just the top point and the centre.
    points[k] = center;
    return points;
}

std::vector<Vector3> GetCirclePoints(Vector3 center, float radius, int32_t deltaAngle) {
    // The allocation precedes the division, so a negative deltaAngle ends in OverflowException and
    // never reaches the step.
    std::vector<Vector3> points = NewArray(deltaAngle);
    if (deltaAngle == 0) throw Engine::DivideByZeroException();
    // 90 gives a step of 4 and exactly 90 points. 7 gives a step of 51, whose eighth point at 357
    // degrees no longer fits the 7 entries, so At throws.
    const int32_t step = 360 / deltaAngle;
    int64_t k = 0;
    // A step of 0 (deltaAngle above 360) never reaches 360: the write past the end stops it.
    for (int32_t a = 0; a < 360; a += step) {
        const float r = static_cast<float>(a) * Deg2Rad;
        At(points, k++) = center + Vector3(radius * std::cos(r), 0.0f, radius * std::sin(r));
    }
    return points;
}

std::vector<Vector3> GetEllipsePoints(Vector3 center, float radiusShort, float radiusLong, int32_t deltaAngle) {
    std::vector<Vector3> points = NewArray(deltaAngle);
    // A deltaAngle of 0 makes the step infinite instead of failing here; the first write into the
    // empty vector then throws.
    const float step = 360.0f / static_cast<float>(deltaAngle);
    int64_t k = 0;
    // s collects the rounding error of the repeated additions, so a sum that ends just below 360
    // runs the body once more.
    for (float s = 0.0f; s < 360.0f; s += step) {
        const float r = s * Deg2Rad;
        At(points, k++) = center + Vector3(radiusShort * std::cos(r), 0.0f, radiusLong * std::sin(r));
    }
    return points;
}

std::vector<Vector3> GetSectorPoints(Vector3 center, Vector3 egdePoint, float angleDiffer) {
    const Vector3 d = egdePoint - center;
    const float r = d.Magnitude();
    // One entry for the centre and one for the start of the arc, plus one per full 3 degrees: 90
    // gives 32 entries, and the loop fills 31 of them for 0, 3, ... 90 degrees past s.
    std::vector<Vector3> points = NewArray(static_cast<int64_t>(angleDiffer / 3.0f) + 2);
    At(points, 0) = center;
    const int32_t s = static_cast<int32_t>(Vector2::Angle(Vector2(1.0f, 0.0f), Vector2(d.X, d.Z)));
    if (static_cast<float>(s) + angleDiffer < static_cast<float>(s)) return points;
    int64_t k = 1;
    for (int32_t theta = s; static_cast<float>(theta) <= static_cast<float>(s) + angleDiffer; theta += 3) {
        const float rad = static_cast<float>(theta) * Deg2Rad;
        // The lift is |Y| * (1 - cos) of the offset from angleDiffer / 2, so y does not drop below
        // egdePoint.Y. With Y = 2, an offset of 60 degrees gives 3.
        const float y = std::fabs(std::cos((static_cast<float>(theta) - angleDiffer / 2.0f) * Deg2Rad) * egdePoint.Y - egdePoint.Y) +
                        egdePoint.Y;
        At(points, k++) = center + Vector3(r * std::cos(rad), y, r * std::sin(rad));
    }
    return points;
}

// --- Curves ---

Vector3 CatmullRom(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float delta) {
    const float t = delta;
    // Cubic in Hermite form with tangents (p3 - p1) / 2 at p2 and (p4 - p2) / 2 at p3. At t = 1
    // the terms collapse to p3, so neighbouring segments join smoothly. delta is not clamped.
    const Vector3 a = (p3 - p1) / 2.0f;
    const Vector3 b = 3.0f * (p3 - p2) - (p4 - p2) / 2.0f - (p3 - p1);
    const Vector3 c = -2.0f * (p3 - p2) + (p4 - p2) / 2.0f + (p3 - p1) / 2.0f;
    return p2 + a * t + b * (t * t) + c * (t * t * t);
}

Vector3 GetBezierPoint(Vector3 p1, Vector3 p2, Vector3 p3, float delta) {
    const float t = delta;
    const float u = 1.0f - t;
    // The weights sum to 1, at t = 0.5 they are 0.25, 0.5 and 0.25; the curve starts at p1 and
    // ends at p3, while p2 only pulls it.
    return u * u * p1 + 2.0f * t * u * p2 + t * t * p3;
}

Vector3 GetBezierPoint(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float delta) {
    const float t = delta;
    const float u = 1.0f - t;
    return u * u * u * p1 + 3.0f * u * u * t * p2 + 3.0f * u * t * t * p3 + t * t * t * p4;
}

std::vector<Vector3> GetBezierPoints(std::span<const Vector3> points, int32_t count) {
    std::vector<Vector3> result;
    if ((points.size() != 3 && points.size() != 4) || count < 0) return result;
    for (int32_t i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        result.push_back(points.size() == 3 ? GetBezierPoint(points[0], points[1], points[2], t)
                                            : GetBezierPoint(points[0], points[1], points[2], points[3], t));
    }
    return result;
}

std::vector<Vector3> GetPathControlPointGenerator(std::span<const Vector3> path) {
    const int64_t n = static_cast<int64_t>(path.size());
    std::vector<Vector3> control = NewArray(n + 2);
    for (int64_t i = 0; i < n; ++i) control[static_cast<size_t>(i + 1)] = path[static_cast<size_t>(i)];
    // An open path is extended by mirroring its end legs: x values 0, 1, 3 become -1, 0, 1, 3, 5.
    At(control, 0) = At(control, 1) + (At(control, 1) - At(control, 2));
    At(control, n + 1) = At(control, n) + (At(control, n) - At(control, n - 1));
    // For a loop A B C A the mirrored ends are replaced by the real neighbours, giving C A B C A
    // B, so the curve passes the seam with one common tangent.
    if (At(control, 1) == At(control, n)) {
        At(control, 0) = At(control, n - 1);
        At(control, n + 1) = At(control, 2);
    }
    return control;
}

Vector3 GetPathInterpValue(std::span<const Vector3> points, float delta) {
    // Four neighbouring points make one section. With fewer than 4 points sections - 1 is
    // negative, so i is too and At throws.
    const int64_t sections = static_cast<int64_t>(points.size()) - 3;
    float u = delta * static_cast<float>(sections);
    // The min keeps delta = 1 inside the last section: 6 points make 3 sections, u = 3 is held at
    // i = 2 and leaves u = 1, its end. A delta above 1 also stays there and extrapolates.
    const int64_t i = std::min(static_cast<int64_t>(std::floor(u)), sections - 1);
    u -= static_cast<float>(i);
    const Vector3 a = At(points, i), b = At(points, i + 1), c = At(points, i + 2), d = At(points, i + 3);
    // The same polynomial as CatmullRom(a, b, c, d, u), so the curve runs from the second point to
    // the last but one.
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                   (-a + c) * u + 2.0f * b);
}

std::vector<Vector3> GetCurvePathPoints(std::span<const Vector3> wayPoints) {
    std::vector<Vector3> samples;
    if (wayPoints.size() < 2) return samples;
    const std::vector<Vector3> control = GetPathControlPointGenerator(wayPoints);
    // Leg lengths are cut to whole units before they are added: legs of 3.9 and 4.9 count as 7.
    int64_t length = 0;
    for (size_t k = 0; k + 1 < wayPoints.size(); ++k)
        length += static_cast<int64_t>(Vector3::Distance(wayPoints[k], wayPoints[k + 1]));
    // A length of 10 gives samples at 0.5 and 1; below 4 the result is empty. The first way point
    // is not sampled, as j starts at 1.
    const int64_t count = length / 4;
    samples.reserve(static_cast<size_t>(count));
    for (int64_t j = 1; j <= count; ++j)
        samples.push_back(GetPathInterpValue(control, static_cast<float>(j) / static_cast<float>(count)));
    return samples;
}

// --- Angles and interpolations ---

Vector2 MoveTowardsAngle(Vector2 from, Vector2 to, float delta) {
    // Each axis is an angle of its own and gets the full delta, not a share of it.
    return PerComponent(from, to, [delta](float a, float b) { return Mathf::MoveTowardsAngle(a, b, delta); });
}
Vector3 MoveTowardsAngle(Vector3 from, Vector3 to, float delta) {
    return PerComponent(from, to, [delta](float a, float b) { return Mathf::MoveTowardsAngle(a, b, delta); });
}

// The eased weight is computed from the raw delta: 0.25 gives 0.15625, but 1.5 gives 0 and so
// falls back to start. Keep delta within 0..1.
float Hermite(float start, float end, float delta) { return Mathf::Lerp(start, end, delta * delta * (3.0f - 2.0f * delta)); }
Vector2 Hermite(Vector2 start, Vector2 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Hermite(a, b, delta); });
}
Vector3 Hermite(Vector3 start, Vector3 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Hermite(a, b, delta); });
}

// Fast at first, then slowing: 0.5 gives a weight of about 0.71.
float Sinerp(float start, float end, float delta) { return Mathf::Lerp(start, end, std::sin(delta * Pi * 0.5f)); }
Vector2 Sinerp(Vector2 start, Vector2 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Sinerp(a, b, delta); });
}
Vector3 Sinerp(Vector3 start, Vector3 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Sinerp(a, b, delta); });
}

// Slow at first, then speeding up: 0.5 gives a weight of about 0.29.
float Coserp(float start, float end, float delta) { return Mathf::Lerp(start, end, 1.0f - std::cos(delta * Pi * 0.5f)); }
Vector2 Coserp(Vector2 start, Vector2 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Coserp(a, b, delta); });
}
Vector3 Coserp(Vector3 start, Vector3 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Coserp(a, b, delta); });
}

float Berp(float start, float end, float delta) {
    // Without the clamp a delta above 1 would raise a negative base to the power 2.2, which is
    // NaN.
    const float t = Mathf::Clamp01(delta);
    const float f = (std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
    // Written out instead of using Lerp, whose clamp would cut off the overshoot: t = 0.5 already
    // gives f of about 1.05.
    return start + (end - start) * f;
}
Vector2 Berp(Vector2 start, Vector2 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Berp(a, b, delta); });
}
Vector3 Berp(Vector3 start, Vector3 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Berp(a, b, delta); });
}

float SmoothStep(float value, float min, float max) {
    // The result is the eased weight 0..1, not a value between min and max. Equal bounds divide 0
    // by 0 and give NaN.
    const float x = (Mathf::Clamp(value, min, max) - min) / (max - min);
    return -2.0f * x * x * x + 3.0f * x * x;
}
Vector2 SmoothStep(Vector2 value, float min, float max) { return {SmoothStep(value.X, min, max), SmoothStep(value.Y, min, max)}; }
Vector3 SmoothStep(Vector3 value, float min, float max) {
    return {SmoothStep(value.X, min, max), SmoothStep(value.Y, min, max), SmoothStep(value.Z, min, max)};
}

// For x from 0 to 1 the squared term grows from 1 to 4, about three sine turns, which fabs folds
// into humps that shrink to 0 at x = 1. x is not clamped.
float Bounce(float x) { return std::fabs(std::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x)); }
Vector2 Bounce(Vector2 vector) { return {Bounce(vector.X), Bounce(vector.Y)}; }
Vector3 Bounce(Vector3 vector) { return {Bounce(vector.X), Bounce(vector.Y), Bounce(vector.Z)}; }

float Clerp(float start, float end, float delta) {
    const float d = end - start;
    // From 350 to 10, d is -340 and the path is 20 degrees upwards, so half way is 360. The
    // correction covers a single turn, and delta is used unclamped.
    if (d < -180.0f) return start + (360.0f - start + end) * delta;
    if (d > 180.0f) return start - (360.0f - end + start) * delta;
    return start + d * delta;
}
Vector3 Clerp(Vector3 start, Vector3 end, float delta) {
    return PerComponent(start, end, [delta](float a, float b) { return Clerp(a, b, delta); });
}

// --- Comparisons and numbers ---

bool Approx(float value, float about) { return Approx(value, about, FloatPrecision); }
// The comparison is strict, so a range of 0 fails even for equal values, as does a NaN.
bool Approx(float value, float about, float range) { return std::fabs(value - about) < range; }
bool Approx(Vector3 value, Vector3 about) { return Approx(value, about, FloatPrecision); }
bool Approx(Vector3 value, Vector3 about, float range) { return (value - about).SqrMagnitude() < range * range; }

double Exp2(double n) { return std::exp(n * 0.6931471805599453); }

double RoundToSignificantDigits(double value, int32_t digits) {
    if (std::fabs(value) < static_cast<double>(FloatPrecision)) return 0.0;
    // k counts the digits before the decimal point: 4 for 1234, -1 for 0.01234. The early return
    // above keeps log10 away from 0.
    const int32_t k = static_cast<int32_t>(std::floor(std::log10(std::fabs(value)))) + 1;
    if (digits >= k) {
        // Engine::Math::Round raises ArgumentOutOfRangeException past 15 places.
        return Engine::Math::Round(value, digits - k);
    }
    // Rounding left of the decimal point goes through a scale: 1234 to 2 digits has p = 100, 12.34
    // rounds to 12, and the result is 1200.
    const double p = std::pow(10.0, k - digits);
    return p * Engine::Math::Round(value / p);
}

float RoundToSignificantDigitsFloat(float value, int32_t digits) {
    return static_cast<float>(RoundToSignificantDigits(static_cast<double>(value), digits));
}

// Values outside the range extrapolate, and min may be above max; equal bounds divide by zero.
float Linear01(float value, float min, float max) { return (value - min) / (max - min); }
float Linear01Clamped(float value, float min, float max) { return Mathf::Clamp01(Linear01(value, min, max)); }
float Linear(float value, float min, float max, float outputMin, float outputMax) {
    return outputMin + (value - min) / (max - min) * (outputMax - outputMin);
}
float LinearClamped(float value, float min, float max, float outputMin, float outputMax) {
    return outputMin + (outputMax - outputMin) * Linear01Clamped(value, min, max);
}
// A NaN fails the comparison and becomes 0 here and in ClampMax0, whereas ClampMin and ClampMax
// pass it through.
float ClampMin0(float value) { return value > 0.0f ? value : 0.0f; }
float ClampMin(float value, float min) { return value < min ? min : value; }
float ClampMax0(float value) { return value < 0.0f ? value : 0.0f; }
float ClampMax(float value, float max) { return value > max ? max : value; }

}  // namespace Veko::Maths::MathUtil
