/*
 * Implements the Vector2Int members that need the full Vector3Int type, exceptions, or the shared
 * hash and format helpers.
 */
#include "platform/math/vector2_int.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"
#include "platform/math/vector3_int.h"

namespace Engine {

// Lives here because the header only forward-declares Vector3Int, and building one needs its
// definition.
Vector2Int::operator Vector3Int() const { return {X, Y, 0}; }

int32_t& Vector2Int::operator[](int index) {
    switch (index) {
        case 0: return X;
        case 1: return Y;
        default: Detail::ThrowIndex("Invalid Vector2Int index!");
    }
}

// Reuses the checked switch above and returns a copy.
int32_t Vector2Int::operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

Vector2Int operator/(Vector2Int a, int32_t d) {
    // Integer division by zero is undefined in C++, so it is turned into an exception first.
    if (d == 0) throw DivideByZeroException();
    // (-7, 7) / 2 gives (-3, 3).
    return {a.X / d, a.Y / d};
}

String Vector2Int::ToString() const { return ToString(String()); }
String Vector2Int::ToString(const String& format) const { return Detail::FormatInts({X, Y}, format); }

std::ostream& operator<<(std::ostream& os, Vector2Int v) { return os << v.ToString(); }

}  // namespace Engine

std::size_t std::hash<Engine::Vector2Int>::operator()(Engine::Vector2Int v) const noexcept {
    return Engine::Detail::HashCombine(std::hash<int32_t>()(v.X), std::hash<int32_t>()(v.Y));
}
