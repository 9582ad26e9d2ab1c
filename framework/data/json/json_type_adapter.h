#pragma once
// The JSON mapper's view of the shared type descriptions (platform/lang/type_adapter.h): lists,
// dictionaries, optionals, enumerations and shared references, described once with
// RegisterType<T>() for every object mapper.
#include "platform/lang/type_adapter.h"

namespace Veko::Data::Json {

using Engine::Reflection::ElementVisitor;
using Engine::Reflection::RegisterType;
using Engine::Reflection::TypeAdapter;
using Engine::Reflection::TypeShape;

namespace Detail {
using namespace Engine::Reflection::AdapterDetail;
}  // namespace Detail

}  // namespace Veko::Data::Json
