#include "framework/data/persistent/save_data_object.h"

#include "framework/data/json/json_type_adapter.h"
#include "framework/data/json/json_util.h"
#include "platform/lang/boxed.h"
#include "platform/lang/log.h"

namespace Veko::Data::Persistent::Detail {
namespace {

using Engine::String;

rttr::type HeldType(const rttr::variant& v) {
    const rttr::type t = v.get_type();
    return t.is_wrapper() ? t.get_wrapped_type() : t;
}

bool IsBareScalar(const rttr::type& t) {
    return t.is_arithmetic() || t.is_enumeration() || t == rttr::type::get<String>();
}

bool IsNullable(const rttr::type& t) {
    if (t == rttr::type::get<String>() || t.is_pointer() || t == rttr::type::get<rttr::variant>()) return true;
    const Json::TypeAdapter* adapter = Json::Detail::FindAdapter(t);
    return adapter && (adapter->Shape == Json::TypeShape::Optional || adapter->Shape == Json::TypeShape::Reference);
}

}  // namespace

String ObjectToJson(const rttr::variant& obj, const String& key) {
    if (obj.is_valid() && IsBareScalar(HeldType(obj))) {
        // Only an object or an array can be a whole JSON text. Say so (naming the entry) rather
        // than report a save that stored nothing.
        Engine::Log::Warning(String("SaveData - '") + key +
                             String("' holds a bare value, which the object path cannot store; use SetValue."));
        return String();
    }
    return Json::JsonUtil::ToJson(obj);
}

rttr::variant JsonToObject(const String& json, const rttr::type& type, const rttr::variant& fallback) {
    rttr::variant result = Json::JsonUtil::ToObject(type, json, fallback);
    if (Engine::Boxed::IsNull(result) && !IsNullable(type)) {
        Engine::Log::Error(String("InvalidCastException: Null object cannot be converted to a value type ") +
                           Engine::Boxed::FullTypeName(type) + String("."));
        return fallback;
    }
    return result;
}

}  // namespace Veko::Data::Persistent::Detail
