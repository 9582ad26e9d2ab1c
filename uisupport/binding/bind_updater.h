#pragma once
// The hidden updater "BindUpdater": polls the polled binders at the frame, the late frame and the
// physics step. Bind and unbind only queue; the frame update merges the queues first (additions,
// then removals), so the polled set never changes while it is walked.
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"
#include "platform/lang/collections.h"
#include "uisupport/binding/data_binder.h"

namespace Veko::DataBinding {

class BindUpdater : public Engine::ScriptComponent {
public:
    static Engine::Ref<BindUpdater>& Instance();
    // The updater: an active one of the loaded scenes, else a new hidden, never-saved object
    // "BindUpdater" kept across scene loads.
    static Engine::Ref<BindUpdater> Ins();
    // Makes sure the updater exists; the program calls it before the host starts.
    static void Init();

    Engine::HashSet<DataBinderPtr> AddList;
    Engine::HashSet<DataBinderPtr> RemoveList;
    Engine::HashSet<DataBinderPtr> UpdateSourceList;
    // Binders met with their target gone: unbound at the next merge.
    Engine::HashSet<DataBinderPtr> StaleList;

    void Add(const DataBinderPtr& binder) { AddList.Add(binder); }
    void Remove(const DataBinderPtr& binder) { RemoveList.Add(binder); }
    void SyncUpdateList();

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // Tests only: forgets the updater, the contexts, the converters and the caches.
    static void ResetForTests();

private:
    void Poll(DataBinding::UpdateType point);
    // UpdateSourceList as plain pointers, rebuilt at the merge that changes it (the set holds them).
    std::vector<DataBinder<>*> polled_;
};

}  // namespace Veko::DataBinding
