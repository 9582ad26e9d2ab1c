#pragma once
// Sends a UI event to the handler components of a scene object. Execute calls every enabled
// component of the target that implements the handler interface T; an exception from a handler
// is logged and the others still run. ExecuteHierarchy tries the target, then each parent, and
// stops at the first object that handled the event.
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/ui/event_data.h"
#include "platform/ui/event_interfaces.h"

namespace Engine {

template <typename T>
using EventFunction = void (*)(T& handler, BaseEventData& eventData);

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // The record as the kind the handler wants; ArgumentException when it is another kind.
    template <typename T>
    static T& ValidateEventData(BaseEventData& data) {
        if (auto* t = dynamic_cast<T*>(&data)) return *t;
        throw ArgumentException("Invalid type of event data passed to a handler.", "data");
    }

    static void PointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(ValidateEventData<PointerEventData>(d)); }
    static void PointerExitHandler(IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(ValidateEventData<PointerEventData>(d)); }
    static void PointerDownHandler(IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(ValidateEventData<PointerEventData>(d)); }
    static void PointerUpHandler(IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(ValidateEventData<PointerEventData>(d)); }
    static void PointerClickHandler(IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(ValidateEventData<PointerEventData>(d)); }
    static void InitializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
        h.OnInitializePotentialDrag(ValidateEventData<PointerEventData>(d));
    }
    static void BeginDragHandler(IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(ValidateEventData<PointerEventData>(d)); }
    static void DragHandler(IDragHandler& h, BaseEventData& d) { h.OnDrag(ValidateEventData<PointerEventData>(d)); }
    static void EndDragHandler(IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(ValidateEventData<PointerEventData>(d)); }
    static void DropHandler(IDropHandler& h, BaseEventData& d) { h.OnDrop(ValidateEventData<PointerEventData>(d)); }
    static void ScrollHandler(IScrollHandler& h, BaseEventData& d) { h.OnScroll(ValidateEventData<PointerEventData>(d)); }
    static void UpdateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
    static void SelectHandler(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
    static void DeselectHandler(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
    static void MoveHandler(IMoveHandler& h, BaseEventData& d) { h.OnMove(ValidateEventData<AxisEventData>(d)); }
    static void SubmitHandler(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
    static void CancelHandler(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

    // True when some component handled it.
    template <typename T>
    static bool Execute(const Ref<SceneObject>& target, BaseEventData& eventData, EventFunction<T> functor) {
        std::vector<Ref<T>> handlers;
        GetEventList<T>(target, handlers);
        for (const Ref<T>& h : handlers) {
            T* p = h.Get();
            if (p == nullptr) continue;
            try {
                functor(*p, eventData);
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
        return !handlers.empty();
    }

    // The object that handled it, or empty.
    template <typename T>
    static Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& root, BaseEventData& eventData, EventFunction<T> functor) {
        std::vector<Ref<SceneObject>> chain;
        GetEventChain(root, chain);
        for (const Ref<SceneObject>& o : chain)
            if (Execute<T>(o, eventData, functor)) return o;
        return Ref<SceneObject>();
    }

    // Whether the object has an enabled handler of T.
    template <typename T>
    static bool CanHandleEvent(const Ref<SceneObject>& target) {
        std::vector<Ref<T>> handlers;
        GetEventList<T>(target, handlers);
        return !handlers.empty();
    }

    // The object itself or its nearest parent that can handle T, or empty.
    template <typename T>
    static Ref<SceneObject> GetEventHandler(const Ref<SceneObject>& root) {
        std::vector<Ref<SceneObject>> chain;
        GetEventChain(root, chain);
        for (const Ref<SceneObject>& o : chain)
            if (CanHandleEvent<T>(o)) return o;
        return Ref<SceneObject>();
    }

    // The object and its parents, nearest first.
    static void GetEventChain(const Ref<SceneObject>& root, std::vector<Ref<SceneObject>>& chain);

private:
    template <typename T>
    static void GetEventList(const Ref<SceneObject>& target, std::vector<Ref<T>>& out) {
        out.clear();
        SceneObject* o = target.Get();
        if (o == nullptr || !o->ActiveInHierarchy()) return;
        for (int32_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAtIndex(i).Get();
            T* handler = dynamic_cast<T*>(c);
            if (handler == nullptr || !IsEnabledComponent(*c)) continue;
            out.emplace_back(handler);
        }
    }
    static bool IsEnabledComponent(const Component& c);
};

}  // namespace Engine
