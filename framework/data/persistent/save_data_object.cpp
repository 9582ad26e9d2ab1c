#include "framework/data/persistent/save_data_object.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Veko::Data::Persistent::Detail {
namespace {

bool IsBareScalar(const rttr::type& t) {
    return t.is_arithmetic() || t.is_enumeration() || t == rttr::type::get<Engine::String>();
}

}  // namespace

Engine::String ObjectToJson(const rttr::variant& obj, const Engine::String& key) {
    if (!obj.is_valid() || IsBareScalar(obj.get_type())) {
        // Only an object or an array can be a whole JSON text; say so instead of storing nothing silently.
        Engine::Log::Warning(Engine::String("SaveData - '") + key +
                             Engine::String("' holds a bare value, which the object path cannot store; use SetValue."));
        return Engine::String();
    }
    // The JSON object mapper is not part of the build yet.
    throw Engine::NotSupportedException(Engine::String("SaveData - the object path needs the JSON object mapper."));
}

rttr::variant JsonToObject(const Engine::String&, const rttr::type& type, const rttr::variant& fallback) {
    if (IsBareScalar(type)) return fallback;
    throw Engine::NotSupportedException(Engine::String("SaveData - the object path needs the JSON object mapper."));
}

}  // namespace Veko::Data::Persistent::Detail
