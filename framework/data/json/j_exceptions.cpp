/*
 * Builds the messages of the token tree's exceptions from the node or value at fault, reading its
 * name, type and count during construction, so the exception keeps text and not a reference to the
 * node.
 */
#include "framework/data/json/j_exceptions.h"

#include "framework/data/json/j_array.h"
#include "platform/lang/boxed.h"
#include "platform/lang/number_text.h"

namespace Veko::Data::Json {
using Engine::String;

JInvalidTypeException::JInvalidTypeException(const JToken& token, const String& method)
    : JsonException(String("Try to do ") + method + String("() on ") + JTypeName(token.Type()) +
                    String(" token! (name=\"") + token.Name() + String("\")")) {}

// Null is tested first, so a type name is asked for only when there is a value.
JInvalidTypeException::JInvalidTypeException(const rttr::variant& value, const String& targetType)
    : JsonException(String("Can not cast from ") +
                    (Engine::Boxed::IsNull(value) ? String("null") : Engine::Boxed::FullTypeName(value)) +
                    String(" to ") + targetType + String("!")) {}

// Index 3 on an unnamed array of 3 reads: Index 3 out of array range! (count=3,name="").
JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, int32_t index)
    : JsonException(String("Index ") + Engine::NumberText::ToString(index) + String(" out of array range! (count=") +
                    Engine::NumberText::ToString(array.Count()) + String(",name=\"") + array.Name() +
                    String("\")")) {}

}  // namespace Veko::Data::Json
