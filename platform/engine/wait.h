#pragma once
// What a routine yields: the waits the engine understands.
//
//   co_yield nullptr;                         // next frame, after its Update (also Wait::NextFrame())
//   co_yield WaitForSeconds(0.5f);            // scaled game time (stops while TimeScale is 0)
//   co_yield WaitForSecondsRealtime(0.5f);    // real time
//   co_yield WaitForEndOfFrame();             // after the frame is rendered
//   co_yield WaitForFixedUpdate();            // after the next physics step's FixedUpdate
//   co_yield WaitUntil([] { return ready; }); // polled once per frame
//   co_yield WaitWhile([] { return busy; });
//   co_yield std::make_shared<MyWait>();      // a CustomYieldInstruction, KeepWaiting() per frame
//   co_yield Inner();                         // a nested routine: the outer resumes after it ends
//   co_yield handle;                          // a routine started elsewhere: wait for its end
//   co_yield 42;                              // any other value counts as one frame
//
// Waits are plain values: one may be kept and yielded again (a timed wait starts over each time).
// Every wait but end-of-frame and fixed-update resumes in a later frame than the one it was yielded
// in, even when it is already over: polled waits (seconds, until, while, custom, nested) are first
// polled in the frame after the yield.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Routine;
namespace Detail {
struct RoutineRecord;
}

// Base of a wait with its own test: the routine stays suspended while KeepWaiting() is true.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

// The engine's handle of a started routine (give it to StopRoutine, or yield it to wait for it).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const noexcept { return record_ != nullptr; }
    // True until the routine has ended or was stopped.
    bool IsRunning() const noexcept;
    bool operator==(const RoutineHandle& other) const noexcept = default;
    const std::shared_ptr<Detail::RoutineRecord>& Record() const noexcept { return record_; }
    explicit RoutineHandle(std::shared_ptr<Detail::RoutineRecord> record) : record_(std::move(record)) {}

private:
    std::shared_ptr<Detail::RoutineRecord> record_;
};

class Wait {
public:
    enum class Kind : uint8_t {
        NextFrame,
        EndOfFrame,
        FixedUpdate,
        Seconds,
        SecondsRealtime,
        Until,
        While,
        Custom,
        Nested,   // a routine to run to its end (yielded unstarted)
        Started,  // a routine already started (yielded by handle)
        Value,    // any other yielded value: one frame
    };

    Wait() = default;
    Wait(std::nullptr_t) {}
    template <typename D>
        requires std::is_base_of_v<CustomYieldInstruction, D>
    Wait(std::shared_ptr<D> custom) : kind_(Kind::Custom), custom_(std::move(custom)) {}
    Wait(Routine&& nested);
    Wait(RoutineHandle started) : kind_(Kind::Started), started_(std::move(started)) {}

    static Wait NextFrame() { return Wait(); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait FixedUpdate() { return Wait(Kind::FixedUpdate); }
    // Negative and NaN durations count as 0 (resume in the next frame).
    static Wait Seconds(float seconds);
    static Wait SecondsRealtime(float seconds);
    static Wait Until(std::function<bool()> predicate);
    static Wait While(std::function<bool()> predicate);
    static Wait Value(std::any value);

    Kind GetKind() const noexcept { return kind_; }
    float Duration() const noexcept { return seconds_; }
    const std::function<bool()>& Predicate() const noexcept { return predicate_; }
    const std::shared_ptr<CustomYieldInstruction>& Custom() const noexcept { return custom_; }
    // The nested routine (Kind::Nested); shared so that a wait value can be copied.
    const std::shared_ptr<Routine>& NestedRoutine() const noexcept { return nested_; }
    const RoutineHandle& StartedRoutine() const noexcept { return started_; }
    const std::any& Value() const noexcept { return value_; }
    // True for a yielded bool value equal to `b`.
    bool IsBool(bool b) const noexcept {
        const bool* v = std::any_cast<bool>(&value_);
        return kind_ == Kind::Value && v != nullptr && *v == b;
    }

private:
    explicit Wait(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::NextFrame;
    float seconds_ = 0.0f;
    std::function<bool()> predicate_;
    std::shared_ptr<CustomYieldInstruction> custom_;
    std::shared_ptr<Routine> nested_;
    RoutineHandle started_;
    std::any value_;
};

// The engine's wait names.
inline Wait WaitForSeconds(float seconds) { return Wait::Seconds(seconds); }
inline Wait WaitForSecondsRealtime(float seconds) { return Wait::SecondsRealtime(seconds); }
inline Wait WaitForEndOfFrame() { return Wait::EndOfFrame(); }
inline Wait WaitForFixedUpdate() { return Wait::FixedUpdate(); }
inline Wait WaitUntil(std::function<bool()> predicate) { return Wait::Until(std::move(predicate)); }
inline Wait WaitWhile(std::function<bool()> predicate) { return Wait::While(std::move(predicate)); }

}  // namespace Engine
