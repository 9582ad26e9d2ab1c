#pragma once
// Types of an assembly by predicate and by attribute, in the assembly's type order. The assembly
// must be present (else the null-reference error), and so must the predicate when it is called.
#include <rttr/type.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"
#include "platform/lang/type_caches.h"

namespace Veko::Extension::AssemblyExtension {

using AssemblyRef = std::shared_ptr<const ::Veko::Types::Assembly>;
using TypePredicate = std::function<bool(const rttr::type&)>;

std::vector<rttr::type> GetTypes(const AssemblyRef& assembly, const TypePredicate& predicate);

namespace Detail {
// Whether the type carries an attribute of type A, its base classes' included.
template <typename A>
bool CarriesAttribute(const rttr::type& type) {
    return Engine::Reflection::HasAttribute<A>(Engine::Reflection::AttributesWithInherited(type));
}
}  // namespace Detail

template <typename A>
std::vector<rttr::type> GetTypesWithAttribute(const AssemblyRef& assembly) {
    return GetTypes(assembly, [](const rttr::type& t) { return Detail::CarriesAttribute<A>(t); });
}
// Those that carry one and satisfy the predicate (tested only on those that carry one).
template <typename A>
std::vector<rttr::type> GetTypesWithAttribute(const AssemblyRef& assembly, const TypePredicate& predicate) {
    return GetTypes(assembly, [&](const rttr::type& t) {
        if (!Detail::CarriesAttribute<A>(t)) return false;
        if (!predicate) throw Engine::NullReferenceException();
        return predicate(t);
    });
}
// The first type carrying an A; an invalid type when none does.
template <typename A>
rttr::type GetTypeWithAttribute(const AssemblyRef& assembly) {
    if (!assembly) throw Engine::NullReferenceException();
    for (const rttr::type& t : assembly->GetTypes())
        if (Detail::CarriesAttribute<A>(t)) return t;
    return rttr::type::get_by_name("");
}

}  // namespace Veko::Extension::AssemblyExtension
