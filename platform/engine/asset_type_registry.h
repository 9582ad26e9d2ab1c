#pragma once
// Engine object classes that asset files may describe beside data assets (materials, animator
// controllers, animation clips): `{"$type": "<name>", fields...}`, the fields being the class's
// registered properties. For *_reflection.cpp files:
//
//   rttr::registration::class_<Material>("Engine.Material").property("Color", ...);
//   Engine::RegisterAssetType<Material>("Material", [] { return Object::Create<Material>(...); });
#include <type_traits>

#include <rttr/type.h>
#include <rttr/variant.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/object.h"

namespace Engine {

struct AssetType {
    String Name;
    rttr::type (*RttrType)() = nullptr;
    Ref<Object> (*Create)() = nullptr;                  // a new engine-owned instance
    rttr::variant (*AsInstance)(Object&) = nullptr;  // the object as a variant holding T*
};

namespace Detail {
void AddAssetType(AssetType type);
}  // namespace Detail

// The registered class of that name, or null.
const AssetType* FindAssetType(const String& name);

template <typename T, typename F>
void RegisterAssetType(const String& name, F create) {
    static_assert(std::is_base_of_v<Object, T>, "RegisterAssetType needs an engine object class");
    static_assert(std::is_empty_v<F>, "the factory captures nothing");
    AssetType type;
    type.Name = name;
    type.RttrType = [] { return rttr::type::get<T>(); };
    type.Create = []() -> Ref<Object> { return Ref<Object>(F{}().Get()); };
    type.AsInstance = [](Object& o) { return rttr::variant(static_cast<T*>(&o)); };
    Detail::AddAssetType(std::move(type));
    RegisterRefType<T>();  // fields of type Ref<T> can name the asset
}

}  // namespace Engine
