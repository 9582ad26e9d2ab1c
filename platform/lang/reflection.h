#pragma once
// Reflection over RTTR registrations: types by name, members in a stable order, attributes,
// enum members, creation by type name and implicit conversions.
//
// Member order, as the runtime's reflection gives it: the type's own members first, then those
// of its base classes from the nearest to the root, each group in registration order.
// Inherited private members and inherited static members (unless FlattenHierarchy) are left out.
#include <rttr/enumeration.h>
#include <rttr/method.h>
#include <rttr/property.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"

namespace Engine {

// Reflection's exception kinds, each with the runtime's default message.
ENGINE_DECLARE_EXCEPTION(MemberAccessException, SystemException, "Cannot access member.");
ENGINE_DECLARE_EXCEPTION(MissingMemberException, MemberAccessException, "Attempted to access a missing member.");
ENGINE_DECLARE_EXCEPTION(MissingMethodException, MissingMemberException, "Attempted to access a missing method.");

// The runtime's member-lookup flags, with its values (all four lookup flags together are 60).
enum class BindingFlags : uint32_t {
    Default = 0,
    DeclaredOnly = 2,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
    FlattenHierarchy = 64,
    All = 4 | 8 | 16 | 32,
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(BindingFlags set, BindingFlags flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// Metadata keys of registered members (see reflection_registration.h for the helpers that set them).
enum class Meta : int32_t {
    Field = 1,            // bool: the member is a field, not a property
    Attributes = 2,       // std::vector<rttr::variant>: the member's attribute objects
    NonPublicSetter = 3,  // bool: the property's setter is not public
    Interface = 4,        // bool: the class is an interface (pure virtuals; never made itself)
    Sealed = 5,           // bool: no class derives from it (static classes are sealed)
    DeclaringType = 6,    // String: the full name of the type a nested type is declared in
};

// Marks a static method registered on a sealed, non-generic, top-level type as an extension
// method of its first parameter's type.
struct ExtensionAttribute {};

namespace Reflection {

// Attribute objects of a member, method or type (Meta::Attributes), in registration order.
std::vector<rttr::variant> AttributesOf(const rttr::property& p);
std::vector<rttr::variant> AttributesOf(const rttr::method& m);
std::vector<rttr::variant> AttributesOf(const rttr::type& t);
// The type's own attributes, then those of its base classes, nearest first.
std::vector<rttr::variant> AttributesWithInherited(const rttr::type& t);
// What the type's registration says of it (Meta::Interface, Meta::Sealed, Meta::DeclaringType).
bool IsInterface(const rttr::type& t);
bool IsSealed(const rttr::type& t);
bool IsNested(const rttr::type& t);

// The first attribute that is an A (or derives from it, for RTTR_ENABLE attribute classes).
template <typename A>
std::optional<A> FindAttribute(const std::vector<rttr::variant>& attributes) {
    const rttr::type wanted = rttr::type::get<A>();
    for (const auto& a : attributes) {
        if (a.is_type<A>()) return a.get_value<A>();
        if (a.get_type().is_derived_from(wanted)) {
            if (const A* p = rttr::instance(a).try_convert<A>()) return *p;
        }
    }
    return std::nullopt;
}
template <typename A>
bool HasAttribute(const std::vector<rttr::variant>& attributes) {
    return FindAttribute<A>(attributes).has_value();
}

// A field or property of a registered type.
class Member {
public:
    explicit Member(rttr::property property) : property_(property) {}

    String Name() const;
    rttr::type Type() const { return property_.get_type(); }
    rttr::type DeclaringType() const { return property_.get_declaring_type(); }
    bool IsField() const;
    bool IsStatic() const { return property_.is_static(); }
    bool IsPublic() const { return property_.get_access_level() == rttr::access_levels::public_access; }
    bool CanRead() const { return true; }
    // A setter of any visibility (or a writable field).
    bool CanWrite() const { return !property_.is_readonly(); }
    bool IsSetterPublic() const;
    std::vector<rttr::variant> Attributes() const { return AttributesOf(property_); }
    template <typename A>
    bool HasAttribute() const { return Reflection::HasAttribute<A>(Attributes()); }
    template <typename A>
    std::optional<A> GetAttribute() const { return FindAttribute<A>(Attributes()); }

    // `target` is ignored for static members. A value of another type is converted only as
    // Boxed::AsType allows; otherwise ArgumentException. A read-only member is an ArgumentException.
    rttr::variant GetValue(const rttr::instance& target) const;
    void SetValue(const rttr::instance& target, const rttr::variant& value) const;

    const rttr::property& Property() const { return property_; }

private:
    rttr::property property_;
};

inline constexpr BindingFlags DefaultLookup = BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public;

// Null for an unknown name.
rttr::type FindType(const String& fullName);

std::vector<Member> Members(const rttr::type& type, BindingFlags flags = DefaultLookup);
std::vector<Member> Fields(const rttr::type& type, BindingFlags flags = DefaultLookup);
std::vector<Member> Properties(const rttr::type& type, BindingFlags flags = DefaultLookup);
// The first member of that name in member order (so a derived member hides a base one).
std::optional<Member> FindMember(const rttr::type& type, const String& name, BindingFlags flags = DefaultLookup);

// By name on an object's run-time type; MissingMemberException when it has no such member.
rttr::variant GetValue(const rttr::variant& target, const String& name, BindingFlags flags = BindingFlags::All);
void SetValue(const rttr::variant& target, const String& name, const rttr::variant& value,
              BindingFlags flags = BindingFlags::All);

std::vector<rttr::method> Methods(const rttr::type& type, BindingFlags flags = DefaultLookup);
template <typename A>
std::vector<rttr::method> MethodsWithAttribute(const rttr::type& type, BindingFlags flags = BindingFlags::All) {
    std::vector<rttr::method> found;
    for (const auto& m : Methods(type, flags))
        if (HasAttribute<A>(AttributesOf(m))) found.push_back(m);
    return found;
}
template <typename A>
std::vector<Member> MembersWithAttribute(const rttr::type& type, BindingFlags flags = BindingFlags::All) {
    std::vector<Member> found;
    for (const auto& m : Members(type, flags))
        if (m.HasAttribute<A>()) found.push_back(m);
    return found;
}

// Parameterless construction of a registered type: a std::shared_ptr<T> for classes registered
// with the default constructor policy, the value itself for `as_object`.
// MissingMethodException when the type has no parameterless constructor; ArgumentException for
// an unknown type.
rttr::variant CreateInstance(const rttr::type& type);
rttr::variant CreateInstance(const String& fullName);
template <typename T>
std::shared_ptr<T> Create(const String& fullName) {
    return Boxed::Unbox<std::shared_ptr<T>>(CreateInstance(fullName));
}

struct EnumMember {
    String Name;
    rttr::variant Value;
    int64_t Number = 0;  // the numeric value, signed as its underlying type
    uint64_t Bits = 0;   // the same bits read as unsigned at the underlying width
};
// Members ascending by unsigned value (so negative members come after all others).
// ArgumentException when the type is no registered enumeration.
std::vector<EnumMember> EnumMembers(const rttr::type& enumType);
template <typename E>
std::vector<EnumMember> EnumMembers() {
    return EnumMembers(rttr::type::get<E>());
}
// Exact, case-sensitive name of a member; numeric texts are not names.
bool TryParseEnum(const rttr::type& enumType, const String& name, rttr::variant& result);
template <typename E>
bool TryParseEnum(const String& name, E& result) {
    rttr::variant v;
    if (!TryParseEnum(rttr::type::get<E>(), name, v)) {
        result = E{};
        return false;
    }
    result = v.get_value<E>();
    return true;
}
// The member's name, or null when the value names no member.
String EnumName(const rttr::variant& value);

// Implicit conversion operators declared on a type (the mapper's "op_Implicit").
using Conversion = std::function<rttr::variant(const rttr::variant&)>;
void RegisterImplicitConversion(const rttr::type& from, const rttr::type& to, Conversion convert);
template <typename From, typename To>
void RegisterImplicitConversion(To (*convert)(const From&)) {
    RegisterImplicitConversion(rttr::type::get<From>(), rttr::type::get<To>(),
                               [convert](const rttr::variant& v) { return rttr::variant(convert(v.get_value<From>())); });
}
// Null when none is registered.
const Conversion* FindImplicitConversion(const rttr::type& from, const rttr::type& to);

}  // namespace Reflection
}  // namespace Engine
