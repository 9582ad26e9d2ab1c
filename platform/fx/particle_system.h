#pragma once
// A particle emitter as a timing and state model: particles are born at the emission rate, live
// their start lifetime and die; nothing is drawn. Counts follow rate and lifetime exactly (a
// particle is born each time the emitted amount crosses a whole number), and per-particle picks
// (lifetime, size, speed, colour between two values) come from a generator restarted with the
// random seed at every restart, so a fixed seed replays the same particles.
//
// States: stopped (not emitting, maybe particles still dying), playing (emitting until the
// duration ends, then playing on until the last particle dies), paused (nothing advances).
// A playing system advances each frame after LateUpdate by the scaled (or unscaled) frame time
// times its simulation speed. Calls "with children" reach every particle system below the object.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/fx/min_max.h"
#include "platform/lang/random.h"
#include <rttr/registration_friend.h>

namespace Engine {

enum class ParticleSystemStopAction : int32_t { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
public:
    struct MainModule {
        float Duration = 5.0f;
        bool Loop = true;
        MinMaxCurve StartDelay = 0.0f;
        MinMaxCurve StartLifetime = 5.0f;
        MinMaxCurve StartSpeed = 5.0f;
        MinMaxCurve StartSize = 1.0f;
        MinMaxGradient StartColor;
        float SimulationSpeed = 1.0f;
        bool UseUnscaledTime = false;
        bool PlayOnAwake = true;
        int32_t MaxParticles = 1000;
        ParticleSystemStopAction StopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool Enabled = true;
        MinMaxCurve RateOverTime = 10.0f;
    };
    // One live particle.
    struct Particle {
        float Age = 0.0f;
        float StartLifetime = 0.0f;
        float StartSize = 0.0f;
        float StartSpeed = 0.0f;
        Engine::Color StartColor;
        float RemainingLifetime() const noexcept { return StartLifetime - Age; }
    };

    ParticleSystem() = default;

    MainModule& Main() noexcept { return main_; }
    const MainModule& Main() const noexcept { return main_; }
    EmissionModule& Emission() noexcept { return emission_; }
    const EmissionModule& Emission() const noexcept { return emission_; }

    // Starts from the beginning when stopped (new seed when UseAutoRandomSeed), resumes when
    // paused, restarts emission when it was stopped but particles still live.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Fast-forwards by t seconds of system time (from the beginning, cleared, when restart), then
    // leaves the system paused. fixedTimeStep advances in steps of Time::FixedDeltaTime().
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Emits count particles at once (beyond MaxParticles they are dropped).
    void Emit(int32_t count);

    bool IsPlaying() const noexcept { return state_ == State::Playing; }
    bool IsPaused() const noexcept { return state_ == State::Paused; }
    bool IsStopped() const noexcept { return state_ == State::Stopped; }
    // Playing (or paused) inside its emission time with emission switched on.
    bool IsEmitting() const noexcept;
    // Live particles, or more to come; with children, of any system below too.
    bool IsAlive(bool withChildren = true) const;
    int32_t ParticleCount() const noexcept { return static_cast<int32_t>(particles_.size()); }
    const std::vector<Particle>& Particles() const noexcept { return particles_; }

    // Playback position inside the duration (wraps when looping).
    float Time() const noexcept { return time_; }
    void Time(float value);
    // Total system time since the last restart (start delay included).
    double TotalTime() const noexcept { return totalTime_; }

    bool UseAutoRandomSeed() const noexcept { return useAutoRandomSeed_; }
    void UseAutoRandomSeed(bool value) noexcept { useAutoRandomSeed_ = value; }
    // The seed used at the next restart while UseAutoRandomSeed is off (the last drawn one after
    // an automatic restart).
    uint32_t RandomSeed() const noexcept { return randomSeed_; }
    void RandomSeed(uint32_t value) noexcept { randomSeed_ = value; }

    // Engine access: one frame of the given scaled and unscaled length.
    void FrameUpdate(float scaledDelta, float unscaledDelta);

protected:
    void ComponentAwake() override;
    void ComponentEnabled() override;
    void ComponentDisabled() override;

private:
    RTTR_REGISTRATION_FRIEND
    enum class State { Stopped, Playing, Paused };
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& fn);
    void Restart();
    // One step of dt system seconds in any state but paused.
    void FrameAdvance(double dt);
    // Advances a playing system, splitting at the ends of the duration.
    void Advance(double dt);
    void AdvanceSegment(double dt);
    void Spawn(float age);
    void AgeParticles(double dt);
    void CheckFinished();
    void Halt(bool clear, bool runStopAction);
    void RunStopAction();

    MainModule main_;
    EmissionModule emission_;
    State state_ = State::Stopped;
    bool emitting_ = false;     // inside the emission window of the current play
    bool stopping_ = false;     // stopped or finished with particles still to die
    double delayLeft_ = 0.0;
    double time_ = 0.0;
    double totalTime_ = 0.0;
    double emitted_ = 0.0;      // fractional emission carried between steps
    bool useAutoRandomSeed_ = true;
    uint32_t randomSeed_ = 0;
    Engine::Random random_{0};
    std::vector<Particle> particles_;
};

}  // namespace Engine
