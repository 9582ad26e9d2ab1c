/*
 * Simulates particle systems: emission over a repeating or single cycle, ageing, and the action
 * taken at the end. A system joins a shared registry when it awakes, and the pre-render phase then
 * drives it through FrameUpdate, FrameAdvance and Advance, which cuts the step at cycle ends and
 * lets AdvanceSegment age and spawn. CheckFinished closes each advance and fires the stop action
 * once emission is over and no particle is left. Playback state, the emitting flag and the
 * pending-stop flag together decide what a step does, so they change before any stop action runs,
 * as that action can call back into the system.
 */
#include "platform/engine/phase_registry.h"
#include "platform/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/math/global_random.h"

namespace Engine {
namespace {
// The shortest duration a system runs; a zero duration would never advance.
constexpr double kMinDuration = 0.05;

// Stop actions may destroy or deactivate systems, and enabling adds new ones: the walk allows it.
PhaseRegistry<ParticleSystem>& Systems() {
    // Inactive owners are skipped here instead of being unregistered, so a system needs no second
    // registration when it becomes active again.
    static PhaseRegistry<ParticleSystem> systems(HostPhase::PreRender, [](ParticleSystem& p) {
        if (p.Owner().ActiveInHierarchy()) p.FrameUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    return systems;
}
}  // namespace

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // Each reference is tested just before use, because fn may run a stop action that destroys
    // objects later in the list.
    for (const Ref<ParticleSystem>& s : GetComponentsInChildren<ParticleSystem>(true))
        if (ParticleSystem* p = s.Get()) fn(*p);
}

void ParticleSystem::ComponentAwake() {
    Systems().Add(*this);
}

void ParticleSystem::ComponentEnabled() {
    // Starts this system alone; the children get their own enable call and their own PlayOnAwake
    // check.
    if (main_.PlayOnAwake) Play(false);
}

// Being disabled drops the particles and any pending stop action without running it.
void ParticleSystem::ComponentDisabled() { Halt(true, false); }

void ParticleSystem::Restart() {
    // The drawn seed is stored, so randomSeed_ shows what the current run uses. With the automatic
    // seed off, every restart repeats the same random sequence.
    if (useAutoRandomSeed_) randomSeed_ = static_cast<uint32_t>(GlobalRandom::Range(0, 0x7fffffff));
    // The mask keeps the signed seed non-negative; seeds that differ only in the top bit, such as
    // 5 and 0x80000005, give the same sequence.
    random_ = Engine::Random(static_cast<int32_t>(randomSeed_ & 0x7fffffffu));
    state_ = State::Playing;
    emitting_ = true;
    stopping_ = false;
    time_ = 0.0;
    totalTime_ = 0.0;
    emitted_ = 0.0;
    // The delay takes the first random draw of the run. Particles from an earlier run are not
    // removed by a restart.
    delayLeft_ = std::max(0.0f, main_.StartDelay.Evaluate(0.0f, random_.NextSingle()));
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // A playing system is left alone and a paused one resumes where it was. Restarting a
        // stopped one also cancels a stop action still waiting for old particles.
        if (s.state_ == State::Stopped) {
            s.Restart();
        } else if (s.state_ == State::Paused) {
            s.state_ = State::Playing;
        }
    });
}

