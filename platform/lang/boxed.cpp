/*
 * Boxed values are examined here through the RTTR type they carry: null tests, run-time type,
 * names, equality, hashing and text. Three maps in one locked registry hold function pointers per
 * type, and the generic code calls these where RTTR cannot tell object identity, handle ids or
 * hashes. Types must therefore be registered before values of them are compared or hashed, or the
 * weaker fallbacks by exact type apply. Equality and hashing follow parallel branches and must be
 * changed together, since equal values have to give equal hashes. The checks run from null to the
 * cheap built-in types to references and last to other value types.
 */
#include "platform/lang/boxed.h"

#include <rttr/enumeration.h>
#include <rttr/method.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "platform/lang/number_text.h"

namespace Engine::Boxed {
namespace {

// RTTR looks a type up on every type::get; the hot paths compare against these.
template <typename T>
const rttr::type& TypeOf() {
    // Each T has its own static, so the RTTR lookup runs once per type and later calls only read
    // the stored result.
    static const rttr::type type = rttr::type::get<T>();
    return type;
}

using OwnerFunctions = detail::ReferenceFunctions;

// Filled while types are registered (start-up), read afterwards; the lock keeps late
// registrations safe.
struct Registry {
    std::shared_mutex mutex;
    // Keyed by the shared_ptr type itself, not by the class it points to.
    std::unordered_map<rttr::type, OwnerFunctions> owners;
    std::unordered_map<rttr::type, int32_t (*)(const rttr::variant&)> hashes;
    std::unordered_map<rttr::type, int32_t (*)(const rttr::variant&)> handles;
};

Registry& TheRegistry() {
    // A function-local static exists from its first use, so registrations made during static
    // initialisation work whatever order the translation units start in.
    static Registry registry;
    return registry;
}

const OwnerFunctions* FindOwner(const rttr::type& t) {
    auto& r = TheRegistry();
    std::shared_lock lock(r.mutex);
    auto it = r.owners.find(t);
    // The pointer is used after the lock is released. That holds because unordered_map keeps
    // element addresses when it rehashes and nothing here erases an entry.
    return it == r.owners.end() ? nullptr : &it->second;
}

struct BuiltinName {
    rttr::type type;
    const char* name;
};

// The runtime's names of the built-in value types.
const BuiltinName* Builtins(std::size_t& count) {
    // long and long long are distinct C++ types even where both have 64 bits, so each needs its
    // own row for int64_t and uint64_t to be found on every platform.
    static const BuiltinName names[] = {
        {rttr::type::get<bool>(), "Boolean"},         {rttr::type::get<char16_t>(), "Char"},
        {rttr::type::get<int8_t>(), "SByte"},         {rttr::type::get<uint8_t>(), "Byte"},
        {rttr::type::get<int16_t>(), "Int16"},        {rttr::type::get<uint16_t>(), "UInt16"},
        {rttr::type::get<int32_t>(), "Int32"},        {rttr::type::get<uint32_t>(), "UInt32"},
        {rttr::type::get<long>(), "Int64"},           {rttr::type::get<unsigned long>(), "UInt64"},
        {rttr::type::get<long long>(), "Int64"},      {rttr::type::get<unsigned long long>(), "UInt64"},
        {rttr::type::get<float>(), "Single"},         {rttr::type::get<double>(), "Double"},
        {rttr::type::get<String>(), "String"},
    };
    count = std::size(names);
    return names;
}

const char* BuiltinNameOf(const rttr::type& t) {
    std::size_t count = 0;
    const BuiltinName* names = Builtins(count);
    for (std::size_t i = 0; i < count; ++i)
        if (names[i].type == t) return names[i].name;
    return nullptr;
}

bool IsReference(const rttr::variant& v) {
    return v.get_type().is_wrapper() || v.get_type().is_pointer();
}

// Address of the most derived object behind a boxed reference, when known.
const void* Identity(const rttr::variant& v) {
    // Two shared_ptr types that view one object through different base classes give the same
    // address here. Null also comes back for an unregistered type, so callers need another way to
    // decide then.
    if (const OwnerFunctions* f = FindOwner(v.get_type())) return f->identity(v);
    return nullptr;
}

template <typename F>
bool FloatEquals(F a, F b) {
    // Positive and negative zero are equal under ==, and NaN is made equal to itself. The float
    // hashes give one value for both zeros and one for every NaN to match.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Both halves count: 0x0000000100000002 gives 2 ^ 1 = 3.
int32_t Fold(uint64_t bits) { return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32)); }

}  // namespace

