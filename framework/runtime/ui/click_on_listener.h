#pragma once
// A light click receiver: three plain actions for click, press and release.
#include <functional>

#include "platform/engine/script_component.h"
#include "platform/ui/event_data.h"
#include "platform/ui/event_interfaces.h"

namespace Veko::UI {

class ClickOnListener : public Engine::ScriptComponent,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
public:
    // Empty actions do nothing when the handlers run.
    std::function<void()> ActClick = [] {};
    std::function<void()> ActPress = [] {};
    std::function<void()> ActRelease = [] {};

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // Drops the three actions; the handlers then do nothing until new ones are set.
    void Clear();

    // Sends a fresh click record, belonging to no event system, to every pointer-click handler on
    // target (a ClickOnListener runs ActClick, a UIEventListener raises onClick). Logs an error
    // when nothing there handles clicks; a handler's exception is logged and the others still run.
    static void SendOnClick(const Engine::Ref<Engine::SceneObject>& target);
};

}  // namespace Veko::UI
