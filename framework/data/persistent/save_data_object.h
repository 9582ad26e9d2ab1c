#pragma once
// The object path's JSON step, shared by the back-ends: compact JSON of a boxed object and back,
// through the JSON mapper. Writing raises the mapper's errors; reading logs them and falls back.
#include <rttr/type.h>
#include <rttr/variant.h>

#include "platform/lang/string.h"

namespace Veko::Data::Persistent::Detail {

// Compact JSON of `obj`; the mapper's error when it cannot write it (a bare number, bool, text or
// enumeration value: JsonException "Can't add a value here"), so the caller stores nothing.
Engine::String ObjectToJson(const rttr::variant& obj);
// The text read as `type`; `fallback` when it cannot be (the failure is logged). JSON null
// gives a null value for a nullable type (text, optional, shared reference) and `fallback`
// for any other.
rttr::variant JsonToObject(const Engine::String& json, const rttr::type& type, const rttr::variant& fallback);

}  // namespace Veko::Data::Persistent::Detail
