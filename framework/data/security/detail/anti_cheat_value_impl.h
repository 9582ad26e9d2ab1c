/*
 * Connects the scrambled types to boxed variants: the plain value is taken out with Plain() for
 * conversion and ordering, while equality is decided on the scrambled type itself.
 */
#pragma once
// Out-of-line members of AntiCheatScalar, included only by the sources that instantiate the
// scrambled types.
#include <rttr/type.h>
#include <rttr/variant.h>

#include "framework/data/security/anti_cheat_value.h"
#include "platform/lang/boxed.h"
#include "platform/lang/convert.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security {

template <typename Self, typename T>
rttr::variant AntiCheatScalar<Self, T>::ToType(const rttr::type& type, const Engine::CultureInfo& provider) const {
    return Engine::Convert::ChangeType(rttr::variant(Plain()), type, Provider(provider));
}

template <typename Self, typename T>
int32_t AntiCheatScalar<Self, T>::CompareTo(const rttr::variant& obj) const {
    // A null box sorts before every value, so this value counts as greater.
    if (Engine::Boxed::IsNull(obj)) return 1;
    // Ordering accepts a boxed T and throws for a boxed Self, whereas Equals below accepts a boxed
    // Self.
    if (obj.is_type<T>()) {
        if constexpr (std::is_same_v<T, Engine::String>)
            return Plain().CompareTo(obj.get_value<Engine::String>());  // culture-aware, as text orders itself
        else
            return CompareTo(obj.get_value<T>());
    }
    throw Engine::ArgumentException(Engine::String("Object must be of type ") +
                                    Engine::Boxed::TypeName(rttr::type::get<T>()) + Engine::String("."));
}

template <typename Self, typename T>
bool AntiCheatScalar<Self, T>::Equals(const rttr::variant& obj) const {
    // The type test must come first, as get_value<Self>() needs a matching box. The cast makes the
    // comparison use the operator of Self.
    return Engine::Boxed::Is<Self>(obj) && static_cast<const Self&>(*this) == obj.get_value<Self>();
}

}  // namespace Veko::Data::Security
