/*
 * Stores a polygon collider's outlines as a list of paths and exposes them to the physics code
 * through Shape. Points is a shorthand for path 0 and writes through SetPath. Each way of changing
 * the list ends in ShapeChanged, which any new mutator must call too.
 */
#include "platform/physics/polygon_collider2d.h"

#include <string>

#include "platform/lang/exceptions.h"
#include "platform/physics/detail/physics_world.h"

namespace Engine {

namespace {
void CheckIndex(int32_t index, int32_t count) {
    if (index < 0 || index >= count) {
        throw ArgumentOutOfRangeException("index", "Path index out of range.", String(std::to_string(index)));
    }
}
}  // namespace

// A unit square, so a fresh collider has a shape.
PolygonCollider2D::PolygonCollider2D()
    : paths_{{Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)}} {}

void PolygonCollider2D::PathCount(int32_t value) {
    if (value < 0) throw ArgumentOutOfRangeException("value", "The path count cannot be negative.");
    paths_.resize(static_cast<size_t>(value));
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::Points() const {
    // The function returns a reference, so it needs an object that outlives the call when there is
    // no path 0.
    static const std::vector<Vector2> none;
    return paths_.empty() ? none : paths_.front();
}

void PolygonCollider2D::Points(const std::vector<Vector2>& value) {
    // SetPath refuses index 0 on an empty list, so the path has to exist first.
    if (paths_.empty()) paths_.resize(1);
    SetPath(0, value);
}

std::vector<Vector2> PolygonCollider2D::GetPath(int32_t index) const {
    CheckIndex(index, PathCount());
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int32_t index, const std::vector<Vector2>& points) {
    CheckIndex(index, PathCount());
    for (const Vector2& p : points) Detail::CheckFinite(Vector3(p), "points");
    paths_[static_cast<size_t>(index)] = points;
    ShapeChanged();
}

void PolygonCollider2D::Paths(const std::vector<std::vector<Vector2>>& value) {
    // All points are checked before the assignment, so a bad value in the last path leaves the old
    // list untouched.
    for (const auto& path : value) {
        for (const Vector2& p : path) Detail::CheckFinite(Vector3(p), "value");
    }
    paths_ = value;
    ShapeChanged();
}

int32_t PolygonCollider2D::GetTotalPointCount() const {
    size_t n = 0;
    for (const auto& p : paths_) n += p.size();
    return static_cast<int32_t>(n);
}

Detail::Collider2DShape PolygonCollider2D::Shape() const {
    Detail::Collider2DShape s = BaseShape(Detail::Collider2DShape::Kind::Polygon);
    // Lends the list without copying it, so the returned shape must not be used after this
    // collider is gone.
    s.Paths = &paths_;
    return s;
}

}  // namespace Engine
