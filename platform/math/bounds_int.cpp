/*
 * Clamps an integer box to another, lists its cells and formats it as text. Clamping changes the
 * stored position and size, while listing walks the half-open ranges between the ordered corners.
 */
#include "platform/math/bounds_int.h"

#include <ostream>

namespace Engine {

void BoundsInt::ClampToBounds(const BoundsInt& bounds) {
    const Vector3Int position(Mathf::Max(Mathf::Min(bounds.XMax(), position_.X), bounds.XMin()),
                              Mathf::Max(Mathf::Min(bounds.YMax(), position_.Y), bounds.YMin()),
                              Mathf::Max(Mathf::Min(bounds.ZMax(), position_.Z), bounds.ZMin()));
    // Measured from the clamped position, so that must be found first: within 0..10, a box at 8
    // with size 5 gets size 2.
    size_ = Vector3Int(Mathf::Min(bounds.XMax() - position.X, size_.X), Mathf::Min(bounds.YMax() - position.Y, size_.Y),
                       Mathf::Min(bounds.ZMax() - position.Z, size_.Z));
    position_ = position;
}

std::vector<Vector3Int> BoundsInt::AllPositionsWithin() const {
    std::vector<Vector3Int> cells;
    // A zero size on any axis gives an empty list. Size (2, 1, 1) at the origin gives (0, 0, 0),
    // then (1, 0, 0).
    for (int32_t z = ZMin(); z < ZMax(); ++z)
        for (int32_t y = YMin(); y < YMax(); ++y)
            for (int32_t x = XMin(); x < XMax(); ++x) cells.emplace_back(x, y, z);
    return cells;
}

String BoundsInt::ToString() const { return ToString(String()); }

String BoundsInt::ToString(const String& format) const {
    return String("Position: ") + position_.ToString(format) + ", Size: " + size_.ToString(format);
}

std::ostream& operator<<(std::ostream& os, const BoundsInt& b) { return os << b.ToString(); }

}  // namespace Engine
