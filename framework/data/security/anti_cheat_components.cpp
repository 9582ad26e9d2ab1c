/*
 * Holds the serialisation and boxed comparison of the scrambled component types, and instantiates
 * the template for the five plain types it supports.
 */
#include "framework/data/security/anti_cheat_components.h"

#include <rttr/variant.h>

#include "framework/data/security/serialization_info.h"
#include "platform/lang/boxed.h"

namespace Veko::Data::Security {

template <typename T>
AntiCheatComponents<T>::AntiCheatComponents(const SerializationInfo& info) {
    // Reads plain floats by name and scrambles each through the cFloat setter, mirroring what
    // GetObjectData writes.
    for (size_t i = 0; i < Count; ++i) components_[i].Value(info.GetValue<float>(Layout::Names[i]));
}

template <typename T>
void AntiCheatComponents<T>::GetObjectData(SerializationInfo& info) const {
    for (size_t i = 0; i < Count; ++i) info.AddValue(Layout::Names[i], components_[i].Value());
}

template <typename T>
bool AntiCheatComponents<T>::Equals(const rttr::variant& obj) const {
    // The type test must come first: get_value is valid only when the variant really holds this
    // type.
    return Engine::Boxed::Is<AntiCheatComponents>(obj) && *this == obj.get_value<AntiCheatComponents>();
}

template class AntiCheatComponents<Engine::Vector2>;
template class AntiCheatComponents<Engine::Vector3>;
template class AntiCheatComponents<Engine::Vector4>;
template class AntiCheatComponents<Engine::Quaternion>;
template class AntiCheatComponents<Engine::Color>;

}  // namespace Veko::Data::Security