void detail::RegisterReferenceFunctions(const rttr::type& t, const ReferenceFunctions& functions) {
    auto& r = TheRegistry();
    std::unique_lock lock(r.mutex);
    // Registering a type again replaces its functions, so repeated calls do no harm to the map.
    r.owners[t] = functions;
}

void detail::RegisterHashFunction(const rttr::type& t, int32_t (*hash)(const rttr::variant&)) {
    auto& r = TheRegistry();
    std::unique_lock lock(r.mutex);
    r.hashes[t] = hash;
}

void detail::RegisterHandleFunction(const rttr::type& t, int32_t (*liveId)(const rttr::variant&)) {
    auto& r = TheRegistry();
    std::unique_lock lock(r.mutex);
    r.handles[t] = liveId;
}

namespace {
// Null when the boxed value is no registered engine handle.
int32_t (*FindHandle(const rttr::type& t))(const rttr::variant&) {
    // The function pointer is returned by value, so the caller can call it without holding the
    // lock.
    auto& r = TheRegistry();
    std::shared_lock lock(r.mutex);
    auto it = r.handles.find(t);
    return it == r.handles.end() ? nullptr : it->second;
}
}  // namespace

std::shared_ptr<const void> detail::SharedOwner(const rttr::variant& v) {
    // The returned pointer shares ownership with the boxed one. Unbox combines it with a converted
    // raw pointer, so the object lives as long as the re-pointed shared_ptr.
    if (const OwnerFunctions* f = FindOwner(v.get_type())) return f->owner(v);
    return nullptr;
}

rttr::variant AsType(const rttr::variant& v, const rttr::type& target) {
    if (v.is_valid() && v.get_type() == target) return v;
    // Rebox turns null into a null pointer of the target type and a failed cast into an invalid
    // variant, so this line settles every registered target.
    if (const OwnerFunctions* f = FindOwner(target)) return f->rebox(v);
    if (IsNull(v) && target == TypeOf<String>()) return rttr::variant(String());
    return rttr::variant();
}

bool IsNull(const rttr::variant& v) {
    if (!v.is_valid()) return true;
    const rttr::type t = v.get_type();
    if (t == TypeOf<std::nullptr_t>()) return true;
    // Value types stop here as not null. Equals therefore asks about handles with id 0 separately.
    if (!t.is_wrapper() && !t.is_pointer()) return false;
    if (const OwnerFunctions* f = FindOwner(t)) return f->identity(v) == nullptr;
    // Unregistered pointer types: RTTR's conversion to nullptr reads the pointer (a wrapper's through
    // its inner pointer) without dereferencing it; rttr::instance would bind a reference to a null.
    std::nullptr_t none;
    return v.convert(none);
}

rttr::type RuntimeType(const rttr::variant& v) {
    if (IsNull(v)) throw NullReferenceException();
    // The wrapper is opened first, so the derived type is asked of the object and not of the
    // shared_ptr. This needs a live object, which the null check above ensures.
    if (IsReference(v)) return rttr::instance(v).get_wrapped_instance().get_derived_type();
    return v.get_type();
}

String FullTypeName(const rttr::type& t) {
    if (const char* name = BuiltinNameOf(t)) return String("Engine.") + String(name);
    return String(std::string_view(t.get_name().data(), t.get_name().size()));
}

