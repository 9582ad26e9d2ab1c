/*
 * Builds the polled wait instructions that a routine yields; nothing waits inside these functions.
 * Each kind of wait is a pair of overloads: one takes tween data and allocates the instruction
 * around it, the other takes a tweener, fetches its data through Detail::DataOf and forwards to
 * the first. A null tweener therefore throws before an instruction exists, while null data is
 * handed on unchecked. Limits such as durations and loop counts also go through unchanged.
 */
#pragma once
// Polled waits for routines, on a data or on a tweener's data (read at the call):
//
//   co_yield CoroutineExtension::WaitForComplete(tweener);
#include <cstdint>
#include <memory>

#include "platform/lang/exceptions.h"
#include "tween/engine/tween_wait_instruction.h"
#include "tween/engine/tweener.h"

namespace Veko::Mirel::CoroutineExtension {

namespace Detail {
// The tweener's data now; a missing tweener is a NullReferenceException at the call.
inline std::shared_ptr<TweenData> DataOf(const std::shared_ptr<Tweener<>>& tweener) {
    // Must come before the dereference below, which is undefined behaviour on an empty shared_ptr.
    if (!tweener) throw Engine::NullReferenceException();
    return tweener->Data();
}
}  // namespace Detail

// The Mirel:: qualifier is needed because these functions share their names with the instruction
// classes, and inside this namespace the function name would hide the class.
inline std::shared_ptr<Mirel::WaitForPlaying> WaitForPlaying(std::shared_ptr<TweenData> tweenData) {
    return std::make_shared<Mirel::WaitForPlaying>(std::move(tweenData));
}
inline std::shared_ptr<Mirel::WaitForPlaying> WaitForPlaying(const std::shared_ptr<Tweener<>>& tweener) {
    // DataOf returns a data pointer, so this picks the overload above instead of calling itself.
    return WaitForPlaying(Detail::DataOf(tweener));
}
inline std::shared_ptr<Mirel::WaitForStart> WaitForStart(std::shared_ptr<TweenData> tweenData) {
    return std::make_shared<Mirel::WaitForStart>(std::move(tweenData));
}
inline std::shared_ptr<Mirel::WaitForStart> WaitForStart(const std::shared_ptr<Tweener<>>& tweener) {
    return WaitForStart(Detail::DataOf(tweener));
}
inline std::shared_ptr<Mirel::WaitForComplete> WaitForComplete(std::shared_ptr<TweenData> tweenData) {
    return std::make_shared<Mirel::WaitForComplete>(std::move(tweenData));
}
inline std::shared_ptr<Mirel::WaitForComplete> WaitForComplete(const std::shared_ptr<Tweener<>>& tweener) {
    return WaitForComplete(Detail::DataOf(tweener));
}
inline std::shared_ptr<Mirel::WaitForDuration> WaitForDuration(std::shared_ptr<TweenData> tweenData, float duration) {
    return std::make_shared<Mirel::WaitForDuration>(std::move(tweenData), duration);
}
inline std::shared_ptr<Mirel::WaitForDuration> WaitForDuration(const std::shared_ptr<Tweener<>>& tweener, float duration) {
    return WaitForDuration(Detail::DataOf(tweener), duration);
}
// No clamp to 0..1 happens here: 1.5 reaches the instruction as 1.5.
inline std::shared_ptr<Mirel::WaitForNormalizedDuration> WaitForNormalizedDuration(std::shared_ptr<TweenData> tweenData,
                                                                                   float normalizedDuration) {
    return std::make_shared<Mirel::WaitForNormalizedDuration>(std::move(tweenData), normalizedDuration);
}
inline std::shared_ptr<Mirel::WaitForNormalizedDuration> WaitForNormalizedDuration(const std::shared_ptr<Tweener<>>& tweener,
                                                                                   float normalizedDuration) {
    return WaitForNormalizedDuration(Detail::DataOf(tweener), normalizedDuration);
}
// A zero or negative loop count is also passed on as given.
inline std::shared_ptr<Mirel::WaitForElapsedLoops> WaitForElapsedLoops(std::shared_ptr<TweenData> tweenData, int32_t loop) {
    return std::make_shared<Mirel::WaitForElapsedLoops>(std::move(tweenData), loop);
}
inline std::shared_ptr<Mirel::WaitForElapsedLoops> WaitForElapsedLoops(const std::shared_ptr<Tweener<>>& tweener, int32_t loop) {
    return WaitForElapsedLoops(Detail::DataOf(tweener), loop);
}

}  // namespace Veko::Mirel::CoroutineExtension
