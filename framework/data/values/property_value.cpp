/*
 * Implements stepping, comparison, hashing and text output for the integer and float property
 * wrappers. Integers compare exactly, floats through Difference with a tolerance of 1e-6, and the
 * stepping functions pass their result to From and leave the operand alone.
 */
#include "framework/data/values/property_value.h"

#include <cstring>

#include "platform/lang/convert.h"

namespace Veko::Data {

namespace {

// The single-precision difference, widened.
double Difference(float a, float b) { return static_cast<double>(std::fabs(a - b)); }

}  // namespace

// The addition is done unsigned because signed overflow is undefined; 2147483647 wraps to
// -2147483648.
std::shared_ptr<PropertyInt> PropertyInt::Increment(const PropertyInt& operand) {
    return From(static_cast<int32_t>(static_cast<uint32_t>(operand.Value()) + 1u));
}

std::shared_ptr<PropertyInt> PropertyInt::Decrement(const PropertyInt& operand) {
    return From(static_cast<int32_t>(static_cast<uint32_t>(operand.Value()) - 1u));
}

// Two null pointers are equal, and a null never equals an object; the float versions follow the
// same rule.
bool PropertyInt::AreEqual(const PropertyInt* a, const PropertyInt* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->Value() == b->Value();
}

Engine::String PropertyInt::ToString() const { return Engine::Convert::ToString(Value()); }

std::shared_ptr<PropertyFloat> PropertyFloat::Increment(const PropertyFloat& operand) {
    return From(operand.Value() + 1.0f);
}

std::shared_ptr<PropertyFloat> PropertyFloat::Decrement(const PropertyFloat& operand) {
    return From(operand.Value() - 1.0f);
}

bool PropertyFloat::AreEqual(const PropertyFloat* a, const PropertyFloat* b) {
    if (a == nullptr || b == nullptr) return a == b;
    // The tolerance is absolute: 1.0 and the next float, about 1.2e-7 away, are equal, but from 16
    // upwards neighbouring finite floats lie more than 1e-6 apart, so only identical values match.
    return Difference(a->Value(), b->Value()) < 1e-6;
}

bool PropertyFloat::AreNotEqual(const PropertyFloat* a, const PropertyFloat* b) {
    if (a == nullptr || b == nullptr) return a != b;
    return Difference(a->Value(), b->Value()) > 1e-6;
}

bool PropertyFloat::Equals(float obj) const { return Difference(Value(), obj) < 1e-6; }

int32_t PropertyFloat::GetHashCode() const {
    const float value = Value();
    // Negative zero also compares equal to 0.0f, so both zeros hash to 0 although their bits
    // differ.
    if (value == 0.0f) return 0;
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

Engine::String PropertyFloat::ToString() const {
    // The invariant culture keeps the decimal separator a point whatever the user's locale.
    return Engine::Convert::ToString(Value(), Engine::CultureInfo::InvariantCulture());
}

Engine::String PropertyFloat::ToString(const Engine::String& format) const {
    return Engine::NumberFormatter::Format(Value(), format);
}

}  // namespace Veko::Data