String TypeName(const rttr::type& t) {
    if (const char* name = BuiltinNameOf(t)) return String(name);
    std::string_view full(t.get_name().data(), t.get_name().size());
    // Registered names are dotted full names; template names may hold dots inside brackets.
    auto bracket = full.find('<');
    // Only the part before the bracket is searched: "A.B<C.D>" is cut to "A.B", its last dot is at
    // 1, and the result is "B<C.D>". With no bracket the whole name is searched.
    auto dot = full.substr(0, bracket).rfind('.');
    return String(dot == std::string_view::npos ? full : full.substr(dot + 1));
}

String TypeName(const rttr::variant& v) { return TypeName(RuntimeType(v)); }
String FullTypeName(const rttr::variant& v) { return FullTypeName(RuntimeType(v)); }

void detail::ThrowInvalidCast(const rttr::variant& from, const rttr::type& to) {
    // The source must not be null, because FullTypeName asks for its run-time type and would throw
    // NullReferenceException instead. Unbox tests for null before coming here.
    throw InvalidCastException(String("Unable to cast object of type '") + FullTypeName(from) + String("' to type '") +
                               FullTypeName(to) + String("'."));
}

void detail::ThrowNullUnbox(const rttr::type& to) {
    throw NullReferenceException(String("A null object cannot be unboxed to the value type '") + FullTypeName(to) +
                                 String("'."));
}

bool Equals(const rttr::variant& a, const rttr::variant& b) {
    if (a.is_valid() && b.is_valid()) {
        // Same primitive type: no registry lookups.
        const rttr::type t = a.get_type();
        if (t == b.get_type()) {
            if (t == TypeOf<float>()) return FloatEquals(a.get_value<float>(), b.get_value<float>());
            if (t == TypeOf<double>()) return FloatEquals(a.get_value<double>(), b.get_value<double>());
            if (t.is_arithmetic() || t.is_enumeration()) return a == b;
            if (t == TypeOf<String>()) return a.get_value<String>() == b.get_value<String>();
        }
        auto ha = FindHandle(a.get_type());
        // The second lookup is skipped unless the first value is a handle. Handles of two
        // different types still compare by id.
        auto hb = ha ? FindHandle(b.get_type()) : nullptr;
        if (ha && hb) return ha(a) == hb(b);
    }
    const bool aNull = IsNull(a), bNull = IsNull(b);
    if (aNull || bNull) {
        // A null handle (empty or destroyed) equals null.
        if (!aNull && FindHandle(a.get_type())) return FindHandle(a.get_type())(a) == 0;
        if (!bNull && FindHandle(b.get_type())) return FindHandle(b.get_type())(b) == 0;
        // With no handle involved, this is true when both are null and false when just one is.
        return aNull == bNull;
    }
    if (IsReference(a) && IsReference(b)) {
        const void* ia = Identity(a);
        const void* ib = Identity(b);
        // This comes before the type comparison so that a base pointer and a derived pointer to
        // one object are equal. If either type is unregistered, the exact-type rules below decide.
        if (ia && ib) return ia == ib;
    }
    const rttr::type t = a.get_type();
    // A boxed int 1 and a boxed 64-bit 1 part here. The test must precede RTTR's own comparison,
    // which may convert between types.
    if (t != b.get_type()) return false;
    if (t == TypeOf<float>()) return FloatEquals(a.get_value<float>(), b.get_value<float>());
    if (t == TypeOf<double>()) return FloatEquals(a.get_value<double>(), b.get_value<double>());
    if (IsReference(a)) return a.extract_wrapped_value() == b.extract_wrapped_value();
    return a == b;
}

