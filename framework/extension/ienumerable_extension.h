#pragma once
// Helpers over any sequence that can be walked from its start: containers, Engine::String (code
// units), dictionaries (pairs) and lazy Engine::Generator sequences. Each walk takes fresh
// iterators; a failure inside a walk leaves through the range-for, which releases the walker.
// Forms taking a pointer or shared_ptr accept a null sequence where the operation names a null case.
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/collections.h"
#include "platform/lang/generator.h"

namespace Veko::Extension::Detail {

template <typename S>
concept Sequence = requires(const S& s) {
    std::begin(s);
    std::end(s);
};
template <typename S>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const S&>()))>;
template <typename P>
concept SequencePointer =
    (std::is_pointer_v<P> || IsSharedPtr<P>::value) && Sequence<std::remove_cvref_t<decltype(*std::declval<const P&>())>>;
template <typename P>
using PointeeOf = std::remove_cvref_t<decltype(*std::declval<const P&>())>;

template <typename T>
struct IsGenerator : std::false_type {};
template <typename T>
struct IsGenerator<Engine::Generator<T>> : std::true_type {};

}  // namespace Veko::Extension::Detail

namespace Veko::Extension::IEnumerableExtension {

// ---- Emptiness ---------------------------------------------------------------------------------

// Only the first step is taken.
template <Detail::Sequence S>
bool Any(const S& source) {
    return std::begin(source) != std::end(source);
}
template <Detail::SequencePointer P>
bool Any(const P& source) {
    return source && Any(*source);
}
template <typename S>
bool IsNotEmpty(const S& source) {
    return Any(source);
}
// True for a null sequence too (no failure here, unlike the list and collection forms).
template <typename S>
bool IsEmpty(const S& source) {
    return !Any(source);
}
template <typename S>
bool IsNullOrEmpty(const S& source) {
    return !Any(source);
}

// ---- Searches ----------------------------------------------------------------------------------

template <Detail::Sequence S, typename P>
    requires Detail::PredicateOf<P, const Detail::ElementOf<S>&>
Detail::ElementOf<S> Find(const S& source, P predicate) {
    for (const auto& e : source)
        if (Detail::Test(predicate, e)) return e;
    return Detail::ElementOf<S>{};
}
// The element itself, not a flag.
template <Detail::Sequence S, typename P>
    requires Detail::PredicateOf<P, const Detail::ElementOf<S>&>
Detail::ElementOf<S> Has(const S& source, P predicate) {
    return Find(source, std::move(predicate));
}
template <Detail::Sequence S, typename P>
    requires Detail::PredicateOf<P, const Detail::ElementOf<S>&>
std::vector<Detail::ElementOf<S>> FindAll(const S& source, P predicate) {
    std::vector<Detail::ElementOf<S>> found;
    for (const auto& e : source)
        if (Detail::Test(predicate, e)) found.push_back(e);
    return found;
}

// ---- First and last ----------------------------------------------------------------------------

template <Detail::Sequence S>
Detail::ElementOf<S> First(const S& source) {
    for (const auto& e : source) return e;
    return Detail::ElementOf<S>{};
}
template <Detail::SequencePointer P>
Detail::ElementOf<Detail::PointeeOf<P>> First(const P& source) {
    return source ? First(*source) : Detail::ElementOf<Detail::PointeeOf<P>>{};
}
// Walks the whole sequence.
template <Detail::Sequence S>
Detail::ElementOf<S> Last(const S& source) {
    Detail::ElementOf<S> last{};
    for (const auto& e : source) last = e;
    return last;
}
template <Detail::SequencePointer P>
Detail::ElementOf<Detail::PointeeOf<P>> Last(const P& source) {
    return source ? Last(*source) : Detail::ElementOf<Detail::PointeeOf<P>>{};
}

template <Detail::Sequence S>
std::vector<Detail::ElementOf<S>> First(const S& source, int32_t count) {
    std::vector<Detail::ElementOf<S>> taken;
    if (count <= 0) return taken;
    for (const auto& e : source) {
        taken.push_back(e);
        if (static_cast<int32_t>(taken.size()) >= count) break;
    }
    return taken;
}
template <Detail::SequencePointer P>
std::optional<std::vector<Detail::ElementOf<Detail::PointeeOf<P>>>> First(const P& source, int32_t count) {
    if (!source) return std::nullopt;
    return First(*source, count);
}
// Two walks: one counts, the next keeps the last `count`; both must yield the same elements.
template <Detail::Sequence S>
std::vector<Detail::ElementOf<S>> Last(const S& source, int32_t count) {
    int64_t n = 0;
    for (const auto& e : source) {
        (void)e;
        ++n;
    }
    std::vector<Detail::ElementOf<S>> taken;
    int64_t position = 0;
    for (const auto& e : source)
        if (++position > n - count) taken.push_back(e);
    return taken;
}
template <Detail::SequencePointer P>
std::optional<std::vector<Detail::ElementOf<Detail::PointeeOf<P>>>> Last(const P& source, int32_t count) {
    if (!source) return std::nullopt;
    return Last(*source, count);
}

// ---- Greatest and smallest key -----------------------------------------------------------------

// Null elements are skipped; the first other element is taken without a comparison, and a later
// one replaces it only with a strictly greater key, so the earlier of equal keys stays.
template <Detail::Sequence S, typename F, typename K>
Detail::ElementOf<S> Max(const S& source, F selector, K& maxValue) {
    maxValue = K{};
    std::optional<Detail::ElementOf<S>> best;
    for (const auto& e : source) {
        if (Detail::IsNullValue(e)) continue;
        K k = Detail::Call(selector, e);
        if (!best || Detail::CompareKeys(k, maxValue) > 0) {
            best = e;
            maxValue = std::move(k);
        }
    }
    return best ? *best : Detail::ElementOf<S>{};
}
template <Detail::Sequence S, typename F, typename K>
Detail::ElementOf<S> Min(const S& source, F selector, K& minValue) {
    minValue = K{};
    std::optional<Detail::ElementOf<S>> best;
    for (const auto& e : source) {
        if (Detail::IsNullValue(e)) continue;
        K k = Detail::Call(selector, e);
        if (!best || Detail::CompareKeys(k, minValue) < 0) {
            best = e;
            minValue = std::move(k);
        }
    }
    return best ? *best : Detail::ElementOf<S>{};
}
template <Detail::Sequence S, typename F>
Detail::ElementOf<S> Max(const S& source, F keyGetter) {
    std::remove_cvref_t<std::invoke_result_t<F&, const Detail::ElementOf<S>&>> key;
    return Max(source, std::move(keyGetter), key);
}
template <Detail::Sequence S, typename F>
Detail::ElementOf<S> Min(const S& source, F selector) {
    std::remove_cvref_t<std::invoke_result_t<F&, const Detail::ElementOf<S>&>> key;
    return Min(source, std::move(selector), key);
}

// ---- Lazy mapping ------------------------------------------------------------------------------

// Nothing runs until a walk; every walk starts again from the start of `source` and calls the
// selector afresh. A sequence passed as an lvalue is walked where it lives (keep it alive while
// walking); a temporary is kept by the result. With allowNull false, null results are skipped.
template <Detail::Sequence S, typename F>
auto Select(S&& source, F selector, bool allowNull = true) {
    using Src = std::remove_cvref_t<S>;
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const Detail::ElementOf<Src>&>>;
    std::shared_ptr<const Src> held;
    if constexpr (std::is_lvalue_reference_v<S> && !Detail::IsGenerator<Src>::value) {
        held = std::shared_ptr<const Src>(std::shared_ptr<const Src>(), std::addressof(source));
    } else {
        held = std::make_shared<const Src>(std::forward<S>(source));
    }
    return Engine::Generator<R>([held, selector = std::move(selector), allowNull]() -> typename Engine::Generator<R>::Body {
        for (const auto& e : *held) {
            R r = Detail::Call(selector, e);
            if (!allowNull && Detail::IsNullValue(r)) continue;
            co_yield r;
        }
    });
}
template <Detail::SequencePointer P, typename F>
auto Select(const P& source, F selector, bool allowNull = true) {
    return Select(Detail::Deref(source), std::move(selector), allowNull);
}

// ---- Walks -------------------------------------------------------------------------------------

template <Detail::Sequence S, typename A>
    requires Detail::ActionOf<A, const Detail::ElementOf<S>&>
const S& ForEach(const S& source, A action) {
    if (Detail::IsAbsent(action)) return source;
    for (const auto& e : source) Detail::Run(action, e);
    return source;
}
template <Detail::Sequence S, typename P, typename A>
    requires(Detail::PredicateOf<P, const Detail::ElementOf<S>&> && Detail::ActionOf<A, const Detail::ElementOf<S>&>)
const S& ForEach(const S& source, P selector, A action) {
    if (Detail::IsAbsent(selector) || Detail::IsAbsent(action)) return source;
    for (const auto& e : source)
        if (Detail::Test(selector, e)) Detail::Run(action, e);
    return source;
}
// A null sequence is fine while a function is absent; otherwise it is the null-reference error.
template <Detail::SequencePointer P, typename A>
const P& ForEach(const P& source, A action) {
    if (Detail::IsAbsent(action)) return source;
    ForEach(Detail::Deref(source), std::move(action));
    return source;
}
template <Detail::SequencePointer P, typename S, typename A>
const P& ForEach(const P& source, S selector, A action) {
    if (Detail::IsAbsent(selector) || Detail::IsAbsent(action)) return source;
    ForEach(Detail::Deref(source), std::move(selector), std::move(action));
    return source;
}

// ---- Copies ------------------------------------------------------------------------------------

template <Detail::Sequence S>
std::vector<Detail::ElementOf<S>> ToList(const S& source) {
    std::vector<Detail::ElementOf<S>> list;
    for (const auto& e : source) list.push_back(e);
    return list;
}
template <Detail::Sequence S, typename F>
auto ToList(const S& source, F selector) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<F&, const Detail::ElementOf<S>&>>> list;
    for (const auto& e : source) list.push_back(Detail::Call(selector, e));
    return list;
}
template <Detail::SequencePointer P, typename... F>
auto ToList(const P& source, F... selector) {
    return ToList(Detail::Deref(source), std::move(selector)...);
}
template <Detail::Sequence S>
std::vector<Detail::ElementOf<S>> ToArray(const S& source) {
    return ToList(source);
}
template <Detail::Sequence S, typename F>
auto ToArray(const S& source, F selector) {
    return ToList(source, std::move(selector));
}
template <Detail::Sequence S>
Engine::HashSet<Detail::ElementOf<S>> ToHashSet(const S& source) {
    Engine::HashSet<Detail::ElementOf<S>> set;
    for (const auto& e : source) set.Add(e);
    return set;
}
template <Detail::SequencePointer P>
auto ToHashSet(const P& source) {
    if (!source) throw Engine::ArgumentNullException(Engine::String("source"));
    return ToHashSet(*source);
}

}  // namespace Veko::Extension::IEnumerableExtension
