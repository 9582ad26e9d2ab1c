#pragma once
// Geometry helpers over the engine's float vectors: lengths, distances, point-in-shape tests,
// projections, line and plane intersections, angles and rotations; point generators, curves,
// eased interpolations, tolerance tests and number helpers. Pure functions, any thread.
// Out parameters are always written, also when the result is false.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Veko::Maths::MathUtil {

// The tolerance of every test below.
inline constexpr float FloatPrecision = 1e-6f;
inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float Sqrt3 = 1.7320508f;
inline constexpr float TwoPi = 6.2831855f;
inline constexpr float HalfPi = 1.5707964f;
inline constexpr float OneMillionth = 1e-6f;
inline constexpr float Million = 1000000.0f;

// --- 2D ---
Engine::Vector2 AddVectorLength(Engine::Vector2 vector, float length);
Engine::Vector2 SetVectorLength(Engine::Vector2 vector, float length);
Engine::Vector2 Abs(Engine::Vector2 vector2);
float SqrDistance(Engine::Vector2 from, Engine::Vector2 to);
// Distance from the point to the segment between the line points.
float DistancePointToLine(Engine::Vector2 vector, Engine::Vector2 linePoint1, Engine::Vector2 linePoint2);
bool IsPointOnSegment(Engine::Vector2 point, Engine::Vector2 p1, Engine::Vector2 p2);
// True with the crossing point when the segments p1-p2 and p3-p4 meet in one point (ends
// included); false and (0, 0) when they do not meet or are parallel.
bool LineSegmentIntersection(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3, Engine::Vector2 p4,
                             Engine::Vector2& intersection);
