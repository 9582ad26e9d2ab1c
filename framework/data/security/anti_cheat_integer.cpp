/*
 * Serialises integer members as plain values, so saved data does not depend on the key in force
 * when it was written, and provides the instantiations the header declares extern.
 */
#include "framework/data/security/anti_cheat_integer.h"

#include "framework/data/security/detail/anti_cheat_value_impl.h"
#include "framework/data/security/serialization_info.h"

namespace Veko::Data::Security {

template <AntiCheatIntegral T>
AntiCheatInteger<T>::AntiCheatInteger(const SerializationInfo& info) : value_(Scramble(info.GetValue<T>("Value"))) {}

template <AntiCheatIntegral T>
void AntiCheatInteger<T>::GetObjectData(SerializationInfo& info) const {
    info.AddValue("Value", Value());
}

// The list must cover each type AntiCheatIntegral admits; a type left out would compile in callers
// but fail to link.
#define VEKO_ANTI_CHEAT_INTEGER(T)                      \
    template class AntiCheatScalar<AntiCheatInteger<T>, T>; \
    template class AntiCheatInteger<T>;
VEKO_ANTI_CHEAT_INTEGER(uint8_t)
VEKO_ANTI_CHEAT_INTEGER(char16_t)
VEKO_ANTI_CHEAT_INTEGER(int16_t)
VEKO_ANTI_CHEAT_INTEGER(int32_t)
VEKO_ANTI_CHEAT_INTEGER(int64_t)
#undef VEKO_ANTI_CHEAT_INTEGER

}  // namespace Veko::Data::Security
