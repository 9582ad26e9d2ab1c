/*
 * Holds the process-wide table of component descriptors and the lookups built on it. A descriptor
 * is first interned by its C++ type, and registration later makes it findable by name and by RTTR
 * type. The reflection-based component methods turn an RTTR type into its descriptor here, then
 * test each attached component against it.
 */
#include "platform/engine/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace Detail {
void EngineTypesRegistered();

namespace {
// ByCpp owns the descriptors and the other component maps only point to them. Nothing here removes
// an entry from ByCpp, so those pointers stay good while the registry lives.
struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> ByCpp;
    std::unordered_map<std::u16string, ComponentType*> ByName;
    std::map<rttr::type::type_id, ComponentType*> ByRttr;
    std::map<rttr::type::type_id, RefType> Refs;
    std::unordered_map<const ComponentType*, std::vector<const ComponentType*>> Levels;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

String ReadableName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The short class name, as the engine shows it.
    const size_t colon = name.rfind("::");
    // "Engine::Camera" becomes "Camera". Names with template arguments stay whole, because the
    // last "::" may lie inside the angle brackets and cutting there would leave a broken name.
    if (colon != std::string::npos && name.find('<') == std::string::npos) name = name.substr(colon + 2);
    return String(name);
}
}  // namespace

// Returns the one descriptor of a C++ class, creating it on first request. It lives on the heap,
// so the reference survives growth of the map. It is added only after fill has run.
ComponentType& InternComponentType(const std::type_info& type, void (*fill)(ComponentType&)) {
    auto& byCpp = Types().ByCpp;
    auto it = byCpp.find(std::type_index(type));
    if (it != byCpp.end()) return *it->second;
    auto made = std::make_unique<ComponentType>();
    made->CppType = &type;
    made->Name = ReadableName(type);
    fill(*made);
    ComponentType& ref = *made;
    byCpp.emplace(std::type_index(type), std::move(made));
    return ref;
}

void RegisterComponentType(ComponentType& type, const char* name, rttr::type (*rttrType)(),
                           rttr::variant (*asInstance)(Component&)) {
    auto& registry = Types();
    // Registering again under a new name drops the old one. An unregistered type is skipped, since
    // its readable name was never indexed and could match another type's entry.
    if (type.Registered()) registry.ByName.erase(type.Name.Utf16());
    type.Name = String(name);
    type.RttrType = rttrType;
    type.AsInstance = asInstance;
    registry.ByName[type.Name.Utf16()] = &type;
    registry.ByRttr[rttrType().get_id()] = &type;
    // A new type may be a base of classes whose levels are already cached, so all lists are
    // rebuilt on demand. This also invalidates references handed out by ReflectedLevels.
    registry.Levels.clear();
}

// Lists the registered classes a component can be reflected as: its own first, then the others it
// is an instance of, in RTTR id order rather than by inheritance depth. The result is cached per
// class, so the first component asked about answers for all of its class.
const std::vector<const ComponentType*>& ReflectedLevels(const Component& component) {
    auto& registry = Types();
    const ComponentType* own = &component.Type();
    auto it = registry.Levels.find(own);
    if (it != registry.Levels.end()) return it->second;
    std::vector<const ComponentType*> levels;
    if (own->Registered()) levels.push_back(own);
    for (auto& [id, type] : registry.ByRttr) {
        if (type == own || !type->IsInstance(component)) continue;
        const rttr::type t = type->RttrType();
        // Classes with no properties or methods add nothing to search, so they are left out; the
        // component's own class is kept regardless.
        if (t.get_properties().empty() && t.get_methods().empty()) continue;
        levels.push_back(type);
    }
    return registry.Levels.emplace(own, std::move(levels)).first->second;
}

const ComponentType* FindComponentType(const rttr::type& type) {
    EngineTypesRegistered();
    auto& byRttr = Types().ByRttr;
    auto it = byRttr.find(type.get_id());
    return it == byRttr.end() ? nullptr : it->second;
}

// A second entry for the same RTTR type replaces the first.
void RegisterRefTypeEntry(const RefType& entry) { Types().Refs.insert_or_assign(entry.Type.get_id(), entry); }
}  // namespace Detail

const ComponentType* FindComponentType(const String& name) {
    Detail::EngineTypesRegistered();
    auto& byName = Detail::Types().ByName;
    auto it = byName.find(name.Utf16());
    return it == byName.end() ? nullptr : it->second;
}

const Detail::RefType* FindRefType(const rttr::type& type) {
    auto& refs = Detail::Types().Refs;
    auto it = refs.find(type.get_id());
    // Points into the map, whose nodes do not move when other types are added.
    return it == refs.end() ? nullptr : &it->second;
}

namespace {
// Turns a failed lookup into an exception, so the methods below throw for an unregistered type
// even on an object with no components.
const ComponentType& RequireType(const rttr::type& type) {
    const ComponentType* t = Detail::FindComponentType(type);
    if (t == nullptr) {
        throw ArgumentException(String("'") + String(std::string(type.get_name())) +
                                    String("' is not a registered component type."),
                                "type");
    }
    return *t;
}
}  // namespace

rttr::type Component::GetType() const {
    // Checked first because an interned descriptor can exist without registration.
    if (type_ == nullptr || !type_->Registered()) {
        throw InvalidOperationException(String("The component type '") + TypeName() +
                                        String("' is not registered for reflection."));
    }
    return type_->RttrType();
}

Ref<Component> Component::GetComponent(const rttr::type& type) const { return owner_->GetComponent(type); }

Ref<Component> SceneObject::AddComponent(const rttr::type& type) { return AddComponentOfType(RequireType(type)); }

Ref<Component> SceneObject::GetComponent(const rttr::type& type) const {
    const ComponentType& t = RequireType(type);
    for (const auto& c : components_) {
        // Matches derived classes too, and the first in component order wins.
        if (t.IsInstance(*c)) return Ref<Component>(c.get());
    }
    return Ref<Component>();
}

// No match gives an empty list, otherwise the matches keep component order.
std::vector<Ref<Component>> SceneObject::GetComponents(const rttr::type& type) const {
    const ComponentType& t = RequireType(type);
    std::vector<Ref<Component>> out;
    for (const auto& c : components_) {
        if (t.IsInstance(*c)) out.emplace_back(c.get());
    }
    return out;
}

}  // namespace Engine
