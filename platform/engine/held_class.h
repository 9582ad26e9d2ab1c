#pragma once
// Held objects: a field of type std::shared_ptr<T> (or a list of them) on a component, a data asset
// or a record, where T is a class registered with RegisterHeldClass. Include only from
// *_reflection.cpp files and from engine sources (it pulls in RTTR's registration API).
//
//   RTTR_REGISTRATION {
//       Engine::RegisterHeldClass<MoveStep>("MoveStep")
//           .property("Target", &MoveStep::Target)
//           .property("Speed", &MoveStep::Speed);
//   }
//
// Object::Instantiate gives each clone its own copy of every held object, list and record it
// holds, with the Refs inside that point into the cloned tree remapped (the others kept). The
// asset loader makes a held object and fills it in place; "$type" in its object names a derived
// class. A class that derives from another held class names its bases with RTTR_ENABLE(Base...),
// so a std::shared_ptr<Base> field finds the object's own class and its inherited fields. A held
// object of a class that is not registered stays shared.
#include <rttr/registration.h>
#include <rttr/rttr_cast.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

namespace Detail {
void AddHeldClass(const rttr::type& type, rttr::variant null);
}  // namespace Detail

template <typename T>
rttr::registration::class_<T> RegisterHeldClass(const char* name) {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                  "a held class needs a default constructor");
    rttr::registration::class_<T>(name).template constructor<>();  // made as std::shared_ptr<T>
    rttr::type::register_wrapper_converter_for_base_classes<std::shared_ptr<T>>();
    Detail::AddHeldClass(rttr::type::get<T>(), rttr::variant(std::shared_ptr<T>()));
    return rttr::registration::class_<T>(name);
}

namespace Detail {
// A std::shared_ptr<T> type (the field type of a held object).
bool IsHeldPointer(const rttr::type& type);
// A class registered with RegisterHeldClass.
bool IsHeldClass(const rttr::type& type);
// A new default object of class `made` as a value of the std::shared_ptr field type `field`;
// empty, with `problem` telling why, when `made` is no held class or no `field` can hold it.
rttr::variant MakeHeld(const rttr::type& made, const rttr::type& field, std::string& problem);
// An empty std::shared_ptr of the field type `field` (a held class's), or empty.
rttr::variant NullHeld(const rttr::type& field);
// The class of the object a held value (std::shared_ptr) points to: its own class when it declares
// RTTR_ENABLE, else the pointer's class; invalid for null.
rttr::type HeldClassOf(const rttr::variant& held);
}  // namespace Detail

}  // namespace Engine
