/*
 * Tests rectangles for containment and overlap, including ones with negative width or height, and
 * maps points to and from normalised coordinates. The allowInverse overloads defer to the plain
 * versions when the flag is false.
 */
#include "platform/math/rect.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"

namespace Engine {

namespace {

// The rectangle with a non-negative size covering the same area.
Rect OrderMinMax(Rect r) {
    // The old minimum is saved first because the next call overwrites it.
    if (r.XMin() > r.XMax()) {
        const float t = r.XMin();
        r.XMin(r.XMax());
        r.XMax(t);
    }
    if (r.YMin() > r.YMax()) {
        const float t = r.YMin();
        r.YMin(r.YMax());
        r.YMax(t);
    }
    return r;
}

}  // namespace

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // With a negative width the comparisons flip, but XMin stays inclusive and XMax exclusive: for
    // XMin 10 and XMax 6, 10 is inside and 6 is not. z is ignored.
    const bool xAxis = (width_ < 0.0f && point.X <= XMin() && point.X > XMax()) ||
                       (width_ >= 0.0f && point.X >= XMin() && point.X < XMax());
    const bool yAxis = (height_ < 0.0f && point.Y <= YMin() && point.Y > YMax()) ||
                       (height_ >= 0.0f && point.Y >= YMin() && point.Y < YMax());
    return xAxis && yAxis;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    // Ordering works on copies, so neither rectangle changes.
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& r, Vector2 n) {
    // With x edges 10 and 20, n.X = 0.25 gives 12.5; PointToNormalized takes 12.5 back to 0.25.
    return {Mathf::Lerp(r.x_, r.XMax(), n.X), Mathf::Lerp(r.y_, r.YMax(), n.Y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.x_, r.XMax(), p.X), Mathf::InverseLerp(r.y_, r.YMax(), p.Y)};
}

String Rect::ToString() const { return ToString(String()); }

String Rect::ToString(const String& format) const {
    const std::string f = String::IsNullOrEmpty(format) ? std::string("F2") : format.ToUtf8();
    return String(std::string_view("(x:" + Detail::FormatFloat(x_, f) + ", y:" + Detail::FormatFloat(y_, f) +
                                   ", width:" + Detail::FormatFloat(width_, f) +
                                   ", height:" + Detail::FormatFloat(height_, f) + ")"));
}

std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.ToString(); }

}  // namespace Engine

std::size_t std::hash<Engine::Rect>::operator()(const Engine::Rect& r) const noexcept {
    return Engine::Detail::HashFloats(r.X(), r.Y(), r.Width(), r.Height());
}
