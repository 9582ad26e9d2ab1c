/*
 * Keeps a corner and a signed size, and works out the edges on demand with min and max.
 * Containment, overlap and cell listing use those sorted edges, so they accept either sign of
 * size. Position and Size return the raw fields, so Position equals Min only while neither size is
 * negative.
 */
#pragma once
// 2D rectangle of integers: position (minimum corner) and size. XMin/XMax read the smaller and
// larger edge, so a negative size still spans the same cells. == is exact.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"

namespace Engine {

class RectInt {
public:
    constexpr RectInt() = default;
    constexpr RectInt(int32_t x, int32_t y, int32_t width, int32_t height)
        : x_(x), y_(y), width_(width), height_(height) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : x_(position.X), y_(position.Y), width_(size.X), height_(size.Y) {}

    int32_t X() const { return x_; }
    void X(int32_t value) { x_ = value; }
    int32_t Y() const { return y_; }
    void Y(int32_t value) { y_ = value; }
    int32_t Width() const { return width_; }
    void Width(int32_t value) { width_ = value; }
    int32_t Height() const { return height_; }
    void Height(int32_t value) { height_ = value; }
    Vector2Int Position() const { return {x_, y_}; }
    void Position(Vector2Int value) { x_ = value.X, y_ = value.Y; }
    Vector2Int Size() const { return {width_, height_}; }
    void Size(Vector2Int value) { width_ = value.X, height_ = value.Y; }
    // Dividing by 2.0f keeps the half cell: x 0 with width 3 gives 1.5.
    Vector2 Center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }

    // x 5 with width -3 reads as edges 2 and 5.
    int32_t XMin() const { return Mathf::Min(x_, x_ + width_); }
    int32_t YMin() const { return Mathf::Min(y_, y_ + height_); }
    int32_t XMax() const { return Mathf::Max(x_, x_ + width_); }
    int32_t YMax() const { return Mathf::Max(y_, y_ + height_); }
    // Setting one edge keeps the opposite edge in place.
    void XMin(int32_t value) {
        // Read before x_ changes, since XMax is derived from x_. With x 2 and width 3, XMin(0)
        // saves 5 and ends with width 5.
        const int32_t oldXMax = XMax();
        x_ = value;
        width_ = oldXMax - x_;
    }
    void YMin(int32_t value) {
        const int32_t oldYMax = YMax();
        y_ = value;
        height_ = oldYMax - y_;
    }
    // Measured from the stored x_, so a value below x_ stores a negative width.
    void XMax(int32_t value) { width_ = value - x_; }
    void YMax(int32_t value) { height_ = value - y_; }
    Vector2Int Min() const { return {XMin(), YMin()}; }
    void Min(Vector2Int value) { XMin(value.X), YMin(value.Y); }
    Vector2Int Max() const { return {XMax(), YMax()}; }
    void Max(Vector2Int value) { XMax(value.X), YMax(value.Y); }

    void SetMinMax(Vector2Int minPosition, Vector2Int maxPosition) {
        // The corners are not sorted: a minimum above the maximum stores a negative size.
        x_ = minPosition.X, y_ = minPosition.Y;
        width_ = maxPosition.X - minPosition.X, height_ = maxPosition.Y - minPosition.Y;
    }
    // Shrinks this rectangle to lie inside bounds.
    void ClampToBounds(const RectInt& bounds);

    // Minimum edges inclusive, maximum edges exclusive.
    bool Contains(Vector2Int position) const {
        // x 0 with width 3 holds 0, 1 and 2 but not 3, so adjacent rectangles share no cell and a
        // zero size holds nothing.
        return position.X >= XMin() && position.Y >= YMin() && position.X < XMax() && position.Y < YMax();
    }
    bool Overlaps(const RectInt& other) const {
        // Strict comparisons, so rectangles that merely touch along an edge do not overlap.
        return other.XMin() < XMax() && other.XMax() > XMin() && other.YMin() < YMax() && other.YMax() > YMin();
    }
    // Every cell inside, x varying fastest.
    std::vector<Vector2Int> AllPositionsWithin() const;

    // Compares stored fields: x 5, width -3 differs from x 2, width 3 although both span the same
    // cells.
    friend constexpr bool operator==(const RectInt& a, const RectInt& b) = default;

    // "(x:0, y:0, width:0, height:0)".
    String ToString() const;
    String ToString(const String& format) const;

private:
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

std::ostream& operator<<(std::ostream& os, const RectInt& r);

}  // namespace Engine
