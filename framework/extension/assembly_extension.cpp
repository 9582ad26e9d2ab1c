/*
 * Filters an assembly's types through a predicate into a new vector.
 */
#include "framework/extension/assembly_extension.h"

namespace Veko::Extension::AssemblyExtension {

std::vector<rttr::type> GetTypes(const AssemblyRef& assembly, const TypePredicate& predicate) {
    if (!assembly) throw Engine::NullReferenceException();
    std::vector<rttr::type> found;
    for (const rttr::type& t : assembly->GetTypes()) {
        // Checked inside the loop, so an assembly without types gives an empty result even with no
        // predicate.
        if (!predicate) throw Engine::NullReferenceException();
        if (predicate(t)) found.push_back(t);
    }
    return found;
}

}  // namespace Veko::Extension::AssemblyExtension
