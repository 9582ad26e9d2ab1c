/*
 * Implements the checked indexing, exact equality, hashing and text output of the four-float
 * vector.
 */
#include "platform/math/vector4.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"

namespace Engine {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return X;
        case 1: return Y;
        case 2: return Z;
        case 3: return W;
        default: Detail::ThrowIndex("Invalid Vector4 index!");
    }
}

// Reuses the writable overload's switch and range check; the value is only read and returned as a
// copy.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

// Compares component by component and stops at the first difference; it must agree with the hash
// below, since std::equal_to calls it for keyed containers.
bool Vector4::Equals(Vector4 other) const {
    return Detail::FloatEquals(X, other.X) && Detail::FloatEquals(Y, other.Y) && Detail::FloatEquals(Z, other.Z) &&
           Detail::FloatEquals(W, other.W);
}

String Vector4::ToString() const { return ToString(String()); }
String Vector4::ToString(const String& format) const { return Detail::FormatFloats({X, Y, Z, W}, format, "F2"); }

std::ostream& operator<<(std::ostream& os, Vector4 v) { return os << v.ToString(); }

}  // namespace Engine

std::size_t std::hash<Engine::Vector4>::operator()(Engine::Vector4 v) const noexcept {
    // Takes all four components, W included, so vectors that differ only in W are still told apart
    // by Equals.
    return Engine::Detail::HashFloats(v.X, v.Y, v.Z, v.W);
}
