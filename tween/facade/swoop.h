#pragma once
// The facade core: a running tween in one call. Each factory takes a pooled tweener in a fresh
// pooled data, binds its target, gives it a duration and its start and end values, and plays it
// forward at once; the first tick comes later, so setters chained onto the result still apply.
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/lang/exceptions.h"
#include "tween/facade/swoop_create.h"
#include "tween/facade/tween_data_extension.h"
#include "tween/facade/tweener_extension.h"

namespace Veko::Mirel::Swoop {

template <class TTweener>
using TargetOf = Engine::Ref<typename TTweener::TargetType>;
template <class TTweener>
using ValueOf = typename TTweener::ValueType;

// Start and end values stay at the class's reset defaults.
template <class TTweener>
std::shared_ptr<TTweener> Play(const TargetOf<TTweener>& target, float duration) {
    auto tweener = Create<TTweener>();
    TweenerExtension::SetTarget(tweener, target);
    TweenerExtension::SetDuration(tweener, duration);
    return TweenerExtension::Play(tweener, true);
}

// The start value is the target's value at this call.
template <class TTweener>
std::shared_ptr<TTweener> Play(const TargetOf<TTweener>& target, const ValueOf<TTweener>& to, float duration) {
    auto tweener = Create<TTweener>();
    TweenerExtension::SetTarget(tweener, target);
    TweenerExtension::SetDuration(tweener, duration);
    tweener->SetCurrent2From();
    tweener->SetTo(to);
    return TweenerExtension::Play(tweener, true);
}

template <class TTweener>
std::shared_ptr<TTweener> Play(const TargetOf<TTweener>& target, const ValueOf<TTweener>& from, const ValueOf<TTweener>& to,
                               float duration) {
    auto tweener = Create<TTweener>();
    TweenerExtension::SetTarget(tweener, target);
    TweenerExtension::SetDuration(tweener, duration);
    tweener->SetFrom(from);
    tweener->SetTo(to);
    return TweenerExtension::Play(tweener, true);
}

template <class TTweener>
using StaggerSetter = std::function<void(int32_t, const std::shared_ptr<TTweener>&)>;

// One data animating every target of the range, the i-th starting i x delayOffset later; the
// range is walked once. A throwing setter ends the stagger (the data is neither adapted nor
// played; tweeners already taken stay out of the pool).
template <class TTweener, class Range>
    requires(!std::is_pointer_v<std::remove_cvref_t<Range>>)
std::shared_ptr<TweenData> Stagger(Range&& targets, const ValueOf<TTweener>& from, const ValueOf<TTweener>& to, float duration,
                                   float delayOffset, const StaggerSetter<TTweener>& setter = nullptr) {
    auto data = CreateTweenData();
    int32_t i = 0;
    for (auto&& target : targets) {
        auto tweener = Pool::Spawn<TTweener>();
        tweener->Reset();
        data->AddTweener(tweener);
        TweenerExtension::SetTarget(tweener, TargetOf<TTweener>(target));
        tweener->SetFrom(from);
        tweener->SetTo(to);
        TweenerExtension::SetDelay(tweener, static_cast<float>(i) * delayOffset);
        TweenerExtension::SetDuration(tweener, duration);
        if (setter) setter(i, tweener);
        ++i;
    }
    TweenDataExtension::AdaptDuration(data);
    data->Play(true);
    return data;
}

// A missing sequence fails before any tweener is made.
template <class TTweener, class Range>
std::shared_ptr<TweenData> Stagger(const Range* targets, const ValueOf<TTweener>& from, const ValueOf<TTweener>& to, float duration,
                                   float delayOffset, const StaggerSetter<TTweener>& setter = nullptr) {
    if (targets == nullptr) throw Engine::ArgumentNullException("targets");
    return Stagger<TTweener>(*targets, from, to, duration, delayOffset, setter);
}

// Narrow-integer adapters of the value factories: byte, ushort, short and uint values ride a
// 32-bit tweener, ulong a 64-bit one. New values reach the caller as its type (the low bits, as
// C++20's modular conversions give them); the caller's getters feed the tweener (byte and ushort
// zero-extended, short sign-extended, uint and ulong the same bits as signed).
template <class Narrow>
using WideOf = std::conditional_t<sizeof(Narrow) == 8, int64_t, int32_t>;

template <class Narrow>
std::function<void(WideOf<Narrow>)> NarrowSetter(std::function<void(Narrow)> onValue) {
    static_assert(std::is_integral_v<Narrow> && sizeof(Narrow) <= 8);
    return [onValue = std::move(onValue)](WideOf<Narrow> value) { onValue(static_cast<Narrow>(value)); };
}
template <class Narrow>
std::function<WideOf<Narrow>()> WideGetter(std::function<Narrow()> getter) {
    static_assert(std::is_integral_v<Narrow> && sizeof(Narrow) <= 8);
    return [getter = std::move(getter)] { return static_cast<WideOf<Narrow>>(getter()); };
}

}  // namespace Veko::Mirel::Swoop
