/*
 * Keeps asset types by UTF-16 name in a table built on first use, so registrations during static
 * initialisation need no set order; a repeated name replaces the earlier entry.
 */
#include "platform/engine/asset_type_registry.h"

#include <string>
#include <unordered_map>

namespace Engine {

namespace {

std::unordered_map<std::u16string, AssetType>& Types() {
    static std::unordered_map<std::u16string, AssetType> types;
    return types;
}

}  // namespace

void Detail::AddAssetType(AssetType type) {
    // Copied before the type is moved away below.
    const std::u16string key = type.Name.Utf16();
    Types().insert_or_assign(key, std::move(type));
}

const AssetType* FindAssetType(const String& name) {
    auto it = Types().find(name.Utf16());
    return it == Types().end() ? nullptr : &it->second;
}

}  // namespace Engine
