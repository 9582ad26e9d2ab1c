#pragma once
// Chainable operations on a tween data: setters of its authored fields, listener registration,
// jumps to a progress, lookups and retargeting of its tweeners, and the sequencing operations that
// lay tweeners out on the data's one time line. Each takes the data and returns it.
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"
#include "tween/engine/tween_data.h"
#include "tween/engine/tweener_typed.h"

namespace Veko::Mirel::TweenDataExtension {

namespace Detail {
inline TweenData& Require(const std::shared_ptr<TweenData>& data) {
    if (!data) throw Engine::NullReferenceException();
    return *data;
}
}  // namespace Detail

// A setter of one field.
#define VEKO_MIREL_DATA_FIELD(Name, Field, Type)                             \
    template <class D>                                                     \
    std::shared_ptr<D> Name(const std::shared_ptr<D>& data, Type value) {  \
        Detail::Require(data).Field = value;                               \
        return data;                                                       \
    }

template <class D>
std::shared_ptr<D> SetIdentifier(const std::shared_ptr<D>& data, Engine::String identifier) {
    Detail::Require(data).Identifier = std::move(identifier);
    return data;
}
VEKO_MIREL_DATA_FIELD(SetDuration, Duration, float)
VEKO_MIREL_DATA_FIELD(SetDelay, Delay, float)
VEKO_MIREL_DATA_FIELD(SetBackward, Backward, bool)
// Once also sets PlayCount 1.
template <class D>
std::shared_ptr<D> SetPlayMode(const std::shared_ptr<D>& data, PlayMode playMode) {
    TweenData& d = Detail::Require(data);
    d.PlayMode = playMode;
    if (playMode == PlayMode::Once) d.PlayCount = 1;
    return data;
}
VEKO_MIREL_DATA_FIELD(SetPlayCount, PlayCount, int32_t)
template <class D>
std::shared_ptr<D> SetPlayOnce(const std::shared_ptr<D>& data) {
    return SetPlayMode(data, PlayMode::Once);
}
template <class D>
std::shared_ptr<D> SetLoopCount(const std::shared_ptr<D>& data, int32_t playCount) {
    TweenData& d = Detail::Require(data);
    d.PlayMode = PlayMode::Loop;
    d.PlayCount = playCount;
    return data;
}
template <class D>
std::shared_ptr<D> SetLoopUnlimited(const std::shared_ptr<D>& data) {
    return SetLoopCount(data, -1);
}
template <class D>
std::shared_ptr<D> SetPingPongCount(const std::shared_ptr<D>& data, int32_t playCount) {
    TweenData& d = Detail::Require(data);
    d.PlayMode = PlayMode::PingPong;
    d.PlayCount = playCount;
    return data;
}
template <class D>
std::shared_ptr<D> SetPingPongUnlimited(const std::shared_ptr<D>& data) {
    return SetPingPongCount(data, -1);
}
VEKO_MIREL_DATA_FIELD(SetAutoPlay, AutoPlay, AutoPlayMode)
VEKO_MIREL_DATA_FIELD(SetUpdateMode, UpdateMode, UpdateMode)
VEKO_MIREL_DATA_FIELD(SetInterval, Interval, float)
template <class D>
std::shared_ptr<D> SetInterval(const std::shared_ptr<D>& data, float interval, float interval2) {
    TweenData& d = Detail::Require(data);
    d.Interval = interval;
    d.Interval2 = interval2;
    return data;
}
VEKO_MIREL_DATA_FIELD(SetTimeMode, TimeMode, TimeMode)
VEKO_MIREL_DATA_FIELD(SetSelfScale, SelfScale, float)
VEKO_MIREL_DATA_FIELD(SetAutoKill, AutoKill, bool)
VEKO_MIREL_DATA_FIELD(SetPreSample, PreSampleMode, PreSampleMode)
VEKO_MIREL_DATA_FIELD(SetSpeedBased, SpeedBased, bool)

#undef VEKO_MIREL_DATA_FIELD

// Listener registration: each adds a code listener to the event of the same name (none for OnStart).
#define VEKO_MIREL_DATA_LISTENER(Name, Event)                                  \
    template <class D, class F>                                                \
    std::shared_ptr<D> Name(const std::shared_ptr<D>& data, F&& callback) {    \
        Detail::Require(data).Event.AddListener(std::forward<F>(callback));    \
        return data;                                                           \
    }
VEKO_MIREL_DATA_LISTENER(SetOnPlay, OnPlay)
VEKO_MIREL_DATA_LISTENER(SetOnUpdate, OnUpdate)
VEKO_MIREL_DATA_LISTENER(SetOnLoopStart, OnLoopStart)
VEKO_MIREL_DATA_LISTENER(SetOnLoopEnd, OnLoopEnd)
VEKO_MIREL_DATA_LISTENER(SetOnPause, OnPause)
VEKO_MIREL_DATA_LISTENER(SetOnResume, OnResume)
VEKO_MIREL_DATA_LISTENER(SetOnStop, OnStop)
VEKO_MIREL_DATA_LISTENER(SetOnComplete, OnComplete)
#undef VEKO_MIREL_DATA_LISTENER

// PlayTimer = progress, then one Tick(0) with all a tick does (a data not yet initialised is
// initialised first, which puts the timer back to 0).
template <class D>
std::shared_ptr<D> SetProgress(const std::shared_ptr<D>& data, float progress) {
    TweenData& d = Detail::Require(data);
    d.PlayTimer(progress);
    d.Tick(0.0f);
    return data;
}
template <class D>
std::shared_ptr<D> SetNormalizedProgress(const std::shared_ptr<D>& data, float normalizedProgress) {
    const float p = normalizedProgress < 0.0f ? 0.0f : (normalizedProgress > 1.0f ? 1.0f : normalizedProgress);
    return SetProgress(data, p * Detail::Require(data).RuntimeDuration);
}

// The first tweener that is a T, in list order; null if none.
template <class T, class D>
std::shared_ptr<T> GetTweener(const std::shared_ptr<D>& data) {
    for (const auto& tweener : Detail::Require(data).TweenerList)
        if (auto typed = std::dynamic_pointer_cast<T>(tweener)) return typed;
    return nullptr;
}
template <class T, class D>
std::vector<std::shared_ptr<T>> GetTweeners(const std::shared_ptr<D>& data) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& tweener : Detail::Require(data).TweenerList)
        if (auto typed = std::dynamic_pointer_cast<T>(tweener)) found.push_back(std::move(typed));
    return found;
}