void ParticleSystem::Halt(bool clear, bool runStopAction) {
    // A stop that still waits for its last particles counts as running. So stopping with 10 live
    // particles and then stopping again with clear runs the action once, on the second call.
    const bool wasRunning = state_ != State::Stopped || stopping_;
    state_ = State::Stopped;
    emitting_ = false;
    if (clear) particles_.clear();
    stopping_ = wasRunning && runStopAction && !particles_.empty();
    if (wasRunning && runStopAction && particles_.empty()) RunStopAction();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    const bool clear = stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear;
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& s) { s.Halt(clear, true); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.particles_.clear();
        // Removing the last particle can end a system that no longer emits, so the stop action may
        // run inside this call.
        s.CheckFinished();
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    // Negative, infinite and NaN times count as 0.
    const double total = std::isfinite(t) ? std::max(0.0f, t) : 0.0;
    ForSelfAndChildren(withChildren, [&](ParticleSystem& s) {
        if (restart) {
            s.particles_.clear();
            s.Restart();
        } else if (s.state_ == State::Paused) {
            s.state_ = State::Playing;
        }
        if (fixedTimeStep) {
            const double step = Time::FixedDeltaTime();
            double left = total;
            // With a step of 0.02 and a total of 0.05 the advances are 0.02, 0.02 and 0.01. The
            // margin keeps a rounding remainder from causing one more tiny step.
            while (left > 1e-9) {
                const double dt = std::min(step, left);
                s.FrameAdvance(dt);
                left -= dt;
            }
        } else {
            s.FrameAdvance(total);
        }
        // Leaves the result frozen until Play; a system that finished during the run stays
        // stopped.
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

void ParticleSystem::Emit(int32_t count) {
    // Works in every state, even stopped, where FrameAdvance still ages the new particles. A count
    // of 0 or less does nothing.
    for (int32_t i = 0; i < count; ++i) Spawn(0.0f);
}

// A paused system, or one still in its start delay, counts as emitting.
bool ParticleSystem::IsEmitting() const noexcept { return state_ != State::Stopped && emitting_; }

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto alive = [](const ParticleSystem& s) { return s.state_ != State::Stopped || !s.particles_.empty(); };
    if (!withChildren) return alive(*this);
    for (const Ref<ParticleSystem>& s : GetComponentsInChildren<ParticleSystem>(true))
        if (s && alive(*s)) return true;
    return false;
}

void ParticleSystem::Time(float value) {
    const double duration = std::max<double>(main_.Duration, kMinDuration);
    // Moves only the position in the cycle; live particles, the total time and the carried
    // emission stay as they are.
    time_ = std::clamp<double>(std::isfinite(value) ? value : 0.0, 0.0, duration);
}

void ParticleSystem::FrameUpdate(float scaledDelta, float unscaledDelta) {
    if (state_ == State::Paused) return;
    const double dt = static_cast<double>(main_.UseUnscaledTime ? unscaledDelta : scaledDelta) * main_.SimulationSpeed;
    // A zero step, as with scaled time at time scale 0, or a negative speed leaves the system
    // untouched.
    if (dt <= 0.0) return;
    FrameAdvance(dt);
}

void ParticleSystem::FrameAdvance(double dt) {
    if (state_ == State::Playing) {
        Advance(dt);
    } else if (!particles_.empty()) {
        // After a stop without clear, the remaining particles live out their time with no new
        // births.
        AgeParticles(dt);
    }
    CheckFinished();
}

void ParticleSystem::Advance(double dt) {
    // The delay uses up part of the step and the rest goes to emission: 0.3 left and a step of 0.5
    // leave 0.2. The cycle clock stands still meanwhile.
    if (delayLeft_ > 0.0) {
        const double wait = std::min(dt, delayLeft_);
        delayLeft_ -= wait;
        totalTime_ += wait;
        AgeParticles(wait);
        dt -= wait;
    }
    const double duration = std::max<double>(main_.Duration, kMinDuration);
    while (dt > 0.0) {
        if (!emitting_) {
            totalTime_ += dt;
            AgeParticles(dt);
            return;
        }
        // Cutting at the cycle end makes the rate be read anew in each cycle. With duration 1,
        // time 0.9 and a step of 0.3, a looping system runs segments of 0.1 and 0.2; a single one
        // emits for 0.1 and only ages for 0.2.
        const double segment = std::min(dt, duration - time_);
        AdvanceSegment(segment);
        time_ += segment;
        totalTime_ += segment;
        dt -= segment;
        // The margin absorbs rounding, so no sliver of a segment is left before the cycle ends.
        if (time_ >= duration - 1e-9) {
            if (main_.Loop) {
                time_ = 0.0;
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::AdvanceSegment(double dt) {
    // Must come before the births: new particles already receive their age for the rest of the
    // step and would otherwise age twice.
    AgeParticles(dt);
    if (!emission_.Enabled) return;
    const double duration = std::max<double>(main_.Duration, kMinDuration);
    // The rate is read at the segment's start and held for all of it. The random draw happens in
    // every mode, so changing the mode does not shift later draws.
    const double rate = emission_.RateOverTime.Evaluate(static_cast<float>(time_ / duration), random_.NextSingle());
    if (rate <= 0.0) return;
    // Particle k is born where the emitted amount reaches k, and has aged for the rest of the step.
    const double before = emitted_;
    const double after = before + rate * dt;
    // Carrying 0.5 at rate 10 over 0.2 reaches 2.5, so two are born, at 0.05 and 0.15, with ages
    // 0.15 and 0.05, and 0.5 is carried on. The margin counts a sum that rounding left just short
    // of a whole number.
    const auto births = static_cast<int64_t>(std::floor(after + 1e-9));
    for (int64_t k = 1; k <= births; ++k) {
        const double bornAt = (static_cast<double>(k) - before) / rate;
        Spawn(static_cast<float>(std::max(0.0, dt - bornAt)));
    }
    emitted_ = after - static_cast<double>(births);
    // That margin can leave a tiny negative remainder.
    if (emitted_ < 0.0) emitted_ = 0.0;
}

void ParticleSystem::Spawn(float age) {
    // Births over the limit are dropped, not postponed, since the caller subtracts them from the
    // carried amount anyway.
    if (static_cast<int32_t>(particles_.size()) >= main_.MaxParticles) return;
    const double duration = std::max<double>(main_.Duration, kMinDuration);
    const float at = static_cast<float>(time_ / duration);
    Particle p;
    p.Age = age;
    // The order of these draws is part of what a fixed seed reproduces; swapping them changes the
    // look of seeded effects.
    p.StartLifetime = main_.StartLifetime.Evaluate(at, random_.NextSingle());
    p.StartSize = main_.StartSize.Evaluate(at, random_.NextSingle());
    p.StartSpeed = main_.StartSpeed.Evaluate(at, random_.NextSingle());
    p.StartColor = main_.StartColor.Evaluate(at, random_.NextSingle());
    // A particle whose life would already be over within the step is never stored, nor is one with
    // a lifetime of 0 or less.
    if (p.Age < p.StartLifetime) particles_.push_back(p);
}

void ParticleSystem::AgeParticles(double dt) {
    if (dt <= 0.0) return;
    for (Particle& p : particles_) p.Age = static_cast<float>(p.Age + dt);
    std::erase_if(particles_, [](const Particle& p) { return p.Age >= p.StartLifetime; });
}

void ParticleSystem::CheckFinished() {
    if (!particles_.empty()) return;
    // A looping system keeps emitting_ set, so an empty moment between births does not end it. A
    // paused system does not finish here either.
    if (state_ == State::Playing && !emitting_) {
        state_ = State::Stopped;
        RunStopAction();
    } else if (state_ == State::Stopped && stopping_) {
        stopping_ = false;
        RunStopAction();
    }
}

void ParticleSystem::RunStopAction() {
    // Cleared first because deactivating the owner or sending the message can re-enter Halt or
    // Play, which must not find the stop still pending.
    stopping_ = false;
    switch (main_.StopAction) {
    case ParticleSystemStopAction::None:
        break;
    case ParticleSystemStopAction::Disable:
        Owner().SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        Object::Destroy(SceneObject());
        break;
    case ParticleSystemStopAction::Callback:
        Owner().SendMessage("OnParticleSystemStopped", SendMessageOptions::DontRequireReceiver);
        break;
    }
}

}  // namespace Engine
