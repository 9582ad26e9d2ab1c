#pragma once
// A truth value kept scrambled in memory: a marker XOR the run key. Only the exact true form
// reads true; never-written (zero) storage reads false.
#include <cstdint>
#include <functional>

#include "framework/data/security/anti_cheat_value.h"
#include "framework/data/security/c_global.h"

namespace Veko::Data::Security {

class cBool : public AntiCheatScalar<cBool, bool> {
    using Scalar = AntiCheatScalar<cBool, bool>;

public:
    // Both below 65536, so below every key.
    static constexpr int32_t TrueMarker = 0x5A3C;
    static constexpr int32_t FalseMarker = 0x2C91;

    cBool() = default;
    cBool(bool value) { Value(value); }  // NOLINT: implicit, as the plain type
    explicit cBool(const SerializationInfo& info);
    operator bool() const { return Value(); }

    bool Value() const { return value_ == (TrueMarker ^ cGlobal::Key()); }
    void Value(bool value) { value_ = (value ? TrueMarker : FalseMarker) ^ cGlobal::Key(); }

    static cBool TryParseAntiCheat(bool value) { return cBool(value); }
    static bool TryParseSource(cBool value) { return value.Value(); }

    friend bool operator==(const cBool& a, const cBool& b) { return a.value_ == b.value_; }
    friend bool operator==(const cBool& a, bool b) { return a.Value() == b; }
    bool Equals(const cBool& other) const { return *this == other; }
    bool Equals(bool other) const { return Value() == other; }
    using Scalar::Equals;
    int32_t GetHashCode() const { return Value() ? 1 : 0; }
    Engine::String ToString() const { return Engine::String(Value() ? "True" : "False"); }
    Engine::String ToString(const Engine::CultureInfo&) const { return ToString(); }

    // Writes the plain value under "Value".
    void GetObjectData(SerializationInfo& info) const;

private:
    int32_t value_ = 0;
};

}  // namespace Veko::Data::Security

template <>
struct std::hash<Veko::Data::Security::cBool> {
    size_t operator()(const Veko::Data::Security::cBool& v) const noexcept { return std::hash<bool>()(v.Value()); }
};
