#pragma once
// Errors of the token tree.
#include <rttr/type.h>
#include <rttr/variant.h>

#include "framework/data/json/json_exception.h"

namespace Veko::Data::Json {

class JToken;
class JArray;

class JInvalidTypeException : public JsonException {
public:
    // "Try to do {0}() on {1} token! (name="{2}")".
    JInvalidTypeException(const JToken& token, const Engine::String& method);
    // "Can not cast from {0} to {1}!" (the value's type, "null" for null; the target type).
    JInvalidTypeException(const rttr::variant& value, const Engine::String& targetType);
    explicit JInvalidTypeException(Engine::String message) : JsonException(std::move(message)) {}
    const char* TypeName() const noexcept override { return "JInvalidTypeException"; }
};

class JIndexOutOfRangeException : public JsonException {
public:
    // "Index {0} out of array range! (count={1},name="{2}")".
    JIndexOutOfRangeException(const JArray& array, int32_t index);
    explicit JIndexOutOfRangeException(Engine::String message) : JsonException(std::move(message)) {}
    const char* TypeName() const noexcept override { return "JIndexOutOfRangeException"; }
};

}  // namespace Veko::Data::Json
