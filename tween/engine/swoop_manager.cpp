#include "tween/engine/swoop_manager.h"

#include "platform/engine/application.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/lang/number_text.h"
#include "tween/engine/swoop_callback.h"
#include "tween/engine/swoop_setting.h"
#include "tween/engine/task_extension.h"

namespace Veko::Mirel {

bool TweenDataSet::Add(const TweenDataPtr& data) {
    if (!data || Contains(data)) return false;
    index_.emplace(data.get(), items_.size());
    items_.push_back(data);
    return true;
}

bool TweenDataSet::Remove(const TweenDataPtr& data) {
    auto found = index_.find(data.get());
    if (found == index_.end()) return false;
    const std::size_t at = found->second;
    index_.erase(found);
    if (at + 1 != items_.size()) {
        items_[at] = std::move(items_.back());
        index_[items_[at].get()] = at;
    }
    items_.pop_back();
    return true;
}

void TweenDataSet::Clear() {
    items_.clear();
    index_.clear();
}

namespace {

// A host-owned data whose host component was destroyed (data held by an asset has no host).
bool HostDestroyed(const TweenData& data) {
    return data.ControlMode == TweenControlMode::Component && data.TweenAnimation.InstanceId() != 0 && !data.TweenAnimation;
}

}  // namespace

Engine::Ref<SwoopManager> SwoopManager::Ins() {
    const bool playing = Engine::Application::IsPlaying();
    // Nothing is made while the host shuts down.
    if (playing && (ApplicationIsQuitting || Engine::Application::IsQuitting())) return nullptr;
    if (Instance) return Instance;
    Instance = Engine::Object::FindObjectOfType<SwoopManager>();
    if (Instance) return Instance;
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create(playing ? "Swoop" : "Swoop (Editor)");
    if (!SwoopSetting::Ins()->ShowManagerInHierarchy) holder->Flags(Engine::HideFlags::HideAndDontSave);
    Instance = holder->AddComponent<SwoopManager>();
    return Instance;
}

const Engine::Dictionary<UpdateMode, TweenDataSet*>& SwoopManager::UpdateListDic() {
    if (updateListDic_.Count() == 0) {
        updateListDic_.Add(UpdateMode::Frame, &FrameList);
        updateListDic_.Add(UpdateMode::LateFrame, &LateFrameList);
        updateListDic_.Add(UpdateMode::PhysicsStep, &PhysicsStepList);
        updateListDic_.Add(UpdateMode::AfterPhysicsStep, &AfterPhysicsStepList);
        updateListDic_.Add(UpdateMode::EndOfFrame, &EndOfFrameList);
    }
    return updateListDic_;
}

void SwoopManager::AddTweenData(const TweenDataPtr& data) {
    if (!data || AddList.Contains(data)) return;
    RemoveList.Remove(data);
    AddList.Add(data);
}

void SwoopManager::RemoveTweenData(const TweenDataPtr& data) {
    if (!data) return;
    // A stop after a play that has not been synced yet: the stop wins, the data never ticks.
    AddList.Remove(data);
    RemoveList.Add(data);
}

void SwoopManager::AddTweener(const TweenerPtr& tweener) {
    if (tweener) AddTweenData(tweener->Data());
}

void SwoopManager::RemoveTweener(const TweenerPtr& tweener) {
    if (tweener) RemoveTweenData(tweener->Data());
}

void SwoopManager::SyncPlayingList() {
    const auto& modes = UpdateListDic();
    // Out of every mode set, not only the current mode's: a data whose mode was changed while it
    // was registered must not stay ticked after it was recycled.
    const auto unregister = [&](const TweenDataPtr& data) {
        PlayingList.Remove(data);
        for (const auto& mode : modes) mode.second->Remove(data);
        hosted_.Remove(data);
    };

    // Backwards: a removal swaps in the last element, which was already visited.
    for (std::size_t i = static_cast<std::size_t>(hosted_.Count()); i-- > 0;) {
        const TweenDataPtr data = hosted_[i];
        if (!HostDestroyed(*data)) continue;
        unregister(data);
        RemoveList.Remove(data);
    }

    if (!RemoveList.Empty()) {
        // Swapped out first: what DeSpawn queues waits for the next sync.
        TweenDataSet removals = std::move(RemoveList);
        RemoveList.Clear();
        for (const auto& data : removals) {
            unregister(data);
            if (AddList.Contains(data)) continue;
            try {
                data->DeSpawn();
            } catch (const std::exception& error) {
                SwoopCallback::Report(error);
            }
        }
    }

    if (!AddList.Empty()) {
        TweenDataSet additions = std::move(AddList);
        AddList.Clear();
        for (const auto& data : additions) {
            if (HostDestroyed(*data)) continue;
            TweenDataSet* const* set = modes.Find(data->UpdateMode);
            if (set == nullptr) {
                SwoopCallback::Report(Engine::ArgumentOutOfRangeException("UpdateMode"));
                continue;
            }
            PlayingList.Add(data);
            (*set)->Add(data);
            if (data->ControlMode == TweenControlMode::Component) hosted_.Add(data);
        }
    }
}

void SwoopManager::UpdateImpl(TweenDataSet& set, float scaled, float unscaled, float smooth) {
    SyncPlayingList();
    // The sets change only in the sync, so the walk by index sees a fixed set.
    for (std::size_t i = 0; i < static_cast<std::size_t>(set.Count()); ++i) {
        // The sets own their data and change only in the sync: no reference needs taking.
        const TweenDataPtr& data = set[i];
        // Stopped by an earlier data's listener in this walk: it leaves at the next sync.
        if (RemoveList.Contains(data)) continue;
        try {
            data->TickInternal(scaled, unscaled, smooth);
        } catch (const std::exception& error) {
            SwoopCallback::Report(error);
        }
    }
}

void SwoopManager::PerformanceTest(const std::function<void()>& action) {
    const float start = Engine::Time::RealtimeSinceStartup();
    if (action) action();
    const float elapsed = (Engine::Time::RealtimeSinceStartup() - start) * 1000.0f;
    Engine::Log::Info(Engine::String("Time : ") + Engine::NumberText::ToString(elapsed));
}

void SwoopManager::Awake() {
    if (!Engine::Application::IsPlaying()) return;
    Engine::Object::DontDestroyOnLoad(Engine::Ref<Engine::SceneObject>(&Owner()));
    StartRoutine(AfterPhysicsStepLoop());
    StartRoutine(EndOfFrameLoop());
}

void SwoopManager::Update() {
    if (FrameList.Empty()) return;
    UpdateImpl(FrameList, Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime(), Engine::Time::SmoothDeltaTime());
}

void SwoopManager::LateUpdate() {
    if (LateFrameList.Empty()) return;
    UpdateImpl(LateFrameList, Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime(), Engine::Time::SmoothDeltaTime());
}

void SwoopManager::FixedUpdate() {
    if (PhysicsStepList.Empty()) return;
    UpdateImpl(PhysicsStepList, Engine::Time::FixedDeltaTime(), Engine::Time::FixedUnscaledDeltaTime(),
               Engine::Time::SmoothDeltaTime());
}

void SwoopManager::UpdateAfterPhysicsStep() {
    UpdateImpl(AfterPhysicsStepList, Engine::Time::FixedDeltaTime(), Engine::Time::FixedUnscaledDeltaTime(),
               Engine::Time::FixedDeltaTime());
}

void SwoopManager::UpdateEndOfFrame() {
    UpdateImpl(EndOfFrameList, Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime(), Engine::Time::SmoothDeltaTime());
}

Engine::Routine SwoopManager::AfterPhysicsStepLoop() {
    for (;;) {
        co_yield Engine::WaitForFixedUpdate();
        // An empty set still syncs, one frame later: the engine updates skip empty sets.
        if (AfterPhysicsStepList.Empty()) co_yield nullptr;
        UpdateAfterPhysicsStep();
    }
}

Engine::Routine SwoopManager::EndOfFrameLoop() {
    for (;;) {
        co_yield Engine::WaitForEndOfFrame();
        if (EndOfFrameList.Empty()) co_yield nullptr;
        UpdateEndOfFrame();
    }
}

void SwoopManager::OnDestroy() {
    // Workers still polling tween data end before any of it can go.
    TaskExtension::CancelPendingWaits();
    if (Engine::Application::IsPlaying()) ApplicationIsQuitting = true;
    if (Instance.Get() == this || !Instance) Instance = nullptr;
}

}  // namespace Veko::Mirel
