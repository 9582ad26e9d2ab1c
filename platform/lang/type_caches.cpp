/*
 * Sorts reflected types into named groups and answers which group a type belongs to. Declared
 * groups collect in one process-wide registry until the first call of Assemblies, which copies
 * them into a fixed list and appends the default group. AssemblyOf searches that list and falls
 * back to its last entry. The default group stores no types and asks AssemblyOf instead, so its
 * lookups also fix the list and end further declarations.
 */
#include "platform/lang/type_caches.h"

#include <algorithm>

#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"

namespace Veko::Types {

namespace {
struct Registry {
    std::vector<std::shared_ptr<const Assembly>> declared;
    std::vector<std::shared_ptr<const Assembly>> snapshot;
    bool taken = false;
};
// A local static is built on first use, so groups declared during static initialisation of other
// source files find it ready.
Registry& State() {
    static Registry registry;
    return registry;
}
}  // namespace

Assembly::Assembly(Engine::String fullName, std::vector<rttr::type> types, bool isDefault)
    : fullName_(std::move(fullName)), isDefault_(isDefault) {
    // Drops invalid types and repeats. The default assembly must come with an empty list, since
    // Contains would otherwise go through AssemblyOf before this object is in the snapshot.
    for (const rttr::type& t : types)
        if (t.is_valid() && !Contains(t)) types_.push_back(t);
}

rttr::type Assembly::GetType(const Engine::String& fullName) const {
    if (fullName.IsNull()) return rttr::type::get_by_name("");
    if (!isDefault_) {
        const std::string name = fullName.ToUtf8();
        for (const rttr::type& t : types_)
            if (t.get_name() == name) return t;
        return rttr::type::get_by_name("");
    }
    // FindType isn't limited to one assembly, so a type claimed by a declared group has to be
    // turned away here.
    rttr::type t = Engine::Reflection::FindType(fullName);
    if (!t.is_valid() || AssemblyOf(t).get() != this) return rttr::type::get_by_name("");
    return t;
}

Engine::String Assembly::Name() const {
    const std::u16string_view full = fullName_.View();
    // Stops at either character: "Game.Core, Version=1" is cut at index 9, giving "Game.Core".
    const std::size_t end = full.find_first_of(u", ");
    return Engine::String(full.substr(0, end == std::u16string_view::npos ? full.size() : end));
}

namespace {
// A type given a name by a registration (dotted, as "Veko.Data.Json.JsonWriter"), not one RTTR
// only met through a template or a pointer and named after the compiler's spelling.
bool IsRegisteredType(const rttr::type& t) {
    if (!(t.is_class() || t.is_enumeration()) || t.is_wrapper() || t.is_pointer() || t.is_array() ||
        t.is_template_instantiation())
        return false;
    const rttr::string_view name = t.get_name();
    return !name.empty() && std::string_view(name.data(), name.size()).find_first_of(":<> *&") == std::string_view::npos;
}
}  // namespace

std::vector<rttr::type> Assembly::GetTypes() const {
    if (!isDefault_) return types_;
    std::vector<rttr::type> found;
    // This filter applies to listing only: Contains on the default assembly is true for int, yet
    // int isn't listed.
    for (const rttr::type& t : rttr::type::get_types())
        if (IsRegisteredType(t) && AssemblyOf(t).get() == this) found.push_back(t);
    return found;
}

bool Assembly::Contains(const rttr::type& type) const {
    if (!type.is_valid()) return false;
    if (isDefault_) return AssemblyOf(type).get() == this;
    return std::find(types_.begin(), types_.end(), type) != types_.end();
}

std::shared_ptr<const Assembly> RegisterAssembly(const Engine::String& fullName, std::vector<rttr::type> types) {
    Registry& r = State();
    if (r.taken) throw Engine::InvalidOperationException("Assemblies must be declared before the first type lookup.");
    if (fullName.IsNull()) throw Engine::ArgumentNullException("fullName");
    if (fullName == Engine::String(DefaultAssemblyName))
        throw Engine::InvalidOperationException("The default assembly can't be declared again.");
    // Every check comes before the push, so a throw leaves the registry unchanged. Contains on a
    // declared group searches its own list and doesn't take the snapshot.
    for (const auto& a : r.declared) {
        if (a->FullName() == fullName) throw Engine::InvalidOperationException("The assembly is already declared.");
        for (const rttr::type& t : types)
            if (a->Contains(t)) throw Engine::ArgumentException("A type belongs to one assembly only.");
    }
    auto assembly = std::make_shared<const Assembly>(fullName, std::move(types));
    r.declared.push_back(assembly);
    return assembly;
}

std::shared_ptr<const Assembly> AssemblyOf(const rttr::type& type) {
    const auto& all = TypeCaches::Assemblies();
    // Stops before the default assembly, whose Contains calls back into this function and would
    // recurse without end.
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i]->Contains(type)) return all[i];
    return all.back();
}

namespace TypeCaches {

const std::vector<std::shared_ptr<const Assembly>>& Assemblies() {
    Registry& r = State();
    if (!r.taken) {
        r.taken = true;
        // The snapshot isn't changed after this block, so references handed out stay valid.
        r.snapshot = r.declared;
        r.snapshot.push_back(std::make_shared<const Assembly>(DefaultAssemblyName, std::vector<rttr::type>{}, true));
    }
    return r.snapshot;
}

std::shared_ptr<const Assembly> GetAssemblyByName(const Engine::String& assemblyName) {
    for (const auto& a : Assemblies())
        if (a->FullName() == assemblyName) return a;
    return nullptr;
}

}  // namespace TypeCaches
}  // namespace Veko::Types
