#pragma once
// Control flow written as a chain of calls on a target: each operation runs its functions and
// gives the very target back. Tests are a bool() or a predicate on the target; actions take
// nothing or the target. The fluent switch passes a SwithCase record from Case to Case, or null
// once a breaking case has matched.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"

namespace Veko::Extension::Detail {

// A test made once: with the target when the function takes it.
template <typename T, typename F>
bool ChainTest(T& target, F& test) {
    if constexpr (std::is_invocable_v<F&, T&>) {
        return Test(test, target);
    } else {
        return Test(test);
    }
}
template <typename T, typename F>
void ChainRun(T& target, F& action) {
    if constexpr (std::is_invocable_v<F&, T&>) {
        Run(action, target);
    } else {
        Run(action);
    }
}
template <typename F, typename T>
concept ChainFunction = std::is_invocable_v<F&> || std::is_invocable_v<F&, T&>;

// The one argument type of a non-generic callable.
template <typename F>
struct ArgumentOf;
template <typename R, typename A>
struct ArgumentOf<std::function<R(A)>> {
    using Type = std::remove_cvref_t<A>;
};
template <typename F>
using ArgumentOfCallable = typename ArgumentOf<decltype(std::function(std::declval<F>()))>::Type;

// Whether a non-generic callable's one parameter is declared bool: such an action takes the
// test's result, whatever the target's type converts to.
template <typename F>
struct DeclaredBoolParameter : std::false_type {};
template <typename R, typename A>
struct DeclaredBoolParameter<std::function<R(A)>> : std::is_same<std::remove_cvref_t<A>, bool> {};
template <typename F>
concept TakesTestResult = requires { std::function(std::declval<F>()); } &&
                          DeclaredBoolParameter<decltype(std::function(std::declval<F>()))>::value;

}  // namespace Veko::Extension::Detail

namespace Veko::Extension::ChainStyleExtension {

// ---- Do, If, While, For ------------------------------------------------------------------------

// Runs each action in order; actions that take the target get it.
template <typename T, typename... A>
    requires(Detail::ChainFunction<A, T> && ...)
T& Do(T& target, A... actions) {
    (Detail::ChainRun(target, actions), ...);
    return target;
}
template <typename T, typename F>
T& Do(T& target, const std::vector<F>& actions) {
    for (const auto& action : actions) Detail::ChainRun(target, action);
    return target;
}

// One action: run when the test holds. An action taking the test's result (a bool, or the target
// and a bool) runs once either way. An action whose one parameter is declared bool takes the
// result, even when the target converts to bool (for a bool target too); another one-argument
// action that accepts the target (a generic one included) is the target-taking kind.
template <typename T, typename F, typename A>
    requires Detail::ChainFunction<F, T>
T& If(T& target, F test, A action) {
    const bool result = Detail::ChainTest(target, test);
    if constexpr (Detail::TakesTestResult<A>) {
        Detail::Run(action, result);
    } else if constexpr (std::is_invocable_v<A&, T&, bool>) {
        Detail::Run(action, target, result);
    } else if constexpr (std::is_invocable_v<A&> || std::is_invocable_v<A&, T&>) {
        if (result) Detail::ChainRun(target, action);
    } else {
        static_assert(std::is_invocable_v<A&, bool>, "an action taking nothing, the target, a bool, or both");
        Detail::Run(action, result);
    }
    return target;
}
template <typename T, typename F, typename S, typename E>
    requires(Detail::ChainFunction<F, T> && Detail::ChainFunction<S, T> && Detail::ChainFunction<E, T>)
T& If(T& target, F test, S successAction, E failAction) {
    if (Detail::ChainTest(target, test)) {
        Detail::ChainRun(target, successAction);
    } else {
        Detail::ChainRun(target, failAction);
    }
    return target;
}

// The test first; while it holds, all actions in order.
template <typename T, typename F, typename... A>
    requires(Detail::ChainFunction<F, T> && (Detail::ChainFunction<A, T> && ...))
T& While(T& target, F test, A... actions) {
    while (Detail::ChainTest(target, test)) (Detail::ChainRun(target, actions), ...);
    return target;
}
// The actions at least once, then again while the test holds.
template <typename T, typename F, typename... A>
    requires(Detail::ChainFunction<F, T> && (Detail::ChainFunction<A, T> && ...))
T& DoWhile(T& target, F test, A... actions) {
    do {
        (Detail::ChainRun(target, actions), ...);
    } while (Detail::ChainTest(target, test));
    return target;
}

// i = from, from + step, ... while i < to; the action takes i, or i and the target. A step below 1
// with from < to would never end, so it is refused.
template <typename T, typename A>
    requires(std::is_invocable_v<A&, int32_t> || std::is_invocable_v<A&, int32_t, T&>)
T& For(T& target, int32_t from, int32_t to, int32_t step, A action) {
    if (from < to && step <= 0)
        throw Engine::ArgumentOutOfRangeException(Engine::String("step"), Engine::String("The step must be positive."));
    for (int64_t i = from; i < to; i += step) {
        if constexpr (std::is_invocable_v<A&, int32_t, T&>) {
            Detail::Run(action, static_cast<int32_t>(i), target);
        } else {
            Detail::Run(action, static_cast<int32_t>(i));
        }
    }
    return target;
}
template <typename T, typename A>
    requires(std::is_invocable_v<A&, int32_t> || std::is_invocable_v<A&, int32_t, T&>)
T& For(T& target, int32_t from, int32_t to, A action) {
    return For(target, from, to, 1, std::move(action));
}
template <typename T, typename A>
    requires(std::is_invocable_v<A&, int32_t> || std::is_invocable_v<A&, int32_t, T&>)
T& For(T& target, int32_t count, A action) {
    return For(target, 0, count, 1, std::move(action));
}

// ---- The fluent switch -------------------------------------------------------------------------

template <typename TCase, typename TOther>
class SwithCase {
public:
    SwithCase(TCase value, std::function<void(TOther)> action) : Value(std::move(value)), Action(std::move(action)) {}

