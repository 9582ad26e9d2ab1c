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

// The class is marked SerializableAttribute, or was marked with MarkSerializable.
bool IsSerializableType(const rttr::type& type);
// For a registration whose class metadata cannot also carry Attributes (RTTR looks class
// metadata up by keys of one kind): marks the class as SerializableAttribute would. Call it next
// to the registration.
void MarkSerializable(const rttr::type& type);

}  // namespace Engine
