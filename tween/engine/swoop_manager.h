#pragma once
// SwoopManager: the one script component that drives every playing TweenData. It keeps one set of
// playing data per UpdateMode and ticks each set at its update point. Play and stop requests are
// only queued (AddList, RemoveList) and applied at the start of the next set update (the sync),
// so tweens can be played and stopped from any tick, listener or walk over the playing data.
//
// Update points and their deltas (scaled, unscaled, smooth):
//   Frame            Update                 frame delta, unscaled frame delta, smoothed frame delta
//   LateFrame        LateUpdate             frame delta, unscaled frame delta, smoothed frame delta
//   PhysicsStep      FixedUpdate            fixed step, unscaled fixed step, smoothed frame delta
//   AfterPhysicsStep routine after each step fixed step, unscaled fixed step, fixed step
//   EndOfFrame       routine at frame end   frame delta, unscaled frame delta, smoothed frame delta
// The three engine updates skip an empty set, sync included; the two routines, when their set is
// empty, wait one frame and sync anyway, so a data played while every set is empty enters its set
// after the next frame's Update.
//
// The manager lives on a hidden object "Swoop" that survives scene loads; once it has been
// destroyed during play, Ins() stays null for the rest of the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/script_component.h"
#include "platform/lang/collections.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel {

// A set of tween data with a repeatable order: insertion order, and removal swaps the last
// element in. Walks go by index; the manager changes its sets only inside the sync.
class TweenDataSet {
public:
    // False when already held.
    bool Add(const TweenDataPtr& data);
    // False when not held.
    bool Remove(const TweenDataPtr& data);
    bool Contains(const TweenDataPtr& data) const { return !index_.empty() && index_.count(data.get()) != 0; }
    int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    bool Empty() const noexcept { return items_.empty(); }
    void Clear();
    const TweenDataPtr& operator[](std::size_t i) const { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<TweenDataPtr> items_;
    std::unordered_map<const TweenData*, std::size_t> index_;
};

class SwoopManager : public Engine::ScriptComponent {
public:
    // The manager, or null once it was destroyed during play (or before any was made).
    inline static Engine::Ref<SwoopManager> Instance;
    inline static bool ApplicationIsQuitting = false;

    // The manager: the one found in the loaded scenes, else a new one on its own object. Null
    // while the application plays after the manager was destroyed.
    static Engine::Ref<SwoopManager> Ins();
    // Tests only: forget that the application began to quit.
    static void ResetApplicationIsQuitting() { ApplicationIsQuitting = false; }

    TweenDataSet AddList;
    TweenDataSet RemoveList;
    TweenDataSet PlayingList;
    TweenDataSet FrameList;
    TweenDataSet LateFrameList;
    TweenDataSet PhysicsStepList;
    TweenDataSet AfterPhysicsStepList;
    TweenDataSet EndOfFrameList;

    // UpdateMode to its set, built on first use.
    const Engine::Dictionary<UpdateMode, TweenDataSet*>& UpdateListDic();

    // Queues an addition; withdraws a pending removal of the same data.
    void AddTweenData(const TweenDataPtr& data);
    // Queues a removal; withdraws a pending addition (the later request wins).
    void RemoveTweenData(const TweenDataPtr& data);
    void AddTweener(const TweenerPtr& tweener);
    void RemoveTweener(const TweenerPtr& tweener);

    // One set update: the sync, then every data of the set ticks (data queued for removal are
    // skipped); an exception in one data goes to SwoopCallback.OnException and the others tick.
    void UpdateImpl(TweenDataSet& set, float scaled, float unscaled, float smooth);
    void SyncPlayingList();
    // Runs the action and logs "Time : " and the real time it took in milliseconds.
    static void PerformanceTest(const std::function<void()>& action);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine AfterPhysicsStepLoop();
    Engine::Routine EndOfFrameLoop();
    void UpdateAfterPhysicsStep();
    void UpdateEndOfFrame();

    Engine::Dictionary<UpdateMode, TweenDataSet*> updateListDic_;
    // Registered host-owned data: checked at each sync for a destroyed host.
    TweenDataSet hosted_;
};

}  // namespace Veko::Mirel
