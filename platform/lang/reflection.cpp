/*
 * Answers questions about registered types by asking RTTR, and turns RTTR's quiet failures into
 * the runtime's exceptions. Member and method lists come from Collect, which walks the chain built
 * by Hierarchy and asks for one level at a time, so their order and the filtering of inherited
 * members rest on that walk. The free GetValue and SetValue find a member on the object's run-time
 * type and hand over to Member for the access itself. The table of implicit conversions is the
 * state kept here, guarded by a reader-writer lock.
 */
#include "platform/lang/reflection.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace Engine::Reflection {
namespace detail {
void LangTypesRegistered();
}

namespace {

String ToText(rttr::string_view s) { return String(std::string_view(s.data(), s.size())); }

// A missing metadata key gives an invalid variant, which fails the type test, so an unset flag
// reads as false.
bool MetaFlag(const rttr::variant& v) { return v.is_type<bool>() && v.get_value<bool>(); }

std::vector<rttr::variant> AttributeList(const rttr::variant& meta) {
    if (meta.is_type<std::vector<rttr::variant>>()) return meta.get_value<std::vector<rttr::variant>>();
    return {};
}

rttr::filter_items Filter(BindingFlags flags) {
    // Limited to the level asked for, because Collect visits the bases itself and would otherwise
    // list their members twice. RTTR returns nothing unless an instance or static flag and an
    // access flag are both present, so BindingFlags::Default finds no members.
    rttr::filter_items f = rttr::filter_item::declared_only;
    if (HasFlag(flags, BindingFlags::Instance)) f |= rttr::filter_item::instance_item;
    if (HasFlag(flags, BindingFlags::Static)) f |= rttr::filter_item::static_item;
    if (HasFlag(flags, BindingFlags::Public)) f |= rttr::filter_item::public_access;
    if (HasFlag(flags, BindingFlags::NonPublic)) f |= rttr::filter_item::non_public_access;
    return f;
}

// The type, then its bases from the nearest to the root (RTTR lists the root first).
std::vector<rttr::type> Hierarchy(const rttr::type& type, BindingFlags flags) {
    std::vector<rttr::type> chain{type.get_raw_type()};
    if (HasFlag(flags, BindingFlags::DeclaredOnly)) return chain;
    auto bases = type.get_raw_type().get_base_classes();
    std::vector<rttr::type> list(bases.begin(), bases.end());
    // For C deriving from B deriving from A, RTTR gives A, B, and the reversed copy makes the
    // chain C, B, A.
    chain.insert(chain.end(), list.rbegin(), list.rend());
    return chain;
}

// Inherited members the runtime does not show: private ones, and static ones unless flattened.
template <typename M>
bool VisibleWhenInherited(const M& m, BindingFlags flags) {
    if (m.get_access_level() == rttr::access_levels::private_access) return false;
    return !m.is_static() || HasFlag(flags, BindingFlags::FlattenHierarchy);
}

// A name declared at two levels is listed twice, the derived one first; FindMember relies on that
// order to pick the derived one.
template <typename M, typename Get>
std::vector<M> Collect(const rttr::type& type, BindingFlags flags, Get get) {
    std::vector<M> result;
    // True for the type itself, whose private and static members are kept. From the second level
    // on, VisibleWhenInherited decides.
    bool own = true;
    for (const auto& t : Hierarchy(type, flags)) {
        for (const auto& m : get(t, Filter(flags)))
            if (own || VisibleWhenInherited(m, flags)) result.push_back(m);
        own = false;
    }
    return result;
}

rttr::type RuntimeTypeOf(const rttr::variant& target) {
    rttr::type t = Boxed::RuntimeType(target);
    return t.get_raw_type();
}

struct ConversionTable {
    std::shared_mutex mutex;
    // Each entry owns its conversion through a pointer, so the address FindImplicitConversion
    // hands out holds while other pairs are added.
    std::map<std::pair<rttr::type, rttr::type>, std::unique_ptr<Conversion>> entries;
};

ConversionTable& Conversions() {
    // Built on first use, so conversions can be registered while static objects of other source
    // files are still being set up.
    static ConversionTable table;
    return table;
}

}  // namespace

std::vector<rttr::variant> AttributesOf(const rttr::property& p) { return AttributeList(p.get_metadata(Meta::Attributes)); }
std::vector<rttr::variant> AttributesOf(const rttr::method& m) { return AttributeList(m.get_metadata(Meta::Attributes)); }
std::vector<rttr::variant> AttributesOf(const rttr::type& t) { return AttributeList(t.get_metadata(Meta::Attributes)); }

