#pragma once
// Included only by *_reflection.cpp files: RTTR's registration API plus our metadata helpers.
//
//   RTTR_REGISTRATION {
//       using namespace rttr;
//       using namespace Engine::Reflection;
//       registration::class_<SaveSlotData>("SaveSlotData")
//           .constructor<>()
//           .property("Key", &SaveSlotData::Key, &SaveSlotData::SetKey)(NonPublicSetter())
//           .property("Coin", &SaveSlotData::Coin)(AsField())
//           .property("Cache", &SaveSlotData::Cache)(AsField(), Attributes(JsonIgnoreAttribute{}));
//       Engine::Boxed::RegisterSharedOwner<SaveSlotData>();
//   }
#include <rttr/registration.h>
#include <rttr/registration_friend.h>

#include <vector>

#include "platform/lang/boxed.h"
#include "platform/lang/reflection.h"

namespace Engine::Reflection {

inline auto AsField() { return rttr::metadata(Meta::Field, true); }
inline auto NonPublicSetter() { return rttr::metadata(Meta::NonPublicSetter, true); }
// On a class: registration::class_<T>("Name")(AsInterface()).
inline auto AsInterface() { return rttr::metadata(Meta::Interface, true); }
inline auto Sealed() { return rttr::metadata(Meta::Sealed, true); }
inline auto NestedIn(const char* declaringTypeFullName) { return rttr::metadata(Meta::DeclaringType, String(declaringTypeFullName)); }

template <typename... A>
auto Attributes(A... attributes) {
    return rttr::metadata(Meta::Attributes, std::vector<rttr::variant>{rttr::variant(std::move(attributes))...});
}

}  // namespace Engine::Reflection
