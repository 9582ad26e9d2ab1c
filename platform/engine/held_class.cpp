#include "platform/engine/held_class.h"

#include <rttr/type.h>
#include <rttr/constructor.h>
#include <rttr/instance.h>

#include <unordered_set>

namespace Engine::Detail {

bool IsHeldPointer(const rttr::type& type) {
    return type.is_wrapper() && type.get_name().to_string().rfind("std::shared_ptr<", 0) == 0;
}

namespace {
std::unordered_set<rttr::type::type_id>& HeldClasses() {
    static std::unordered_set<rttr::type::type_id> classes;
    return classes;
}
}  // namespace

void AddHeldClass(const rttr::type& type) { HeldClasses().insert(type.get_id()); }

bool IsHeldClass(const rttr::type& type) { return HeldClasses().contains(type.get_id()); }

rttr::variant MakeHeld(const rttr::type& made, const rttr::type& field, std::string& problem) {
    const std::string name(made.get_name());
    if (!IsHeldClass(made)) {
        problem = "the class " + name + " cannot be made (register it with RegisterHeldClass)";
        return rttr::variant();
    }
    rttr::variant object = made.create();
    if (object.is_valid() && object.get_type() != field && !object.convert(field)) object = rttr::variant();
    if (!object.is_valid()) problem = "a " + name + " cannot be held by a field of type " + std::string(field.get_name());
    return object;
}

rttr::type HeldClassOf(const rttr::variant& held) {
    const rttr::instance object = rttr::instance(held).get_wrapped_instance();
    if (!object.is_valid()) return rttr::type::get_by_name("");
    return object.get_derived_type().get_raw_type();
}

}  // namespace Engine::Detail
