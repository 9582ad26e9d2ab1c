/*
 * Carries floating members through serialisation as plain values, scrambled again under the
 * current key on reading, and holds the instantiation of each layout that the header declares
 * extern.
 */
#include "framework/data/security/anti_cheat_floating.h"

#include "framework/data/security/detail/anti_cheat_value_impl.h"
#include "framework/data/security/serialization_info.h"

namespace Veko::Data::Security {

template <typename Layout>
AntiCheatFloating<Layout>::AntiCheatFloating(const SerializationInfo& info) {
    Value(info.GetValue<T>("Value"));
}

template <typename Layout>
void AntiCheatFloating<Layout>::GetObjectData(SerializationInfo& info) const {
    info.AddValue("Value", Value());
}

// A new layout needs its own line below, or its serialisation members have no definition to link
// against.
#define VEKO_ANTI_CHEAT_FLOATING(Layout)                                      \
    template class AntiCheatScalar<AntiCheatFloating<Layout>, Layout::Plain>; \
    template class AntiCheatFloating<Layout>;
VEKO_ANTI_CHEAT_FLOATING(FloatIntBytesUnion)
VEKO_ANTI_CHEAT_FLOATING(DoubleIntBytesUnion)
VEKO_ANTI_CHEAT_FLOATING(DecimalIntBytesUnion)
#undef VEKO_ANTI_CHEAT_FLOATING

}  // namespace Veko::Data::Security