// Into [0, 360]; 360 stays 360. ArgumentOutOfRangeException for an angle too large to step by 360.
float ClampAngle360(float angle);
// origin turned clockwise about the pivot point by angle degrees.
Engine::Vector2 Rotate(Engine::Vector2 origin, Engine::Vector2 point, float angle);
// In the strip between the line a-b and its parallel through c, edges included.
bool IsPointInIntercept(Engine::Vector2 point, Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
bool IsPointInTriangle(Engine::Vector2 point, Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
bool IsPointInPolygon(Engine::Vector2 point, std::span<const Engine::Vector2> polygonPoints, bool containEdge);
// Area of the polygon projected on the x-z plane.
float PolygonArea(std::span<const Engine::Vector3> polygonPoints);

// --- 3D ---
Engine::Vector3 AddVectorLength(Engine::Vector3 vector, float length);
Engine::Vector3 SetVectorLength(Engine::Vector3 vector, float length);
Engine::Vector3 Abs(Engine::Vector3 vector3);
float SqrDistance(Engine::Vector3 from, Engine::Vector3 to);
// Distance from the point to the infinite line through p1 and p2.
float DistancePointToLine(Engine::Vector3 point, Engine::Vector3 p1, Engine::Vector3 p2);
// Signed; a true distance only for a unit normal.
float DistancePointToPlane(Engine::Vector3 point, Engine::Vector3 planePoint, Engine::Vector3 planeNormal);
Engine::Vector3 NearestPointToLine(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 point);
Engine::Vector3 NearestPointToLineSegment(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 point);
// Closest points of the lines p1 + s·v1 and p2 + t·v2; false (and zeros) for parallel lines.
bool NearestPointsOnLines(Engine::Vector3 p1, Engine::Vector3 v1, Engine::Vector3 p2, Engine::Vector3 v2,
                          Engine::Vector3& closestPoint1, Engine::Vector3& closestPoint2);
// 1 before p1 (or at it), 0 over the segment, 2 beyond p2.
int32_t PointOnWhichSideOfLineSegment(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 point);
// lineVector is taken to be of unit length.
Engine::Vector3 ProjectPointOnLine(Engine::Vector3 linePoint, Engine::Vector3 lineVector, Engine::Vector3 point);
Engine::Vector3 ProjectPointOnLineSegment(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 point);
Engine::Vector3 ProjectPointOnPlane(Engine::Vector3 planePoint, Engine::Vector3 planeNormal, Engine::Vector3 point);
Engine::Vector3 ProjectVectorOnPlane(Engine::Vector3 planeNormal, Engine::Vector3 vector);
// For unit directions: the crossing point of two coplanar, non-parallel lines.
bool LineIntersection(Engine::Vector3 p1, Engine::Vector3 v1, Engine::Vector3 p2, Engine::Vector3 v2, Engine::Vector3& intersection);
// The crossing as p1 + len1·v1 = p2 + len2·v2; infinities when there is none.
bool LineIntersection(Engine::Vector3 p1, Engine::Vector3 v1, Engine::Vector3 p2, Engine::Vector3 v2, float& len1, float& len2);
bool PlaneIntersection(Engine::Vector3 planePoint1, Engine::Vector3 planeNormal1, Engine::Vector3 planePoint2,
                       Engine::Vector3 planeNormal2, Engine::Vector3& linePoint, Engine::Vector3& lineVector);
bool LinePlaneIntersection(Engine::Vector3 linePoint, Engine::Vector3 lineVector, Engine::Vector3 planePoint,
                           Engine::Vector3 planeNormal, Engine::Vector3& intersection);
// Degrees, 0..180.
float Angle(Engine::Vector3 vector1, Engine::Vector3 vector2);
// Degrees, -180..180, signed about normal.
float AngleSigned(Engine::Vector3 vector1, Engine::Vector3 vector2, Engine::Vector3 normal);
// Radians; meaningful for unit vectors.
float AngleVectorPlane(Engine::Vector3 vector, Engine::Vector3 planeNormal);
// The plane's unit normal.
Engine::Vector3 PlaneFrom3Points(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3);
// origin turned about the pivot point by angle degrees around axis.
Engine::Vector3 Rotate(Engine::Vector3 origin, Engine::Vector3 point, Engine::Vector3 axis, float angle);

// --- Point generators (degrees) ---
// The top point, then 360 points per polar degree 1..angle, then the centre: 2 + 360·angle points.
std::vector<Engine::Vector3> GetSphereVertices(Engine::Vector3 center, float radius, int32_t angle);
// deltaAngle points on the x-z circle, 360 / deltaAngle degrees apart (integer step). deltaAngle
// must divide 360: otherwise IndexOutOfRangeException; 0 is a DivideByZeroException.
std::vector<Engine::Vector3> GetCirclePoints(Engine::Vector3 center, float radius, int32_t deltaAngle);
// deltaAngle points on the x-z ellipse, 360 / deltaAngle degrees apart (float step);
// IndexOutOfRangeException when the float steps would write one point more.
std::vector<Engine::Vector3> GetEllipsePoints(Engine::Vector3 center, float radiusShort, float radiusLong, int32_t deltaAngle);
// The centre, then a point every 3 degrees of the arc from the edge point's direction over
// angleDiffer degrees; a negative angleDiffer leaves every entry but the centre zero.
std::vector<Engine::Vector3> GetSectorPoints(Engine::Vector3 center, Engine::Vector3 egdePoint, float angleDiffer);

// --- Curves ---
// The uniform Catmull-Rom segment from p2 to p3.
Engine::Vector3 CatmullRom(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, Engine::Vector3 p4, float delta);
Engine::Vector3 GetBezierPoint(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, float delta);
Engine::Vector3 GetBezierPoint(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, Engine::Vector3 p4, float delta);
// count + 1 samples of the quadratic (3 points) or cubic (4 points) curve at t = i / count; empty
// for another number of points or a negative count. A count of 0 gives one sample at t = NaN.
std::vector<Engine::Vector3> GetBezierPoints(std::span<const Engine::Vector3> points, int32_t count);
// The path with one extra control point at each end (closing the loop when the path's ends
// meet). IndexOutOfRangeException for an empty path.
std::vector<Engine::Vector3> GetPathControlPointGenerator(std::span<const Engine::Vector3> path);
// The point at delta (0..1) on the Catmull-Rom chain through the control points;
// IndexOutOfRangeException for fewer than 4 points or a delta outside the chain.
Engine::Vector3 GetPathInterpValue(std::span<const Engine::Vector3> points, float delta);
// About one sample per 4 units of path through the way points; the last way point is the last sample.
std::vector<Engine::Vector3> GetCurvePathPoints(std::span<const Engine::Vector3> wayPoints);

// --- Angles and interpolations (t clamped by the interpolation) ---
Engine::Vector2 MoveTowardsAngle(Engine::Vector2 from, Engine::Vector2 to, float delta);
Engine::Vector3 MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float delta);
float Hermite(float start, float end, float delta);
Engine::Vector2 Hermite(Engine::Vector2 start, Engine::Vector2 end, float delta);
Engine::Vector3 Hermite(Engine::Vector3 start, Engine::Vector3 end, float delta);
float Sinerp(float start, float end, float delta);
Engine::Vector2 Sinerp(Engine::Vector2 start, Engine::Vector2 end, float delta);
Engine::Vector3 Sinerp(Engine::Vector3 start, Engine::Vector3 end, float delta);
float Coserp(float start, float end, float delta);
Engine::Vector2 Coserp(Engine::Vector2 start, Engine::Vector2 end, float delta);
Engine::Vector3 Coserp(Engine::Vector3 start, Engine::Vector3 end, float delta);
// Overshoots, then settles on end.
float Berp(float start, float end, float delta);
Engine::Vector2 Berp(Engine::Vector2 start, Engine::Vector2 end, float delta);
Engine::Vector3 Berp(Engine::Vector3 start, Engine::Vector3 end, float delta);
float SmoothStep(float value, float min, float max);
Engine::Vector2 SmoothStep(Engine::Vector2 value, float min, float max);
Engine::Vector3 SmoothStep(Engine::Vector3 value, float min, float max);
float Bounce(float x);
Engine::Vector2 Bounce(Engine::Vector2 vector);
Engine::Vector3 Bounce(Engine::Vector3 vector);
// Angles in degrees the shorter way round; the result is not wrapped into [0, 360).
float Clerp(float start, float end, float delta);
Engine::Vector3 Clerp(Engine::Vector3 start, Engine::Vector3 end, float delta);

// --- Comparisons and numbers ---
// |value - about| < range (FloatPrecision by default).
bool Approx(float value, float about);
bool Approx(float value, float about, float range);
// |value - about|² < range².
bool Approx(Engine::Vector3 value, Engine::Vector3 about);
bool Approx(Engine::Vector3 value, Engine::Vector3 about, float range);
// 2 to the power n.
double Exp2(double n);
// Halves to even; 0 for magnitudes below FloatPrecision. ArgumentOutOfRangeException when the
// rounding would need more than 15 decimal places.
double RoundToSignificantDigits(double value, int32_t digits);
float RoundToSignificantDigitsFloat(float value, int32_t digits);
float Linear01(float value, float min, float max);
float Linear01Clamped(float value, float min, float max);
float Linear(float value, float min, float max, float outputMin, float outputMax);
float LinearClamped(float value, float min, float max, float outputMin, float outputMax);
float ClampMin0(float value);
float ClampMin(float value, float min);
float ClampMax0(float value);
float ClampMax(float value, float max);

}  // namespace Veko::Maths::MathUtil
