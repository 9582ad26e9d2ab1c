/*
 * Turns a type into two names and resolves them back, assembly first and then the type within it.
 */
#include "framework/runtime/util/type_reference.h"

namespace Veko::Types {

TypeReference::TypeReference(const rttr::type& type) {
    if (!type.is_valid()) return;
    AssemblyName = AssemblyOf(type)->FullName();
    TypeName = Engine::String(std::string(type.get_name()));
}

std::shared_ptr<const Veko::Types::Assembly> TypeReference::CacheAssembly() {
    // A failed lookup stores null, which fails this test and makes the next call search again.
    if (_cacheAssembly && _cacheAssemblyName == AssemblyName) return _cacheAssembly;
    _cacheAssemblyName = AssemblyName;
    _cacheAssembly = TypeCaches::GetAssemblyByName(AssemblyName);
    return _cacheAssembly;
}

rttr::type TypeReference::CacheType() {
    if (_cacheType.is_valid() && _cacheAssemblyName == AssemblyName && _cacheTypeName == TypeName) return _cacheType;
    _cacheTypeName = TypeName;
    CacheAssembly();
    // Without an assembly the result is an invalid type, so callers should check is_valid().
    _cacheType = _cacheAssembly ? _cacheAssembly->GetType(TypeName) : rttr::type::get_by_name("");
    return _cacheType;
}

}  // namespace Veko::Types
