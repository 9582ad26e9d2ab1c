/*
 * Creates binders that tie a data key in a named context to callbacks, to a whole object or to one
 * member of an object, and activates them before handing them back. In the callback forms a call
 * without a context forwards to the matching form with one, so the binder is made in a single
 * place per form. Those forms are templates and are defined here; the object and member forms are
 * declarations. The class keeps no state, so a caller that wants to unbind later must hold on to
 * the returned pointer.
 */
#pragma once
// The binding facade: every form makes one binder (two for the getter/setter pair), binds it
// and hands it back. Forms without a context use "Default". Targets are handles made from a
// std::shared_ptr or an Engine::Ref; a null target is an ArgumentNullException.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "uisupport/binding/runtime_binders.h"

namespace Veko::DataBinding {

// Has only aliases and static functions, so no instance is needed. Inside the class the name
// BindTarget means the member functions, which is why parameters spell the handle type as
// DataBinding::BindTarget; without the qualifier the declarations would not compile.
class UBind {
public:
    using String = Engine::String;
    // T cannot be deduced from a lambda passed where a std::function is expected, so callers name
    // it, as in BindSource<int32_t>(key, getter).
    template <typename T>
    using ValueBinderPtr = std::shared_ptr<RuntimeValueBinder<T>>;
    using PropertyBinderPtr = std::shared_ptr<RuntimePropertyBinder<>>;
    using TypeBinderPtr = std::shared_ptr<RuntimeTypeBinder>;
    using OptionalProperty = std::optional<PropertyInfo>;
    using OptionalField = std::optional<FieldInfo>;

    // ---- over a getter and a setter ----
    template <typename T>
    static ValueBinderPtr<T> BindSource(const String& key, std::function<T()> getter) {
        // The callback arrives by value and is moved on, so forwarding does not copy its captures.
        return BindSource<T>(DataContext::Default, key, std::move(getter));
    }
    // The context comes before the key in every form that has both. The two are Strings, so
    // swapped arguments compile and address a different key in a different context.
    template <typename T>
    static ValueBinderPtr<T> BindSource(const String& context, const String& key, std::function<T()> getter) {
        // No direction is passed: the callback's type picks the constructor, std::function<T()>
        // here and std::function<void(T)> in BindTarget.
        return Bound(std::make_shared<RuntimeValueBinder<T>>(context, key, std::move(getter)));
    }
    template <typename T>
    static ValueBinderPtr<T> BindTarget(const String& key, std::function<void(T)> setter) {
        return BindTarget<T>(DataContext::Default, key, std::move(setter));
    }
    template <typename T>
    static ValueBinderPtr<T> BindTarget(const String& context, const String& key, std::function<void(T)> setter) {
        return Bound(std::make_shared<RuntimeValueBinder<T>>(context, key, std::move(setter)));
    }
    template <typename T>
    static ValueBinderPtr<T> BindBoth(const String& key, std::function<T()> getter, std::function<void(T)> setter) {
        return BindBoth<T>(DataContext::Default, key, std::move(getter), std::move(setter));
    }
    template <typename T>
    static ValueBinderPtr<T> BindBoth(const String& context, const String& key, std::function<T()> getter,
                                      std::function<void(T)> setter) {
        // Fixes the direction and leaves the construction to the general form, so two-callback
        // binders are made in one place.
        return Bind<T>(context, key, DataDirection::Both, std::move(getter), std::move(setter));
    }
    // Four arguments also fit the pair form with a context, and the second one decides: a
    // DataDirection gives one binder, a String key gives two.
    template <typename T>
    static ValueBinderPtr<T> Bind(const String& key, DataDirection direction, std::function<T()> getter,
                                  std::function<void(T)> setter) {
        return Bind<T>(DataContext::Default, key, direction, std::move(getter), std::move(setter));
    }
    template <typename T>
    static ValueBinderPtr<T> Bind(const String& context, const String& key, DataDirection direction,
                                  std::function<T()> getter, std::function<void(T)> setter) {
        // Both callbacks are handed over whatever the direction is; which of them gets used is
        // left to the binder.
        return Bound(
            std::make_shared<RuntimeValueBinder<T>>(context, key, direction, std::move(getter), std::move(setter)));
    }
    // A source over the getter and a destination over the setter, both made before either is
    // bound, the source bound first.
    template <typename T>
    static std::pair<ValueBinderPtr<T>, ValueBinderPtr<T>> Bind(const String& key, std::function<T()> sourceGetter,
                                                                std::function<void(T)> targetSetter) {
        return Bind<T>(DataContext::Default, key, std::move(sourceGetter), std::move(targetSetter));
    }
    template <typename T>
    static std::pair<ValueBinderPtr<T>, ValueBinderPtr<T>> Bind(const String& context, const String& key,
                                                                std::function<T()> sourceGetter,
                                                                std::function<void(T)> targetSetter) {
        // Making both first means that a failure while constructing the second leaves neither of
        // them bound.
        auto source = std::make_shared<RuntimeValueBinder<T>>(context, key, std::move(sourceGetter));
        auto destination = std::make_shared<RuntimeValueBinder<T>>(context, key, std::move(targetSetter));
        source->Bind();
        destination->Bind();
        // The first element is the source, the second the destination. They are separate binders
        // on the same context and key, so a caller ending the link has to unbind each.
        return {source, destination};
    }

