#pragma once
// Callables with identity. A delegate is a target (optional) plus a method identity, so that
// two delegates made from the same target and method compare equal and hash alike: events
// remove handlers by that equality.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "platform/lang/exceptions.h"

namespace Engine {

// Identity of a delegate's method: the bytes of a member-function or function pointer together
// with the pointer's type, or an explicit token (the address of anything static) for lambdas.
class MethodId {
public:
    MethodId() = default;

    template <typename P>
    static MethodId Of(P pointer) {
        static_assert(std::is_member_function_pointer_v<P> || std::is_pointer_v<P>, "a method or function pointer");
        static_assert(sizeof(P) <= sizeof(Bytes), "pointer too large for a method identity");
        MethodId id;
        id.kind_ = std::type_index(typeid(P));
        std::memcpy(id.bytes_.data(), &pointer, sizeof(P));
        return id;
    }
    static MethodId Token(const void* token) {
        MethodId id = Of(token);
        id.kind_ = std::type_index(typeid(TokenTag));
        return id;
    }

    bool IsNull() const noexcept { return kind_ == std::type_index(typeid(void)); }
    friend bool operator==(const MethodId& a, const MethodId& b) noexcept {
        return a.kind_ == b.kind_ && a.bytes_ == b.bytes_;
    }
    std::size_t Hash() const noexcept {
        std::size_t h = kind_.hash_code();
        for (unsigned char b : bytes_) h = h * 131 + b;
        return h;
    }

private:
    struct TokenTag {};
    using Bytes = std::array<unsigned char, 16>;
    std::type_index kind_ = std::type_index(typeid(void));
    Bytes bytes_{};
};

// The object a delegate belongs to. Equality is identity (the address of the most derived
// object). A target can keep its object alive (as the runtime's delegates do), watch it weakly,
// or ask a liveness hook (how the engine maps its object references, which test false once
// the object is destroyed). A destroyed target counts as null.
class DelegateTarget {
public:
    DelegateTarget() = default;

    template <typename T>
    static DelegateTarget Of(const T* object) {
        DelegateTarget t;
        t.identity_ = IdentityOf(object);
        return t;
    }
    template <typename T>
    static DelegateTarget Strong(std::shared_ptr<T> object) {
        DelegateTarget t;
        t.identity_ = IdentityOf(object.get());
        if (object) t.life_ = std::shared_ptr<const void>(std::move(object));
        return t;
    }
    template <typename T>
    static DelegateTarget Weak(const std::weak_ptr<T>& object) {
        DelegateTarget t;
        auto locked = object.lock();
        t.identity_ = IdentityOf(locked.get());
        if (locked) t.life_ = std::weak_ptr<const void>(std::shared_ptr<const void>(locked));
        return t;
    }
    // The engine's hook: `isAlive` answers whether the object still exists.
    static DelegateTarget WithLiveness(const void* identity, std::function<bool()> isAlive) {
        DelegateTarget t;
        t.identity_ = identity;
        if (isAlive) t.life_ = std::move(isAlive);
        return t;
    }

    const void* Identity() const noexcept { return identity_; }
    bool IsAlive() const {
        if (!identity_) return false;
        if (auto* weak = std::get_if<std::weak_ptr<const void>>(&life_)) return !weak->expired();
        if (auto* hook = std::get_if<std::function<bool()>>(&life_)) return (*hook)();
        return true;
    }
    // No target, or a target that was destroyed.
    bool IsNull() const { return !IsAlive(); }

    friend bool operator==(const DelegateTarget& a, const DelegateTarget& b) noexcept {
        return a.identity_ == b.identity_;
    }

private:
    template <typename T>
    static const void* IdentityOf(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) return object ? dynamic_cast<const void*>(object) : nullptr;
        else return object;
    }

    const void* identity_ = nullptr;
    std::variant<std::monostate, std::shared_ptr<const void>, std::weak_ptr<const void>, std::function<bool()>> life_;
};

template <typename Sig>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // The general form: what the factories below build, and what the engine uses for its
    // object references.
    static Delegate Make(DelegateTarget target, MethodId method, Function fn) {
        Delegate d;
        if (fn) {
            d.fn_ = std::move(fn);
            d.target_ = std::move(target);
            d.method_ = method;
        }
        return d;
    }

    // Bound to a plain pointer: the caller keeps the object alive.
    template <typename T, typename M>
    static Delegate Bind(T* object, M T::*method) {
        if (!object) throw ArgumentNullException(String("target"));
        return Make(DelegateTarget::Of(object), MethodId::Of(method),
                    [object, method](Args... args) -> R { return std::invoke(method, object, std::forward<Args>(args)...); });
    }
    // Bound to a shared object, which the delegate keeps alive.
    template <typename T, typename M>
    static Delegate Bind(const std::shared_ptr<T>& object, M T::*method) {
        if (!object) throw ArgumentNullException(String("target"));
        T* raw = object.get();
        return Make(DelegateTarget::Strong(object), MethodId::Of(method),
                    [raw, method](Args... args) -> R { return std::invoke(method, raw, std::forward<Args>(args)...); });
    }
    // Watches the object without keeping it: once it is gone the target counts as null and
    // invoking is a NullReferenceException.
    template <typename T, typename M>
    static Delegate BindWeak(const std::shared_ptr<T>& object, M T::*method) {
        if (!object) throw ArgumentNullException(String("target"));
        std::weak_ptr<T> weak = object;
        return Make(DelegateTarget::Weak(weak), MethodId::Of(method), [weak, method](Args... args) -> R {
            auto locked = weak.lock();
            if (!locked) throw NullReferenceException();
            return std::invoke(method, locked.get(), std::forward<Args>(args)...);
        });
    }
    template <typename F>
        requires std::is_function_v<F>
    static Delegate FromFunction(F* function) {
        if (!function) return Delegate();
        return Make(DelegateTarget(), MethodId::Of(function), Function(function));
    }
    // A lambda has no identity of its own: the token (the address of anything that lives as
    // long as the program, or an object's own member) names it. Same token, same target: equal.
    template <typename F>
    static Delegate FromLambda(const void* token, F&& lambda) {
        return FromLambda(DelegateTarget(), token, std::forward<F>(lambda));
    }
    template <typename F>
    static Delegate FromLambda(DelegateTarget target, const void* token, F&& lambda) {
        if (!token) throw ArgumentNullException(String("token"));
        return Make(std::move(target), MethodId::Token(token), Function(std::forward<F>(lambda)));
    }

    bool IsNull() const noexcept { return !fn_; }
    explicit operator bool() const noexcept { return static_cast<bool>(fn_); }

    // Invoking a null delegate is a NullReferenceException, as in the runtime.
    R operator()(Args... args) const {
        if (!fn_) throw NullReferenceException();
        return fn_(std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    const DelegateTarget& Target() const noexcept { return target_; }
    const MethodId& Method() const noexcept { return method_; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
        return a.method_ == b.method_ && a.target_ == b.target_;
    }
    std::size_t Hash() const noexcept {
        if (IsNull()) return 0;
        return method_.Hash() ^ (std::hash<const void*>{}(target_.Identity()) * 31);
    }

private:
    Function fn_;
    DelegateTarget target_;
    MethodId method_;
};

}  // namespace Engine

template <typename Sig>
struct std::hash<Engine::Delegate<Sig>> {
    std::size_t operator()(const Engine::Delegate<Sig>& d) const noexcept { return d.Hash(); }
};
