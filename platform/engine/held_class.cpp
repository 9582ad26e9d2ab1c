/*
 * Keeps the table of classes that may live behind a std::shared_ptr field and answers questions
 * about them through RTTR. AddHeldClass fills two shared tables, one keyed by class and one by
 * pointer type; MakeHeld checks the first before it creates an object, and NullHeld reads the
 * second. HeldClassOf goes the other way, from a held value to its object's class.
 */
#include "platform/engine/held_class.h"

#include <rttr/type.h>
#include <rttr/constructor.h>
#include <rttr/instance.h>

#include <unordered_map>
#include <unordered_set>

#include "platform/lang/boxed.h"

namespace Engine::Detail {

bool IsHeldPointer(const rttr::type& type) {
    return type.is_wrapper() && type.get_name().to_string().rfind("std::shared_ptr<", 0) == 0;
}

namespace {
std::unordered_set<rttr::type::type_id>& HeldClasses() {
    // Built on first use, so registrations that run during static initialisation find it ready.
    static std::unordered_set<rttr::type::type_id> classes;
    return classes;
}
// An empty pointer per held class's std::shared_ptr type.
std::unordered_map<rttr::type::type_id, rttr::variant>& Nulls() {
    static std::unordered_map<rttr::type::type_id, rttr::variant> nulls;
    return nulls;
}
}  // namespace

void AddHeldClass(const rttr::type& type, rttr::variant null) {
    HeldClasses().insert(type.get_id());
    // Read before the move below, which may leave the variant without its type.
    const rttr::type::type_id pointer = null.get_type().get_id();
    Nulls().insert_or_assign(pointer, std::move(null));
}

rttr::variant NullHeld(const rttr::type& field) {
    auto it = Nulls().find(field.get_id());
    return it == Nulls().end() ? rttr::variant() : it->second;
}

bool IsHeldClass(const rttr::type& type) { return HeldClasses().contains(type.get_id()); }

rttr::variant MakeHeld(const rttr::type& made, const rttr::type& field, std::string& problem) {
    const std::string name(made.get_name());
    if (!IsHeldClass(made)) {
        problem = "the class " + name + " cannot be made (register it with RegisterHeldClass)";
        return rttr::variant();
    }
    rttr::variant object = made.create();
    // A field of a base pointer type needs the converter that RegisterHeldClass registers; a
    // failed conversion empties the result, so the next line reports it.
    if (object.is_valid() && object.get_type() != field && !object.convert(field)) object = rttr::variant();
    if (!object.is_valid()) problem = "a " + name + " cannot be held by a field of type " + std::string(field.get_name());
    return object;
}

rttr::type HeldClassOf(const rttr::variant& held) {
    // A null pointer has no object to ask (RTTR would bind a reference to it).
    if (Boxed::IsNull(held)) return rttr::type::get_by_name("");
    const rttr::instance object = rttr::instance(held).get_wrapped_instance();
    if (!object.is_valid()) return rttr::type::get_by_name("");
    return object.get_derived_type().get_raw_type();
}

}  // namespace Engine::Detail
