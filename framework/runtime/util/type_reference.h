#pragma once
// A stored reference to a type by assembly name and namespace-qualified type name. Resolution
// goes through TypeCaches once and is cached until one of the two names changes; a reference that
// does not resolve is tried again on every read. Absent types are invalid rttr::types.
#include <memory>

#include <rttr/type.h>

#include "framework/runtime/util/type_caches.h"
#include "platform/lang/string.h"

namespace Veko::Types {

class TypeReference {
public:
    Engine::String AssemblyName;
    Engine::String TypeName;

    TypeReference() = default;
    TypeReference(Engine::String assemblyName, Engine::String typeName)
        : AssemblyName(std::move(assemblyName)), TypeName(std::move(typeName)) {}
    // From a type: names that resolve back to it.
    TypeReference(const rttr::type& type);  // NOLINT(google-explicit-constructor): implicit by design

    rttr::type Type() { return CacheType(); }
    std::shared_ptr<const Veko::Types::Assembly> Assembly() { return CacheAssembly(); }
    operator rttr::type() { return Type(); }  // NOLINT(google-explicit-constructor)

    std::shared_ptr<const Veko::Types::Assembly> CacheAssembly();
    rttr::type CacheType();

private:
    std::shared_ptr<const Veko::Types::Assembly> _cacheAssembly;
    Engine::String _cacheAssemblyName;
    rttr::type _cacheType = rttr::type::get_by_name("");
    Engine::String _cacheTypeName;
};

// Marks a field for the editor's type picker, which offers types assignable to `Type`.
struct TypeReferenceAttribute {
    explicit TypeReferenceAttribute(rttr::type type) : Type(type) {}
    rttr::type Type;
};

}  // namespace Veko::Types
