/*
 * Keeps the enabled event systems in one shared list, whose front entry is the current one and
 * alone does work in Update. Each step refreshes the input modules, updates all of them, applies
 * the first selection once, picks the module in charge and lets it process input. Selection
 * changes send deselect, then select. Raycasts gather hits from the active raycasters into one
 * list, which RaycastComparer then sorts.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/lang/log.h"
#include "platform/render/camera.h"
#include "platform/ui/base_input_module.h"
#include "platform/ui/base_raycaster.h"
#include "platform/ui/execute_events.h"

namespace Engine {

namespace {
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}
}  // namespace

EventSystem* EventSystem::Current() {
    auto& list = Systems();
    // Empty refs go first, so the front entry is a live system.
    std::erase_if(list, [](const Ref<EventSystem>& e) { return !e; });
    return list.empty() ? nullptr : list.front().Get();
}

void EventSystem::OnEnable() {
    UIBehaviour::OnEnable();
    auto& list = Systems();
    // Enabling twice adds no second entry. New systems join at the back, so the earliest enabled
    // one stays current until it is disabled.
    if (std::find(list.begin(), list.end(), Ref<EventSystem>(this)) == list.end()) list.emplace_back(this);
    UpdateModules();
}

void EventSystem::OnDisable() {
    UIBehaviour::OnDisable();
    // The module must be told before its ref is dropped, or it would miss its DeactivateModule
    // call.
    if (BaseInputModule* m = currentInputModule_.Get()) m->DeactivateModule();
    currentInputModule_.Reset();
    std::erase_if(Systems(), [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
}

void EventSystem::UpdateModules() {
    modules_.clear();
    for (const Ref<BaseInputModule>& m : GetComponents<BaseInputModule>())
        if (m && m->IsActive()) modules_.push_back(m);
}

void EventSystem::ChangeInputModule(const Ref<BaseInputModule>& module) {
    if (currentInputModule_ == module) return;
    if (BaseInputModule* old = currentInputModule_.Get()) old->DeactivateModule();
    currentInputModule_ = module;
    if (BaseInputModule* now = currentInputModule_.Get()) now->ActivateModule();
}

void EventSystem::Update() {
    if (Current() != this) return;
    UpdateModules();
    for (const Ref<BaseInputModule>& m : modules_)
        if (BaseInputModule* p = m.Get()) p->UpdateModule();
    // This runs once per system: the flag is set even when there is nothing to select, and an
    // existing selection wins over the first one.
    if (!selectedFirst_) {
        selectedFirst_ = true;
        if (firstSelected_ && !currentSelected_) SetSelectedSceneObject(firstSelected_);
    }
    bool changed = false;
    // The first supported module that wants activation wins, in list order. The loop stops even
    // when that module is already current, so later modules cannot take over from it.
    for (const Ref<BaseInputModule>& m : modules_) {
        BaseInputModule* p = m.Get();
        if (p != nullptr && p->IsModuleSupported() && p->ShouldActivateModule()) {
            if (currentInputModule_ != m) {
                ChangeInputModule(m);
                changed = true;
            }
            break;
        }
    }
    // With no module in charge, the first supported one is taken even if it did not ask for
    // activation.
    if (!currentInputModule_) {
        for (const Ref<BaseInputModule>& m : modules_) {
            if (m && m->IsModuleSupported()) {
                ChangeInputModule(m);
                changed = true;
                break;
            }
        }
    }
    // A module that was switched in during this step starts processing at the next Update.
    if (!changed)
        if (BaseInputModule* p = currentInputModule_.Get()) p->Process();
}

void EventSystem::SetSelectedSceneObject(const Ref<Engine::SceneObject>& selected, BaseEventData* pointer) {
    // This test comes before the equality test, so a handler that selects again during the events
    // below is refused even for the same object.
    if (selecting_) {
        Log::Error(String("Attempting to select ") + (selected ? selected->Name() : String("nothing")) +
                   String(" while already selecting an object."));
        return;
    }
    if (selected == currentSelected_) return;
    selecting_ = true;
    BaseEventData own(this);
    BaseEventData& data = pointer != nullptr ? *pointer : own;
    // Deselect handlers still see the old object as the current selection. The field changes
    // between the two events, so select handlers see the new one.
    ExecuteEvents::Execute<IDeselectHandler>(currentSelected_, data, ExecuteEvents::DeselectHandler);
    currentSelected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(currentSelected_, data, ExecuteEvents::SelectHandler);
    selecting_ = false;
}

// Returns true when lhs belongs in front of rhs. A key decides only where the two hits differ:
// larger values win down to depth, then the smaller distance and the smaller index.
bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    const BaseRaycaster* a = lhs.Module.Get();
    const BaseRaycaster* b = rhs.Module.Get();
    if (a != b && a != nullptr && b != nullptr) {
        const Camera* ca = a->EventCamera();
        const Camera* cb = b->EventCamera();
        if (ca != nullptr && cb != nullptr && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
        if (a->SortOrderPriority() != b->SortOrderPriority()) return a->SortOrderPriority() > b->SortOrderPriority();
        if (a->RenderOrderPriority() != b->RenderOrderPriority()) return a->RenderOrderPriority() > b->RenderOrderPriority();
    }
    if (lhs.SortingLayer != rhs.SortingLayer) return lhs.SortingLayer > rhs.SortingLayer;
    if (lhs.SortingOrder != rhs.SortingOrder) return lhs.SortingOrder > rhs.SortingOrder;
    // Depths are compared only under the same root raycaster, because they are places within one
    // draw order.
    if (lhs.Depth != rhs.Depth && a != nullptr && b != nullptr && a->RootRaycaster() == b->RootRaycaster())
        return lhs.Depth > rhs.Depth;
    if (lhs.Distance != rhs.Distance) return lhs.Distance < rhs.Distance;
    return lhs.Index < rhs.Index;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    for (const Ref<BaseRaycaster>& r : BaseRaycaster::AllRaycasters()) {
        BaseRaycaster* p = r.Get();
        if (p == nullptr || !p->IsActive()) continue;
        p->Raycast(eventData, raycastResults);
    }
    std::stable_sort(raycastResults.begin(), raycastResults.end(), RaycastComparer);
}

bool EventSystem::IsPointerOverSceneObject(int32_t pointerId) const {
    const BaseInputModule* m = currentInputModule_.Get();
    return m != nullptr && m->IsPointerOverSceneObject(pointerId);
}

}  // namespace Engine
