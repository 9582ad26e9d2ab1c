#pragma once
// Frame time, kept by the host. Times are seconds. All of it belongs to the main thread.
//
// Scaled time advances by the frame's delta (clamped to MaximumDeltaTime) times TimeScale;
// unscaled time by the clamped delta alone; real time comes from a clock (the host's stepped
// clock under Host::Step, the steady clock under Host::Run, or one a test injects). Inside the
// physics step and its callbacks DeltaTime() reads FixedDeltaTime() and Time() reads FixedTime().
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
