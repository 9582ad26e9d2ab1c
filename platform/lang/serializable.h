#pragma once
// Markers of binary serialisation, set as RTTR attributes (reflection_registration.h):
//
//   registration::class_<PlayerData>("Veko.Sample.PlayerData")(Attributes(SerializableAttribute{}))
//       .constructor<>()
//       .property("Cache", &PlayerData::Cache)(AsField(), Attributes(NonSerializedAttribute{}));
//
// Only a class that carries SerializableAttribute itself (a base's marker does not count) is
// written or created by BinarySerializer; a member marked NonSerializedAttribute is left out.
#include <rttr/type.h>

namespace Engine {

struct SerializableAttribute {};
struct NonSerializedAttribute {};

// The class is marked SerializableAttribute.
bool IsSerializableType(const rttr::type& type);

}  // namespace Engine
