/*
 * Places a tweener's window on its data's time line and turns a position there into an eased
 * factor. The window setters write only Delay and Duration, which GetFactor reads afresh on each
 * call. PreSample clears the flag with which GetFactor sends an edge value once.
 */
#include "tween/engine/tweener.h"

#include <limits>

#include "platform/lang/exceptions.h"
#include "tween/ease/ease_function.h"
#include "tween/ease/ease_type.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel {

namespace {

// NaN also gives 0, as it fails the comparison.
float AtLeastZero(float v) { return v > 0.0f ? v : 0.0f; }

// The returned reference keeps the data alive while the caller's expression reads it.
std::shared_ptr<TweenData> Require(const std::weak_ptr<TweenData>& data) {
    auto locked = data.lock();
    if (!locked) throw Engine::NullReferenceException();
    return locked;
}

}  // namespace

bool Tweener<>::SingleMode() const {
    const auto data = data_.lock();
    return data && data->TweenerList.size() == 1;
}

void Tweener<>::DurationFrom(float value) noexcept { Delay = AtLeastZero(value); }

void Tweener<>::DurationTo(float value) noexcept {
    // With Delay 2, a value of 5 gives Duration 3, while a value of 1 moves Delay to 1.
    if (Delay < value) {
        Duration = value - Delay;
    } else {
        Delay = AtLeastZero(value);
        Duration = 0.0f;
    }
}

float Tweener<>::DurationFromNormalized() const { return Delay / Require(data_)->Duration; }
void Tweener<>::DurationFromNormalized(float value) { Delay = AtLeastZero(value * Require(data_)->Duration); }
float Tweener<>::DurationToNormalized() const { return (Delay + Duration) / Require(data_)->Duration; }
void Tweener<>::DurationToNormalized(float value) { DurationTo(value * Require(data_)->Duration); }

const std::shared_ptr<EaseFunction>& Tweener<>::CacheEaseFunction() {
    // The pointer is tested too, because the cached key starts at 0, which is also the key Reset
    // selects. A lookup that throws leaves the old function and key paired.
    if (cacheEaseFunction_ && cacheEaseKey_ == Ease) return cacheEaseFunction_;
    cacheEaseFunction_ = EaseType::FunctionDic().At(Ease);
    cacheEaseKey_ = Ease;
    return cacheEaseFunction_;
}

TweenData& Tweener<>::BoundData() const {
    // rawData_ is not cleared when the data dies, so this test must come before the dereference.
    if (data_.expired()) throw Engine::NullReferenceException();
    return *rawData_;
}

void Tweener<>::PreSample() {
    isPrepared_ = true;
    IsCurrentLoopFinished = false;
}

float Tweener<>::GetFactor(float normalizedDuration) {
    const TweenData& data = BoundData();
    const float time = data.Duration * normalizedDuration;
    const bool forward = data.Forward;
    // Position in the window. A window of length 0 has no inside: before it 0, after it 1, and at
    // its one instant the edge the play is heading for (0/0 would be NaN, "don't sample").
    const auto windowTime = [&] {
        if (Duration == 0.0f) {
            if (time < Delay) return 0.0f;
            if (time > Delay) return 1.0f;
            return forward ? 1.0f : 0.0f;
        }
        return (time - Delay) / Duration;
    };

    float t = 0.0f;
    // A lone tweener skips the edge and hold rules, so t may leave 0..1: Delay 1 and Duration 2 at
    // time 0 give -0.5.
    if (data.TweenerList.size() == 1) {
        t = windowTime();
    } else {
        bool decided = false;
        if (time < Delay) {
            // A backward frame can step over the window's start, say from 1.2 to 0.9 with Delay 1.
            // The first sample beyond it therefore still gives t = 0; later ones give NaN unless
            // HoldStart is set.
            if (!IsCurrentLoopFinished && !forward) {
                IsCurrentLoopFinished = true;
                t = 0.0f;
                decided = true;
            } else if (HoldStart) {
                t = 0.0f;
                decided = true;
            } else {
                Factor = 0.0f;
                return std::numeric_limits<float>::quiet_NaN();
            }
        }
        if (time > Delay + Duration) {
            // The mirror case: playing forward, the first sample past the end lands the value on t
            // = 1.
            if (!IsCurrentLoopFinished && forward) {
                IsCurrentLoopFinished = true;
                t = 1.0f;
                decided = true;
            } else if (HoldEnd) {
                t = 1.0f;
                decided = true;
            } else {
                Factor = 1.0f;
                return std::numeric_limits<float>::quiet_NaN();
            }
        }
        if (!decided) t = windowTime();
    }

    const float factor = Ease < 0 ? Curve.Evaluate(t) : CacheEaseFunction()->Ease(0.0f, 1.0f, t, Strength);
    Factor = factor;
    return factor;
}

// The owning data, FoldOut and DurationMode are kept, and the cached ease function can stay
// because its key is compared on use.
void Tweener<>::Reset() {
    ResetCallback();
    Active = true;
    isPrepared_ = false;
    Duration = 1.0f;
    Delay = 0.0f;
    HoldStart = false;
    HoldEnd = false;
    Ease = 0;
    Strength = 1.0f;
    Curve = Engine::AnimationCurve({Engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f)});
    Space = SpaceMode::World;
}

}  // namespace Veko::Mirel
