/*
 * Exposes the engine's clocks as free functions over one shared TimeState. The getters mostly pass
 * on fields that are set elsewhere; the InFixedTimeStep flag makes the frame getters answer with
 * the physics step's values instead. Times are held as double and narrowed to float on return, and
 * setters validate before they store.
 */
#include "platform/engine/time.h"

#include <cmath>

#include "platform/engine/detail/time_state.h"
#include "platform/lang/exceptions.h"

namespace Engine::Detail {

TimeState& TimeState::Get() {
    static TimeState state;
    return state;
}

double TimeState::Realtime() const {
    // An injected source outranks the host's clock, and the stepped time serves when neither is
    // set.
    if (Injected) return Injected();
    if (HostClock) return HostClock();
    return SteppedRealtime;
}

void TimeState::Reset() { *this = TimeState(); }

}  // namespace Engine::Detail

namespace Engine::Time {
namespace {
Detail::TimeState& S() { return Detail::TimeState::Get(); }

void RequirePositive(float value, const char* name) {
    // Written as a negation so that NaN, which fails every ordered comparison, is rejected too.
    if (!(value > 0.0f) || std::isinf(value)) throw ArgumentOutOfRangeException(name, "The value must be above 0.");
}
}  // namespace

float DeltaTime() { return S().InFixedTimeStep ? S().FixedDeltaTime : S().DeltaTime; }
float UnscaledDeltaTime() { return S().InFixedTimeStep ? S().StepUnscaledDeltaTime : S().UnscaledDeltaTime; }
float SmoothDeltaTime() {
    // The stored average is unscaled, so the scale is applied on reading: 0.02 at scale 0.5 gives
    // 0.01.
    return S().InFixedTimeStep ? S().FixedDeltaTime : S().SmoothUnscaledDeltaTime * S().TimeScale;
}
float Time() { return static_cast<float>(TimeAsDouble()); }
double TimeAsDouble() { return S().InFixedTimeStep ? S().FixedTime : S().Time; }
float UnscaledTime() { return static_cast<float>(UnscaledTimeAsDouble()); }
double UnscaledTimeAsDouble() { return S().InFixedTimeStep ? S().FixedUnscaledTime : S().UnscaledTime; }
float RealtimeSinceStartup() { return static_cast<float>(S().Realtime()); }
double RealtimeSinceStartupAsDouble() { return S().Realtime(); }
float TimeScale() { return S().TimeScale; }
void TimeScale(float value) {
    // Unlike RequirePositive this lets 0 through; NaN and infinity still throw.
    if (!(value >= 0.0f) || std::isinf(value)) {
        throw ArgumentOutOfRangeException("value", "Time scale must be 0 or above.");
    }
    S().TimeScale = value;
}
float FixedDeltaTime() { return S().FixedDeltaTime; }
void FixedDeltaTime(float value) {
    RequirePositive(value, "value");
    S().FixedDeltaTime = value;
}
float FixedTime() { return static_cast<float>(S().FixedTime); }
float FixedUnscaledTime() { return static_cast<float>(S().FixedUnscaledTime); }
float FixedUnscaledDeltaTime() {
    if (S().InFixedTimeStep) return S().StepUnscaledDeltaTime;
    // A step of 0.02 at scale 0.5 lasts 0.04 unscaled. The test also avoids dividing by a zero
    // scale.
    return S().TimeScale > 0.0f ? S().FixedDeltaTime / S().TimeScale : 0.0f;
}
int32_t FrameCount() { return S().FrameCount; }
// Subtracts in double before narrowing, so a short time since loading stays exact even late in a
// long session.
float TimeSinceLevelLoad() { return static_cast<float>(TimeAsDouble() - S().LevelLoadTime); }
float MaximumDeltaTime() { return S().MaximumDeltaTime; }
void MaximumDeltaTime(float value) {
    RequirePositive(value, "value");
    S().MaximumDeltaTime = value;
}
bool InFixedTimeStep() { return S().InFixedTimeStep; }
void SetRealtimeSource(std::function<double()> seconds) { S().Injected = std::move(seconds); }

}  // namespace Engine::Time
