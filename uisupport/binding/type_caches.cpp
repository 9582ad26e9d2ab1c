/*
 * Answers reflection questions for the binders from caches that fill on first use. An assembly
 * name leads to an assembly, then to its type list, and a type leads to its property and field
 * lists; lookups by name search those lists and remember what they find. The caches share one
 * process-wide object without locking, and nothing here erases from them. The fixed tables at the
 * end do not depend on the caches.
 */
#include "uisupport/binding/type_caches.h"

#include <unordered_map>

#include "platform/engine/object.h"
#include "platform/lang/decimal.h"
#include "platform/math/math.h"
#include "platform/math/matrix4x4.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Veko::DataBinding {

namespace {
struct Caches {
    // Keyed by the raw assembly address, which does not keep the assembly alive; the other maps
    // are keyed by type.
    std::unordered_map<const TypeCaches::Assembly*, std::vector<rttr::type>> assemblyTypes;
    std::unordered_map<rttr::type, std::vector<PropertyInfo>> properties;
    std::unordered_map<rttr::type, std::vector<FieldInfo>> fields;
    std::unordered_map<rttr::type, std::unordered_map<Engine::String, PropertyInfo>> propertyByName;
    std::unordered_map<rttr::type, std::unordered_map<Engine::String, FieldInfo>> fieldByName;
};

Caches& TheCaches() {
    // Allocated once and never deleted, so the caches stay usable while other static objects are
    // destroyed at exit.
    static auto* caches = new Caches();
    return *caches;
}

// Shared by the property and field lookups. A first hit is found by a linear scan and copied into
// the map of its type, so the next request for that name skips the scan. If two members share a
// name, the first in the list wins. A miss is not stored, so repeated misses scan the whole list
// again.
template <typename Info, typename Map>
std::optional<Info> FindByName(Map& cache, const rttr::type& type, const Engine::String& name,
                               const std::vector<Info>& members) {
    if (name.IsNull() || name.Length() == 0) return std::nullopt;
    // Indexing creates an empty inner map for a type seen for the first time, even when the search
    // then finds nothing.
    auto& byName = cache[type];
    auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    for (const Info& m : members)
        if (m.Name() == name) {
            byName.emplace(name, m);
            return m;
        }
    return std::nullopt;
}
}  // namespace

const std::vector<TypeCaches::AssemblyPtr>& TypeCaches::Assemblies() { return Veko::Types::TypeCaches::Assemblies(); }

// Returns a reference the caller can assign through. The flags are read when a type's list is
// first built, so a change affects types not yet listed, while lists already cached keep the
// members they were built with.
Engine::BindingFlags& TypeCaches::DefaultBindingFlags() {
    static Engine::BindingFlags flags = Engine::BindingFlags::All;
    return flags;
}

TypeCaches::AssemblyPtr TypeCaches::GetAssemblyByName(const Engine::String& assemblyName) {
    if (assemblyName.IsNull() || assemblyName.Length() == 0) return nullptr;
    for (const AssemblyPtr& assembly : Assemblies())
        if (assembly->Name() == assemblyName) return assembly;
    return nullptr;
}

rttr::type TypeCaches::GetTypeByName(const Engine::String& assemblyName, const Engine::String& typeName) {
    const rttr::type none = rttr::type::get_by_name("");
    AssemblyPtr assembly = GetAssemblyByName(assemblyName);
    if (!assembly || typeName.IsNull() || typeName.Length() == 0) return none;
    // Compares full type names, so a short name matches only where it is also the full name. The
    // scan stops at the first match.
    for (const rttr::type& t : GetAssemblyTypes(assembly))
        if (Engine::Boxed::FullTypeName(t) == typeName) return t;
    return none;
}

const std::vector<rttr::type>& TypeCaches::GetAssemblyTypes(const AssemblyPtr& assembly) {
    // The result is a reference, so the null case needs an empty list that outlives the call.
    static const std::vector<rttr::type> none;
    if (!assembly) return none;
    auto& cache = TheCaches().assemblyTypes;
    auto it = cache.find(assembly.get());
    if (it != cache.end()) return it->second;
    std::vector<rttr::type> types = assembly->GetTypes();
    return cache.emplace(assembly.get(), std::move(types)).first->second;
}

// Builds the list on the first request and then returns the stored one. The reference stays valid
// as other types are added, because unordered_map does not move its elements when it rehashes.
const std::vector<PropertyInfo>& TypeCaches::GetTypeProperties(const rttr::type& type) {
    auto& cache = TheCaches().properties;
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    std::vector<PropertyInfo> list;
    for (const auto& m : Engine::Reflection::Properties(type, DefaultBindingFlags())) list.emplace_back(m);
    return cache.emplace(type, std::move(list)).first->second;
}

