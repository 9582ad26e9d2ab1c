/*
 * Converts boxed values between types, tests their types, and reads, writes, calls and copies
 * members chosen by name at run time. Two conversion routes exist side by side: CastType uses the
 * invariant culture and turns a failure into a log line plus a default value, while the converter
 * route uses the current culture and lets errors out. Member access, calls and copies first ask
 * TypeOf for the run-time type, then search the reflection lists for it. Nothing found is cached
 * here, so each lookup by name walks its list again.
 */
#include "framework/extension/object_extension.h"

#include <rttr/enumeration.h>

#include <algorithm>
#include <string>

#include "framework/extension/type_extension.h"
#include "platform/lang/log.h"

namespace Veko::Extension::ObjectExtension::Detail {

void LogCastFailure(const std::exception& failure) {
    // The error's kind and message as one information line (there is no stack trace to add).
    std::string kind = "Exception";
    std::string message = failure.what();
    // Engine exceptions supply their own kind and message; any other std::exception keeps the
    // plain "Exception" label and its what() text.
    if (const auto* e = dynamic_cast<const Engine::Exception*>(&failure)) {
        kind = e->TypeName();
        message = e->Message().ToUtf8();
    }
    Engine::Log::Info(Engine::String(kind + ": " + message));
}

// The fixed culture keeps a text such as "1.5" reading the same whatever the user's locale. Errors
// leave here as exceptions; the CastType forms catch them.
rttr::variant ChangeTypeInvariant(const rttr::variant& value, const rttr::type& target) {
    return Engine::Convert::ChangeType(value, target, Engine::CultureInfo::InvariantCulture());
}

// A value with no registered name, such as 7 in an enumeration that names only 0 to 2, falls
// through to its number and gives "7".
Engine::String EnumText(const rttr::variant& value) {
    const rttr::enumeration e = value.get_type().get_enumeration();
    const rttr::string_view name = e.value_to_name(value);
    if (!name.empty()) return Engine::String(std::string_view(name.data(), name.size()));
    bool ok = false;
    const int64_t number = value.to_int64(&ok);
    return Engine::String(std::to_string(number));
}

// Both boxed CastType forms call this inside their try block, so the throw ends as a logged
// failure and a default value. A box already holding the target enumeration was returned before
// this point.
void ThrowEnumCast(const char* from) {
    throw Engine::InvalidCastException(Engine::String(std::string("Invalid cast from '") + from + "' to an enumeration."));
}

// This list serves two purposes: it decides which types a text may be converted to, and which
// values AsString formats with a culture. Adding a type changes both. Strings and enumerations are
// deliberately handled apart by the callers.
bool IsScalar(const rttr::type& t) {
    static const rttr::type kinds[] = {
        rttr::type::get<bool>(),     rttr::type::get<char16_t>(), rttr::type::get<int8_t>(),
        rttr::type::get<uint8_t>(),  rttr::type::get<int16_t>(),  rttr::type::get<uint16_t>(),
        rttr::type::get<int32_t>(),  rttr::type::get<uint32_t>(), rttr::type::get<int64_t>(),
        rttr::type::get<uint64_t>(), rttr::type::get<float>(),    rttr::type::get<double>(),
        rttr::type::get<Engine::Decimal>(), rttr::type::get<Engine::DateTime>()};
    return std::find(std::begin(kinds), std::end(kinds), t) != std::end(kinds);
}
namespace {
const rttr::type& StringType() {
    static const rttr::type t = rttr::type::get<Engine::String>();
    return t;
}
}  // namespace

// Text has to be on one side of the pair. Text to int32_t is accepted, but int32_t to double is
// not, and ConvertTo then returns its default value.
bool CanConvert(const rttr::type& from, const rttr::type& to) {
    if (to == StringType()) return true;
    return from == StringType() && (IsScalar(to) || to.is_enumeration());
}

// Call only after CanConvert has accepted the pair: once the target is known not to be text, the
// value is read as an Engine::String without a further test.
rttr::variant ConvertWithConverter(const rttr::variant& value, const rttr::type& to) {
    const Engine::CultureInfo& culture = Engine::CultureInfo::CurrentCulture();
    if (to == StringType()) return AsString(value, culture);
    const Engine::String text = value.get_value<Engine::String>();
    if (to.is_enumeration()) {
        rttr::variant member;
        // Surrounding spaces are ignored when matching, but the error message quotes the text as
        // it was given.
        if (!Engine::Reflection::TryParseEnum(to, text.Trim(), member))
            throw Engine::FormatException(text + Engine::String(" is not a valid value for ") + Engine::Boxed::TypeName(to) +
                                          Engine::String("."));
        return member;
    }
    return Engine::Convert::ChangeType(value, to, culture);
}

rttr::type TypeOf(const rttr::variant& obj) { return Engine::Boxed::RuntimeType(obj); }

// Zero and one both pass, so callers still have to test for exactly one before keeping a member.
void ThrowIfTwice(std::size_t count) {
    if (count > 1) throw AmbiguousMatchException();
}

std::vector<rttr::variant> TypeAttributes(const rttr::type& type, bool includeInherited) {
    return includeInherited ? Engine::Reflection::AttributesWithInherited(type) : Engine::Reflection::AttributesOf(type);
}

// The run-time types must be identical; a source derived from the target's class is refused before
// anything is written. Members are then copied one at a time, so an exception from an accessor
// leaves the earlier ones already changed.
void CopyMembers(const rttr::variant& target, const rttr::variant& source, const std::vector<Engine::String>& ignore,
                 bool fields) {
    const rttr::type type = TypeOf(source);
    if (TypeOf(target) != type)
        throw Engine::ArgumentException(Engine::String("The source type must be the same as the target"));
    std::vector<Engine::String> skip;
    // Null and empty names are dropped, so they ignore nothing, and repeated names are kept once.
    for (const auto& name : ignore)
        if (!Engine::String::IsNullOrEmpty(name) && std::find(skip.begin(), skip.end(), name) == skip.end()) skip.push_back(name);
    const auto members = fields ? Engine::Reflection::Fields(type, Engine::Reflection::DefaultLookup)
                                : Engine::Reflection::Properties(type, Engine::Reflection::DefaultLookup);
    for (const auto& m : members) {
        // A read-only field cannot be written in C++ at all, so it is skipped like a read-only property.
        if (!m.CanWrite()) continue;
        if (std::find(skip.begin(), skip.end(), m.Name()) != skip.end()) continue;
        m.SetValue(rttr::instance(target), m.GetValue(rttr::instance(source)));
    }
}

}  // namespace Veko::Extension::ObjectExtension::Detail

