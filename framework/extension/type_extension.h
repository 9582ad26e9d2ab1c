#pragma once
// Extension operations on a reflected type (rttr::type): default values, nullability, sub-types
// and attribute-marked types of an assembly, element types of collections, members by declared
// type or attribute, and the interface test.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/lang/reflection.h"
#include "platform/lang/string.h"
#include "platform/lang/type_caches.h"

namespace Veko::Extension::TypeExtension {

// The assembly that holds the extension library (the default one) and its types, both taken at
// the first use of either; each may be replaced. Main thread only once replaced.
std::shared_ptr<const ::Veko::Types::Assembly> Assembly();
void Assembly(std::shared_ptr<const ::Veko::Types::Assembly> value);
const std::vector<rttr::type>& Types();
void Types(std::vector<rttr::type> value);

// A new zero value for a value type (numbers, bools, chars, enums, registered value classes);
// an invalid variant (null) for text, pointers and shared references.
rttr::variant DefaultValue(const rttr::type& type);
// False for value types, true for text, pointers and shared references.
bool IsNullableType(const rttr::type& type);
// Every type of the base type's assembly (the cached Types when that is the cached Assembly) other
// than `type` and assignable to it, in the assembly's order.
std::vector<rttr::type> GetSubTypes(const rttr::type& type);
// The types of the attribute type's assembly that carry an attribute of that type (inherited
// attributes included), in the assembly's order.
std::vector<rttr::type> GetDefinedTypes(const rttr::type& attributeType);
// False when the type is itself an interface; else whether it derives from the interface.
bool ImplementsInterface(const rttr::type& type, const rttr::type& interfaceType);
template <typename T>
bool ImplementsInterface(const rttr::type& type) {
    return ImplementsInterface(type, rttr::type::get<T>());
}

namespace Detail {
// The invalid type that stands for "no type".
rttr::type InvalidType();
template <typename T>
concept Iterable = requires(const T& t) {
    std::begin(t);
    std::end(t);
};
template <typename T>
concept Keyed = Iterable<T> && requires { typename T::mapped_type; };
template <typename T>
struct ArrayElement {
    using type = void;
};
template <typename T, std::size_t N>
struct ArrayElement<T[N]> {
    using type = T;
};
}  // namespace Detail

// The element type of an enumerable type: the mapped type of a dictionary, the element type of
// any other generic collection or array; an invalid type for text (enumerable but not generic)
// and for everything that is not enumerable.
template <typename T>
rttr::type GetEnumerableElementType() {
    if constexpr (std::is_array_v<T>) {
        return rttr::type::get<typename Detail::ArrayElement<T>::type>();
    } else if constexpr (Detail::Keyed<T>) {
        return rttr::type::get<typename T::mapped_type>();
    } else if constexpr (std::is_same_v<T, Engine::String> || std::is_same_v<T, std::u16string>) {
        return Detail::InvalidType();
    } else if constexpr (Detail::Iterable<T> && requires { typename T::value_type; }) {
        return rttr::type::get<typename T::value_type>();
    } else {
        return Detail::InvalidType();
    }
}
template <typename T>
bool IsEnumerableCollection() {
    return std::is_array_v<T> || (Detail::Iterable<T> && !std::is_same_v<T, Engine::String>);
}

// Public (instance and static) properties or fields whose declared type is exactly `memberType`.
std::vector<Engine::Reflection::Member> GetPropertiesWithType(const rttr::type& type, const rttr::type& memberType);
std::vector<Engine::Reflection::Member> GetFieldsWithType(const rttr::type& type, const rttr::type& memberType);

// Each member (all binding flags) carrying attributes of kind A, with those attributes, in member
// order. An ordered list of pairs stands for the dictionary: members are not hashable.
template <typename M, typename A>
using AttributeTable = std::vector<std::pair<M, std::vector<A>>>;

namespace Detail {
template <typename A>
std::vector<A> AttributesOfKind(const std::vector<rttr::variant>& attributes) {
    std::vector<A> found;
    const rttr::type wanted = rttr::type::get<A>();
    for (const auto& a : attributes) {
        if (a.is_type<A>()) found.push_back(a.get_value<A>());
        else if (a.get_type().is_derived_from(wanted))
            if (const A* p = rttr::instance(a).try_convert<A>()) found.push_back(*p);
    }
    return found;
}
template <typename A, typename M, typename Members, typename Attrs>
AttributeTable<M, A> Table(const Members& members, Attrs attrs) {
    AttributeTable<M, A> table;
    for (const auto& m : members) {
        auto found = AttributesOfKind<A>(attrs(m));
        if (!found.empty()) table.emplace_back(m, std::move(found));
    }
    return table;
}
}  // namespace Detail

template <typename A>
AttributeTable<Engine::Reflection::Member, A> GetFieldsWithAttribute(const rttr::type& type) {
    return Detail::Table<A, Engine::Reflection::Member>(
        Engine::Reflection::Fields(type, Engine::BindingFlags::All),
        [](const Engine::Reflection::Member& m) { return m.Attributes(); });
}
template <typename A>
AttributeTable<Engine::Reflection::Member, A> GetPropertiesWithAttribute(const rttr::type& type) {
    return Detail::Table<A, Engine::Reflection::Member>(
        Engine::Reflection::Properties(type, Engine::BindingFlags::All),
        [](const Engine::Reflection::Member& m) { return m.Attributes(); });
}
template <typename A>
AttributeTable<rttr::method, A> GetMethodsWithAttribute(const rttr::type& type) {
    return Detail::Table<A, rttr::method>(
        Engine::Reflection::Methods(type, Engine::BindingFlags::All),
        [](const rttr::method& m) { return Engine::Reflection::AttributesOf(m); });
}

}  // namespace Veko::Extension::TypeExtension
