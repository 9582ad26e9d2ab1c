#pragma once
// Texts and numbers for a truth value, and fluent logical combinations with values or with
// predicates of up to five arguments that run only when the result still depends on them.
// An absent predicate makes its own clause false.
#include <cstdint>
#include <utility>

#include "framework/extension/detail/common.h"
#include "platform/lang/string.h"

namespace Veko::Extension::BooleanExtensions {

Engine::String ToYesNoString(bool boolean);
constexpr int32_t ToBinaryNumber(bool boolean) noexcept { return boolean ? 1 : 0; }

constexpr bool And(bool boolean, bool other) noexcept { return boolean && other; }
constexpr bool Or(bool boolean, bool other) noexcept { return boolean || other; }
constexpr bool AndNot(bool boolean, bool other) noexcept { return boolean && !other; }
constexpr bool OrNot(bool boolean, bool other) noexcept { return boolean || !other; }

template <typename P, typename... A>
concept Predicate = (sizeof...(A) <= 5) && !std::is_same_v<std::remove_cvref_t<P>, bool> && Detail::PredicateOf<P, A...>;

template <typename P, typename... A>
    requires Predicate<P, A...>
bool And(bool boolean, P other, A&&... values) {
    if (!boolean || Detail::IsAbsent(other)) return false;
    return Detail::Test(other, std::forward<A>(values)...);
}
template <typename P, typename... A>
    requires Predicate<P, A...>
bool Or(bool boolean, P other, A&&... values) {
    if (boolean) return true;
    if (Detail::IsAbsent(other)) return false;
    return Detail::Test(other, std::forward<A>(values)...);
}
template <typename P, typename... A>
    requires Predicate<P, A...>
bool AndNot(bool boolean, P other, A&&... values) {
    if (!boolean || Detail::IsAbsent(other)) return false;
    return !Detail::Test(other, std::forward<A>(values)...);
}
template <typename P, typename... A>
    requires Predicate<P, A...>
bool OrNot(bool boolean, P other, A&&... values) {
    if (boolean) return true;
    if (Detail::IsAbsent(other)) return false;
    return !Detail::Test(other, std::forward<A>(values)...);
}

}  // namespace Veko::Extension::BooleanExtensions
