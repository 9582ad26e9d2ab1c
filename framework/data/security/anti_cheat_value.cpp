/*
 * Holds the hashing shared by the scrambled numbers, and the serialisation of the boolean member,
 * which travels as a plain bool. Keeping the boxing here spares the header the reflection
 * templates.
 */
#include "framework/data/security/anti_cheat_value.h"

#include <rttr/variant.h>

#include "framework/data/security/anti_cheat_bool.h"
#include "framework/data/security/detail/anti_cheat_value_impl.h"
#include "framework/data/security/serialization_info.h"
#include "platform/lang/boxed.h"

namespace Veko::Data::Security {

template <typename T>
int32_t AntiCheatDetail::PlainHash(const T& value) {
    // A decimal bypasses boxing and keeps the low 32 bits of its std::hash.
    if constexpr (std::is_same_v<T, Engine::Decimal>)
        return static_cast<int32_t>(std::hash<Engine::Decimal>()(value));
    else
        return Engine::Boxed::GetHashCode(rttr::variant(value));
}

// PlainHash is defined only in this file, so each type hashed elsewhere needs a line here to link.
// Text is absent because cString hashes its own decrypted string.
template int32_t AntiCheatDetail::PlainHash(const uint8_t&);
template int32_t AntiCheatDetail::PlainHash(const char16_t&);
template int32_t AntiCheatDetail::PlainHash(const int16_t&);
template int32_t AntiCheatDetail::PlainHash(const int32_t&);
template int32_t AntiCheatDetail::PlainHash(const int64_t&);
template int32_t AntiCheatDetail::PlainHash(const float&);
template int32_t AntiCheatDetail::PlainHash(const double&);
template int32_t AntiCheatDetail::PlainHash(const Engine::Decimal&);

cBool::cBool(const SerializationInfo& info) { Value(info.GetValue<bool>("Value")); }

void cBool::GetObjectData(SerializationInfo& info) const { info.AddValue("Value", Value()); }

template class AntiCheatScalar<cBool, bool>;

}  // namespace Veko::Data::Security
