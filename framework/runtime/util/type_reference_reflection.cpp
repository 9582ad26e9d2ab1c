// Type references are stored with components and assets as their two names.
#include "framework/runtime/util/type_reference.h"
#include "platform/lang/reflection_registration.h"

RTTR_REGISTRATION {
    using Veko::Types::TypeReference;
    rttr::registration::class_<TypeReference>("Veko.Types.TypeReference")
        .constructor<>()
        .property("AssemblyName", &TypeReference::AssemblyName)(Engine::Reflection::AsField())
        .property("TypeName", &TypeReference::TypeName)(Engine::Reflection::AsField());
    Engine::Boxed::RegisterSharedOwner<TypeReference>();
}