std::vector<rttr::variant> AttributesWithInherited(const rttr::type& t) {
    std::vector<rttr::variant> all;
    // Default lacks DeclaredOnly, so the walk covers the bases too.
    for (const rttr::type& level : Hierarchy(t, BindingFlags::Default)) {
        const std::vector<rttr::variant> own = AttributesOf(level);
        all.insert(all.end(), own.begin(), own.end());
    }
    return all;
}

bool IsInterface(const rttr::type& t) { return MetaFlag(t.get_metadata(Meta::Interface)); }
bool IsSealed(const rttr::type& t) { return MetaFlag(t.get_metadata(Meta::Sealed)); }
bool IsNested(const rttr::type& t) { return t.get_metadata(Meta::DeclaringType).is_valid(); }

String Member::Name() const { return ToText(property_.get_name()); }
bool Member::IsField() const { return MetaFlag(property_.get_metadata(Meta::Field)); }
bool Member::IsSetterPublic() const {
    return CanWrite() && IsPublic() && !MetaFlag(property_.get_metadata(Meta::NonPublicSetter));
}

rttr::variant Member::GetValue(const rttr::instance& target) const {
    // A static property needs no object, so an empty instance is passed and a null target is
    // accepted.
    if (IsStatic()) return property_.get_value(rttr::instance());
    if (!target.is_valid()) throw NullReferenceException();
    rttr::variant value = property_.get_value(target);
    // RTTR reports a target of the wrong class with an invalid variant, not with an exception of
    // its own.
    if (!value.is_valid())
        throw ArgumentException(String("Object does not match target type."), String("obj"));
    return value;
}

void Member::SetValue(const rttr::instance& target, const rttr::variant& value) const {
    // The checks run in the order writable, value, target: a value of the wrong type together with
    // a null target gives ArgumentException, not NullReferenceException.
    if (!CanWrite())
        throw ArgumentException(IsField() ? String("Cannot set a constant field.") : String("Property set method not found."));
    rttr::variant converted = Boxed::AsType(value, Type());
    if (!converted.is_valid()) {
        String from = Boxed::IsNull(value) ? String("null") : Boxed::FullTypeName(value);
        throw ArgumentException(String("Object of type '") + from + String("' cannot be converted to type '") +
                                Boxed::FullTypeName(Type()) + String("'."));
    }
    if (!IsStatic() && !target.is_valid()) throw NullReferenceException();
    bool ok = IsStatic() ? property_.set_value(rttr::instance(), converted) : property_.set_value(target, converted);
    if (!ok) throw ArgumentException(String("Object does not match target type."), String("obj"));
}

rttr::type FindType(const String& fullName) {
    // Has to come before the lookup, since get_by_name sees just the names registered by then.
    detail::LangTypesRegistered();
    return rttr::type::get_by_name(fullName.ToUtf8());
}

std::vector<Member> Members(const rttr::type& type, BindingFlags flags) {
    auto props = Collect<rttr::property>(type, flags, [](const rttr::type& t, rttr::filter_items f) {
        auto range = t.get_properties(f);
        return std::vector<rttr::property>(range.begin(), range.end());
    });
    std::vector<Member> members;
    members.reserve(props.size());
    for (const auto& p : props) members.emplace_back(p);
    return members;
}

// A member registered without the Field metadata counts as a property, so Fields and Properties
// divide the Members list between them and each keeps its order.
std::vector<Member> Fields(const rttr::type& type, BindingFlags flags) {
    auto all = Members(type, flags);
    std::erase_if(all, [](const Member& m) { return !m.IsField(); });
    return all;
}

std::vector<Member> Properties(const rttr::type& type, BindingFlags flags) {
    auto all = Members(type, flags);
    std::erase_if(all, [](const Member& m) { return m.IsField(); });
    return all;
}

std::optional<Member> FindMember(const rttr::type& type, const String& name, BindingFlags flags) {
    // Names are compared as UTF-8 text, so case matters.
    const std::string utf8 = name.ToUtf8();
    for (const auto& m : Members(type, flags))
        if (m.Property().get_name() == utf8) return m;
    return std::nullopt;
}

namespace {
Member RequireMember(const rttr::variant& target, const String& name, BindingFlags flags) {
    auto member = FindMember(RuntimeTypeOf(target), name, flags);
    if (!member)
        throw MissingMemberException(String("Member '") + Boxed::FullTypeName(RuntimeTypeOf(target)) + String(".") +
                                     name + String("' not found."));
    return *member;
}
}  // namespace

rttr::variant GetValue(const rttr::variant& target, const String& name, BindingFlags flags) {
    return RequireMember(target, name, flags).GetValue(rttr::instance(target));
}

