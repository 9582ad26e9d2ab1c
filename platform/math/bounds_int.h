#pragma once
// Box of integer cells: position (minimum corner) and size; the maximum corner is exclusive.
// Min/Max read the smaller and larger corner, so a negative size still spans the same cells.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"
#include "platform/math/vector3.h"
#include "platform/math/vector3_int.h"

namespace Engine {

class BoundsInt {
public:
    constexpr BoundsInt() = default;
    constexpr BoundsInt(Vector3Int position, Vector3Int size) : position_(position), size_(size) {}
    constexpr BoundsInt(int32_t x, int32_t y, int32_t z, int32_t sizeX, int32_t sizeY, int32_t sizeZ)
        : position_(x, y, z), size_(sizeX, sizeY, sizeZ) {}

    Vector3Int Position() const { return position_; }
    void Position(Vector3Int value) { position_ = value; }
    Vector3Int Size() const { return size_; }
    void Size(Vector3Int value) { size_ = value; }
    int32_t X() const { return position_.X; }
    void X(int32_t value) { position_.X = value; }
    int32_t Y() const { return position_.Y; }
    void Y(int32_t value) { position_.Y = value; }
    int32_t Z() const { return position_.Z; }
    void Z(int32_t value) { position_.Z = value; }
    Vector3 Center() const {
        return {position_.X + size_.X / 2.0f, position_.Y + size_.Y / 2.0f, position_.Z + size_.Z / 2.0f};
    }

    int32_t XMin() const { return Mathf::Min(position_.X, position_.X + size_.X); }
    int32_t YMin() const { return Mathf::Min(position_.Y, position_.Y + size_.Y); }
    int32_t ZMin() const { return Mathf::Min(position_.Z, position_.Z + size_.Z); }
    int32_t XMax() const { return Mathf::Max(position_.X, position_.X + size_.X); }
    int32_t YMax() const { return Mathf::Max(position_.Y, position_.Y + size_.Y); }
    int32_t ZMax() const { return Mathf::Max(position_.Z, position_.Z + size_.Z); }
    Vector3Int Min() const { return {XMin(), YMin(), ZMin()}; }
    // Keeps the maximum corner in place.
    void Min(Vector3Int value) { SetMinMax(value, Max()); }
    Vector3Int Max() const { return {XMax(), YMax(), ZMax()}; }
    void Max(Vector3Int value) { SetMinMax(Min(), value); }

    void SetMinMax(Vector3Int minPosition, Vector3Int maxPosition) {
        position_ = minPosition;
        size_ = maxPosition - minPosition;
    }
    // Shrinks this box to lie inside bounds.
    void ClampToBounds(const BoundsInt& bounds);

    // Minimum corner inclusive, maximum corner exclusive.
    bool Contains(Vector3Int p) const {
        return p.X >= XMin() && p.Y >= YMin() && p.Z >= ZMin() && p.X < XMax() && p.Y < YMax() && p.Z < ZMax();
    }
    // Every cell inside: x varying fastest, then y, then z.
    std::vector<Vector3Int> AllPositionsWithin() const;

    friend constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) = default;

    // "Position: (0, 0, 0), Size: (0, 0, 0)".
    String ToString() const;
    String ToString(const String& format) const;

private:
    Vector3Int position_;
    Vector3Int size_;
};

std::ostream& operator<<(std::ostream& os, const BoundsInt& b);

}  // namespace Engine