int32_t GetHashCode(const rttr::variant& v) {
    if (IsNull(v)) return 0;
    const rttr::type t = v.get_type();
    if (t == TypeOf<String>()) return HashCode(v.get_value<String>());
    if (t == TypeOf<float>()) return detail::FloatHash(v.get_value<float>());
    if (t == TypeOf<double>()) return detail::DoubleHash(v.get_value<double>());
    if (t == TypeOf<char16_t>()) return v.get_value<char16_t>();
    if (t.is_arithmetic() || t.is_enumeration()) {
        // An enum is hashed by the width of its underlying type, as the unboxed HashCode does.
        const rttr::type u = t.is_enumeration() ? t.get_enumeration().get_underlying_type() : t;
        bool ok = false;
        // The conversion fails for unsigned 64-bit values above the int64_t maximum. Those are
        // converted as uint64_t below, so 2^63 folds to 0x80000000.
        int64_t s = v.convert<int64_t>(&ok);
        // Up to 32 bits an integer is its own hash (a negative Int32 too).
        if (u.get_sizeof() < 4 || (u.get_sizeof() == 4 && ok)) return static_cast<int32_t>(s);
        if (u.get_sizeof() == 4) return static_cast<int32_t>(v.convert<uint32_t>());
        if (ok) return Fold(static_cast<uint64_t>(s));
        return Fold(v.convert<uint64_t>());
    }
    if (IsReference(v)) {
        // Hashing the object's address matches the identity test in Equals, whichever registered
        // shared_ptr type holds it.
        if (const void* id = Identity(v)) return Fold(reinterpret_cast<uintptr_t>(id));
        // Without a registered identity only the type is hashed. Different objects of one class
        // then collide, which is allowed, but equal ones still agree.
        return static_cast<int32_t>(std::hash<rttr::type>{}(RuntimeType(v)));
    }
    if (auto handle = FindHandle(t)) return handle(v);
    {
        auto& r = TheRegistry();
        std::shared_lock lock(r.mutex);
        auto it = r.hashes.find(t);
        // The hasher runs while the shared lock is held, so it must not register a type: that
        // would wait for the same lock.
        if (it != r.hashes.end()) return it->second(v);
    }
    return static_cast<int32_t>(std::hash<rttr::type>{}(t));
}

String ToString(const rttr::variant& v) {
    if (IsNull(v)) return String::Empty();
    const rttr::type t = v.get_type();
    if (t == TypeOf<String>()) return v.get_value<String>();
    // Bool, floating-point and char types must be handled before the arithmetic branch, which
    // would also accept them. Through int64_t the character 'A' would print as 65 and 1.5 would
    // lose its fraction.
    if (t == TypeOf<bool>()) return NumberText::ToString(v.get_value<bool>());
    if (t == TypeOf<float>()) return NumberText::ToString(v.get_value<float>());
    if (t == TypeOf<double>()) return NumberText::ToString(v.get_value<double>());
    if (t == TypeOf<char16_t>()) return String(1, v.get_value<char16_t>());
    if (t == TypeOf<std::string>()) return String(v.get_value<std::string>());
    if (t.is_arithmetic()) {
        bool ok = false;
        int64_t s = v.convert<int64_t>(&ok);
        // Values too large for int64_t fall through to the unsigned conversion and keep their
        // positive digits.
        if (ok) return NumberText::ToString(s);
        return NumberText::ToString(v.convert<uint64_t>());
    }
    if (t.is_enumeration()) {
        auto name = t.get_enumeration().value_to_name(v);
        // The name is empty when no enumerator has this value, for instance a combination of
        // flags. The number is printed then.
        if (!name.empty()) return String(std::string_view(name.data(), name.size()));
        bool ok = false;
        int64_t s = v.convert<int64_t>(&ok);
        return ok ? NumberText::ToString(s) : NumberText::ToString(v.convert<uint64_t>());
    }
    const rttr::type runtime = RuntimeType(v);
    // The lookup uses the run-time type, so a derived class's method is found through a base
    // pointer. A method with parameters or another return type is passed over in favour of the
    // type name.
    rttr::method method = runtime.get_method("ToString");
    if (method.is_valid() && method.get_parameter_infos().empty()) {
        rttr::variant text = method.invoke(v);
        if (text.is_type<String>()) return text.get_value<String>();
        if (text.is_type<std::string>()) return String(text.get_value<std::string>());
    }
    return FullTypeName(runtime);
}

}  // namespace Engine::Boxed
