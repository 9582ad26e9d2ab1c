#pragma once
// Plumbing shared by the extension operations: absent functions, null targets and values,
// the default value, the runtime's three-way key comparison and each class's own generator.
#include <rttr/variant.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"
#include "platform/lang/random.h"
#include "platform/lang/string.h"

namespace Veko::Extension::Detail {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <typename F>
inline constexpr bool IsNullFunctionType = std::is_null_pointer_v<std::remove_cvref_t<F>>;

// A function object standing for an absent one: nullptr, an empty std::function or delegate,
// a null function pointer.
template <typename F>
bool IsAbsent(const F& f) noexcept {
    if constexpr (IsNullFunctionType<F>) {
        return true;
    } else if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
        return f == nullptr;
    } else if constexpr (requires { f.operator bool(); }) {
        return !static_cast<bool>(f);
    } else {
        return false;
    }
}

// Predicates and actions may be absent (nullptr); value-giving functions must be callables.
template <typename F, typename... A>
concept PredicateOf = IsNullFunctionType<F> || std::is_invocable_r_v<bool, F&, A...>;
template <typename F, typename... A>
concept ActionOf = IsNullFunctionType<F> || std::is_invocable_v<F&, A...>;

[[noreturn]] inline void ThrowNull() { throw Engine::NullReferenceException(); }

// Calling an absent function is the null-reference error, as calling a null delegate is.
template <typename F, typename... A>
bool Test(F& predicate, A&&... args) {
    if constexpr (IsNullFunctionType<F>) {
        ThrowNull();
    } else {
        if (IsAbsent(predicate)) ThrowNull();
        return static_cast<bool>(std::invoke(predicate, std::forward<A>(args)...));
    }
}
template <typename F, typename... A>
void Run(F& action, A&&... args) {
    if constexpr (IsNullFunctionType<F>) {
        ThrowNull();
    } else {
        if (IsAbsent(action)) ThrowNull();
        std::invoke(action, std::forward<A>(args)...);
    }
}
template <typename F, typename... A>
decltype(auto) Call(F& function, A&&... args) {
    static_assert(!IsNullFunctionType<F>, "a value-giving function cannot be nullptr");
    if (IsAbsent(function)) ThrowNull();
    return std::invoke(function, std::forward<A>(args)...);
}

// Values the runtime treats as null references.
template <typename T>
bool IsNullValue(const T& value) noexcept {
    if constexpr (std::is_same_v<T, Engine::String>) {
        return value.IsNull();
    } else if constexpr (std::is_same_v<T, rttr::variant>) {
        return Engine::Boxed::IsNull(value);
    } else if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value) {
        return value == nullptr;
    } else if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (requires { value.IsNull(); }) {
        return value.IsNull();
    } else {
        return false;
    }
}

// The target behind a pointer form; a null one is the null-reference error.
template <typename P>
decltype(auto) Deref(const P& p) {
    if constexpr (std::is_pointer_v<P> || IsSharedPtr<P>::value) {
        if (!p) ThrowNull();
        return *p;
    } else {
        return (p);
    }
}

// The default value: null for the types that can be null, else the zero value.
template <typename T>
bool IsDefault(const T& value) {
    if constexpr (std::is_same_v<T, Engine::String> || std::is_same_v<T, rttr::variant> || std::is_pointer_v<T> ||
                  IsSharedPtr<T>::value || IsOptional<T>::value) {
        return IsNullValue(value);
    } else {
        return value == T{};
    }
}

// The runtime's CompareTo of a boxed comparable with another object (comparison_util.cpp).
int32_t CompareBoxed(const rttr::variant& a, const rttr::variant& b);

// `a.CompareTo(b)`: a null receiver is the null-reference error, a null argument orders first;
// the result is the key's own, not reduced to -1/+1.
template <typename K>
int32_t CompareKeys(const K& a, const K& b) {
    if constexpr (std::is_same_v<K, rttr::variant>) {
        return CompareBoxed(a, b);
    } else if constexpr (std::is_same_v<K, Engine::String>) {
        if (a.IsNull()) ThrowNull();
        return a.CompareTo(b);
    } else if constexpr (std::is_pointer_v<K> || IsSharedPtr<K>::value) {
        if (!a) ThrowNull();
        if (!b) return 1;
        return CompareKeys(*a, *b);
    } else if constexpr (IsOptional<K>::value) {
        if (!a) ThrowNull();
        if (!b) return 1;
        return CompareKeys(*a, *b);
    } else if constexpr (std::is_floating_point_v<K>) {
        return Engine::Math::CompareTo(a, b);
    } else if constexpr (requires { { a.CompareTo(b) } -> std::convertible_to<int32_t>; }) {
        return static_cast<int32_t>(a.CompareTo(b));
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

// A class's own generator, made on first use from a varying seed. Tests hand in a scripted one
// with Use(); Use(nullptr) goes back to a fresh varying generator at the next draw.
class RandomSlot {
public:
    constexpr RandomSlot() noexcept = default;
    RandomSlot(const RandomSlot&) = delete;
    RandomSlot& operator=(const RandomSlot&) = delete;

    Engine::Random& Get() {
        if (!random_) random_ = std::make_shared<Engine::Random>();
        return *random_;
    }
    Engine::Random* operator->() { return &Get(); }
    int32_t Next(int32_t minValue, int32_t maxValue) { return Get().Next(minValue, maxValue); }
    void Use(std::shared_ptr<Engine::Random> random) noexcept { random_ = std::move(random); }
    const std::shared_ptr<Engine::Random>& Current() const noexcept { return random_; }

private:
    std::shared_ptr<Engine::Random> random_;
};

}  // namespace Veko::Extension::Detail
