#pragma once
// Reads and writes a member of a component chosen by name at run time. Members are found through
// reflection registrations: the component's registered classes (its own first, then its bases),
// property and field looked up separately, of any visibility or kind. Registration is the
// allow-list: only members a type registered can be animated. The lookup is cached per target
// (by identity) and name (ordinal) and repeated only when either changes.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"
#include "platform/lang/string.h"

namespace Veko::Mirel {

class TweenPropertyData {
public:
    // A found member together with the registered class it was found on.
    struct Found {
        Engine::Reflection::Member Member;
        rttr::variant Instance;  // the target as an instance of that class
    };

    Engine::String Property = Engine::String("");
    Engine::Ref<Engine::Component> CacheTarget;
    Engine::String CacheProperty;
    std::optional<Found> PropertyInfo;
    std::optional<Found> FieldInfo;

    static constexpr Engine::BindingFlags Flags() { return Engine::BindingFlags::All; }

    void CacheTargetInfo(const Engine::Ref<Engine::Component>& target);
    void Reset() { Property = Engine::String(""); }

    // Default of T for a null target or an unknown name; the property before the field. A member
    // of another type is an InvalidCastException.
    template <class T>
    T GetValue(const Engine::Ref<Engine::Component>& target) {
        const rttr::variant value = Read(target, rttr::type::get<T>());
        if (!value.is_valid()) return T{};
        return Engine::Boxed::Unbox<T>(value);
    }
    // Nothing for a null target; writes the property and the field, where found.
    template <class T>
    void SetValue(const Engine::Ref<Engine::Component>& target, const T& value) {
        Write(target, rttr::variant(value), rttr::type::get<T>());
    }

private:
    rttr::variant Read(const Engine::Ref<Engine::Component>& target, const rttr::type& wanted);
    void Write(const Engine::Ref<Engine::Component>& target, const rttr::variant& value, const rttr::type& wanted);
};

}  // namespace Veko::Mirel
