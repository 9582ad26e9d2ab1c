/*
 * Finds a component's member by name and reads or writes it through reflection. Read and Write
 * return early on a null target, then call CacheTargetInfo, which searches with FindOn and keeps a
 * property and a field result side by side. CheckType guards the access after that; Read uses one
 * result, Write each one found.
 */
#include "tween/tweeners/value/tween_property_data.h"

#include "platform/engine/component_registry.h"

namespace Veko::Mirel {

namespace {

using Engine::Reflection::Member;
using Found = TweenPropertyData::Found;

// The listings may include inherited members, so the DeclaringType test takes a member only at its
// own class. A member registered on a base is passed over at the derived level, and Instance is
// the component seen as that base.
std::optional<Found> FindOn(Engine::Component& component, const Engine::String& name, bool field) {
    for (const Engine::ComponentType* level : Engine::Detail::ReflectedLevels(component)) {
        const rttr::type type = level->RttrType();
        const auto members = field ? Engine::Reflection::Fields(type, TweenPropertyData::Flags())
                                   : Engine::Reflection::Properties(type, TweenPropertyData::Flags());
        for (const Member& member : members)
            if (member.DeclaringType() == type && member.Name() == name) return Found{member, level->AsInstance(component)};
    }
    return std::nullopt;
}

// The types must be identical: an int member asked for as float throws instead of converting.
void CheckType(const Member& member, const rttr::type& wanted) {
    if (member.Type() != wanted)
        throw Engine::InvalidCastException(Engine::String("The member ") + member.Name() + Engine::String(" is not a ") +
                                           Engine::Boxed::FullTypeName(wanted) + Engine::String("."));
}

}  // namespace

// The target must not be null, since it is dereferenced; both callers check that. A search that
// finds nothing is cached as well.
void TweenPropertyData::CacheTargetInfo(const Engine::Ref<Engine::Component>& target) {
    if (CacheTarget.Get() == target.Get() && CacheTarget && CacheProperty == Property) return;
    CacheTarget = target;
    CacheProperty = Property;
    PropertyInfo = FindOn(*target, Property, false);
    FieldInfo = FindOn(*target, Property, true);
}

rttr::variant TweenPropertyData::Read(const Engine::Ref<Engine::Component>& target, const rttr::type& wanted) {
    if (!target) return rttr::variant();
    CacheTargetInfo(target);
    const std::optional<Found>& found = PropertyInfo ? PropertyInfo : FieldInfo;
    if (!found) return rttr::variant();
    CheckType(found->Member, wanted);
    return found->Member.GetValue(rttr::instance(found->Instance));
}

void TweenPropertyData::Write(const Engine::Ref<Engine::Component>& target, const rttr::variant& value, const rttr::type& wanted) {
    if (!target) return;
    CacheTargetInfo(target);
    for (const std::optional<Found>* found : {&PropertyInfo, &FieldInfo}) {
        if (!*found) continue;
        CheckType((*found)->Member, wanted);
        (*found)->Member.SetValue(rttr::instance((*found)->Instance), value);
    }
}

}  // namespace Veko::Mirel