const std::vector<FieldInfo>& TypeCaches::GetTypeFields(const rttr::type& type) {
    auto& cache = TheCaches().fields;
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    std::vector<FieldInfo> list;
    for (const auto& m : Engine::Reflection::Fields(type, DefaultBindingFlags())) list.emplace_back(m);
    return cache.emplace(type, std::move(list)).first->second;
}

std::pair<const std::vector<PropertyInfo>&, const std::vector<FieldInfo>&> TypeCaches::GetTypePropertiesAndFields(
    const rttr::type& type) {
    // The pair holds references to the two cached lists, so no list is copied.
    return {GetTypeProperties(type), GetTypeFields(type)};
}

std::optional<PropertyInfo> TypeCaches::GetTypePropertyByName(const rttr::type& type, const Engine::String& name) {
    return FindByName<PropertyInfo>(TheCaches().propertyByName, type, name, GetTypeProperties(type));
}

std::optional<FieldInfo> TypeCaches::GetTypeFieldByName(const rttr::type& type, const Engine::String& name) {
    return FindByName<FieldInfo>(TheCaches().fieldByName, type, name, GetTypeFields(type));
}

std::pair<std::optional<PropertyInfo>, std::optional<FieldInfo>> TypeCaches::GetTypePropertyOrFieldByName(
    const rttr::type& type, const Engine::String& name) {
    // The two searches are independent: both halves are filled when a property and a field share
    // the name, and both are empty when neither exists.
    return {GetTypePropertyByName(type, name), GetTypeFieldByName(type, name)};
}

bool TypeCaches::CheckTypeHasPropertyOrFieldByName(const rttr::type& type, const Engine::String& name) {
    auto [property, field] = GetTypePropertyOrFieldByName(type, name);
    return property.has_value() || field.has_value();
}

const std::vector<rttr::type>& TypeCaches::BaseTypes() {
    using rttr::type;
    // int32_t stands at indexes 3 and 13, so the 15 entries name 14 distinct types; code that
    // searches by type meets the plain integer entry first.
    static const std::vector<type> types = {
        type::get<uint16_t>(),       type::get<int16_t>(), type::get<uint32_t>(), type::get<int32_t>(),
        type::get<uint64_t>(),       type::get<int64_t>(), type::get<float>(),    type::get<double>(),
        type::get<Engine::Decimal>(), type::get<char16_t>(), type::get<Engine::String>(), type::get<bool>(),
        type::get<uint8_t>(),
        // The enumeration entry: any enumeration binds through its underlying number.
        type::get<int32_t>(),
        type::get<rttr::variant>(),
    };
    return types;
}

const std::vector<rttr::type>& TypeCaches::BindableTypes() {
    using rttr::type;
    static const std::vector<type> types = [] {
        // Starts from a copy, so BaseTypes keeps its 15 entries while this list grows to 25, with
        // the base types at the same indexes.
        std::vector<type> list = BaseTypes();
        for (type t : {type::get<Engine::Vector2>(), type::get<Engine::Vector2Int>(), type::get<Engine::Vector3>(),
                       type::get<Engine::Vector3Int>(), type::get<Engine::Vector4>(), type::get<Engine::Quaternion>(),
                       type::get<Engine::Color>(), type::get<Engine::Rect>(), type::get<Engine::Matrix4x4>(),
                       type::get<Engine::Object>()})
            list.push_back(t);
        return list;
    }();
    return types;
}

const std::vector<std::pair<rttr::type, Engine::String>>& TypeCaches::AutoBindComponentTypeDic() {
    using rttr::type;
    // A vector of pairs keeps the order written here, and lookup by widget type is left to the
    // reader of the table.
    static const std::vector<std::pair<type, Engine::String>> table = {
        {type::get<Engine::Text>(), Engine::String("Text")},
        {type::get<Engine::InputField>(), Engine::String("Text")},
        {type::get<Engine::Dropdown>(), Engine::String("Value")},
        {type::get<Engine::Slider>(), Engine::String("Value")},
        {type::get<Engine::Scrollbar>(), Engine::String("Value")},
        {type::get<Engine::Toggle>(), Engine::String("IsOn")},
        {type::get<Engine::CanvasGroup>(), Engine::String("Alpha")},
        {type::get<Engine::Image>(), Engine::String("Sprite")},
        {type::get<Engine::RawImage>(), Engine::String("Texture")},
    };
    return table;
}

}  // namespace Veko::DataBinding
