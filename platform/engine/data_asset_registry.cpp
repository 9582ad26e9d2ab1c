/*
 * Keeps one table of data-asset classes keyed by registered name; registration fills it, and
 * lookups search it by name, exact C++ type or instance test.
 */
#include "platform/engine/data_asset_registry.h"

#include <string>
#include <unordered_map>

namespace Engine {

namespace {

// Built on first use, so registrations run during static initialization find it ready.
std::unordered_map<std::u16string, DataAssetType>& Types() {
    static std::unordered_map<std::u16string, DataAssetType> types;
    return types;
}

}  // namespace

void Detail::AddDataAssetType(DataAssetType type) {
    const std::u16string key = type.Name.Utf16();
    // A repeated name overwrites its entry in place: pointers handed out earlier stay valid but
    // show the new class.
    Types().insert_or_assign(key, std::move(type));
}

std::vector<const DataAssetType*> Detail::DataAssetLevels(const DataAsset& asset, const DataAssetType& own) {
    std::vector<const DataAssetType*> levels{&own};
    for (const auto& [name, type] : Types()) {
        // Comparing RTTR types skips the same class registered under a second name. Bases follow
        // in hash order, not by depth.
        if (&type != &own && type.RttrType() != own.RttrType() && type.IsInstance(asset)) levels.push_back(&type);
    }
    return levels;
}

std::vector<const DataAssetType*> Detail::AllDataAssetTypes() {
    std::vector<const DataAssetType*> all;
    for (const auto& [name, type] : Types()) all.push_back(&type);
    return all;
}

const DataAssetType* Detail::DataAssetTypeOf(const DataAsset& asset) {
    for (const DataAssetType* type : AllDataAssetTypes())
        if (type->CppType != nullptr && *type->CppType == typeid(asset)) return type;
    return nullptr;
}

const DataAssetType* FindDataAssetType(const String& name) {
    auto it = Types().find(name.Utf16());
    return it == Types().end() ? nullptr : &it->second;
}

}  // namespace Engine
