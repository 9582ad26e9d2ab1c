#pragma once
// Frame time as the host keeps it (time.h reads it). Doubles inside, so long runs do not drift.
#include <cstdint>
#include <functional>

namespace Engine::Detail {

struct TimeState {
    double Time = 0.0;
    double UnscaledTime = 0.0;
    double FixedTime = 0.0;
    double FixedUnscaledTime = 0.0;
    double SteppedRealtime = 0.0;  // the host's clock under Step
    double LevelLoadTime = 0.0;
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    float SmoothUnscaledDeltaTime = 0.0f;  // the moving average SmoothDeltaTime scales
    float StepUnscaledDeltaTime = 0.0f;    // the running fixed step's unscaled length
    float TimeScale = 1.0f;
    float FixedDeltaTime = 0.02f;
    float MaximumDeltaTime = 1.0f / 3.0f;
    int32_t FrameCount = 0;
    bool InFixedTimeStep = false;
    std::function<double()> Injected;  // a test's clock
    std::function<double()> HostClock;  // the real clock under Run

    static constexpr float SmoothingWeight = 0.2f;

    static TimeState& Get();
    double Realtime() const;
    void Reset();
};

}  // namespace Engine::Detail
