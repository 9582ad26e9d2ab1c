#pragma once
// Frame time, kept by the host. Times are seconds. All of it belongs to the main thread.
//
// Scaled time advances by the frame's delta (clamped to MaximumDeltaTime) times TimeScale;
// unscaled time by the clamped delta alone; real time comes from a clock (the host's stepped
// clock under Host::Step, the steady clock under Host::Run, or one a test injects). Inside the
// physics step and its callbacks DeltaTime() reads FixedDeltaTime(), UnscaledDeltaTime() reads
// FixedUnscaledDeltaTime(), Time() reads FixedTime() and UnscaledTime() reads FixedUnscaledTime(),
// so a delta read inside the step always agrees with the clock read there.
#include <cstdint>
#include <functional>

namespace Engine::Time {

float DeltaTime();
float UnscaledDeltaTime();
float Time();
double TimeAsDouble();
float UnscaledTime();
double UnscaledTimeAsDouble();
float RealtimeSinceStartup();
double RealtimeSinceStartupAsDouble();
float TimeScale();
// 0 pauses scaled time (and the physics steps); throws ArgumentOutOfRangeException below 0 or NaN.
void TimeScale(float value);
// Default 0.02; throws ArgumentOutOfRangeException unless above 0.
float FixedDeltaTime();
void FixedDeltaTime(float value);
float FixedTime();
float FixedUnscaledTime();
// The unscaled length of a fixed step: FixedDeltaTime() / TimeScale(), what FixedUnscaledTime()
// advances by at each step. At time scale 0 no fixed step runs and the unscaled fixed clock stands
// still, so it reads 0. Inside a step it reads the length that step advanced the clock by.
float FixedUnscaledDeltaTime();
// DeltaTime() smoothed over frames: an exponential moving average of the clamped unscaled frame
// lengths, s = s + (dt - s) * 0.2 per frame (the first frame starts it at its own length), times the
// current TimeScale(). One slow frame moves it by a fifth of its excess, and a pause (scale 0) stops
// it at once. Inside the physics step it reads FixedDeltaTime(), as DeltaTime() does; 0 before the
// first frame.
float SmoothDeltaTime();
// Frames begun so far; 1 during the first frame.
int32_t FrameCount();
// Scaled time since the current scene finished loading.
float TimeSinceLevelLoad();
// Default 1/3 s; throws ArgumentOutOfRangeException unless above 0.
float MaximumDeltaTime();
void MaximumDeltaTime(float value);
bool InFixedTimeStep();

// Replaces the real-time clock (seconds since any fixed start); an empty function restores the
// host's own clock.
void SetRealtimeSource(std::function<double()> seconds);

}  // namespace Engine::Time
