#pragma once
// Forwards every pointer, selection, drag, drop, move and scroll event of the UI element it sits
// on to listener lists, adds a double click, and hands drag and scroll events on to an enclosing
// scroll view when one is set. Get(go) finds or adds the listener of an object.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/rect_transform.h"
#include "platform/engine/script_component.h"
#include "platform/lang/collections.h"
#include "platform/lang/event.h"
#include "platform/ui/event_data.h"
#include "platform/ui/event_interfaces.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"

namespace Veko::UI {

class UIEventListener : public Engine::ScriptComponent,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::ISelectHandler,
                        public Engine::IUpdateSelectedHandler,
                        public Engine::IDeselectHandler,
                        public Engine::IDropHandler,
                        public Engine::IMoveHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IInitializePotentialDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler,
                        public Engine::IScrollHandler {
public:
    // Each listener gets the listener component's own object first, then the event record.
    using UIPointerEventDelegate = Engine::Event<void(const Engine::Ref<Engine::SceneObject>&, Engine::PointerEventData&)>;
    using UIBaseEventDelegate = Engine::Event<void(const Engine::Ref<Engine::SceneObject>&, Engine::BaseEventData&)>;
    using UIAxisEventDelegate = Engine::Event<void(const Engine::Ref<Engine::SceneObject>&, Engine::AxisEventData&)>;

    UIPointerEventDelegate onClick;
    UIPointerEventDelegate onDoubleClick;
    UIPointerEventDelegate onDown;
    UIPointerEventDelegate onEnter;
    UIPointerEventDelegate onExit;
    UIPointerEventDelegate onUp;
    UIBaseEventDelegate onSelect;
    UIBaseEventDelegate onUpdateSelect;
    UIBaseEventDelegate onDeSelect;
    UIPointerEventDelegate onDrag;
    UIPointerEventDelegate onInitializePotentialDrag;
    UIPointerEventDelegate onBeginDrag;
    UIPointerEventDelegate onEndDrag;
    UIPointerEventDelegate onDrop;
    UIPointerEventDelegate onScroll;
    UIAxisEventDelegate onMove;

    // The listener of go: from the cache, else its own component, else a new one. The cache is
    // keyed by instance id and forgets objects that were destroyed. A null go gives null.
    static Engine::Ref<UIEventListener> Get(const Engine::Ref<Engine::SceneObject>& go);

    // Hands a pointer event on to the UI elements under the pointer (front to back), skipping the
    // element the event came from; onlyOne stops after the first element that was given it. A null
    // data does nothing; without a current event system nothing is under the pointer.
    template <typename T>
    static void PassEvent(Engine::PointerEventData* data, Engine::EventFunction<T> function, bool onlyOne = false,
                          const std::function<void(const Engine::Ref<Engine::SceneObject>&)>& callback = nullptr) {
        PassEventTo(data, onlyOne, [&](const Engine::Ref<Engine::SceneObject>& target) {
            Engine::ExecuteEvents::Execute<T>(target, *data, function);
            if (callback) callback(target);
            return true;
        });
    }
    // The same, only to elements with a TComponent component; the callback gets that component.
    template <typename T, typename TComponent>
    static void PassEvent(Engine::PointerEventData* data, Engine::EventFunction<T> function, bool onlyOne,
                          const std::function<void(const Engine::Ref<TComponent>&)>& callback) {
        PassEventTo(data, onlyOne, [&](const Engine::Ref<Engine::SceneObject>& target) {
            Engine::Ref<TComponent> component = target->GetComponent<TComponent>();
            if (!component) return false;
            Engine::ExecuteEvents::Execute<T>(target, *data, function);
            if (callback) callback(component);
            return true;
        });
    }

    // The walk shared by both PassEvent forms; `give` answers whether the target was given the event.
    template <typename Give>
    static void PassEventTo(Engine::PointerEventData* data, bool onlyOne, Give&& give) {
        if (data == nullptr) return;
        Engine::EventSystem* system = Engine::EventSystem::Current();
        if (system == nullptr) return;
        std::vector<Engine::RaycastResult> results;
        system->RaycastAll(*data, results);
        const Engine::Ref<Engine::SceneObject> current = data->PointerCurrentRaycast.SceneObject;
        for (const Engine::RaycastResult& result : results) {
            const Engine::Ref<Engine::SceneObject>& target = result.SceneObject;
            if (!target || target == current) continue;
            if (give(target) && onlyOne) return;
        }
    }

    // The element's own UI rectangle, fetched on first use (and again once it is gone).
    Engine::Ref<Engine::RectTransform> Rect();

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnUpdateSelected(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnDrop(Engine::PointerEventData& eventData) override;
    void OnMove(Engine::AxisEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;

    // The scroll view that drag and scroll events are handed on to: any component, which gets
    // each event whose handler interface it implements. Null clears it.
    virtual void SetScrollRect(const Engine::Ref<Engine::Component>& scrollRect);

    // Seconds since the level loaded of the last click that did not complete a double click;
    // -1 at first and after each double click.
    float LastClickTime() const noexcept { return _lastClickTime; }
    float DoubleClickInterval() const noexcept { return _doubleClickiInterval; }

private:
    Engine::Ref<Engine::SceneObject> Self() const { return SceneObject(); }

    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::Component> _scrollRect;
    float _lastClickTime = -1.0f;
    float _doubleClickiInterval = 0.5f;
};

}  // namespace Veko::UI