    TCase Value;
    std::function<void(TOther)> Action;
};

template <typename TCase, typename TOther>
using SwithCasePtr = std::shared_ptr<SwithCase<TCase, TOther>>;

// The one action that every matching case runs, with that case's argument.
template <typename TCase, typename F>
auto Switch(TCase value, F action) {
    using TOther = Detail::ArgumentOfCallable<F>;
    return std::make_shared<SwithCase<TCase, TOther>>(std::move(value), std::function<void(TOther)>(std::move(action)));
}
template <typename TInput, typename S, typename F>
    requires std::is_invocable_v<S&, const TInput&>
auto Switch(const TInput& input, S selector, F action) {
    return Switch(Detail::Call(selector, input), std::move(action));
}

// Null in, null out (a case already broke). A match runs the action and gives null when it breaks.
template <typename TCase, typename TOther, typename P>
    requires std::is_invocable_r_v<bool, P&, const TCase&>
SwithCasePtr<TCase, TOther> Case(const SwithCasePtr<TCase, TOther>& record, P predicate,
                                 const std::type_identity_t<TOther>& other, bool bBreak = true) {
    if (!record) return nullptr;
    if (!Detail::Test(predicate, std::as_const(record->Value))) return record;
    Detail::Run(record->Action, other);
    return bBreak ? nullptr : record;
}
// Matches when the switched value equals `option`; the value's own equality is asked, so a null
// switched value is the null-reference error.
template <typename TCase, typename TOther>
SwithCasePtr<TCase, TOther> Case(const SwithCasePtr<TCase, TOther>& record, const std::type_identity_t<TCase>& option,
                                 const std::type_identity_t<TOther>& other, bool bBreak = true) {
    return Case(
        record,
        [&option](const TCase& value) {
            if (Detail::IsNullValue(value)) Detail::ThrowNull();
            return value == option;
        },
        other, bBreak);
}
// Runs the action whenever no breaking case matched before it.
template <typename TCase, typename TOther>
SwithCasePtr<TCase, TOther> Default(const SwithCasePtr<TCase, TOther>& record, const std::type_identity_t<TOther>& other) {
    if (record) Detail::Run(record->Action, other);
    return record;
}

}  // namespace Veko::Extension::ChainStyleExtension
