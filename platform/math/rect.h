#pragma once
// 2D rectangle of floats given by its x, y (the minimum corner) and size. Width and height may be
// negative; XMin/XMax etc. then read the signed edges as stored. == is exact.
#include <cstddef>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Engine {

class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x_(position.X), y_(position.Y), width_(size.X), height_(size.Y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float X() const { return x_; }
    void X(float value) { x_ = value; }
    float Y() const { return y_; }
    void Y(float value) { y_ = value; }
    float Width() const { return width_; }
    void Width(float value) { width_ = value; }
    float Height() const { return height_; }
    void Height(float value) { height_ = value; }
    Vector2 Position() const { return {x_, y_}; }
    void Position(Vector2 value) { x_ = value.X, y_ = value.Y; }
    Vector2 Size() const { return {width_, height_}; }
    void Size(Vector2 value) { width_ = value.X, height_ = value.Y; }
    Vector2 Center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }
    // Moves the rectangle, keeping its size.
    void Center(Vector2 value) { x_ = value.X - width_ / 2.0f, y_ = value.Y - height_ / 2.0f; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    void Min(Vector2 value) { XMin(value.X), YMin(value.Y); }
    Vector2 Max() const { return {XMax(), YMax()}; }
    void Max(Vector2 value) { XMax(value.X), YMax(value.Y); }
    // Setting one edge keeps the opposite edge in place.
    float XMin() const { return x_; }
    void XMin(float value) {
        const float oldXMax = XMax();
        x_ = value;
        width_ = oldXMax - x_;
    }
    float YMin() const { return y_; }
    void YMin(float value) {
        const float oldYMax = YMax();
        y_ = value;
        height_ = oldYMax - y_;
    }
    float XMax() const { return width_ + x_; }
    void XMax(float value) { width_ = value - x_; }
    float YMax() const { return height_ + y_; }
    void YMax(float value) { height_ = value - y_; }

    void Set(float x, float y, float width, float height) { *this = Rect(x, y, width, height); }

    // Minimum edges inclusive, maximum edges exclusive. With allowInverse a negative size counts.
    bool Contains(Vector2 point) const {
        return point.X >= XMin() && point.X < XMax() && point.Y >= YMin() && point.Y < YMax();
    }
    bool Contains(Vector3 point) const { return Contains(Vector2(point.X, point.Y)); }
    bool Contains(Vector3 point, bool allowInverse) const;
    bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // Point at normalised coordinates (0..1 clamped) inside the rectangle, and the reverse.
    static Vector2 NormalizedToPoint(const Rect& rectangle, Vector2 normalizedRectCoordinates);
    static Vector2 PointToNormalized(const Rect& rectangle, Vector2 point);

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;

    // "(x:0.00, y:0.00, width:0.00, height:0.00)"; a format applies to each number.
    String ToString() const;
    String ToString(const String& format) const;

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace Engine

template <>
struct std::hash<Engine::Rect> {
    std::size_t operator()(const Engine::Rect& r) const noexcept;
};
