/*
 * Bounds the targets of two waits once, at construction, so that each later poll is a plain
 * comparison.
 */
#include "tween/engine/tween_wait_instruction.h"

#include <algorithm>

namespace Veko::Mirel {

namespace Detail {
float CappedDuration(const TweenData* data, float duration) {
    return data ? std::min(duration, data->Duration) : duration;
}
float ClampedFraction(float normalizedDuration) { return std::clamp(normalizedDuration, 0.0f, 1.0f); }
}  // namespace Detail

// The base is built first, so Data already holds the pointer moved out of tweenData; 5 seconds
// asked of a 2 second data become 2.
WaitForDuration::WaitForDuration(std::shared_ptr<TweenData> tweenData, float duration)
    : TweenWaitInstruction(std::move(tweenData)), Duration(Detail::CappedDuration(Data.get(), duration)) {}

WaitForNormalizedDuration::WaitForNormalizedDuration(std::shared_ptr<TweenData> tweenData, float normalizedDuration)
    : TweenWaitInstruction(std::move(tweenData)), NormalizedDuration(Detail::ClampedFraction(normalizedDuration)) {}

}  // namespace Veko::Mirel
