/*
 * Answers each poll of a waiting routine, either by negating the current input state or by adding
 * up time from a supplied source. Input waits keep no progress between polls, whereas the timed
 * wait carries its total in timer_.
 */
#include "framework/runtime/async/waits.h"

#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"

namespace Veko::Async {

using Engine::Input;

bool WaitForButton::KeepWaiting() { return !Input::GetButton(ButtonName); }
bool WaitForButtonDown::KeepWaiting() { return !Input::GetButtonDown(ButtonName); }
bool WaitForButtonUp::KeepWaiting() { return !Input::GetButtonUp(ButtonName); }
bool WaitForKey::KeepWaiting() { return !Input::GetKey(KeyCode); }
bool WaitForKeyDown::KeepWaiting() { return !Input::GetKeyDown(KeyCode); }
bool WaitForKeyUp::KeepWaiting() { return !Input::GetKeyUp(KeyCode); }
bool WaitForMouseButton::KeepWaiting() { return !Input::GetMouseButton(Button); }
bool WaitForMouseButtonDown::KeepWaiting() { return !Input::GetMouseButtonDown(Button); }
bool WaitForMouseButtonUp::KeepWaiting() { return !Input::GetMouseButtonUp(Button); }

WaitForUserSeconds::WaitForUserSeconds(float time, TimeSource deltaTimeGetter)
    : waitTime_(time), deltaTimeGetter_(std::move(deltaTimeGetter)) {
    // Tests the member, because the parameter has already been moved from.
    if (!deltaTimeGetter_) throw Engine::ArgumentNullException(Engine::String("deltaTimeGetter"));
}

WaitForUserSeconds::WaitForUserSeconds(float time) : WaitForUserSeconds(time, ScaledDeltaTime()) {}

const WaitForUserSeconds::TimeSource& WaitForUserSeconds::ScaledDeltaTime() {
    static const TimeSource source = [] { return Engine::Time::DeltaTime(); };
    return source;
}

bool WaitForUserSeconds::KeepWaiting() {
    // With waitTime_ = 1 and steps of 0.5, polls reach 0.5, 1.0 and 1.5, and the wait ends at the
    // third because 1.0 is not above 1. After that the getter is no longer called.
    if (timer_ <= waitTime_) timer_ += deltaTimeGetter_();
    return timer_ <= waitTime_;
}

}  // namespace Veko::Async
