#pragma once
// The object a binder wraps, held as a handle so that a binder never touches a destroyed object:
// an engine object through its Ref (gone once destroyed), a plain object through an owning
// shared_ptr, or a self-binding object through a weak_ptr (its own binders must not keep it).
#include <rttr/instance.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/lang/boxed.h"

namespace Veko::DataBinding {

class BindTarget {
public:
    BindTarget() = default;
    BindTarget(std::nullptr_t) {}
    template <typename T>
    BindTarget(const std::shared_ptr<T>& object) {
        if (object) {
            boxed_ = Engine::Boxed::Box(object);
            identity_ = IdentityOf(object.get());
        }
    }
    template <typename T>
    BindTarget(const Engine::Ref<T>& object) {
        if (object) {
            engine_ = Engine::Ref<Engine::Object>(object.template As<Engine::Object>());
            identity_ = engine_.Get();
        }
    }
    // A handle that does not keep the object alive.
    template <typename T>
    static BindTarget Weak(const std::shared_ptr<T>& object) {
        BindTarget t;
        if (!object) return t;
        // Box once so that the owner functions are registered for the type.
        (void)Engine::Boxed::Box(object);
        std::weak_ptr<T> weak = object;
        t.weak_ = [weak]() -> rttr::variant {
            if (auto locked = weak.lock()) return rttr::variant(locked);
            return rttr::variant();
        };
        t.identity_ = IdentityOf(object.get());
        return t;
    }
    // A member's value as a target: a boxed shared_ptr (held) or a boxed Ref; unset for null or
    // any other kind.
    static BindTarget FromValue(const rttr::variant& value);

    // Set and still there.
    bool Alive() const;
    bool IsSet() const noexcept { return identity_ != nullptr; }
    // The most-derived address of the object, kept after it is gone (for identity tests).
    const void* Identity() const noexcept { return identity_; }
    bool Is(const BindTarget& other) const noexcept { return identity_ != nullptr && identity_ == other.identity_; }
    // The run-time type of the object; invalid when it is gone.
    rttr::type Type() const;
    // A variant that RTTR reads the members of `declaringType` through: the shared_ptr itself for
    // plain objects, the component's pointer at the registered class that declares the member for
    // engine objects. Empty when the object is gone. Keep it alive while the instance is used.
    rttr::variant Instance(const rttr::type& declaringType) const;
    // The same as an RTTR instance without copying a held object; `scratch` keeps what it refers
    // to. Invalid when the object is gone.
    rttr::instance InstanceFor(const rttr::type& declaringType, rttr::variant& scratch) const;
    // The engine object, when the target is one.
    const Engine::Ref<Engine::Object>& EngineObject() const noexcept { return engine_; }
    // The plain object boxed (null for engine objects and weak handles).
    const rttr::variant& Boxed() const noexcept { return boxed_; }

private:
    template <typename T>
    static const void* IdentityOf(const T* p) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(p);
        else return p;
    }

    rttr::variant boxed_;
    Engine::Ref<Engine::Object> engine_;
    std::function<rttr::variant()> weak_;
    const void* identity_ = nullptr;
};

}  // namespace Veko::DataBinding