void SetValue(const rttr::variant& target, const String& name, const rttr::variant& value, BindingFlags flags) {
    RequireMember(target, name, flags).SetValue(rttr::instance(target), value);
}

std::vector<rttr::method> Methods(const rttr::type& type, BindingFlags flags) {
    return Collect<rttr::method>(type, flags, [](const rttr::type& t, rttr::filter_items f) {
        auto range = t.get_methods(f);
        return std::vector<rttr::method>(range.begin(), range.end());
    });
}

rttr::variant CreateInstance(const rttr::type& type) {
    if (!type.is_valid()) throw ArgumentNullException(String("type"));
    rttr::constructor ctor = type.get_constructor();
    if (!ctor.is_valid())
        throw MissingMethodException(String("No parameterless constructor defined for type '") + Boxed::FullTypeName(type) +
                                     String("'."));
    rttr::variant created = ctor.invoke();
    // A constructor call that fails also yields an invalid variant and is reported like a missing
    // constructor.
    if (!created.is_valid())
        throw MissingMethodException(String("No parameterless constructor defined for type '") + Boxed::FullTypeName(type) +
                                     String("'."));
    return created;
}

rttr::variant CreateInstance(const String& fullName) {
    rttr::type type = FindType(fullName);
    // Caught here because the overload for types would report an unknown name as a null type
    // argument.
    if (!type.is_valid())
        throw ArgumentException(String("Type '") + fullName + String("' is not registered."), String("typeName"));
    return CreateInstance(type);
}

std::vector<EnumMember> EnumMembers(const rttr::type& enumType) {
    if (!enumType.is_enumeration())
        throw ArgumentException(String("Type provided must be an Enum."), String("enumType"));
    rttr::enumeration e = enumType.get_enumeration();
    const std::size_t size = e.get_underlying_type().get_sizeof();
    // Shifting a 64-bit value by 64 is undefined, hence the separate case for 8-byte enums. For
    // one byte the mask is 0xFF, so -1 gets Bits 255 and sorts after 127.
    const uint64_t mask = size >= 8 ? ~0ULL : ((1ULL << (size * 8)) - 1);
    std::vector<EnumMember> members;
    auto names = e.get_names();
    auto values = e.get_values();
    auto name = names.begin();
    for (auto value = values.begin(); value != values.end() && name != names.end(); ++value, ++name) {
        EnumMember m;
        m.Name = ToText(*name);
        m.Value = *value;
        bool ok = false;
        // An unsigned value above the int64 maximum does not convert. It is then read as uint64,
        // and Number takes the same bits, which makes it negative.
        m.Number = value->convert<int64_t>(&ok);
        m.Bits = ok ? static_cast<uint64_t>(m.Number) & mask : value->convert<uint64_t>();
        if (!ok) m.Number = static_cast<int64_t>(m.Bits);
        members.push_back(std::move(m));
    }
    // Stable, so names that share one value keep the order in which RTTR lists them.
    std::stable_sort(members.begin(), members.end(), [](const EnumMember& a, const EnumMember& b) { return a.Bits < b.Bits; });
    return members;
}

bool TryParseEnum(const rttr::type& enumType, const String& name, rttr::variant& result) {
    if (name.IsNull()) throw ArgumentNullException(String("value"));
    if (!enumType.is_enumeration())
        throw ArgumentException(String("Type provided must be an Enum."), String("enumType"));
    // An unknown name leaves result as an invalid variant, overwriting what the caller had in it.
    result = enumType.get_enumeration().name_to_value(name.ToUtf8());
    return result.is_valid();
}

String EnumName(const rttr::variant& value) {
    // An empty variant or a value of another kind gives the null String instead of an exception.
    if (!value.is_valid() || !value.get_type().is_enumeration()) return String();
    auto name = value.get_type().get_enumeration().value_to_name(value);
    return name.empty() ? String() : ToText(name);
}

void RegisterImplicitConversion(const rttr::type& from, const rttr::type& to, Conversion convert) {
    auto& table = Conversions();
    std::unique_lock lock(table.mutex);
    // Registering the same pair again replaces the earlier conversion and destroys it, so a
    // pointer obtained before that must not be used any longer.
    table.entries[{from, to}] = std::make_unique<Conversion>(std::move(convert));
}

// The pair is ordered and matched exactly: a conversion from A to B does not answer for B to A,
// and base types are not tried.
const Conversion* FindImplicitConversion(const rttr::type& from, const rttr::type& to) {
    auto& table = Conversions();
    std::shared_lock lock(table.mutex);
    auto it = table.entries.find({from, to});
    return it == table.entries.end() ? nullptr : it->second.get();
}

}  // namespace Engine::Reflection
