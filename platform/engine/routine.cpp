#include "platform/engine/routine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/detail/time_state.h"
#include "platform/engine/detail/world.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

// ---- waits ----

Wait::Wait(Routine&& nested) : kind_(Kind::Nested), nested_(std::make_shared<Routine>(std::move(nested))) {}

namespace {
// Negative and NaN waits end at the next poll; an infinite one never does.
float NonNegative(float seconds) { return (std::isnan(seconds) || seconds < 0.0f) ? 0.0f : seconds; }
}  // namespace

Wait Wait::Seconds(float seconds) {
    Wait w(Kind::Seconds);
    w.seconds_ = NonNegative(seconds);
    return w;
}

Wait Wait::SecondsRealtime(float seconds) {
    Wait w(Kind::SecondsRealtime);
    w.seconds_ = NonNegative(seconds);
    return w;
}

Wait Wait::Until(std::function<bool()> predicate) {
    if (!predicate) throw ArgumentNullException("predicate");
    Wait w(Kind::Until);
    w.predicate_ = std::move(predicate);
    return w;
}

Wait Wait::While(std::function<bool()> predicate) {
    if (!predicate) throw ArgumentNullException("predicate");
    Wait w(Kind::While);
    w.predicate_ = std::move(predicate);
    return w;
}

Wait Wait::Value(std::any value) {
    Wait w(Kind::Value);
    w.value_ = std::move(value);
    return w;
}

bool RoutineHandle::IsRunning() const noexcept { return record_ && !record_->Finished; }

// ---- the coroutine as an enumerator ----

bool Routine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (std::exception_ptr error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
}

const Wait& Routine::Current() const {
    static const Wait none;
    return handle_ ? handle_.promise().current : none;
}

void Routine::Reset() { throw NotSupportedException(); }

}  // namespace Engine

