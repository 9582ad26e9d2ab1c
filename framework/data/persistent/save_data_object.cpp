#include "framework/data/persistent/save_data_object.h"

#include "framework/data/json/json_type_adapter.h"
#include "framework/data/json/json_mapper.h"
#include "framework/data/json/json_util.h"
#include "platform/lang/boxed.h"
#include "platform/lang/log.h"

namespace Veko::Data::Persistent::Detail {
namespace {

using Engine::String;

bool IsNullable(const rttr::type& t) {
    if (t == rttr::type::get<String>() || t.is_pointer() || t == rttr::type::get<rttr::variant>()) return true;
    const Json::TypeAdapter* adapter = Json::Detail::FindAdapter(t);
    return adapter && (adapter->Shape == Json::TypeShape::Optional || adapter->Shape == Json::TypeShape::Reference);
}

}  // namespace

String ObjectToJson(const rttr::variant& obj) {
    // Through the mapper itself, so its refusals (a bare scalar: "Can't add a value here") reach
    // the caller and nothing is stored, rather than a save that silently stored nothing.
    return Json::JsonMapper::ToJson(obj);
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
