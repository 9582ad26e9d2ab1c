#pragma once
// Registration of data-asset classes, for *_reflection.cpp files only:
//
//   RTTR_REGISTRATION {
//       rttr::registration::class_<GeneralSetting>("GeneralSetting")
//           .property("RunSpeed", &GeneralSetting::RunSpeed)(Engine::Reflection::AsField());
//       Engine::RegisterDataAsset<GeneralSetting>("GeneralSetting");
//   }
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <rttr/type.h>
#include <rttr/variant.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset.h"

namespace Engine {

struct DataAssetType {
    String Name;
    rttr::type (*RttrType)() = nullptr;
    DataAsset* (*Create)() = nullptr;  // an engine-owned, default-built instance
    rttr::variant (*AsInstance)(DataAsset&) = nullptr;  // the asset as a variant holding T*
    bool (*IsInstance)(const Object&) = nullptr;
    const std::type_info* CppType = nullptr;
};

namespace Detail {
void AddDataAssetType(DataAssetType type);
// The registered data-asset classes `asset` is an instance of: its own class first, then its
// registered bases (so a field registered on a base is found for every derived class).
std::vector<const DataAssetType*> DataAssetLevels(const DataAsset& asset, const DataAssetType& own);
// The registration of the asset's own class, or null when that class is not registered.
const DataAssetType* DataAssetTypeOf(const DataAsset& asset);
std::vector<const DataAssetType*> AllDataAssetTypes();
}  // namespace Detail

// The registered class of that name, or null.
const DataAssetType* FindDataAssetType(const String& name);

template <typename T>
void RegisterDataAsset(const String& name) {
    static_assert(std::is_base_of_v<DataAsset, T>, "RegisterDataAsset needs a DataAsset class");
    static_assert(std::is_default_constructible_v<T>, "a data asset class needs a default constructor");
    DataAssetType type;
    type.Name = name;
    type.RttrType = [] { return rttr::type::get<T>(); };
    type.Create = []() -> DataAsset* { return Object::Create<T>().Get(); };
    type.AsInstance = [](DataAsset& asset) { return rttr::variant(static_cast<T*>(&asset)); };
    type.IsInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    type.CppType = &typeid(T);
    Detail::AddDataAssetType(std::move(type));
    RegisterRefType<T>();  // fields of type Ref<T> can name the asset
}

}  // namespace Engine
