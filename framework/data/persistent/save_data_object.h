#pragma once
// The object path's JSON step, shared by the back-ends: compact JSON of a boxed object and back.
#include <rttr/type.h>
#include <rttr/variant.h>

#include "platform/lang/string.h"

namespace Veko::Data::Persistent::Detail {

// Null (with a warning naming `key`) for a bare scalar, which cannot be a whole JSON text.
Engine::String ObjectToJson(const rttr::variant& obj, const Engine::String& key);
// `fallback` when the text cannot be read as `type` (the failure is logged).
rttr::variant JsonToObject(const Engine::String& json, const rttr::type& type, const rttr::variant& fallback);

}  // namespace Veko::Data::Persistent::Detail
