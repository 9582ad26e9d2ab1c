/*
 * Setters of a tweener's own fields write straight to it, and the two timing setters also resize
 * its data when the tweener is alone there. Data-level calls fetch the data through DataOf, pass
 * it to TweenDataExtension and drop the data that comes back, so the chain stays on the tweener.
 * Such calls need data to exist already; in a chain on a loose tweener they belong after Play,
 * which creates it. The tweener pointer itself must not be null.
 */
#pragma once
// Chainable operations on any tweener, each returning the tweener with the class it came in
// with. Some change the tweener; the others reach its data and forward to TweenDataExtension (a
// tweener without data is a NullReferenceException there). Play gives a tweener without data a
// fresh pooled one; the other play controls do nothing without data.
#include <memory>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/lang/exceptions.h"
#include "platform/math/animation_curve.h"
#include "tween/ease/ease_function.h"
#include "tween/ease/ease_type.h"
#include "tween/engine/tween_data.h"
#include "tween/facade/swoop_create.h"
#include "tween/facade/tween_data_extension.h"

namespace Veko::Mirel::TweenerExtension {

namespace Detail {
// Returns a shared pointer, not a reference, so the data stays alive until the calling expression
// has finished with it.
inline std::shared_ptr<TweenData> DataOf(const Tweener<>& tweener) {
    auto data = tweener.Data();
    if (!data) throw Engine::NullReferenceException();
    return data;
}
// With the tweener alone in its data, the data lasts as long as the tweener's window.
inline void FollowSingle(Tweener<>& tweener) {
    // SingleMode must hold only when there is data, since the pointer is used unchecked. Delay 0.5
    // and Duration 2 give the data 2.5, replacing any length set earlier with SetDataDuration. In
    // a shared data nothing changes here, and AdaptDuration can refit the length.
    if (tweener.SingleMode()) tweener.Data()->Duration = tweener.Delay + tweener.Duration;
}
}  // namespace Detail

// Only where the tweener supports a target.
template <class T>
std::shared_ptr<T> SetTarget(const std::shared_ptr<T>& tweener, const Engine::Ref<typename T::TargetType>& target) {
    // An unsupported target is skipped without an error, so a chain can continue on any tweener
    // class.
    if (tweener->SupportTarget()) tweener->Target = target;
    return tweener;
}
template <class T>
std::shared_ptr<T> SetActive(const std::shared_ptr<T>& tweener, bool active) {
    tweener->Active = active;
    return tweener;
}
template <class T>
std::shared_ptr<T> SetDuration(const std::shared_ptr<T>& tweener, float duration) {
    // Stored before FollowSingle, which reads the new value back from the tweener to compute the
    // data's length.
    tweener->Duration = duration;
    Detail::FollowSingle(*tweener);
    return tweener;
}
template <class T>
std::shared_ptr<T> SetDelay(const std::shared_ptr<T>& tweener, float delay) {
    // This is the tweener's start within the data's time line, not the data's own Delay, which
    // SetDataDelay sets. For a lone tweener of Duration 1, a delay of 0.5 makes the data last 1.5.
    tweener->Delay = delay;
    Detail::FollowSingle(*tweener);
    return tweener;
}
template <class T>
std::shared_ptr<T> SetHoldStart(const std::shared_ptr<T>& tweener, bool holdStart) {
    tweener->HoldStart = holdStart;
    return tweener;
}
template <class T>
std::shared_ptr<T> SetHoldEnd(const std::shared_ptr<T>& tweener, bool holdEnd) {
    tweener->HoldEnd = holdEnd;
    return tweener;
}
// Looks the key up first: an unregistered key changes nothing (KeyNotFoundException).
template <class T>
std::shared_ptr<T> SetEase(const std::shared_ptr<T>& tweener, int32_t easeType) {
    // The lookup comes before both writes, so when it throws, Ease and Strength keep their old
    // matching values.
    const auto& function = EaseType::FunctionDic().At(easeType);
    tweener->Ease = easeType;
    // Overwrites any earlier strength with the function's default, so SetStrength has to come
    // after SetEase in a chain.
    tweener->Strength = function->DefaultStrength();
    return tweener;
}
template <class T>
std::shared_ptr<T> SetStrength(const std::shared_ptr<T>& tweener, float strength) {
    // Clamped to 0..1: 1.4 is stored as 1 and -0.2 as 0.
    tweener->Strength = strength < 0.0f ? 0.0f : (strength > 1.0f ? 1.0f : strength);
    return tweener;
}
template <class T>
std::shared_ptr<T> SetCurve(const std::shared_ptr<T>& tweener, Engine::AnimationCurve curve) {
    // Ease and Curve are set together. A later SetEase changes the key but leaves the curve
    // stored, and Strength is not touched here.
    tweener->Ease = EaseType::Custom;
    tweener->Curve = std::move(curve);
    return tweener;
}
// Only where the tweener supports a space.
template <class T>
std::shared_ptr<T> SetSpace(const std::shared_ptr<T>& tweener, SpaceMode spaceMode) {
    if (tweener->SupportSpace()) tweener->Space = spaceMode;
    return tweener;
}

// Data-level operations on the tweener's data.
#define VEKO_MIREL_FORWARD(Name, Target)                                                  \
    template <class T, class... A>                                                        \
    std::shared_ptr<T> Name(const std::shared_ptr<T>& tweener, A&&... arguments) {        \
        TweenDataExtension::Target(Detail::DataOf(*tweener), std::forward<A>(arguments)...); \
        return tweener;                                                                   \
    }
// SetDuration and SetDelay already name the tweener's own setters, hence SetDataDuration and
// SetDataDelay. The argument pack reaches overloads too, so SetInterval takes one or two floats,
// but a bare braced list cannot pass through it. With a data Duration of 1, Append of a tweener
// lasting 2 starts it at 1 and moves the end to 3.
VEKO_MIREL_FORWARD(SetIdentifier, SetIdentifier)
VEKO_MIREL_FORWARD(SetDataDuration, SetDuration)
VEKO_MIREL_FORWARD(SetDataDelay, SetDelay)
VEKO_MIREL_FORWARD(SetBackward, SetBackward)
VEKO_MIREL_FORWARD(SetPlayMode, SetPlayMode)
VEKO_MIREL_FORWARD(SetPlayCount, SetPlayCount)
VEKO_MIREL_FORWARD(SetPlayOnce, SetPlayOnce)
VEKO_MIREL_FORWARD(SetLoopCount, SetLoopCount)
VEKO_MIREL_FORWARD(SetLoopUnlimited, SetLoopUnlimited)
VEKO_MIREL_FORWARD(SetPingPongCount, SetPingPongCount)
VEKO_MIREL_FORWARD(SetPingPongUnlimited, SetPingPongUnlimited)
VEKO_MIREL_FORWARD(SetAutoPlay, SetAutoPlay)
VEKO_MIREL_FORWARD(SetUpdateMode, SetUpdateMode)
VEKO_MIREL_FORWARD(SetInterval, SetInterval)
VEKO_MIREL_FORWARD(SetTimeMode, SetTimeMode)
VEKO_MIREL_FORWARD(SetSelfScale, SetSelfScale)
VEKO_MIREL_FORWARD(SetAutoKill, SetAutoKill)
VEKO_MIREL_FORWARD(SetPreSample, SetPreSample)
VEKO_MIREL_FORWARD(SetSpeedBased, SetSpeedBased)
VEKO_MIREL_FORWARD(SetOnPlay, SetOnPlay)
VEKO_MIREL_FORWARD(SetOnUpdate, SetOnUpdate)
VEKO_MIREL_FORWARD(SetOnLoopStart, SetOnLoopStart)
VEKO_MIREL_FORWARD(SetOnLoopEnd, SetOnLoopEnd)
VEKO_MIREL_FORWARD(SetOnPause, SetOnPause)
VEKO_MIREL_FORWARD(SetOnResume, SetOnResume)
VEKO_MIREL_FORWARD(SetOnStop, SetOnStop)
VEKO_MIREL_FORWARD(SetOnComplete, SetOnComplete)
VEKO_MIREL_FORWARD(Append, Append)
VEKO_MIREL_FORWARD(AppendInterval, AppendInterval)
VEKO_MIREL_FORWARD(Insert, Insert)
VEKO_MIREL_FORWARD(Join, Join)
#undef VEKO_MIREL_FORWARD

template <class T>
std::shared_ptr<T> AddTweener(const std::shared_ptr<T>& tweener, const TweenerPtr& other) {
    // Goes to the data directly, without the Delay and Duration steps that Append and Insert
    // perform around the same call.
    Detail::DataOf(*tweener)->AddTweener(other);
    return tweener;
}
template <class T>
std::shared_ptr<T> RemoveTweener(const std::shared_ptr<T>& tweener, const TweenerPtr& other) {
    Detail::DataOf(*tweener)->RemoveTweener(other);
    return tweener;
}

// A tweener without data first gets a fresh pooled data of its own.
template <class T>
std::shared_ptr<T> Play(const std::shared_ptr<T>& tweener, bool forward = true) {
    // With existing data the whole data plays, including other tweeners that share it.
    auto data = tweener->Data();
    if (!data) {
        data = Swoop::CreateTweenData();
        // The tweener joins before Play, so the data already holds it when it starts.
        data->AddTweener(tweener);
    }
    data->Play(forward);
    return tweener;
}

namespace Detail {
// The member pointer lets the five controls below share one null check. It fits only methods
// without parameters; Play has a flag and creates data, so it stays separate.
template <class T>
std::shared_ptr<T> Control(const std::shared_ptr<T>& tweener, TweenData& (TweenData::*control)()) {
    if (auto data = tweener->Data()) ((*data).*control)();
    return tweener;
}
}  // namespace Detail

// Unlike Play(tweener, true), this does not create data for a loose tweener.
template <class T>
std::shared_ptr<T> PlayForward(const std::shared_ptr<T>& tweener) {
    return Detail::Control(tweener, &TweenData::PlayForward);
}
template <class T>
std::shared_ptr<T> PlayBackward(const std::shared_ptr<T>& tweener) {
    return Detail::Control(tweener, &TweenData::PlayBackward);
}
// Acts on the data, so tweeners sharing it are paused together.
template <class T>
std::shared_ptr<T> Pause(const std::shared_ptr<T>& tweener) {
    return Detail::Control(tweener, &TweenData::Pause);
}
template <class T>
std::shared_ptr<T> Resume(const std::shared_ptr<T>& tweener) {
    return Detail::Control(tweener, &TweenData::Resume);
}
template <class T>
std::shared_ptr<T> Stop(const std::shared_ptr<T>& tweener) {
    return Detail::Control(tweener, &TweenData::Stop);
}

}  // namespace Veko::Mirel::TweenerExtension
