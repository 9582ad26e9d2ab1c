#pragma once
// Waits on a tween data's state, for routines (polled once per frame by the engine) and, through
// their conditions, for worker tasks (TaskExtension).
//
// Besides its condition, every wait ends once the play it watches has ended without meeting it:
// the data's stop serial, recorded when the wait is made, changes at the play's first stop and
// whenever the data goes back to the pool. So a wait for completion ends at a stop, a wait for the
// whole normalised leg ends at a completion, and no wait reads a data that was reused meanwhile.
#include <cstdint>
#include <memory>

#include "platform/engine/wait.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel {

namespace Detail {

// A data and the serial of the play that was current when the wait was made. Reads only the
// data's atomic run-time fields, so a worker may poll it.
class WatchedPlay {
public:
    explicit WatchedPlay(std::shared_ptr<TweenData> data) noexcept
        : data_(std::move(data)), serial_(data_ ? data_->StopSerial() : 0) {}
    // NullReferenceException without a data; false once the watched play ended.
    template <class Condition>
    bool KeepWaiting(const Condition& condition) const {
        if (!data_) throw Engine::NullReferenceException();
        return data_->StopSerial() == serial_ && condition(*data_);
    }
    const std::shared_ptr<TweenData>& Data() const noexcept { return data_; }

private:
    std::shared_ptr<TweenData> data_;
    uint32_t serial_;
};

}  // namespace Detail

class TweenWaitInstruction : public Engine::CustomYieldInstruction {
public:
    explicit TweenWaitInstruction(std::shared_ptr<TweenData> tweenData) : Data(std::move(tweenData)), watch_(Data) {}
    // The data waited on; null fails the first test with NullReferenceException.
    const std::shared_ptr<TweenData> Data;

    bool KeepWaiting() final {
        return watch_.KeepWaiting([this](const TweenData& data) { return KeepWaitingOn(data); });
    }

protected:
    virtual bool KeepWaitingOn(const TweenData& data) const = 0;

private:
    Detail::WatchedPlay watch_;
};

class WaitForPlaying : public TweenWaitInstruction {
public:
    using TweenWaitInstruction::TweenWaitInstruction;
    static bool Condition(const TweenData& data) { return data.State() != PlayState::Playing; }

protected:
    bool KeepWaitingOn(const TweenData& data) const override { return Condition(data); }
};

// Also while the start delay runs. The delay flag is set by the first update of a play, so a test
// between Play and that update sees the previous play's flag.
class WaitForStart : public TweenWaitInstruction {
public:
    using TweenWaitInstruction::TweenWaitInstruction;
    static bool Condition(const TweenData& data) { return data.State() != PlayState::Playing || data.IsDelaying(); }

protected:
    bool KeepWaitingOn(const TweenData& data) const override { return Condition(data); }
};

class WaitForComplete : public TweenWaitInstruction {
public:
    using TweenWaitInstruction::TweenWaitInstruction;
    static bool Condition(const TweenData& data) { return data.State() != PlayState::Completed; }

protected:
    bool KeepWaitingOn(const TweenData& data) const override { return Condition(data); }
};

// Until PlayTimer reaches Duration, capped at the data's Duration when the wait is made.
class WaitForDuration : public TweenWaitInstruction {
public:
    WaitForDuration(std::shared_ptr<TweenData> tweenData, float duration);
    const float Duration;
    static bool Condition(const TweenData& data, float duration) { return data.PlayTimer() < duration; }

protected:
    bool KeepWaitingOn(const TweenData& data) const override { return Condition(data, Duration); }
};

// Until the sampled position reaches NormalizedDuration, clamped to 0..1 when the wait is made.
class WaitForNormalizedDuration : public TweenWaitInstruction {
public:
    WaitForNormalizedDuration(std::shared_ptr<TweenData> tweenData, float normalizedDuration);
    const float NormalizedDuration;
    static bool Condition(const TweenData& data, float normalizedDuration) {
        return data.RuntimeNormalizedProgress() < normalizedDuration;
    }

protected:
    bool KeepWaitingOn(const TweenData& data) const override { return Condition(data, NormalizedDuration); }
};

// Until LoopCounter reaches Loop (round trips for PingPong).
class WaitForElapsedLoops : public TweenWaitInstruction {
public:
    WaitForElapsedLoops(std::shared_ptr<TweenData> tweenData, int32_t loop)
        : TweenWaitInstruction(std::move(tweenData)), Loop(loop) {}
    const int32_t Loop;
    static bool Condition(const TweenData& data, int32_t loop) { return data.LoopCounter() < loop; }

protected:
    bool KeepWaitingOn(const TweenData& data) const override { return Condition(data, Loop); }
};

namespace Detail {
// The wanted seconds capped at the data's Duration, and a fraction clamped to 0..1; a missing data
// leaves the value (the wait fails at its first test).
float CappedDuration(const TweenData* data, float duration);
float ClampedFraction(float normalizedDuration);
}  // namespace Detail

}  // namespace Veko::Mirel
