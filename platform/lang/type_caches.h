#pragma once
// Assemblies for type references and the reflection helpers. The build has no assemblies of its
// own, so an assembly is a named group of registered (reflected) types: groups declared with
// RegisterAssembly, plus the default assembly "Veko 1.0", which holds every registered type that
// no declared group claims (the framework's own types among them). The list is taken on first use
// of TypeCaches and never refreshed, so groups are declared at static initialisation. Main thread
// only. The names are the framework's (Veko::Types), kept where the runtime's type references and
// the extension library both reach them.
#include <memory>
#include <vector>

#include <rttr/type.h>

#include "platform/lang/string.h"

namespace Veko::Types {

class Assembly {
public:
    // Explicit group; `types` empty and `isDefault` true make the catch-all default assembly.
    Assembly(Engine::String fullName, std::vector<rttr::type> types, bool isDefault = false);

    // The full display name: simple name, version, culture and public-key token.
    const Engine::String& FullName() const noexcept { return fullName_; }
    // The simple name: the full name up to its first comma or blank ("Veko" for the default one).
    Engine::String Name() const;
    // Every type of the assembly in registration order: a declared group's in declaration order;
    // for the default assembly every registered class and enumeration that no group claims.
    std::vector<rttr::type> GetTypes() const;
    // The type of that namespace-qualified name in this assembly (case-sensitive); invalid when none.
    rttr::type GetType(const Engine::String& fullName) const;
    bool Contains(const rttr::type& type) const;

private:
    Engine::String fullName_;
    std::vector<rttr::type> types_;
    bool isDefault_;
};

inline constexpr const char* DefaultAssemblyName = "Veko 1.0";

// Declares a group of types as an assembly. InvalidOperationException once TypeCaches has taken
// its list, or for a full name already declared; ArgumentException for a type another group claims.
std::shared_ptr<const Assembly> RegisterAssembly(const Engine::String& fullName, std::vector<rttr::type> types);

// The assembly a type belongs to (the default one unless a declared group claims it).
std::shared_ptr<const Assembly> AssemblyOf(const rttr::type& type);

namespace TypeCaches {
// Declared groups in declaration order, the default assembly last.
const std::vector<std::shared_ptr<const Assembly>>& Assemblies();
// The first assembly whose full display name equals `assemblyName` (ordinal); null when none.
std::shared_ptr<const Assembly> GetAssemblyByName(const Engine::String& assemblyName);
}  // namespace TypeCaches

}  // namespace Veko::Types
