/*
 * Answers questions about registered types: which can be null, what their default is, which types
 * of an assembly derive from a base or carry an attribute, and which members have a given declared
 * type. One classification, IsReferenceType, serves both the default values and the nullability
 * test. The assembly searches share TypesOfAssemblyOf, which reads a process-wide cache when the
 * type belongs to the cached assembly. That cache fills itself on first use, and the setters for
 * its two halves act independently.
 */
#include "framework/extension/type_extension.h"

#include <rttr/constructor.h>
#include <rttr/enumeration.h>

#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"

namespace Veko::Extension::TypeExtension {

namespace Detail {
rttr::type InvalidType() { return rttr::type::get_by_name(""); }
}  // namespace Detail

namespace {

template <typename... T>
bool ZeroOf(const rttr::type& type, rttr::variant& result) {
    // The fold stops at the first T equal to type, so at most one assignment runs; with no match
    // it gives false and leaves result untouched.
    return ((type == rttr::type::get<T>() ? (result = rttr::variant(T{}), true) : false) || ...);
}

// A class registered to be made as a shared reference (the default constructor policy): its
// instances live behind std::shared_ptr, so a variable of it can be null.
bool IsReferenceClass(const rttr::type& type) {
    if (!type.is_class() || type.is_wrapper()) return false;
    // The class is judged by what its registered constructors produce; one with no constructors
    // registered therefore counts as a value type.
    for (const rttr::constructor& c : type.get_constructors()) {
        const rttr::type made = c.get_instantiated_type();
        if (made.is_wrapper() || made.is_pointer()) return true;
    }
    return false;
}

bool IsReferenceType(const rttr::type& type) {
    // The constructor walk comes last because it costs more than the plain type comparisons before
    // it.
    return type == rttr::type::get<Engine::String>() || type.is_pointer() || type.is_wrapper() ||
           type == rttr::type::get<rttr::variant>() || IsReferenceClass(type);
}

}  // namespace

rttr::variant DefaultValue(const rttr::type& type) {
    if (!type.is_valid() || IsReferenceType(type)) return {};
    rttr::variant zero;
    if (ZeroOf<bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float,
               double, Engine::Decimal, Engine::DateTime>(type, zero))
        return zero;
    if (type.is_enumeration()) {
        // The enumeration's zero: its member of value 0, else 0 converted to it.
        for (const auto& v : type.get_enumeration().get_values()) {
            // ok is needed because a failed conversion also gives 0; without it, an unconvertible
            // member would pass for the zero.
            bool ok = false;
            if (v.to_int64(&ok) == 0 && ok) return v;
        }
        // Reached for an enumeration with members 1 and 2 only, for example; if 0 cannot be
        // converted either, the result is an invalid variant.
        rttr::variant number(0);
        if (number.convert(type)) return number;
        return {};
    }
    // Classes made as shared references have null for their default.
    rttr::variant made = type.create();
    if (made.is_valid() && (made.get_type().is_wrapper() || made.get_type().is_pointer())) return {};
    return made;
}

bool IsNullableType(const rttr::type& type) { return IsReferenceType(type); }

namespace {
struct Cache {
    std::shared_ptr<const ::Veko::Types::Assembly> assembly;
    std::vector<rttr::type> types;
};
// Filled once, at first use.
Cache& TheCache() {
    static Cache cache = [] {
        Cache c;
        // back() requires at least one registered assembly by the time of first use.
        c.assembly = ::Veko::Types::TypeCaches::Assemblies().back();  // the default: the framework's own
        c.types = c.assembly->GetTypes();
        return c;
    }();
    return cache;
}

// The cached list for the cached assembly, else the assembly's own.
std::vector<rttr::type> TypesOfAssemblyOf(const rttr::type& type) {
    const auto assembly = ::Veko::Types::AssemblyOf(type);
    // Compares shared pointers, so it is the same assembly object that counts. The list is
    // returned by value, so a caller's loop is unaffected if Types is replaced meanwhile.
    if (assembly == TheCache().assembly) return TheCache().types;
    return assembly->GetTypes();
}
}  // namespace

std::shared_ptr<const ::Veko::Types::Assembly> Assembly() { return TheCache().assembly; }
// Leaves the cached type list as it was; set Types as well, or searches in the new assembly read
// the earlier list.
void Assembly(std::shared_ptr<const ::Veko::Types::Assembly> value) { TheCache().assembly = std::move(value); }
// The reference is to the cache's own vector, so replacing Types invalidates iterators taken from
// it.
const std::vector<rttr::type>& Types() { return TheCache().types; }
void Types(std::vector<rttr::type> value) { TheCache().types = std::move(value); }

std::vector<rttr::type> GetSubTypes(const rttr::type& type) {
    std::vector<rttr::type> found;
    for (const auto& t : TypesOfAssemblyOf(type))
        if (t != type && t.is_derived_from(type)) found.push_back(t);
    return found;
}

std::vector<rttr::type> GetDefinedTypes(const rttr::type& attributeType) {
    std::vector<rttr::type> found;
    for (const auto& t : TypesOfAssemblyOf(attributeType)) {
        for (const rttr::variant& a : Engine::Reflection::AttributesWithInherited(t)) {
            if (a.get_type() == attributeType || a.get_type().is_derived_from(attributeType)) {
                found.push_back(t);
                // One match is enough: a type with two matching attributes is listed once.
                break;
            }
        }
    }
    return found;
}

bool ImplementsInterface(const rttr::type& type, const rttr::type& interfaceType) {
    if (Engine::Reflection::IsInterface(type) || !Engine::Reflection::IsInterface(interfaceType)) return false;
    return type != interfaceType && type.is_derived_from(interfaceType);
}

namespace {
std::vector<Engine::Reflection::Member> WithType(const std::vector<Engine::Reflection::Member>& members,
                                                 const rttr::type& memberType) {
    std::vector<Engine::Reflection::Member> found;
    for (const auto& m : members)
        if (m.Type() == memberType) found.push_back(m);
    return found;
}
}  // namespace

std::vector<Engine::Reflection::Member> GetPropertiesWithType(const rttr::type& type, const rttr::type& memberType) {
    return WithType(Engine::Reflection::Properties(type, Engine::Reflection::DefaultLookup), memberType);
}
std::vector<Engine::Reflection::Member> GetFieldsWithType(const rttr::type& type, const rttr::type& memberType) {
    return WithType(Engine::Reflection::Fields(type, Engine::Reflection::DefaultLookup), memberType);
}

}  // namespace Veko::Extension::TypeExtension
