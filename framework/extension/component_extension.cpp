/*
 * Fills a component's component-typed members through reflection. CacheAllComponents walks the
 * registered class levels and gathers writable members into slots, fields apart from properties.
 * Fill then resolves each slot's component class, finds an instance through Lookup and writes it.
 * Gathering ends before the first write, so no setter runs while members are still being listed.
 */
#include "framework/extension/component_extension.h"

#include <rttr/property.h>
#include <rttr/type.h>

#include "platform/engine/component_registry.h"
#include "platform/lang/reflection.h"

namespace Veko::Extension::ComponentExtension {

namespace {

// The component class a member refers to, when its type is Ref<T> of a registered component class
// other than the base itself.
const Engine::ComponentType* ReferencedComponentType(const rttr::type& memberType) {
    if (Engine::FindRefType(memberType) == nullptr || !memberType.is_template_instantiation()) return nullptr;
    const auto arguments = memberType.get_template_arguments();
    if (arguments.size() != 1) return nullptr;
    const rttr::type target = *arguments.begin();
    if (target == rttr::type::get<Engine::Component>()) return nullptr;
    return Engine::Detail::FindComponentType(target);
}

Engine::Ref<Engine::Component> Lookup(const Engine::SceneObject& owner, const Engine::ComponentType& type) {
    const rttr::type wanted = type.RttrType();
    if (Engine::Ref<Engine::Component> own = owner.GetComponent(wanted)) return own;
    Engine::Ref<Engine::Component> found;
    // The guard keeps the first hit even if the callback is run again after it has returned false.
    owner.WalkHierarchy([&](const Engine::SceneObject& o) {
        if (!found) found = o.GetComponent(wanted);
        return !found;
    });
    return found;
}

// A member together with the class level that declares it; the level is needed later to present
// the component as an instance of that class when writing.
struct Slot {
    const Engine::ComponentType* Level;
    rttr::property Property;
};

void Fill(Engine::Component& component, const Slot& slot) {
    const Engine::ComponentType* target = ReferencedComponentType(slot.Property.get_type());
    if (target == nullptr) return;
    const Engine::Ref<Engine::Component> found = Lookup(*component.SceneObject(), *target);
    if (!found) return;
    // Cannot be null here, since ReferencedComponentType has already rejected types without a Ref
    // description.
    const Engine::Detail::RefType* ref = Engine::FindRefType(slot.Property.get_type());
    // The component was found through its base type, so it is converted into the exact Ref type
    // the member holds; an invalid result leaves the member unchanged.
    const rttr::variant value = ref->FromObject(Engine::Ref<Engine::Object>(found.Get()));
    if (!value.is_valid()) return;
    Engine::Reflection::Member(slot.Property).SetValue(slot.Level->AsInstance(component), value);
}

}  // namespace

void CacheAllComponents(Engine::Component& component) {
    std::vector<Slot> fields, properties;
    // True for the first level only, which is how private members of the class itself pass and
    // inherited private ones are dropped. This relies on ReflectedLevels starting with the most
    // derived class.
    bool own = true;
    for (const Engine::ComponentType* level : Engine::Detail::ReflectedLevels(component)) {
        // rttr also lists inherited properties, so the declaring-type test keeps a base member
        // from being gathered once per level.
        for (const rttr::property& p : level->RttrType().get_properties()) {
            // Members declared by the class itself, and the non-private ones it inherits.
            if (p.is_static() || p.get_declaring_type() != level->RttrType()) continue;
            if (!own && p.get_access_level() == rttr::access_levels::private_access) continue;
            const Engine::Reflection::Member m(p);
            if (!m.CanWrite()) continue;  // a property without a setter, or a read-only field
            (m.IsField() ? fields : properties).push_back({level, p});
        }
        own = false;
    }
    for (const Slot& s : fields) Fill(component, s);
    for (const Slot& s : properties) Fill(component, s);
}

}  // namespace Veko::Extension::ComponentExtension