namespace Engine::Detail {

// ---- scheduling on the world ----

RoutineHandle World::Start(ScriptComponent& owner, Routine routine, const String& methodName) {
    if (!routine.Valid()) return RoutineHandle();
    if (owner.IsDying() || !owner.Owner().ActiveInHierarchy()) {
        Log::Error(String("Coroutine couldn't be started because the scene object '") + owner.Owner().Name() +
                   String("' is inactive!"));
        return RoutineHandle();
    }
    auto r = std::make_shared<RoutineRecord>();
    r->Body = std::move(routine);
    r->Owner = &owner;
    r->MethodName = methodName;
    Enroll(r);
    Step(r);
    return RoutineHandle(r);
}

void World::Step(const std::shared_ptr<RoutineRecord>& r) {
    if (r->Finished) return;
    r->Running = true;
    bool more = false;
    try {
        more = r->Body.MoveNext();
    } catch (...) {
        ReportHookException(r->Owner, "routine", std::current_exception());
    }
    r->Running = false;
    if (r->Finished) {  // stopped during its own step
        r->Body = Routine();
        return;
    }
    if (!more) {
        Finish(*r);
        return;
    }
    const Wait& w = r->Body.Current();
    switch (w.GetKind()) {
        case Wait::Kind::Seconds:
            r->ResumeAt = Time::TimeAsDouble() + w.Duration();
            break;
        case Wait::Kind::SecondsRealtime:
            r->ResumeAt = TimeState::Get().Realtime() + w.Duration();
            break;
        case Wait::Kind::Started:
            r->Awaited = w.StartedRoutine().Record();
            r->OwnsAwaited = false;
            break;
        default:
            break;
    }
    if (w.GetKind() == Wait::Kind::Nested) {
        // The nested routine starts at once, on the same component; the outer one waits for it and
        // queues behind it, so it goes on in the same pass in which the nested one ends.
        auto child = std::make_shared<RoutineRecord>();
        if (const auto& nested = w.NestedRoutine()) child->Body = std::move(*nested);
        child->Owner = r->Owner;
        child->MethodName = r->MethodName;
        r->Awaited = child;
        r->OwnsAwaited = true;
        Enroll(child);
        Step(child);
    }
    Queue(r);
}

void World::Queue(const std::shared_ptr<RoutineRecord>& r) {
    r->QueuedFrame = TimeState::Get().FrameCount;
    switch (r->Body.Current().GetKind()) {
        case Wait::Kind::FixedUpdate:
            FixedWaiters.push_back(r);
            break;
        case Wait::Kind::EndOfFrame:
            EndOfFrameWaiters.push_back(r);
            break;
        default:
            FrameWaiters.push_back(r);
            break;
    }
}

void World::Enroll(const std::shared_ptr<RoutineRecord>& r) {
    auto& list = r->Owner->routines_;
    r->Slot = static_cast<int32_t>(list.size());
    list.push_back(r);
}

void World::Finish(RoutineRecord& r) {
    if (r.Finished) return;
    r.Finished = true;
    if (!r.Running) r.Body = Routine();
    std::shared_ptr<RoutineRecord> keep;  // the owner's entry may hold the last reference
    if (ScriptComponent* owner = r.Owner; owner != nullptr && r.Slot >= 0) {
        auto& list = owner->routines_;
        const auto slot = static_cast<size_t>(r.Slot);
        r.Slot = -1;
        if (slot < list.size() && list[slot].get() == &r) {
            keep = std::move(list[slot]);
            ++owner->routineHoles_;
        }
        if (owner->routineHoles_ > 16 && owner->routineHoles_ * 2 > list.size()) {
            std::erase_if(list, [](const std::shared_ptr<RoutineRecord>& p) { return !p; });
            for (size_t i = 0; i < list.size(); ++i) list[i]->Slot = static_cast<int32_t>(i);
            owner->routineHoles_ = 0;
        }
    }
    // A nested routine belongs to the routine that yielded it.
    if (r.OwnsAwaited && r.Awaited) Finish(*r.Awaited);
    r.Awaited.reset();
    r.OwnsAwaited = false;
}

void World::StopAll(ScriptComponent& owner) {
    auto running = owner.routines_;
    for (auto& r : running) {
        if (r) Finish(*r);
    }
}

namespace {
// Whether a suspended routine may go on. Exceptions from predicates propagate to the caller.
bool Ready(RoutineRecord& r) {
    const Wait& w = r.Body.Current();
    switch (w.GetKind()) {
        case Wait::Kind::Seconds:
            return Time::TimeAsDouble() >= r.ResumeAt - 1e-6;
        case Wait::Kind::SecondsRealtime:
            return TimeState::Get().Realtime() >= r.ResumeAt - 1e-6;
        case Wait::Kind::Until:
            return w.Predicate()();
        case Wait::Kind::While:
            return !w.Predicate()();
        case Wait::Kind::Custom:
            return !w.Custom() || !w.Custom()->KeepWaiting();
        case Wait::Kind::Nested:
        case Wait::Kind::Started:
            return !r.Awaited || r.Awaited->Finished;
        default:
            return true;
    }
}
}  // namespace

void World::ResumeWaiters(WaitQueue which) {
    auto& queue = which == WaitQueue::Fixed ? FixedWaiters : which == WaitQueue::EndOfFrame ? EndOfFrameWaiters : FrameWaiters;
    auto& spare = which == WaitQueue::Fixed        ? SpareFixedWaiters
                  : which == WaitQueue::EndOfFrame ? SpareEndOfFrameWaiters
                                                   : SpareFrameWaiters;
    // Walk a snapshot: a routine that waits again joins the fresh queue for a later pass. The
    // fresh queue takes the spare storage and the snapshot's storage becomes the next spare.
    std::vector<std::shared_ptr<RoutineRecord>> batch;
    batch.swap(queue);
    queue.swap(spare);
    queue.clear();
    struct ReturnSpare {
        std::vector<std::shared_ptr<RoutineRecord>>& batch;
        std::vector<std::shared_ptr<RoutineRecord>>& spare;
        ~ReturnSpare() {
            batch.clear();
            if (batch.capacity() > spare.capacity()) spare.swap(batch);
        }
    } returnSpare{batch, spare};
    // A routine that yielded during this frame (in Start, Update, a fixed step...) goes on in the
    // next one, even when its wait is already over.
    const bool nextFrameOnly = which == WaitQueue::Frame;
    const int32_t frame = TimeState::Get().FrameCount;
    for (auto& r : batch) {
        if (r->Finished) continue;
        if (nextFrameOnly && r->QueuedFrame == frame) {
            queue.push_back(std::move(r));
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*r);
        } catch (...) {
            ReportHookException(r->Owner, "routine wait", std::current_exception());
            Finish(*r);
            continue;
        }
        if (!ready) {
            queue.push_back(std::move(r));
            continue;
        }
        r->Awaited.reset();
        r->OwnsAwaited = false;
        Step(r);
    }
}

}  // namespace Engine::Detail
