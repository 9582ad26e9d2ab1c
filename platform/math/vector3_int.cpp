/*
 * Implements the parts of the integer vector kept out of the header: checked indexing, division,
 * text output and hashing.
 */
#include "platform/math/vector3_int.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"

namespace Engine {

int32_t& Vector3Int::operator[](int index) {
    switch (index) {
        case 0: return X;
        case 1: return Y;
        case 2: return Z;
        default: Detail::ThrowIndex("Invalid Vector3Int index!");
    }
}

// The const_cast only selects the writable overload so both share one switch; the result is copied
// out and nothing is written.
int32_t Vector3Int::operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

Vector3Int operator/(Vector3Int a, int32_t d) {
    // Checked up front so a zero divisor raises an exception instead of reaching undefined integer
    // division.
    if (d == 0) throw DivideByZeroException();
    return {a.X / d, a.Y / d, a.Z / d};
}

String Vector3Int::ToString() const { return ToString(String()); }
String Vector3Int::ToString(const String& format) const { return Detail::FormatInts({X, Y, Z}, format); }

std::ostream& operator<<(std::ostream& os, Vector3Int v) { return os << v.ToString(); }

}  // namespace Engine

std::size_t std::hash<Engine::Vector3Int>::operator()(Engine::Vector3Int v) const noexcept {
    using Engine::Detail::HashCombine;
    // Hashes the exact components, which keeps the hash consistent with the member-wise ==.
    return HashCombine(HashCombine(std::hash<int32_t>()(v.X), std::hash<int32_t>()(v.Y)), std::hash<int32_t>()(v.Z));
}
