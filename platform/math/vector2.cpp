/*
 * Implements the Vector2 members that lean on shared Detail helpers: damping, exact comparison,
 * hashing, formatting and index errors. Plain ToString and the stream operator both end in the
 * formatted overload.
 */
#include "platform/math/vector2.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"

namespace Engine {

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return X;
        case 1: return Y;
        // Nothing is returned after this call, so it must not come back.
        default: Detail::ThrowIndex("Invalid Vector2 index!");
    }
}

// Shares the switch above; the cast is only used to read, and the result is a copy.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Vector2::Equals(Vector2 other) const { return Detail::FloatEquals(X, other.X) && Detail::FloatEquals(Y, other.Y); }

String Vector2::ToString() const { return ToString(String()); }
String Vector2::ToString(const String& format) const { return Detail::FormatFloats({X, Y}, format, "F2"); }

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << v.ToString(); }

}  // namespace Engine

// Has to agree with Equals: vectors equal there must hash alike, or lookups miss.
std::size_t std::hash<Engine::Vector2>::operator()(Engine::Vector2 v) const noexcept {
    return Engine::Detail::HashFloats(v.X, v.Y);
}
