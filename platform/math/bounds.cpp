/*
 * Answers point, box and ray queries by treating each axis as an interval from Min to Max, which
 * are derived from centre and extents. SqrDistance builds on ClosestPoint, and the ray test
 * narrows one range of distances axis by axis.
 */
#include "platform/math/bounds.h"

#include <ostream>
#include <utility>

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 min = Min(), max = Max();
    return point.X >= min.X && point.X <= max.X && point.Y >= min.Y && point.Y <= max.Y && point.Z >= min.Z &&
           point.Z <= max.Z;
}

bool Bounds::Intersects(const Bounds& bounds) const {
    // Boxes overlap only if their intervals do on all three axes; touching faces count.
    const Vector3 min = Min(), max = Max(), otherMin = bounds.Min(), otherMax = bounds.Max();
    return min.X <= otherMax.X && max.X >= otherMin.X && min.Y <= otherMax.Y && max.Y >= otherMin.Y &&
           min.Z <= otherMax.Z && max.Z >= otherMin.Z;
}

// A point inside is returned unchanged, which makes SqrDistance 0 there.
Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }

float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: the ray is inside the box between the largest entry and the smallest exit.
    const Vector3 origin = ray.Origin(), direction = ray.Direction(), min = Min(), max = Max();
    float tMin = -Mathf::Infinity, tMax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis];
        // A ray parallel to this slab never crosses it, and dividing could give 0 / 0 on a face.
        // It misses if it starts outside; otherwise this axis sets no limit.
        if (d == 0.0f) {
            if (o < min[axis] || o > max[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t1 = (min[axis] - o) / d, t2 = (max[axis] - o) / d;
        // A negative direction meets the max face first.
        if (t1 > t2) std::swap(t1, t2);
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
    }
    // A negative tMax means the whole box lies behind the origin.
    if (tMax < tMin || tMax < 0.0f) {
        distance = 0.0f;
        return false;
    }
    // For a box from -1 to 1, a ray along +X from x = -5 gives 4, and from the centre -1.
    distance = tMin;
    return true;
}

String Bounds::ToString() const { return ToString(String()); }

String Bounds::ToString(const String& format) const {
    return String("Center: ") + center_.ToString(format) + ", Extents: " + extents_.ToString(format);
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) { return os << b.ToString(); }

}  // namespace Engine
