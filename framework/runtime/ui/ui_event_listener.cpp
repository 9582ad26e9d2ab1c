/*
 * Raises the matching listener list for each UI event, passing the component's own scene object
 * along with the event record. Clicks also feed a timestamp that detects double clicks, while drag
 * and scroll events go on to the stored scroll view. Get works through one shared cache, so
 * repeated requests for a living object return the same listener.
 */
#include "framework/runtime/ui/ui_event_listener.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace Veko::UI {

namespace {
// Instance id of the object -> its listener. Entries whose listener is gone are dropped on lookup,
// so a destroyed object never hands out a dead listener nor pins a stale id.
Engine::Dictionary<int32_t, Engine::Ref<UIEventListener>>& Cache() {
    static Engine::Dictionary<int32_t, Engine::Ref<UIEventListener>> cache;
    return cache;
}

// Looks for the handler interface on the component at run time, so one that lacks it is skipped
// silently. The member pointer names the interface's virtual method, so the call still reaches the
// component's own override.
template <typename Handler, typename Data>
void HandOn(const Engine::Ref<Engine::Component>& scrollRect, Data& data, void (Handler::*method)(Data&)) {
    if (!scrollRect) return;
    if (auto* handler = dynamic_cast<Handler*>(scrollRect.Get())) (handler->*method)(data);
}
}  // namespace

Engine::Ref<UIEventListener> UIEventListener::Get(const Engine::Ref<Engine::SceneObject>& go) {
    if (!go) return Engine::Ref<UIEventListener>();
    auto& cache = Cache();
    const int32_t id = go->GetInstanceID();
    Engine::Ref<UIEventListener> found;
    if (cache.TryGetValue(id, found)) {
        // A reference to a destroyed listener tests false; its entry is then removed and the
        // lookup falls through to the object itself.
        if (found) return found;
        cache.Remove(id);
    }
    found = go->GetComponent<UIEventListener>();
    // A listener already on the object is reused, since a second one would split the subscriptions
    // between two components.
    if (!found) found = go->AddComponent<UIEventListener>();
    cache[id] = found;
    return found;
}

Engine::Ref<Engine::RectTransform> UIEventListener::Rect() {
    if (!_rect) _rect = SceneObject()->GetComponent<Engine::RectTransform>();
    return _rect;
}

void UIEventListener::OnPointerClick(Engine::PointerEventData& eventData) {
    const Engine::Ref<Engine::SceneObject> self = Self();
    onClick.Invoke(self, eventData);
    const float now = Engine::Time::TimeSinceLevelLoad();
    // With the interval of 0.5, clicks at 3.0 and 3.4 seconds are 0.4 apart and make a double
    // click; a gap of exactly 0.5 does not. The second click raises onClick as well, before
    // onDoubleClick.
    if (now - _lastClickTime < _doubleClickiInterval) {
        onDoubleClick.Invoke(self, eventData);
        // Going back to -1 makes a third quick click start a new pair: the time is at least 0, so
        // the next difference is at least 1, above the interval.
        _lastClickTime = -1.0f;
    } else {
        _lastClickTime = now;
    }
}

void UIEventListener::OnPointerDown(Engine::PointerEventData& eventData) { onDown.Invoke(Self(), eventData); }
void UIEventListener::OnPointerEnter(Engine::PointerEventData& eventData) { onEnter.Invoke(Self(), eventData); }
void UIEventListener::OnPointerExit(Engine::PointerEventData& eventData) { onExit.Invoke(Self(), eventData); }
void UIEventListener::OnPointerUp(Engine::PointerEventData& eventData) { onUp.Invoke(Self(), eventData); }
void UIEventListener::OnSelect(Engine::BaseEventData& eventData) { onSelect.Invoke(Self(), eventData); }
void UIEventListener::OnUpdateSelected(Engine::BaseEventData& eventData) { onUpdateSelect.Invoke(Self(), eventData); }
void UIEventListener::OnDeselect(Engine::BaseEventData& eventData) { onDeSelect.Invoke(Self(), eventData); }
void UIEventListener::OnDrop(Engine::PointerEventData& eventData) { onDrop.Invoke(Self(), eventData); }
void UIEventListener::OnMove(Engine::AxisEventData& eventData) { onMove.Invoke(Self(), eventData); }

void UIEventListener::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    // The element's own listeners run first, and the scroll view then gets the same record,
    // including changes they made to it. The drag and scroll handlers below keep this order.
    onInitializePotentialDrag.Invoke(Self(), eventData);
    HandOn(_scrollRect, eventData, &Engine::IInitializePotentialDragHandler::OnInitializePotentialDrag);
}
void UIEventListener::OnBeginDrag(Engine::PointerEventData& eventData) {
    onBeginDrag.Invoke(Self(), eventData);
    HandOn(_scrollRect, eventData, &Engine::IBeginDragHandler::OnBeginDrag);
}
void UIEventListener::OnDrag(Engine::PointerEventData& eventData) {
    onDrag.Invoke(Self(), eventData);
    HandOn(_scrollRect, eventData, &Engine::IDragHandler::OnDrag);
}
void UIEventListener::OnEndDrag(Engine::PointerEventData& eventData) {
    onEndDrag.Invoke(Self(), eventData);
    HandOn(_scrollRect, eventData, &Engine::IEndDragHandler::OnEndDrag);
}
void UIEventListener::OnScroll(Engine::PointerEventData& eventData) {
    onScroll.Invoke(Self(), eventData);
    HandOn(_scrollRect, eventData, &Engine::IScrollHandler::OnScroll);
}

void UIEventListener::SetScrollRect(const Engine::Ref<Engine::Component>& scrollRect) { _scrollRect = scrollRect; }

}  // namespace Veko::UI
