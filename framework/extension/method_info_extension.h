#pragma once
// Extension operations on a reflected method.
#include <rttr/method.h>
#include <rttr/variant.h>

#include <optional>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Extension::MethodInfoExtension {

// Invokes the method and drops its result: a static method gets `target` as its first argument
// (so a free function registered on a type runs on target), any other runs on target.
// A wrong argument list is an ArgumentException.
void Run(const rttr::method& method, const rttr::variant& target, const std::vector<rttr::variant>& arguments = {});

// True when the declaring type is registered as sealed, is no template and no nested type, and the
// method carries Engine::ExtensionAttribute.
bool IsExtensionMethod(const rttr::method& method);

// "<access> [static ]<Return> <Name>(<Type> <name>,<Type> <name>)"; empty for no method.
// Reflection here knows no abstract or virtual methods, so neither word is written.
Engine::String GetSignature(const std::optional<rttr::method>& method);

}  // namespace Veko::Extension::MethodInfoExtension
