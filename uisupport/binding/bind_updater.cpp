/*
 * Polls data binders at three update points. Changes arrive through AddList, RemoveList and
 * StaleList, which SyncUpdateList merges at the start of Update into UpdateSourceList and its
 * raw-pointer copy polled_. Each hook then passes its own point to Poll, which calls UpdateSource
 * on the matching binders.
 */
#include "uisupport/binding/bind_updater.h"

#include <vector>

#include "framework/runtime/async/hidden_component.h"
#include "platform/lang/log.h"
#include "uisupport/binding/data_converter.h"

namespace Veko::DataBinding {

Engine::Ref<BindUpdater>& BindUpdater::Instance() {
    static Engine::Ref<BindUpdater> instance;
    return instance;
}

Engine::Ref<BindUpdater> BindUpdater::Ins() { return Veko::Async::Detail::HiddenComponent(Instance(), "BindUpdater"); }

void BindUpdater::Init() { Ins(); }

void Detail::QueueStale(const DataBinderPtr& binder) {
    // Never makes an updater: at shutdown there may be none left.
    if (auto& updater = BindUpdater::Instance()) updater->StaleList.Add(binder);
}

void BindUpdater::SyncUpdateList() {
    if (StaleList.Count() > 0) {
        // The list is copied and cleared first, so a binder queued while these are being unbound
        // waits for the next merge.
        std::vector<DataBinderPtr> stale(StaleList.begin(), StaleList.end());
        StaleList.Clear();
        for (const DataBinderPtr& binder : stale) {
            try {
                binder->UnBind();
            } catch (const std::exception& e) {
                Engine::Log::Exception(e);
            }
            // Outside the try, so a binder whose UnBind threw still leaves polling.
            RemoveList.Add(binder);
        }
    }
    if (AddList.Count() == 0 && RemoveList.Count() == 0) return;
    // Adding before removing means that a binder in both lists ends up not polled.
    for (const DataBinderPtr& binder : AddList) UpdateSourceList.Add(binder);
    AddList.Clear();
    for (const DataBinderPtr& binder : RemoveList) UpdateSourceList.Remove(binder);
    RemoveList.Clear();
    polled_.clear();
    // The raw pointers rely on UpdateSourceList to keep the binders alive, so polled_ must be
    // rebuilt after a change to it.
    for (const DataBinderPtr& binder : UpdateSourceList) polled_.push_back(binder.get());
}

void BindUpdater::Poll(DataBinding::UpdateType point) {
    // UpdateSource queues a binder whose target is gone.
    for (DataBinder<>* binder : polled_) {
        if (binder->UpdateType != point) continue;
        // Unbound since the last merge: nothing to broadcast into.
        if (binder->DataContext == nullptr) continue;
        // Caught per binder, so that one failure does not stop the rest of the pass.
        try {
            binder->UpdateSource();
        } catch (const std::exception& e) {
            Detail::LogWriteFailure(*binder, e);
        }
    }
}

void BindUpdater::Update() {
    SyncUpdateList();
    Poll(DataBinding::UpdateType::Frame);
}

// Works on the list merged by the last Update, so a new binder is not polled here before that
// merge.
void BindUpdater::LateUpdate() { Poll(DataBinding::UpdateType::LateFrame); }

void BindUpdater::FixedUpdate() { Poll(DataBinding::UpdateType::PhysicsStep); }

void BindUpdater::ResetForTests() {
    Instance().Reset();
    DataContext::ResetForTests();
    DataConverter::ConverterDic().clear();
}

}  // namespace Veko::DataBinding
