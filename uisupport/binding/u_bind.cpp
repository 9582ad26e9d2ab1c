/*
 * Offers many ways to ask for a binder and funnels them into two places that create one: a
 * RuntimeTypeBinder for a whole object, or a RuntimePropertyBinder for a single member. Overloads
 * without a context supply DataContext::Default, the named ones fix the direction, and those
 * taking a member name resolve it to descriptors first. Both creating overloads check the target
 * and return what Bound gives back for the new binder.
 */
#include "uisupport/binding/u_bind.h"

namespace Veko::DataBinding {

namespace {
// Returns the reference it was given, so the check can sit inside an argument list. A target that
// is not alive throws before any binder is constructed.
const BindTarget& Required(const BindTarget& target) {
    if (!target.Alive()) throw Engine::ArgumentNullException("target");
    return target;
}
}  // namespace

UBind::TypeBinderPtr UBind::BindSource(const String& key, const DataBinding::BindTarget& target) {
    return Bind(DataContext::Default, key, DataDirection::Source, target);
}
UBind::TypeBinderPtr UBind::BindSource(const String& context, const String& key, const DataBinding::BindTarget& target) {
    return Bind(context, key, DataDirection::Source, target);
}
// Inside UBind the name BindTarget means this method, which hides the type, so the parameter type
// has to be written as DataBinding::BindTarget.
UBind::TypeBinderPtr UBind::BindTarget(const String& key, const DataBinding::BindTarget& target) {
    return Bind(DataContext::Default, key, DataDirection::Target, target);
}
UBind::TypeBinderPtr UBind::BindTarget(const String& context, const String& key, const DataBinding::BindTarget& target) {
    return Bind(context, key, DataDirection::Target, target);
}
UBind::TypeBinderPtr UBind::Bind(const String& key, DataDirection direction, const DataBinding::BindTarget& target) {
    return Bind(DataContext::Default, key, direction, target);
}
UBind::TypeBinderPtr UBind::Bind(const String& context, const String& key, DataDirection direction,
                                 const DataBinding::BindTarget& target) {
    // The member binders are not made here; RuntimeTypeBinder creates them in its first Bind.
    return Bound(std::make_shared<RuntimeTypeBinder>(context, key, direction, Required(target)));
}

UBind::PropertyBinderPtr UBind::Bind(const String& context, const String& key, DataDirection direction,
                                     const DataBinding::BindTarget& target, const String& propertyName) {
    // The target is checked before its type is asked for. A name that matches nothing does not
    // throw: both descriptors stay empty and a binder is still made, with an empty Property.
    auto [property, field] = TypeCaches::GetTypePropertyOrFieldByName(Required(target).Type(), propertyName);
    return Bind(context, key, direction, target, property, field);
}
UBind::PropertyBinderPtr UBind::Bind(const String& key, DataDirection direction, const DataBinding::BindTarget& target,
                                     const String& propertyName) {
    return Bind(DataContext::Default, key, direction, target, propertyName);
}

// Defines two overloads per use, one with the default context and one with an explicit context.
// Dir is the bare enumerator name, pasted after DataDirection::.
#define VEKO_UBIND_NAMED(Name, Dir)                                                                               \
    UBind::PropertyBinderPtr UBind::Name(const String& key, const DataBinding::BindTarget& target,                 \
                                         const String& propertyName) {                                            \
        return Bind(DataContext::Default, key, DataDirection::Dir, target, propertyName);                         \
    }                                                                                                             \
    UBind::PropertyBinderPtr UBind::Name(const String& context, const String& key,                                \
                                         const DataBinding::BindTarget& target, const String& propertyName) {     \
        return Bind(context, key, DataDirection::Dir, target, propertyName);                                      \
    }
// These three uses give six methods that take a member name. The second macro does the same for
// descriptors, passing std::nullopt for the kind of member the caller did not supply.
VEKO_UBIND_NAMED(BindSource, Source)
VEKO_UBIND_NAMED(BindTarget, Target)
VEKO_UBIND_NAMED(BindBoth, Both)
#undef VEKO_UBIND_NAMED

#define VEKO_UBIND_DESCRIPTOR(Name, Dir, Info, Property, Field)                                                      \
    UBind::PropertyBinderPtr UBind::Name(const String& key, const DataBinding::BindTarget& target, const Info& info) { \
        return Bind(DataContext::Default, key, DataDirection::Dir, target, Property, Field);                         \
    }                                                                                                                \
    UBind::PropertyBinderPtr UBind::Name(const String& context, const String& key,                                   \
                                         const DataBinding::BindTarget& target, const Info& info) {                  \
        return Bind(context, key, DataDirection::Dir, target, Property, Field);                                      \
    }
VEKO_UBIND_DESCRIPTOR(BindSource, Source, PropertyInfo, OptionalProperty(info), std::nullopt)
VEKO_UBIND_DESCRIPTOR(BindSource, Source, FieldInfo, std::nullopt, OptionalField(info))
VEKO_UBIND_DESCRIPTOR(BindTarget, Target, PropertyInfo, OptionalProperty(info), std::nullopt)
VEKO_UBIND_DESCRIPTOR(BindTarget, Target, FieldInfo, std::nullopt, OptionalField(info))
VEKO_UBIND_DESCRIPTOR(BindBoth, Both, PropertyInfo, OptionalProperty(info), std::nullopt)
VEKO_UBIND_DESCRIPTOR(BindBoth, Both, FieldInfo, std::nullopt, OptionalField(info))
#undef VEKO_UBIND_DESCRIPTOR

UBind::PropertyBinderPtr UBind::Bind(const String& key, DataDirection direction, const DataBinding::BindTarget& target,
                                     const OptionalProperty& propertyInfo, const OptionalField& fieldInfo) {
    return Bind(DataContext::Default, key, direction, target, propertyInfo, fieldInfo);
}
UBind::PropertyBinderPtr UBind::Bind(const String& context, const String& key, DataDirection direction,
                                     const DataBinding::BindTarget& target, const OptionalProperty& propertyInfo,
                                     const OptionalField& fieldInfo) {
    // The descriptors are not compared with the target's type. A kind left empty is still looked
    // up by name when the binder is used: given just a property called Health, the binder also
    // searches for a field called Health, and reads that field first if there is one.
    return Bound(std::make_shared<RuntimePropertyBinder<>>(context, key, direction, Required(target), propertyInfo,
                                                           fieldInfo));
}

}  // namespace Veko::DataBinding
