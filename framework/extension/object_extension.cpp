#include "framework/extension/object_extension.h"

#include <rttr/enumeration.h>

#include <string>

#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Veko::Extension::ObjectExtension::Detail {

void LogCastFailure(const std::exception& failure) {
    Engine::Log::Error(Engine::String(std::string("CastType failed: ") + failure.what()));
}

rttr::variant ChangeTypeInvariant(const rttr::variant& value, const rttr::type& target) {
    return Engine::Convert::ChangeType(value, target, Engine::CultureInfo::InvariantCulture());
}

Engine::String EnumText(const rttr::variant& value) {
    const rttr::enumeration e = value.get_type().get_enumeration();
    const rttr::string_view name = e.value_to_name(value);
    if (!name.empty()) return Engine::String(std::string_view(name.data(), name.size()));
    bool ok = false;
    const int64_t number = value.to_int64(&ok);
    return Engine::String(std::to_string(number));
}

void ThrowEnumCast(const char* from) {
    throw Engine::InvalidCastException(Engine::String(std::string("Invalid cast from '") + from + "' to an enumeration."));
}

}  // namespace Veko::Extension::ObjectExtension::Detail

namespace Veko::Extension::ObjectExtension {

rttr::variant CastType(const rttr::variant& obj, const rttr::type& target) {
    try {
        if (!obj.is_valid()) return {};
        if (obj.get_type() == target) return obj;
        if (target == rttr::type::get<Engine::String>() && obj.get_type().is_enumeration())
            return Detail::EnumText(obj);
        if (target.is_enumeration()) Detail::ThrowEnumCast(obj.get_type().get_name().data());
        return Detail::ChangeTypeInvariant(obj, target);
    } catch (const std::exception& failure) {
        Detail::LogCastFailure(failure);
        return {};
    }
}

}  // namespace Veko::Extension::ObjectExtension