namespace Detail {
// A tweener whose target type is T takes the target, where it supports one.
template <class T>
bool Retarget(const TweenerPtr& tweener, const Engine::Ref<T>& target) {
    auto typed = std::dynamic_pointer_cast<Tweener<T>>(tweener);
    if (!typed) return false;
    if (typed->SupportTarget()) typed->Target = target;
    return true;
}
}  // namespace Detail

// Every tweener whose target type is T.
template <class T, class D>
std::shared_ptr<D> SetTarget(const std::shared_ptr<D>& data, const Engine::Ref<T>& target) {
    for (const auto& tweener : Detail::Require(data).TweenerList) Detail::Retarget(tweener, target);
    return data;
}
// The tweener at index, if its target type is T; ArgumentOutOfRangeException outside the list.
template <class T, class D>
std::shared_ptr<D> SetTarget(const std::shared_ptr<D>& data, int32_t index, const Engine::Ref<T>& target) {
    const auto& list = Detail::Require(data).TweenerList;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) throw Engine::ArgumentOutOfRangeException("index");
    Detail::Retarget(list[static_cast<std::size_t>(index)], target);
    return data;
}
// Successive tweeners whose target type is T take successive targets until the targets run out.
template <class T, class D>
std::shared_ptr<D> SetTarget(const std::shared_ptr<D>& data, const std::vector<Engine::Ref<T>>& targets) {
    std::size_t next = 0;
    for (const auto& tweener : Detail::Require(data).TweenerList) {
        if (next >= targets.size()) break;
        if (Detail::Retarget(tweener, targets[next])) ++next;
    }
    return data;
}

// Duration = the largest TotalDuration among the tweeners, from the lowest float (so a data
// without tweeners ends its leg at its first playing tick).
template <class D>
std::shared_ptr<D> AdaptDuration(const std::shared_ptr<D>& data) {
    TweenData& d = Detail::Require(data);
    float duration = std::numeric_limits<float>::lowest();
    for (const auto& tweener : d.TweenerList)
        if (tweener && tweener->TotalDuration() > duration) duration = tweener->TotalDuration();
    d.Duration = duration;
    return data;
}
template <class D>
std::shared_ptr<D> Append(const std::shared_ptr<D>& data, const TweenerPtr& tweener) {
    TweenData& d = Detail::Require(data);
    if (!tweener) throw Engine::ArgumentNullException("tweener");
    tweener->Delay = d.Duration;
    d.Duration += tweener->Duration;
    d.AddTweener(tweener);
    return data;
}
template <class D>
std::shared_ptr<D> AppendInterval(const std::shared_ptr<D>& data, float interval) {
    Detail::Require(data).Duration += interval;
    return data;
}
template <class D>
std::shared_ptr<D> Insert(const std::shared_ptr<D>& data, float delay, const TweenerPtr& tweener) {
    TweenData& d = Detail::Require(data);
    if (!tweener) throw Engine::ArgumentNullException("tweener");
    tweener->Delay = delay;
    d.AddTweener(tweener);
    return AdaptDuration(data);
}
template <class D>
std::shared_ptr<D> Join(const std::shared_ptr<D>& data, const TweenerPtr& tweener) {
    return Insert(data, 0.0f, tweener);
}

}  // namespace Veko::Mirel::TweenDataExtension