namespace Veko::Extension::ObjectExtension {

// The order of the tests matters. Null is settled before the box's type is read, and an equal type
// returns before the enumeration test, which would otherwise refuse an enumeration cast to itself.
// All of it runs inside the try, so conversion errors become the default value.
rttr::variant CastType(const rttr::variant& obj, const rttr::type& target) {
    try {
        if (Engine::Boxed::IsNull(obj)) {
            if (TypeExtension::IsNullableType(target)) return {};
            return Detail::ChangeTypeInvariant(obj, target);  // throws for a value type
        }
        if (obj.get_type() == target) return obj;
        if (target == rttr::type::get<Engine::String>() && obj.get_type().is_enumeration())
            return Detail::EnumText(obj);
        if (target.is_enumeration()) Detail::ThrowEnumCast(Engine::Boxed::TypeName(obj).ToUtf8().c_str());
        return Detail::ChangeTypeInvariant(obj, target);
    } catch (const std::exception& failure) {
        Detail::LogCastFailure(failure);
        return TypeExtension::DefaultValue(target);
    }
}

// Null is answered here because the overload with a provider would turn it into an empty text
// instead of a null one.
Engine::String AsString(const rttr::variant& obj) {
    if (Engine::Boxed::IsNull(obj)) return Engine::String();
    return AsString(obj, Engine::CultureInfo::CurrentCulture());
}

Engine::String AsString(const rttr::variant& obj, const Engine::CultureInfo& provider) {
    if (Engine::Boxed::IsNull(obj)) return Engine::String("");
    // Numbers and dates follow the provider; every other value has one default text.
    if (!Detail::IsScalar(obj.get_type())) return Engine::Boxed::ToString(obj);
    return Engine::Convert::ChangeType(obj, rttr::type::get<Engine::String>(), provider).get_value<Engine::String>();
}

// Null gives an empty text, not a null one, since this goes through the provider overload.
Engine::String AsInvariantString(const rttr::variant& obj) {
    return AsString(obj, Engine::CultureInfo::InvariantCulture());
}

bool IsInherits(const rttr::variant& obj, const rttr::type& type) {
    const rttr::type t = Detail::TypeOf(obj);
    return t == type || t.is_derived_from(type);
}

// Null has no run-time type to question, so it is an error here, whereas IsAssignableTo answers it
// from the target type.
bool ImplementsInterface(const rttr::variant& obj, const rttr::type& interfaceType) {
    if (Engine::Boxed::IsNull(obj)) throw Engine::NullReferenceException();
    return TypeExtension::ImplementsInterface(Detail::TypeOf(obj), interfaceType);
}

bool IsAssignableTo(const rttr::variant& obj, const rttr::type& type) {
    if (Engine::Boxed::IsNull(obj)) return TypeExtension::IsNullableType(type);
    // The box's own type is compared first; the run-time type below may be a more derived class
    // than the one the box was declared with.
    if (obj.get_type() == type || type == rttr::type::get<rttr::variant>()) return true;
    const rttr::type t = Detail::TypeOf(obj);
    if (t == type || t.is_derived_from(type)) return true;
    // The last resort asks for an actual boxed conversion to the type and takes a valid result as
    // acceptance.
    return Engine::Boxed::AsType(obj, type).is_valid();
}

namespace {
// Names must match exactly and the first match in list order wins. The member is returned by value
// because the list is a temporary that ends with this function.
std::optional<Engine::Reflection::Member> Find(const rttr::variant& obj, const Engine::String& name, BindingFlags flags,
                                               bool field) {
    for (const auto& m : field ? Engine::Reflection::Fields(Detail::TypeOf(obj), flags)
                               : Engine::Reflection::Properties(Detail::TypeOf(obj), flags))
        if (m.Name() == name) return m;
    return std::nullopt;
}
rttr::variant Read(const rttr::variant& obj, const Engine::String& name, BindingFlags flags, bool field) {
    auto m = Find(obj, name, flags, field);
    return m ? m->GetValue(rttr::instance(obj)) : rttr::variant();
}
void Write(const rttr::variant& obj, const Engine::String& name, const rttr::variant& value, BindingFlags flags,
           bool field) {
    if (auto m = Find(obj, name, flags, field)) m->SetValue(rttr::instance(obj), value);
}
}  // namespace

rttr::variant GetField(const rttr::variant& obj, const Engine::String& name, BindingFlags flags) {
    return Read(obj, name, flags, true);
}
rttr::variant GetProperty(const rttr::variant& obj, const Engine::String& name, BindingFlags flags) {
    return Read(obj, name, flags, false);
}
void SetField(const rttr::variant& obj, const Engine::String& name, const rttr::variant& value, BindingFlags flags) {
    Write(obj, name, value, flags, true);
}
void SetProperty(const rttr::variant& obj, const Engine::String& name, const rttr::variant& value, BindingFlags flags) {
    Write(obj, name, value, flags, false);
}

// The first match is kept and later ones are compared with it by declaring class. Run() and
// Run(int) declared in one class throw, while a same-named method from another class is passed
// over.
std::optional<rttr::method> GetMethod(const rttr::variant& obj, const Engine::String& name, BindingFlags flags) {
    std::optional<rttr::method> found;
    const std::string wanted = name.ToUtf8();
    for (const auto& m : Engine::Reflection::Methods(Detail::TypeOf(obj), flags)) {
        if (std::string_view(m.get_name().data(), m.get_name().size()) != wanted) continue;
        // A derived method of the same signature hides the base one; a second overload is ambiguous.
        if (found && found->get_declaring_type() == m.get_declaring_type()) throw AmbiguousMatchException();
        if (!found) found = m;
    }
    return found;
}

rttr::variant InvokeMethod(const rttr::variant& obj, const Engine::String& name, BindingFlags flags,
                           const std::vector<rttr::variant>& arguments) {
    auto method = GetMethod(obj, name, flags);
    if (!method) return {};
    const auto parameters = method->get_parameter_infos();
    // The count must be exact, so parameters with default values have to be supplied too.
    if (parameters.size() != arguments.size())
        throw Engine::ArgumentException(Engine::String("Parameter count mismatch."));
    // An rttr::argument refers to its variant without owning it, so `arguments` has to stay alive
    // until the call returns.
    std::vector<rttr::argument> args(arguments.begin(), arguments.end());
    rttr::variant result = method->is_static() ? method->invoke_variadic(rttr::instance(), args)
                                               : method->invoke_variadic(rttr::instance(obj), args);
    // RTTR reports a call it could not make as an invalid variant, while a successful void call
    // gives a valid variant of type void. This test therefore has to come before void is turned
    // into an invalid result below.
    if (!result.is_valid())
        throw Engine::ArgumentException(Engine::String("The arguments do not match the parameters of ") + name +
                                        Engine::String("."));
    if (result.get_type() == rttr::type::get<void>()) return {};
    return result;
}

rttr::variant InvokeMethod(const rttr::variant& obj, const Engine::String& name,
                           const std::vector<rttr::variant>& arguments) {
    return InvokeMethod(obj, name, BindingFlags::All, arguments);
}

void CopyPropertiesFrom(const rttr::variant& target, const rttr::variant& source,
                        const std::vector<Engine::String>& ignoreProperties) {
    Detail::CopyMembers(target, source, ignoreProperties, false);
}
void CopyPropertiesFrom(const rttr::variant& target, const rttr::variant& source, const Engine::String& ignoreProperty) {
    Detail::CopyMembers(target, source, {ignoreProperty}, false);
}
void CopyFieldsFrom(const rttr::variant& target, const rttr::variant& source,
                    const std::vector<Engine::String>& ignoreFields) {
    Detail::CopyMembers(target, source, ignoreFields, true);
}
void CopyFieldsFrom(const rttr::variant& target, const rttr::variant& source, const Engine::String& ignoreField) {
    Detail::CopyMembers(target, source, {ignoreField}, true);
}
// Properties go first, so a field written afterwards has the last word where a property setter
// also changes it. A type mismatch throws in the first call, before either pass writes anything.
void CopyPropertiesAndFieldsFrom(const rttr::variant& target, const rttr::variant& source) {
    CopyPropertiesFrom(target, source);
    CopyFieldsFrom(target, source);
}

}  // namespace Veko::Extension::ObjectExtension
