#pragma once
// Maps each plain type to its scrambled type and back, and converts boxed values between the
// two forms. Types are reflection types (an invalid type stands for "none"); values are boxed.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <utility>
#include <vector>

namespace Veko::Data::Security::AntiCheatExtension {

using TypeMap = std::vector<std::pair<rttr::type, rttr::type>>;

// Plain type -> scrambled type, the 15 rows in their fixed order.
const TypeMap& AntiCheatTypeDic();
// Scrambled type -> plain type, the same rows reversed.
const TypeMap& SourceTypeDic();

// Whether the type carries the IAntiCheatValue mark.
bool IsAntiCheatValue(const rttr::type& type);
rttr::type SourceType(const rttr::type& type);
rttr::type AntiCheatType(const rttr::type& type);
// The same for a boxed value's own type (NullReferenceException for null).
rttr::type SourceType(const rttr::variant& value);
rttr::type AntiCheatType(const rttr::variant& value);

// For a scrambled type, the default plain value (0, false, the zero vector); null otherwise.
// Text has no default construction: NotSupportedException for cString.
rttr::variant DefaultSourceValue(const rttr::type& type);
// For a scrambled type, a correctly scrambled default; null otherwise.
rttr::variant DefaultAntiCheatValue(const rttr::type& type);

// A boxed plain value of a mapped type becomes its scrambled value (through the type's
// reflected "TryParseAntiCheat"; null when the type lacks it); anything else comes back as is.
rttr::variant TryParseAntiCheatValue(const rttr::variant& obj);
// With a scrambled target type the value is first converted to its plain type under the
// invariant culture ("5" or a 64-bit 5 become the 32-bit 5 for cInt).
rttr::variant TryParseAntiCheatValue(const rttr::variant& obj, const rttr::type& targetType);
// A boxed scrambled value becomes its plain value (through "TryParseSource"); anything else as is.
rttr::variant TryParseSourceValue(const rttr::variant& obj);

}  // namespace Veko::Data::Security::AntiCheatExtension