    // ---- every member of an object ----
    static TypeBinderPtr BindSource(const String& key, const DataBinding::BindTarget& target);
    static TypeBinderPtr BindSource(const String& context, const String& key, const DataBinding::BindTarget& target);
    static TypeBinderPtr BindTarget(const String& key, const DataBinding::BindTarget& target);
    static TypeBinderPtr BindTarget(const String& context, const String& key, const DataBinding::BindTarget& target);
    static TypeBinderPtr Bind(const String& key, DataDirection direction, const DataBinding::BindTarget& target);
    static TypeBinderPtr Bind(const String& context, const String& key, DataDirection direction,
                              const DataBinding::BindTarget& target);

    // ---- one member by name ----
    static PropertyBinderPtr BindSource(const String& key, const DataBinding::BindTarget& target,
                                        const String& propertyName);
    // Takes a String more than the whole-object form. With three arguments the position of the
    // handle tells them apart: last for a whole object in a context, in the middle for a named
    // member without one.
    static PropertyBinderPtr BindSource(const String& context, const String& key, const DataBinding::BindTarget& target,
                                        const String& propertyName);
    static PropertyBinderPtr BindTarget(const String& key, const DataBinding::BindTarget& target,
                                        const String& propertyName);
    static PropertyBinderPtr BindTarget(const String& context, const String& key, const DataBinding::BindTarget& target,
                                        const String& propertyName);
    static PropertyBinderPtr BindBoth(const String& key, const DataBinding::BindTarget& target,
                                      const String& propertyName);
    static PropertyBinderPtr BindBoth(const String& context, const String& key, const DataBinding::BindTarget& target,
                                      const String& propertyName);
    static PropertyBinderPtr Bind(const String& key, DataDirection direction, const DataBinding::BindTarget& target,
                                  const String& propertyName);
    static PropertyBinderPtr Bind(const String& context, const String& key, DataDirection direction,
                                  const DataBinding::BindTarget& target, const String& propertyName);

    // ---- one member by descriptor ----
#define VEKO_UBIND_DESCRIPTOR_FORMS(Name, Info)                                                                    \
    static PropertyBinderPtr Name(const String& key, const DataBinding::BindTarget& target, const Info& info);     \
    static PropertyBinderPtr Name(const String& context, const String& key, const DataBinding::BindTarget& target, \
                                  const Info& info);
    // Each line declares two overloads, without and with a context, so these six lines give
    // twelve. The descriptor type alone separates the property form from the field form.
    VEKO_UBIND_DESCRIPTOR_FORMS(BindSource, PropertyInfo)
    VEKO_UBIND_DESCRIPTOR_FORMS(BindSource, FieldInfo)
    VEKO_UBIND_DESCRIPTOR_FORMS(BindTarget, PropertyInfo)
    VEKO_UBIND_DESCRIPTOR_FORMS(BindTarget, FieldInfo)
    VEKO_UBIND_DESCRIPTOR_FORMS(BindBoth, PropertyInfo)
    VEKO_UBIND_DESCRIPTOR_FORMS(BindBoth, FieldInfo)
#undef VEKO_UBIND_DESCRIPTOR_FORMS
    static PropertyBinderPtr Bind(const String& key, DataDirection direction, const DataBinding::BindTarget& target,
                                  const OptionalProperty& propertyInfo, const OptionalField& fieldInfo);
    // Property and field come as two optionals, so one signature can carry either kind of
    // descriptor.
    static PropertyBinderPtr Bind(const String& context, const String& key, DataDirection direction,
                                  const DataBinding::BindTarget& target, const OptionalProperty& propertyInfo,
                                  const OptionalField& fieldInfo);

private:
    // Templated on the binder type so that callers get the concrete pointer back and not one to a
    // base.
    template <typename B>
    static std::shared_ptr<B> Bound(std::shared_ptr<B> binder) {
        // Runs after make_shared has returned, so the binder already has a shared owner when it
        // binds. Doing this in a constructor would be too early for that.
        binder->Bind();
        return binder;
    }
};

}  // namespace Veko::DataBinding
