#pragma once
// The object path's JSON step, shared by the back-ends: compact JSON of a boxed object and back,
// through the JSON mapper. Failures are logged, never thrown.
#include <rttr/type.h>
#include <rttr/variant.h>

#include "platform/lang/string.h"

namespace Veko::Data::Persistent::Detail {

// Compact JSON of `obj`; null (logged, with `key` named for a bare scalar) when the mapper
// cannot write it, so the caller stores nothing readable.
Engine::String ObjectToJson(const rttr::variant& obj, const Engine::String& key);
// The text read as `type`; `fallback` when it cannot be (the failure is logged). JSON null
// gives a null value for a nullable type (text, optional, shared reference) and `fallback`
// for any other.
rttr::variant JsonToObject(const Engine::String& json, const rttr::type& type, const rttr::variant& fallback);

}  // namespace Veko::Data::Persistent::Detail
